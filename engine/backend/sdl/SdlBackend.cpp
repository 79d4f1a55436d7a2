// The platform over SDL2: the display, a window and its renderer, the event
// queue (input, window and lifecycle events), frame timing, and SDL's file,
// sound and message box devices. The one-argument Application runs on it.

#include "engine/AppBackend.h"
#include "engine/Application.h"

#include "SdlAudioDevice.h"
#include "SdlFileSystem.h"
#include "SdlFontDevice.h"
#include "SdlMessageBox.h"
#include "SdlRenderDevice.h"

#include "engine/AppLifecycle.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/WindowSize.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

constexpr int HEADLESS_WIDTH = 640;
constexpr int HEADLESS_HEIGHT = 1136;
// The usable area assumed when SDL cannot tell the display's: a small laptop's.
constexpr WindowSize FALLBACK_USABLE{1280, 720};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// On Linux SDL is asked only for a display the environment names: probing
// for others makes their libraries print complaints (Wayland's
// "XDG_RUNTIME_DIR is invalid") on the way to the same answer.
#if defined(__linux__) && !defined(__ANDROID__)
bool namesDisplay() { return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"); }
bool namesOnlyX11() { return isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"); }
#else
bool namesDisplay() { return true; }
bool namesOnlyX11() { return false; }
#endif

class SdlBackend final : public AppBackend {
public:
    SdlBackend() = default;
    ~SdlBackend() override { close(); }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool open(const ApplicationConfig& config, AppLifecycle& appLifecycle) override {
        lifecycle = &appLifecycle;
        return openSdl(config.headless) && openWindow(config);
    }
    void close() override;
    RenderDevice& renderDevice() override { return *render; }
    FontDevice& fontDevice() override { return *fonts; }
    std::unique_ptr<FileSystemDevice> makeFileSystem() override { return std::make_unique<SdlFileSystem>(); }
    std::unique_ptr<AudioDevice> openAudio() override { return openSdlAudioDevice(); }
    MessageBoxPresenter messageBox() override { return showSdlMessageBox; }
    std::string preferencePath(const std::string& application) override { return sdlPrefPath("oden", application); }

    // AppPlatform
    void pollEvents() override;
    bool isCloseRequested() const override { return closeRequested; }
    double secondsNow() const override {
        return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    }
    void present() override { render->present(); }
    void pace(double frameStart) override;

private:
    bool openSdl(bool headless);
    bool openWindow(const ApplicationConfig& config);
    /// The window size for this display and the size the user left the window at.
    static WindowSize fittedWindowSize(const Size& design);
    /// Keeps the size the user gave the window, for the next start (flushed with the settings).
    void rememberWindowSize();
    void updateFrameSize();
    Vec2 toDesign(int logicalX, int logicalY) const;

    // SDL
    Uint32 subsystems = 0;                 // SDL subsystems this backend initialised
    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    // devices (destroyed before the SDL objects they use)
    std::unique_ptr<SdlRenderDevice> render;
    std::unique_ptr<SdlFontDevice> fonts;
    // events
    AppLifecycle* lifecycle = nullptr;     // the app's, from open()
    bool mouseDown = false;
    bool closeRequested = false;           // SDL_QUIT
};

bool SdlBackend::openSdl(bool headless) {
    if (headless) {
        // Environment choices win, so a test can pick the disk audio driver.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (!headless && !isSet("SDL_VIDEODRIVER")) {
        if (!namesDisplay()) {
            logError("Application: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); on a machine "
                     "without a display run with --headless");
            return false;
        }
        if (namesOnlyX11()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError("Application: cannot open the display (%s); on a machine without a display run with --headless",
                 SDL_GetError());
        return false;
    }
    subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // Without a display SDL falls back to a driver that shows nothing; a
    // window nobody can see is no window, unless that driver was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!headless && !isSet("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        logError("Application: no display found (SDL chose its %s driver); on a machine without a display run with "
                 "--headless",
                 driver.c_str());
        return false;
    }
    return true;
}

bool SdlBackend::openWindow(const ApplicationConfig& config) {
    const Size design = Director::getInstance()->getDesignResolutionSize();
    const WindowSize size = config.headless     ? WindowSize{HEADLESS_WIDTH, HEADLESS_HEIGHT}
                            : config.windowSize ? *config.windowSize
                                                : fittedWindowSize(design);
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        logError("Application: cannot open a window (%s); on a machine without a display run with --headless",
                 SDL_GetError());
        return false;
    }
    if (!config.headless) {
        sdlRenderer = SDL_CreateRenderer(window, -1,
                                         SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                             SDL_RENDERER_TARGETTEXTURE);
        if (!sdlRenderer) logWarning("Application: no accelerated renderer (%s); drawing in software", SDL_GetError());
    }
    if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!sdlRenderer) {
        logError("Application: cannot create a renderer (%s)", SDL_GetError());
        return false;
    }
    // Pictures scaled into the window (and turned) are filtered, not blocky.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Show-all: the design area keeps its aspect and is centred with bars.
    SDL_RenderSetLogicalSize(sdlRenderer, static_cast<int>(design.width), static_cast<int>(design.height));
    render = std::make_unique<SdlRenderDevice>(sdlRenderer);
    fonts = std::make_unique<SdlFontDevice>();
    updateFrameSize();
    return true;
}

