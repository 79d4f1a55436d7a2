// Application over SDL2: window, renderer, devices, event polling, frame pacing
// and screenshots; the frame loop and the lifecycle are the engine's (AppLoop,
// AppLifecycle).

#include "engine/Application.h"

#include "SdlAudioDevice.h"
#include "SdlFileSystem.h"
#include "SdlFontDevice.h"
#include "SdlMessageBox.h"
#include "SdlRenderDevice.h"

#include "engine/AppLifecycle.h"
#include "engine/AppLoop.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {

namespace {

// Headless runs use this fixed size and ignore the configured window size, so their screenshots do
// not depend on it.
constexpr int HEADLESS_WIDTH = 640;
constexpr int HEADLESS_HEIGHT = 1136;

}  // namespace

// Holds everything the application owns and serves as the platform that AppLoop drives: the loop
// calls back into it for events, time, presenting, pacing and screenshots. The open steps fill it
// in order and close empties it in an order the pointers between the objects demand.
struct Application::State final : AppPlatform {
    Application* app;                      // the owner
    ApplicationConfig config;
    // SDL
    Uint32 subsystems = 0;                 // SDL subsystems this app initialised
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    // devices (destroyed before the SDL objects they use)
    std::unique_ptr<SdlRenderDevice> renderDevice;
    std::unique_ptr<SdlFontDevice> fontDevice;
    std::unique_ptr<Renderer> renderer;
    bool audio = false;                    // an audio device is installed
    // run
    AppLifecycle lifecycle;
    std::function<void(int)> hostCodes;    // a script's host codes
    ScriptRecorder* recorder = nullptr;   // records the runs when set
    // True between a left press and its release; motion and release are passed on only while it is
    // set.
    bool mouseDown = false;
    bool closeRequested = false;           // SDL_QUIT

    State(Application* owner, ApplicationConfig c) : app(owner), config(std::move(c)) {}

    bool openSdl();
    bool openWindow();
    bool installServices();
    void close();

    /// False (logged) before a successful open().
    bool isOpen() const;
    void updateFrameSize();
    Vec2 toDesign(int logicalX, int logicalY) const;

    // AppPlatform
    void pollEvents() override;
    bool isCloseRequested() const override { return closeRequested; }
    // The counter's starting point is arbitrary, so only differences between two readings mean
    // anything.
    double secondsNow() const override {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    void present() override { renderDevice->present(); }
    void pace(double frameStart) override;
    bool saveScreenshot(const std::string& path) override { return app->saveScreenshot(path); }
};

Application::Application(ApplicationConfig config) : state(std::make_unique<State>(this, std::move(config))) {}

// Runs close even if open was never called or has already failed and closed, so close must bear
// being repeated.
Application::~Application() { state->close(); }

// --- Opening ----------------------------------------------------------------

bool Application::open() {
    // The order matters, and the first failure stops the rest: the window needs SDL's video, and
    // the services come last. close then releases whatever the earlier steps obtained.
    if (!state->openSdl() || !state->openWindow() || !state->installServices()) {
        state->close();
        return false;
    }
    return true;
}

bool Application::State::openSdl() {
    if (config.headless) {
        // Environment choices win, so a test can pick the disk audio driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Makes Android's back button arrive as a key event, which pollEvents handles as SDLK_AC_BACK,
    // instead of the system acting on it.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("Application: cannot open the display (%s); on a machine without a display run with --headless",
            SDL_GetError());
        return false;
    }
    // Recorded only after success, so close quits exactly what was started here, including when
    // the driver check below fails.
    subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // Without a display SDL falls back to a driver that shows nothing; a
    // window nobody can see is no window, unless that driver was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver named in SDL_VIDEODRIVER counts as asked for: with it set to dummy, the program
    // goes on even without --headless.
    if (!config.headless && !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        log("Application: no display found (SDL chose its %s driver); on a machine without a display run with "
            "--headless",
            driver.c_str());
        return false;
    }
    return true;
}

