// The program around the engine, on whatever platform the backend is: opens
// the backend, draws through a renderer over its devices, installs the
// engine's services (file device, asset root and writable path, sound,
// message box, lifecycle) and takes them down in the order their users need.
// The frame loop and the lifecycle are the engine's (AppLoop, AppLifecycle).

#include "engine/Application.h"

#include "engine/AppBackend.h"
#include "engine/AppLifecycle.h"
#include "engine/AppLoop.h"
#include "engine/AudioDevice.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileSystemDevice.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Renderer.h"
#include "engine/Settings.h"
#include "engine/ZipFileSystem.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace engine {

struct Application::State {
    Application* app;                      // the owner
    ApplicationConfig config;
    std::unique_ptr<AppBackend> backend;
    std::unique_ptr<Renderer> renderer;    // over the backend's devices; null until open
    bool audio = false;                    // an audio device is installed
    // run
    AppLifecycle lifecycle;
    std::function<void(int)> hostCodes;    // a script's host codes
    ScriptRecorder* recorder = nullptr;    // records the runs when set

    State(Application* owner, ApplicationConfig c, std::unique_ptr<AppBackend> b)
        : app(owner), config(std::move(c)), backend(std::move(b)) {}

    void setUpWritablePath();
    bool installServices();
    bool installAssets();
    void close();
    /// False (logged) before a successful open().
    bool isOpen() const;
    AppLoop loop() {
        return AppLoop(*backend, lifecycle, config.headless,
                       [this](const std::string& path) { return app->saveScreenshot(path); }, hostCodes, recorder);
    }
};

Application::Application(ApplicationConfig config, std::unique_ptr<AppBackend> backend)
    : state(std::make_unique<State>(this, std::move(config), std::move(backend))) {}

Application::~Application() { state->close(); }

// --- Opening ----------------------------------------------------------------

bool Application::open() {
    // The writable directory first: the backend reads the settings (the window's size).
    state->setUpWritablePath();
    if (!state->backend->open(state->config, state->lifecycle) || !state->installServices()) {
        state->close();
        return false;
    }
    return true;
}

void Application::State::setUpWritablePath() {
    const std::string writable = config.writablePath.empty() ? backend->preferencePath(config.title)
                                                             : config.writablePath;
    if (writable.empty()) return;
    FileUtils* files = FileUtils::getInstance();
    if (!files->createDirectory(writable))
        logError("Application: cannot create the writable directory %s", writable.c_str());
    files->setWritablePath(writable);
}

bool Application::State::installServices() {
    renderer = std::make_unique<Renderer>(backend->renderDevice(), backend->fontDevice());
    Director::getInstance()->setRenderer(renderer.get());
    if (!installAssets()) return false;
    // Without sound the program still runs: the audio engine then plays nothing.
    std::unique_ptr<AudioDevice> sound = backend->openAudio();
    audio = sound != nullptr;
    AudioEngine::setDevice(std::move(sound));
    setMessageBoxPresenter(backend->messageBox());
    // What reaches the app's lifecycle through the director (a host's quit) is this app's.
    Director::getInstance()->setAppLifecycle(&lifecycle);
    return true;
}

bool Application::State::installAssets() {
    FileUtils* files = FileUtils::getInstance();
    std::unique_ptr<FileSystemDevice> device = backend->makeFileSystem();
    if (config.assetRoot.empty()) {
        files->setFileSystemDevice(std::move(device));
        return true;
    }
    std::error_code error;
    if (std::filesystem::is_regular_file(config.assetRoot, error)) {
        // The archive's path stands for the tree's folder: ZipFileSystem maps what lies under it.
        device = ZipFileSystem::open(config.assetRoot, std::move(device));
        if (!device) return false;
    } else if (!std::filesystem::is_directory(config.assetRoot, error)) {
        logError("Application: asset directory or archive %s not found", config.assetRoot.c_str());
        return false;
    }
    files->setFileSystemDevice(std::move(device));
    files->setDefaultResourceRootPath(config.assetRoot);
    return true;
}

void Application::State::close() {
    if (audio) AudioEngine::end();
    audio = false;
    Director::destroyInstance();   // scenes and textures go while the render device exists
    Settings::destroyInstance();   // flushes, also what the scenes stored as they exited
    setMessageBoxPresenter({});
    FileUtils::getInstance()->setFileSystemDevice(nullptr);
    renderer.reset();
    backend->close();
}

// --- Running ----------------------------------------------------------------

void Application::setRecorder(ScriptRecorder* recorder) { state->recorder = recorder; }

int Application::run() {
    if (!state->isOpen()) return 1;
    return state->loop().run();
}

int Application::runScript(std::vector<ScriptCommand> script) {
    if (!state->isOpen()) return 1;
    return state->loop().run(std::move(script));
}

bool Application::State::isOpen() const {
    if (!renderer) logError("Application: run before a successful open()");
    return renderer != nullptr;
}

// --- Lifecycle and screenshots ------------------------------------------------

void Application::enterBackground() { state->lifecycle.enterBackground(); }

void Application::enterForeground() { state->lifecycle.enterForeground(); }

bool Application::isInBackground() const { return state->lifecycle.isInBackground(); }

void Application::setHostCodeHandler(std::function<void(int)> handler) { state->hostCodes = std::move(handler); }

bool Application::saveScreenshot(const std::string& path) {
    if (!state->renderer) {
        logError("Application: no renderer for the screenshot %s", path.c_str());
        return false;
    }
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) FileUtils::getInstance()->createDirectory(path.substr(0, slash));
    Director::getInstance()->drawScene();
    return state->renderer->saveScreenshot(path);
}

}  // namespace engine
