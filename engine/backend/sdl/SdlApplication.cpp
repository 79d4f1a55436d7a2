// Application over SDL2: window, renderer, devices, input and the frame loop.

#include "engine/Application.h"

#include "SdlAudioDevice.h"
#include "SdlFileSystem.h"
#include "SdlFontDevice.h"
#include "SdlMessageBox.h"
#include "SdlRenderDevice.h"

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {

constexpr int HEADLESS_WIDTH = 640;
constexpr int HEADLESS_HEIGHT = 1136;
constexpr int MOUSE_TOUCH_ID = 0;        // the mouse, and scripted touches, are touch 0
constexpr float MAX_FRAME_SECONDS = 0.25f;   // a stall (debugger, dragged window) is not one huge step
constexpr float SCRIPT_STEP = 1.0f / ScriptPlayer::FRAMES_PER_SECOND;

EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }

double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) / SDL_GetPerformanceFrequency();
}

}  // namespace

struct Application::State final : ScriptHost {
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
    bool inBackground = false;
    bool mouseDown = false;
    bool closeRequested = false;           // SDL_QUIT

    State(Application* owner, ApplicationConfig c) : app(owner), config(std::move(c)) {}

    bool openSdl();
    bool openWindow();
    void installServices();
    void close();

    int loop(ScriptPlayer* player);
    void pollEvents();
    void updateFrameSize();
    Vec2 toDesign(int logicalX, int logicalY) const;
    void pace(Uint64 frameStart) const;

    // ScriptHost: scripted input goes where the mouse's would.
    void touchBegan(const Vec2& p) override { events()->handleTouchBegan(MOUSE_TOUCH_ID, p); }
    void touchMoved(const Vec2& p) override { events()->handleTouchMoved(MOUSE_TOUCH_ID, p); }
    void touchEnded(const Vec2& p) override { events()->handleTouchEnded(MOUSE_TOUCH_ID, p); }
    void backKey() override {
        EventKeyboard event(EventKeyboard::KeyCode::KEY_BACK, false);
        events()->dispatchEvent(&event);
    }
    void enterBackground() override { app->enterBackground(); }
    void enterForeground() override { app->enterForeground(); }
    void advanceClock(double seconds) override { advanceWallClock(seconds); }
    bool saveScreenshot(const std::string& path) override { return app->saveScreenshot(path); }
};

Application::Application(ApplicationConfig config) : state(std::make_unique<State>(this, std::move(config))) {}

Application::~Application() { state->close(); }

// --- Opening ----------------------------------------------------------------

bool Application::open() {
    if (!state->openSdl() || !state->openWindow()) {
        state->close();
        return false;
    }
    state->installServices();
    return true;
}

bool Application::State::openSdl() {
    if (config.headless) {
        // Environment choices win, so a test can pick the disk audio driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("Application: cannot open the display (%s); on a machine without a display run with --headless",
            SDL_GetError());
        return false;
    }
    subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // Without a display SDL falls back to a driver that shows nothing; a
    // window nobody can see is no window, unless that driver was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver();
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
    renderDevice = std::make_unique<SdlRenderDevice>(sdlRenderer);
    fontDevice = std::make_unique<SdlFontDevice>();
    renderer = std::make_unique<Renderer>(*renderDevice, *fontDevice);
    Director::getInstance()->setRenderer(renderer.get());
    updateFrameSize();
    return true;
}

void Application::State::installServices() {
    FileUtils* files = FileUtils::getInstance();
    files->setFileSystemDevice(std::make_unique<SdlFileSystem>());
    if (!config.assetRoot.empty()) {
        files->setDefaultResourceRootPath(config.assetRoot);
        if (!files->isDirectoryExist(config.assetRoot))
            log("Application: asset directory %s not found; pictures and sounds will be missing",
                config.assetRoot.c_str());
    }
    const std::string writable = config.writablePath.empty() ? sdlPrefPath("oden", config.title) : config.writablePath;
    if (!writable.empty()) {
        if (!files->createDirectory(writable))
            log("Application: cannot create the writable directory %s", writable.c_str());
        files->setWritablePath(writable);
    }
    // Without sound the program still runs: the audio engine then plays nothing.
    std::unique_ptr<AudioDevice> sound = openSdlAudioDevice();
    audio = sound != nullptr;
    AudioEngine::setDevice(std::move(sound));
    setMessageBoxPresenter(showSdlMessageBox);
}