bool Application::State::openWindow() {
    const Size design = Director::getInstance()->getDesignResolutionSize();
    const int w = config.headless ? HEADLESS_WIDTH : config.windowWidth;
    const int h = config.headless ? HEADLESS_HEIGHT : config.windowHeight;
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                              SDL_WINDOW_RESIZABLE);
    if (!window) {
        log("Application: cannot open a window (%s); on a machine without a display run with --headless",
            SDL_GetError());
        return false;
    }
    // Headless runs skip the accelerated attempt and go straight to the software renderer below,
    // which is also the fallback when acceleration fails.
    if (!config.headless) {
        sdlRenderer = SDL_CreateRenderer(window, -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE);
        if (!sdlRenderer) log("Application: no accelerated renderer (%s); drawing in software", SDL_GetError());
    }
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer) {
        log("Application: cannot create a renderer (%s)", SDL_GetError());
        return false;
    }
    // Pictures scaled into the window (and turned) are filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Show-all: the design area keeps its aspect and is centred with bars.
    SDL_RenderSetLogicalSize(sdlRenderer, static_cast<int>(design.width), static_cast<int>(design.height));
    // Renderer is built on references to both devices, so they must exist before it and outlive
    // it.
    renderDevice = std::make_unique<SdlRenderDevice>(sdlRenderer);
    fontDevice = std::make_unique<SdlFontDevice>();
    renderer = std::make_unique<Renderer>(*renderDevice, *fontDevice);
    // The director gets a plain pointer while this state keeps ownership, so close destroys the
    // director before the renderer.
    Director::getInstance()->setRenderer(renderer.get());
    // Gives the director its first frame size now; later changes arrive as window events in
    // pollEvents.
    updateFrameSize();
    return true;
}

bool Application::State::installServices() {
    FileUtils* files = FileUtils::getInstance();
    files->setFileSystemDevice(std::make_unique<SdlFileSystem>());
    // An empty asset root leaves the file utilities' default untouched; one that is given must be
    // an existing directory, or opening fails.
    if (!config.assetRoot.empty()) {
        std::error_code error;
        // The overload with an error code turns a missing or unreadable path into false instead of
        // an exception.
        if (!std::filesystem::is_directory(config.assetRoot, error)) {
            log("Application: asset directory %s not found", config.assetRoot.c_str());
            return false;
        }
        files->setDefaultResourceRootPath(config.assetRoot);
    }
    // The configured path wins over the per-user directory. If both are empty, no writable path is
    // set.
    const std::string writable = config.writablePath.empty() ? sdlPrefPath("oden", config.title) : config.writablePath;
    if (!writable.empty()) {
        // A failure here is only logged: the path is still set and the program goes on.
        if (!files->createDirectory(writable))
            log("Application: cannot create the writable directory %s", writable.c_str());
        files->setWritablePath(writable);
    }
    // Without sound the program still runs: the audio engine then plays nothing.
    std::unique_ptr<AudioDevice> sound = openSdlAudioDevice();
    // Remembered so that close ends the audio engine only when a device was really opened.
    audio = sound != nullptr;
    AudioEngine::setDevice(std::move(sound));
    setMessageBoxPresenter(showSdlMessageBox);
    // What reaches the app's lifecycle through the director (a host's quit) is this app's.
    Director::getInstance()->setAppLifecycle(&lifecycle);
    return true;
}

// Takes things down from users to what they use: sound, scenes, settings, devices, then the SDL
// objects. It may run twice, after a failed open and again from the destructor; the reset pointers
// and the zeroed subsystems make the second pass skip what is gone.
void Application::State::close() {
    if (audio) AudioEngine::end();
    audio = false;
    Director::destroyInstance();   // scenes and textures go while the render device exists
    Settings::destroyInstance();   // flushes, also what the scenes stored as they exited
    setMessageBoxPresenter({});
    FileUtils::getInstance()->setFileSystemDevice(nullptr);
    // Before the two devices, because it refers to both; the render device in turn goes before the
    // SDL renderer it draws with.
    renderer.reset();
    fontDevice.reset();
    renderDevice.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    sdlRenderer = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (subsystems) SDL_QuitSubSystem(subsystems);
    subsystems = 0;
}

