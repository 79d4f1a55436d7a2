/*
 * Finds a free, time-stamped name beside a path and renames the file to it, for callers that must
 * keep what they displace.
 */
#include "data/SetAside.h"

#include "engine/Clock.h"
#include "engine/FileUtils.h"

#include <ctime>

std::string SetAside::nameFor(const std::string& path, const char* label) {
    std::time_t now = std::time_t(engine::wallClockNow());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    std::string base = path + "." + label + "-" + stamp;
    std::string name = base;
    auto* files = engine::FileUtils::getInstance();
    // Two files set aside within one second share a stamp: the second gets "-2", as n starts
    // there.
    for (int n = 2; files->isFileAtPath(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string SetAside::move(const std::string& path, const char* label) {
    const std::string aside = nameFor(path, label);
    return engine::FileUtils::getInstance()->renameFile(path, aside) ? aside : std::string();
}