void Application::State::close() {
    if (audio) AudioEngine::end();
    audio = false;
    Director::destroyInstance();   // scenes and textures go while the render device exists
    Settings::destroyInstance();   // flushes, also what the scenes stored as they exited
    setMessageBoxPresenter({});
    FileUtils::getInstance()->setFileSystemDevice(nullptr);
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

int Application::run() { return state->loop(nullptr); }

int Application::runScript(std::vector<ScriptCommand> script) {
    ScriptPlayer player(std::move(script));
    return state->loop(&player);
}

int Application::State::loop(ScriptPlayer* player) {
    if (!renderer) {
        log("Application: run before a successful open()");
        return 1;
    }
    Director* director = Director::getInstance();
    // A headless script runs faster than real time: its wall clock advances
    // by the fixed step, so the game sees the time the script says passed.
    const bool virtualTime = player && config.headless;
    // Atomic: worker threads read the clock too.
    auto virtualNow = std::make_shared<std::atomic<double>>(wallClockNow());
    if (virtualTime) setWallClock([virtualNow] { return virtualNow->load(); });
    struct ClockGuard {
        bool active;
        ~ClockGuard() {
            if (active) setWallClock({});   // the system clock again; `clock` jumps stay
        }
    } clockGuard{virtualTime};
    Uint64 lastFrame = SDL_GetPerformanceCounter();
    while (true) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        pollEvents();
        if (closeRequested || director->isEnding()) break;

        float dt = static_cast<float>(std::min(secondsSince(lastFrame), double(MAX_FRAME_SECONDS)));
        lastFrame = frameStart;
        const bool playing = player && !player->isOver();
        if (playing) {
            player->playFrame(*this);
            if (player->hasFailed()) return 1;
            if (player->quitRequested()) break;
            dt = SCRIPT_STEP;
            virtualNow->store(virtualNow->load() + SCRIPT_STEP);
        } else if (player && config.headless) {
            break;   // a headless script ends the program with its last line
        }

        director->mainLoop(dt);
        renderDevice->present();
        if (!(playing && config.headless)) pace(frameStart);
    }
    return 0;
}

void Application::State::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown = true;
                touchBegan(toDesign(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown) touchMoved(toDesign(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                mouseDown = false;
                touchEnded(toDesign(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) backKey();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFrameSize();
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app->enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) app->enterForeground();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            app->enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            app->enterForeground();
            break;
        default:
            break;
        }
    }
}

void Application::State::updateFrameSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) == 0)
        Director::getInstance()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

// With a logical size set, SDL reports mouse positions in logical units,
// which are design units with y pointing down.
Vec2 Application::State::toDesign(int logicalX, int logicalY) const {
    const Size design = Director::getInstance()->getDesignResolutionSize();
    return Vec2(static_cast<float>(logicalX), design.height - static_cast<float>(logicalY));
}

void Application::State::pace(Uint64 frameStart) const {
    const double left = Director::getInstance()->getAnimationInterval() - secondsSince(frameStart);
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// --- Lifecycle and screenshots ------------------------------------------------

void Application::enterBackground() {
    if (state->inBackground) return;
    state->inBackground = true;
    Director* director = Director::getInstance();
    // The game saves in its handler; the flush then writes what it stored.
    director->getEventDispatcher()->dispatchCustomEvent(EVENT_DID_ENTER_BACKGROUND);
    Settings::getInstance()->flush();
    AudioEngine::pauseAll();
    director->stopAnimation();
}

void Application::enterForeground() {
    if (!state->inBackground) return;
    state->inBackground = false;
    Director* director = Director::getInstance();
    director->getEventDispatcher()->dispatchCustomEvent(EVENT_WILL_ENTER_FOREGROUND);
    director->startAnimation();
    AudioEngine::resumeAll();
}

bool Application::isInBackground() const { return state->inBackground; }

bool Application::saveScreenshot(const std::string& path) {
    if (!state->renderer) {
        log("Application: no renderer for the screenshot %s", path.c_str());
        return false;
    }
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) FileUtils::getInstance()->createDirectory(path.substr(0, slash));
    Director::getInstance()->drawScene();
    return state->renderer->saveScreenshot(path);
}

}  // namespace engine
