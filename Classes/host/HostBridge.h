// The way from the game to its host: one command word at a time, delivered to
// the host's static ZelCallJava. Android installs a bridge over JNI
// (host/jni/), the desktop a host of its own; with none installed every
// command fails (and is logged). Engine thread only.
#pragma once

#include <string>

namespace corva {

class HostBridge {
public:
    virtual ~HostBridge() = default;

    /// Makes `bridge` the host that commands go to (not owned; nullptr: none).
    static void install(HostBridge* bridge);
    /// The installed host, or nullptr.
    static HostBridge* installed();
    /// Sends one command word of the video-ad protocol ("start", "ShowVideo", ...); logs a line
    /// before the call and one after it that says whether the host got it (a failure is only logged).
    static void ZelCallJava(const std::string& command);

    /// Hands the command to the host; false when the host cannot be reached.
    virtual bool deliver(const std::string& command) = 0;
};

}  // namespace corva
