// The application as the engine sees it: the launch, and the trips to the
// background and back, which it hears as the engine's lifecycle events
// (engine::AppLifecycle) for as long as it lives.
//
// Going to the background saves the stall once per trip, when a stall runs
// (not on the splash or the title); the sounds pause either way.
#pragma once

#include "engine/EventListener.h"
#include "engine/Ref.h"

class AppDelegate {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;   // the director's animation interval

    /// The screen a launch opens on: the splash as on a phone, or (for scripted runs) the title
    /// or the stall at once, with the data loaded as the splash would.
    enum class FirstScreen { SPLASH, TITLE, GAME };

    /// Listens to the engine's lifecycle events until destroyed.
    AppDelegate();
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    /// Registers the video-ad module with the host, sets the frame rate and the resource paths, and
    /// runs the first screen. True.
    bool applicationDidFinishLaunching(FirstScreen first = FirstScreen::SPLASH);
    /// Stops the animation, saves the stall when one runs, pauses the sounds.
    void applicationDidEnterBackground();
    /// Starts the animation, restarts the auto-save interval when a stall runs, resumes the sounds.
    void applicationWillEnterForeground();

private:
    engine::RefPtr<engine::EventListenerCustom> away;   // the engine's background event
    engine::RefPtr<engine::EventListenerCustom> back;   // the engine's foreground event
};
