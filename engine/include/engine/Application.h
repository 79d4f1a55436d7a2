// The program around the engine: window, devices, input and the main loop.
//
// Usage: fill an ApplicationConfig, open(), give the Director its first scene,
// then run(). open() sets FileUtils' writable path, then brings up the
// platform (AppBackend.h; SDL2 unless another backend is given): a resizable
// window showing the design size letterboxed (show-all), sized as WindowSize.h
// says and remembered when the user resizes it; the render, font, audio and
// file devices; then FileUtils' asset root. run() is the engine's frame loop (AppLoop.h) over
// the platform: it polls input (the mouse as one touch in design
// points; Escape and the phone's back key as a back-key release), steps
// Director::mainLoop with the real frame time (at most 0.25 s, so a stall is
// not one huge step), presents and paces frames by the director's animation
// interval, until the director ends or the window closes. Minimising the
// window (or the phone's background and foreground events) calls
// enterBackground / enterForeground (AppLifecycle.h); once open, the app's
// lifecycle is also the director's (Director::getAppLifecycle).
//
// Headless runs use SDL's dummy video and audio drivers (unless the
// environment names others) and a software renderer onto a 640 x 1136 window,
// so screenshots work on a machine without a display.
//
// Scripted runs (Script.h) step at exactly 1/60 s per frame; headless they do
// not sleep, the wall clock advances by the step, and the program ends with
// the script (at `quit`, or when its last command has run to its end); in a
// window the program stays open after the script.
#pragma once

#include "engine/Script.h"
#include "engine/WindowSize.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AppBackend;
class ScriptRecorder;

/// How the program starts; the defaults suit the desktop.
struct ApplicationConfig {
    std::string title = "oden";
    bool headless = false;       // dummy drivers, software renderer, 640 x 1136 window
    std::optional<WindowSize> windowSize;   // a window of this size; none: WindowSize.h's choice
    std::string assetRoot;       // the asset tree: a directory, or a zip archive of it; "" for the packaged assets
    std::string writablePath;    // empty: SDL's per-user preference directory
};

class Application {
public:
    /// Custom events the app dispatches when it leaves for and comes back from the background.
    static constexpr const char* EVENT_DID_ENTER_BACKGROUND = "app_did_enter_background";
    static constexpr const char* EVENT_WILL_ENTER_FOREGROUND = "app_will_enter_foreground";

    /// On this build's platform (SDL2; made by the backend library).
    explicit Application(ApplicationConfig config);
    /// On `backend` (owned).
    Application(ApplicationConfig config, std::unique_ptr<AppBackend> backend);
    /// Closes the devices and the backend and destroys the Director (and with it the scenes).
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Opens the platform, the window and the devices; false (with log lines saying why) when one
    /// cannot be opened or the asset directory does not exist.
    /// Call it before anything uses Settings (which reads from the writable path on first use).
    bool open();
    /// Records the runs that follow, frame by frame, into `recorder` (not owned; null stops).
    void setRecorder(ScriptRecorder* recorder);
    /// Runs frames until the director ends or the window closes; returns the exit code (0).
    int run();
    /// Runs with a script played at the fixed step (see above); returns 0, or 1 when a
    /// screenshot failed (the run stops there).
    int runScript(std::vector<ScriptCommand> script);

    /// The app leaves: EVENT_DID_ENTER_BACKGROUND (the game saves), then settings flushed, sounds
    /// paused, animation stopped. Nothing happens when already in the background.
    void enterBackground();
    /// The app returns: EVENT_WILL_ENTER_FOREGROUND, then animation and sounds resume.
    void enterForeground();
    bool isInBackground() const;

    /// Where a script's `host CODE` lines go: the program's stand-in for the native host
    /// (empty: they are logged and dropped).
    void setHostCodeHandler(std::function<void(int code)> handler);

    /// Draws the running scene and writes it to a PNG file; false (logged) on failure.
    bool saveScreenshot(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
