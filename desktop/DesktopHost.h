// The host of the desktop build. The game's commands arrive here instead of
// at a Java activity, and the answers go back through the same native-callback
// functions a phone's host calls (corva::HostCallbacks), on the engine thread.
//
// "ShowVideo" plays a simulated reward video on the running scene: a
// full-screen overlay that takes every touch, plays for VIDEO_SECONDS (start),
// then reports the reward and the end and shows a close button, whose touch
// removes the overlay and reports the close. An overlay that leaves the screen
// otherwise (its scene replaced) is reported closed at once, so the game
// never waits for a video that is gone. "Quit" ends the program. "start",
// "ShowSplash" and "TapTap" need nothing here and are logged; unknown words
// are logged as such. sendCode answers with a host code, as a phone's host
// would (the desktop program sends a script's `host CODE` lines through it).
// The host must outlive the frames it is installed for.
#pragma once

#include "host/HostBridge.h"

#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Node;
}

namespace desktop {

class DesktopHost : public corva::HostBridge {
public:
    /// How long the simulated video plays before it can be closed.
    static constexpr float VIDEO_SECONDS = 3.0f;
    /// The close button, in design points.
    static constexpr engine::Vec2 CLOSE_CENTER{540, 1040};
    static constexpr engine::Size CLOSE_SIZE{160, 80};
    /// The value the simulated video rewards with.
    static constexpr int REWARD_VALUE = 1;

    DesktopHost() = default;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    /// Uninstalls itself when it is the installed host and stops its frame callback.
    ~DesktopHost() override;

    /// Acts on the command from the next frame on, as a real host answers later; always true.
    bool deliver(const std::string& command) override;
    /// Sends a host code to the game at once (corva::HostCallbacks::ZelCallC).
    void sendCode(int code);

private:
    void startVideo();
    /// Per frame while a video is on screen.
    void update(float dt);
    void closeVideo();

    engine::RefPtr<engine::Node> overlay;   // the video on screen; null when none
    engine::Node* closeButton = nullptr;    // child of overlay, shown once the video has ended
    float playedSeconds = 0;                // of the video on screen
};

}  // namespace desktop
