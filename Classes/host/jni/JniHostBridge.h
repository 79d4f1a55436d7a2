// The host over JNI: each command calls the static ZelCallJava(String) of the
// application's CorvaMainActivity, looked up anew at every call (the host may
// not have loaded it yet), with every local reference released afterwards.
#pragma once

#include "host/HostBridge.h"

#include <jni.h>

#include <string>

namespace corva {

class JniHostBridge : public HostBridge {
public:
    /// `activityClass` in JNI form, e.g. "org/oden/stall/CorvaMainActivity"; `vm` outlives the bridge.
    JniHostBridge(JavaVM* vm, std::string activityClass);

    /// False, with a log line saying why, when the thread has no JNI environment, the class or
    /// method is missing, the command is not printable ASCII or the host throws.
    bool deliver(const std::string& command) override;

private:
    /// The call itself, inside a local frame that the caller pops.
    bool callActivity(JNIEnv* env, const std::string& command);

    JavaVM* vm;
    std::string activityClass;
};

}  // namespace corva
