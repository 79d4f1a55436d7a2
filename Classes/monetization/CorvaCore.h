// The ad hub: the height kept free for the ad banner, the hooks where an
// interstitial or a native ad fits (no effect in this game), and the reward
// video. The host reports a video through custom events (see
// host/HostEvents.h); the core pauses audio while it plays and, 0.5 s after
// the close of a video that earned a reward, dispatches RELEASE_RESOURCE_EVENT
// on which the game grants the reward. The delay runs as an action on the
// scene running at the close, so replacing that scene drops it.
//
// A video as the core sees it: start (audio paused) -> optional reward (flag
// set) -> optional end -> close (audio resumed; when flagged, the release
// event 0.5 s later; flag cleared). Engine thread only.
#pragma once

#include "engine/EventListener.h"
#include "engine/Ref.h"

namespace corva {

class CorvaCore {
public:
    /// Dispatched (no payload) 0.5 s after a rewarded video was closed.
    static constexpr const char* RELEASE_RESOURCE_EVENT = "event_listener_release_resource";
    /// Seconds from a rewarded close to RELEASE_RESOURCE_EVENT.
    static constexpr float RELEASE_DELAY = 0.5f;

    /// The hub, created on first use; lives for the process.
    static CorvaCore* getInstance();
    /// Removes the movie listeners and deletes the hub (tests start clean with it).
    static void destroyInstance();

    /// Design points to keep free for the ad banner.
    float getAdBannerHeight();
    /// The banner height divided by the view's vertical scale (view height / design height; 1
    /// without a view): what the screens leave free at the bottom, in their own points.
    float getAdBannerViewHeight();
    /// Hooks for an interstitial and a native ad; no effect in this game.
    void showInterstitial();
    void startNativeAd();
    void stopNativeAd();
    void rotateNativeAd();
    /// Registers the four movie listeners (fixed priority 1); later calls do nothing.
    void initMovie();

    /// Listener bodies of the four movie events.
    void callbackAdMovieStart();
    void callbackAdMovieEnd();
    /// The event's value is not used.
    void callbackAdMovieReward(engine::EventCustom* event);
    void callbackAdMovieClose();

    bool movieListenersReady = false;   // the four listeners are registered
    float bannerHeight;                 // design points
    // The dispatcher owns registered listeners; the core keeps them alive too so that
    // destroyInstance can remove them whatever happened to the director meanwhile.
    engine::RefPtr<engine::EventListenerCustom> movieStartListener;
    engine::RefPtr<engine::EventListenerCustom> movieEndListener;
    engine::RefPtr<engine::EventListenerCustom> movieRewardListener;
    engine::RefPtr<engine::EventListenerCustom> movieCloseListener;
    bool rewardEarned = false;          // a reward was reported and not yet released

private:
    CorvaCore();
    /// Runs "wait RELEASE_DELAY, dispatch RELEASE_RESOURCE_EVENT" on the running scene.
    void scheduleRelease();
};

}  // namespace corva
