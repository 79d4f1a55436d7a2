// What the host may call: one function per native callback of the host's
// classes. Each raises the custom event of the same name (host/HostEvents.h)
// through the engine's event dispatcher; a payload lives on the stack for the
// dispatch only. The JNI natives (host/jni/) and the desktop host both end
// here. Safe from any thread: on the engine thread a call runs at once; from
// another (an ad library's UI thread) it is queued, its arguments copied, and
// runs on the engine thread at the start of the next frame, after the calls
// queued before it.
#pragma once

#include <functional>

namespace corva {

class HostCallbacks {
public:
    /// The reward-video callbacks of the ad adaptors; no payload.
    static void callbackAdMovieStart();
    static void callbackAdMovieEnd();
    static void callbackAdMovieClose();
    /// Payload: pointer to `value` (int).
    static void callbackAdMovieReward(int value);
    static void callbackAdHouseHide();
    /// Ignored with a log line: the game never hands the host a native handle to call back.
    static void onClosedInterstitial(int handle, int result);
    static void onConfirmClickListener(int handle, int dialogId, int button);
    /// Payload: pointer to `shared` (bool).
    static void callbackSnsScreenshot(bool shared);
    /// Payload: pointer to `value` (int); then stores "USER_DEFAULT_IS_REVIEW" = value != 0
    /// and asks for the settings store's flush at the end of the frame.
    static void callbackReviewFeedback(int value);
    /// Hands a host code to the video-ad manager registered by initZelmanager; logged and
    /// dropped while none is.
    static void ZelCallC(int code);
};

/// Registers the video-ad manager's code handler for ZelCallC (an empty function: none).
void initZelmanager(std::function<void(int code)> javaCallBack);

}  // namespace corva