// --- Running ----------------------------------------------------------------

void Application::setRecorder(ScriptRecorder* recorder) { state->recorder = recorder; }

int Application::run() {
    if (!state->isOpen()) return 1;
    // The loop sees this state as its platform and its result becomes the program's exit code. The
    // recorder and the host code handler are handed over here, so set both beforehand.
    return AppLoop(*state, state->lifecycle, state->config.headless, state->hostCodes, state->recorder).run();
}

int Application::runScript(std::vector<ScriptCommand> script) {
    if (!state->isOpen()) return 1;
    return AppLoop(*state, state->lifecycle, state->config.headless, state->hostCodes, state->recorder)
        .run(std::move(script));
}

// The renderer is the last object openWindow creates, and close resets it, so it stands for the
// whole open state: a later failure in installServices also leaves it null.
bool Application::State::isOpen() const {
    if (!renderer) log("Application: run before a successful open()");
    return renderer != nullptr;
}

void Application::State::pollEvents() {
    SDL_Event e;
    // Empties the whole queue on each call, so input does not pile up over frames.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The left button plays the part of a single finger; other buttons are ignored.
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown = true;
                pointerDown(toDesign(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion without the button held has no touch to belong to and is dropped.
            if (mouseDown) pointerMoved(toDesign(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // Needs a press seen earlier, so a release never arrives without its pointerDown.
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                mouseDown = false;
                pointerUp(toDesign(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYUP:
            // Escape stands in for a phone's back key. Acting on the release means a held key,
            // which repeats only its press, counts once.
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) backKeyReleased();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFrameSize();
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) lifecycle.enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) lifecycle.enterForeground();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            lifecycle.enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            lifecycle.enterForeground();
            break;
        default:
            break;
        }
    }
}

void Application::State::updateFrameSize() {
    int w = 0, h = 0;
    // The size is that of the renderer's output in pixels. If the query fails, the director keeps
    // its last frame size instead of getting zeros.
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) == 0)
        Director::getInstance()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

// With a logical size set, SDL reports mouse positions in logical units,
// which are design units with y pointing down.
Vec2 Application::State::toDesign(int logicalX, int logicalY) const {
    const Size design = Director::getInstance()->getDesignResolutionSize();
    // Only y is turned over, since design points count from the bottom. With a design height of
    // 1136, a click at (540, 96) becomes (540, 1040).
    return Vec2(static_cast<float>(logicalX), design.height - static_cast<float>(logicalY));
}

void Application::State::pace(double frameStart) {
    // What remains of the frame's time after the work so far, including any wait for the display.
    // At an interval of 1/60 second and 5 ms spent, about 11.67 ms are left and the delay is 11.
    const double left = Director::getInstance()->getAnimationInterval() - (secondsNow() - frameStart);
    // The test also keeps out negative values from a frame that ran late, which must not be
    // converted to an unsigned delay.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// --- Lifecycle and screenshots ------------------------------------------------

void Application::enterBackground() { state->lifecycle.enterBackground(); }

void Application::enterForeground() { state->lifecycle.enterForeground(); }

bool Application::isInBackground() const { return state->lifecycle.isInBackground(); }

void Application::setHostCodeHandler(std::function<void(int)> handler) { state->hostCodes = std::move(handler); }

bool Application::saveScreenshot(const std::string& path) {
    if (!state->renderer) {
        log("Application: no renderer for the screenshot %s", path.c_str());
        return false;
    }
    // Only a path with a directory part needs one made: "shots/a.png" creates "shots", while
    // "a.png" and "/a.png" create nothing.
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) FileUtils::getInstance()->createDirectory(path.substr(0, slash));
    // Draws the scene afresh before reading it back, because a renderer's contents cannot be
    // relied on once they have been presented.
    Director::getInstance()->drawScene();
    return state->renderer->saveScreenshot(path);
}

}  // namespace engine
