#include "host/HostCallbacks.h"

#include "host/HostEvents.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"

namespace corva {

namespace {

std::function<void(int)> zelmanagerCallBack;   // set by initZelmanager; engine thread only

/// Runs `call` now on the engine thread, else queues it for the engine's next frame.
/// `call` owns copies of everything it uses.
void onEngineThread(std::function<void()> call) {
    if (engine::Director::isMainThread()) {
        call();
    } else {
        engine::Scheduler::performFunctionInMainThread(std::move(call));
    }
}

void dispatch(const char* eventName) {
    onEngineThread([eventName] {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName);
    });
}

/// Raises `eventName` with a pointer to a copy of `value` as its payload.
template <typename Value>
void dispatch(const char* eventName, Value value) {
    onEngineThread([eventName, value]() mutable {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(eventName, &value);
    });
}

}  // namespace

void HostCallbacks::callbackAdMovieStart() {
    dispatch(host_events::MOVIE_START);
}

void HostCallbacks::callbackAdMovieEnd() {
    dispatch(host_events::MOVIE_END);
}

void HostCallbacks::callbackAdMovieClose() {
    dispatch(host_events::MOVIE_CLOSE);
}

void HostCallbacks::callbackAdMovieReward(int value) {
    dispatch(host_events::MOVIE_REWARD, value);
}

void HostCallbacks::callbackAdHouseHide() {
    dispatch(host_events::HOUSE_HIDE);
}

void HostCallbacks::onClosedInterstitial(int handle, int result) {
    engine::logWarning("HostCallbacks: onClosedInterstitial(%d, %d) ignored, no interstitial handle is given out",
                       handle, result);
}

void HostCallbacks::onConfirmClickListener(int handle, int dialogId, int button) {
    engine::logWarning("HostCallbacks: onConfirmClickListener(%d, %d, %d) ignored, no dialog handle is given out",
                       handle, dialogId, button);
}

void HostCallbacks::callbackSnsScreenshot(bool shared) {
    dispatch(host_events::SNS_SCREENSHOT, shared);
}

void HostCallbacks::callbackReviewFeedback(int value) {
    dispatch(host_events::REVIEW_FEEDBACK, value);
    onEngineThread([value] {
        auto* settings = engine::Settings::getInstance();
        settings->setBoolForKey("USER_DEFAULT_IS_REVIEW", value != 0);
        settings->requestFlush();
    });
}

void HostCallbacks::ZelCallC(int code) {
    onEngineThread([code] {
        if (!zelmanagerCallBack) {
            engine::logWarning("Zel ------ Java call C %d faild!", code);
            return;
        }
        // A copy, so that the handler may replace itself while it runs.
        auto callBack = zelmanagerCallBack;
        callBack(code);
    });
}

void initZelmanager(std::function<void(int code)> javaCallBack) {
    zelmanagerCallBack = std::move(javaCallBack);
}

}  // namespace corva