WindowSize SdlBackend::fittedWindowSize(const Size& design) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        logWarning("Application: the display's size is unknown (%s); the window is sized for %d x %d",
                   SDL_GetError(), FALLBACK_USABLE.width, FALLBACK_USABLE.height);
        usable = {0, 0, FALLBACK_USABLE.width, FALLBACK_USABLE.height};
    }
    return chooseWindowSize({usable.w, usable.h}, {int(design.width), int(design.height)},
                            Settings::getInstance()->getStringForKey(WINDOW_SIZE_SETTING));
}

void SdlBackend::rememberWindowSize() {
    // A maximised or full-screen window says nothing about the size the user likes.
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    WindowSize size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    Settings::getInstance()->setStringForKey(WINDOW_SIZE_SETTING, formatWindowSize(size));
}

void SdlBackend::close() {
    fonts.reset();
    render.reset();
    if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
    sdlRenderer = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (subsystems) SDL_QuitSubSystem(subsystems);
    subsystems = 0;
}

void SdlBackend::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            closeRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                mouseDown = true;
                pointerDown(toDesign(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown) pointerMoved(toDesign(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && mouseDown) {
                mouseDown = false;
                pointerUp(toDesign(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) backKeyReleased();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateFrameSize();
            if (e.window.event == SDL_WINDOWEVENT_RESIZED) rememberWindowSize();
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) lifecycle->enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) lifecycle->enterForeground();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            lifecycle->enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            lifecycle->enterForeground();
            break;
        case SDL_APP_LOWMEMORY:
            lifecycle->lowMemory();
            break;
        default:
            break;
        }
    }
}

void SdlBackend::updateFrameSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer, &w, &h) == 0)
        Director::getInstance()->setFrameSize(static_cast<float>(w), static_cast<float>(h));
}

// With a logical size set, SDL reports mouse positions in logical units,
// which are design units with y pointing down.
Vec2 SdlBackend::toDesign(int logicalX, int logicalY) const {
    const Size design = Director::getInstance()->getDesignResolutionSize();
    return Vec2(static_cast<float>(logicalX), design.height - static_cast<float>(logicalY));
}

void SdlBackend::pace(double frameStart) {
    const double left = Director::getInstance()->getAnimationInterval() - (secondsNow() - frameStart);
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace

Application::Application(ApplicationConfig config) : Application(std::move(config), std::make_unique<SdlBackend>()) {}

}  // namespace engine
