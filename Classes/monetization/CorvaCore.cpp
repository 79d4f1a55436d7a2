/*
 * Turns the host's movie events into an audio pause, a resume and one delayed release event, and
 * works out the room the ad banner needs. No movie event arrives until initMovie has registered
 * the listeners, whose lambdas hold the raw instance pointer; destroyInstance therefore takes them
 * off the dispatcher before it deletes the instance. rewardEarned carries a reward from its own
 * event to the close, where it is read and then cleared.
 */
#include "monetization/CorvaCore.h"

#include "host/HostEvents.h"
#include "platform/AudioManager.h"
#include "platform/Util.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace corva {

namespace {

CorvaCore* instance = nullptr;
constexpr int MOVIE_LISTENER_PRIORITY = 1;

}  // namespace

CorvaCore* CorvaCore::getInstance() {
    if (!instance) instance = new CorvaCore();
    return instance;
}

void CorvaCore::destroyInstance() {
    if (!instance) return;
    if (auto* director = engine::Director::peekInstance()) {
        auto* dispatcher = director->getEventDispatcher();
        for (auto* listener : {instance->movieStartListener.get(), instance->movieEndListener.get(),
                               instance->movieRewardListener.get(), instance->movieCloseListener.get()}) {
            // The pointers are null when initMovie never ran.
            if (listener) dispatcher->removeEventListener(listener);
        }
    }
    delete instance;
    // The next getInstance builds a new hub with movieListenersReady false, so initMovie has to be
    // called again for it.
    instance = nullptr;
}

// The height is read once; a later change in Util shows only after the hub is rebuilt.
CorvaCore::CorvaCore() : bannerHeight(Util::getAdBannerHeight()) {}

float CorvaCore::getAdBannerHeight() {
    return bannerHeight;
}

float CorvaCore::getAdBannerViewHeight() {
    const engine::Director* director = engine::Director::getInstance();
    const float design = director->getDesignResolutionSize().height;
    const float shown = director->getViewport().size.height;
    // The fallback of 1 also keeps the division below from dividing by zero. With a design height
    // of 960 and a view of 1920 the scale is 2, and a banner of 100 takes 50 points.
    const float scaleY = design > 0 && shown > 0 ? shown / design : 1;
    return bannerHeight / scaleY;
}

void CorvaCore::showInterstitial() {}

void CorvaCore::startNativeAd() {}

void CorvaCore::stopNativeAd() {}

void CorvaCore::rotateNativeAd() {}

void CorvaCore::initMovie() {
    // A second pass would overwrite the four pointers while the old listeners stayed registered:
    // each event would run its callback twice, and destroyInstance could no longer remove the old
    // ones.
    if (movieListenersReady) return;
    movieStartListener = engine::EventListenerCustom::create(
        host_events::MOVIE_START, [this](engine::EventCustom*) { callbackAdMovieStart(); });
    movieEndListener = engine::EventListenerCustom::create(
        host_events::MOVIE_END, [this](engine::EventCustom*) { callbackAdMovieEnd(); });
    movieRewardListener = engine::EventListenerCustom::create(
        host_events::MOVIE_REWARD, [this](engine::EventCustom* event) { callbackAdMovieReward(event); });
    movieCloseListener = engine::EventListenerCustom::create(
        host_events::MOVIE_CLOSE, [this](engine::EventCustom*) { callbackAdMovieClose(); });
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (auto* listener : {movieStartListener.get(), movieEndListener.get(), movieRewardListener.get(),
                           movieCloseListener.get()}) {
        dispatcher->addEventListenerWithFixedPriority(listener, MOVIE_LISTENER_PRIORITY);
    }
    movieListenersReady = true;
}

void CorvaCore::callbackAdMovieStart() {
    engine::log("CorvaCore::callbackAdMovieStart()");
    AudioManager::getInstance()->pause();
}

void CorvaCore::callbackAdMovieEnd() {
    // Audio stays paused at the end of the video; it resumes at the close.
    engine::log("CorvaCore::callbackAdMovieEnd()");
}

void CorvaCore::callbackAdMovieReward(engine::EventCustom*) {
    engine::log("CorvaCore::callbackAdMovieReward()");
    // A flag, not a count: two reward events before one close lead to one release.
    rewardEarned = true;
}

void CorvaCore::callbackAdMovieClose() {
    engine::log("CorvaCore::callbackAdMovieClose()");
    AudioManager::getInstance()->resume();
    if (rewardEarned) scheduleRelease();
    // Cleared even when scheduleRelease found no scene, so a dropped reward is not paid out by the
    // close of a later, unrewarded video.
    rewardEarned = false;
}

void CorvaCore::scheduleRelease() {
    auto* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::logWarning("CorvaCore: no running scene, the reward of this video is dropped");
        return;
    }
    // The callback captures nothing, so it does not need the hub to exist still when the delay is
    // over.
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(RELEASE_DELAY),
                                              engine::CallFunc::create([] {
                                                  engine::Director::getInstance()
                                                      ->getEventDispatcher()
                                                      ->dispatchCustomEvent(RELEASE_RESOURCE_EVENT);
                                              })));
}

}  // namespace corva
