/*
 * Keeps one process-wide bridge pointer and forwards each command through it, logging whether
 * delivery succeeded.
 */
#include "host/HostBridge.h"

#include "engine/Log.h"

namespace corva {

namespace {

// A plain pointer: replace or clear it through install before destroying the bridge, or it
// dangles.
HostBridge* current = nullptr;

}  // namespace

void HostBridge::install(HostBridge* bridge) {
    current = bridge;
}

HostBridge* HostBridge::installed() {
    return current;
}

void HostBridge::ZelCallJava(const std::string& command) {
    engine::log("Zel ------ C++ calling java %s", command.c_str());
    if (current && current->deliver(command)) {
        engine::log("Zel ------ C++ call java %s", command.c_str());
    } else {
        engine::logWarning("Zel ------ C++ call java %s faild!", command.c_str());
    }
}

}  // namespace corva
