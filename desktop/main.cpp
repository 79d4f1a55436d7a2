// The desktop program: options, then the application launched as on a phone
// (splash, title, stall; or straight at the title or the stall), or the engine
// demo, with the desktop host answering the game's host commands. The log goes
// to a file in the writable directory (ProgramLog); the terminal gets one start
// line, the warnings and the errors.

#include "DemoScene.h"
#include "DesktopHost.h"
#include "ProgramLog.h"

#include "stall/AppDelegate.h"
#include "stall/GameMan.h"

#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Script.h"
#include "engine/ScriptRecorder.h"
#include "engine/WindowSize.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr const char* USAGE =
    "usage: oden [--headless] [--script FILE] [--record FILE] [--writable DIR] [--assets PATH]\n"
    "            [--scene splash|title|game] [--window WxH] [--verbose] [--demo] [--help]\n"
    "  --headless       no display or sound card needed: SDL's dummy drivers, software drawing;\n"
    "                   without --script it plays until interrupted\n"
    "  --script FILE    play a scripted run (see README.md); headless, the program ends with it\n"
    "  --record FILE    write the session (seed, frames, wall clock, input) as a script that replays it\n"
    "  --writable DIR   where settings, saves and the log (log.txt) go (default: the per-user directory)\n"
    "  --assets PATH    the asset tree: its folder, or a zip archive of it such as " ODEN_ASSET_ARCHIVE "\n"
    "                   (default: " ODEN_ASSET_DIR ")\n"
    "  --scene SCREEN   the screen the app opens on: splash (default), title, or game (the stall)\n"
    "  --window WxH     open the window at W x H screen points (default: the size it was left at,\n"
    "                   else 85 % of the display's height); not with --headless\n"
    "  --verbose        every log line on the terminal too, not only warnings and errors\n"
    "                   (also ODEN_VERBOSE=1)\n"
    "  --demo           the engine demo instead of the game\n"
    "  --help           this text\n";

struct Options {
    engine::ApplicationConfig app;
    std::string scriptFile;   // empty: no script
    std::string recordFile;   // empty: no recording
    AppDelegate::FirstScreen firstScreen = AppDelegate::FirstScreen::SPLASH;
    bool demo = false;        // the engine demo instead of the game
    bool verbose = false;     // every log line to the terminal
};

// A path from the command line, made absolute against the working directory
// once, here: the engine looks relative names up under its search paths.
std::string absolutePath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// The screen named by --scene; false for a name it does not know.
bool parseScreen(const std::string& name, AppDelegate::FirstScreen& screen) {
    using Screen = AppDelegate::FirstScreen;
    const struct {
        const char* name;
        Screen screen;
    } screens[] = {{"splash", Screen::SPLASH}, {"title", Screen::TITLE}, {"game", Screen::GAME}};
    for (const auto& s : screens) {
        if (name == s.name) {
            screen = s.screen;
            return true;
        }
    }
    return false;
}

// Fills `options` from the command line; false for anything it does not understand.
bool parseOptions(int argc, char** argv, Options& options, bool& help) {
    options.app.assetRoot = ODEN_ASSET_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--headless") {
            options.app.headless = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--window") {
            options.app.windowSize = i + 1 < argc ? engine::parseWindowSize(argv[i + 1]) : std::nullopt;
            if (!options.app.windowSize) {
                std::fprintf(stderr, "oden: --window needs WIDTHxHEIGHT, each %d to %d\n", engine::MIN_WINDOW_SIDE,
                             engine::MAX_WINDOW_SIDE);
                return false;
            }
            ++i;
        } else if (arg == "--scene") {
            if (i + 1 == argc || !parseScreen(argv[i + 1], options.firstScreen)) {
                std::fprintf(stderr, "oden: --scene needs splash, title or game\n");
                return false;
            }
            ++i;
        } else if (arg == "--script" || arg == "--record" || arg == "--writable" || arg == "--assets") {
            if (i + 1 == argc || std::strncmp(argv[i + 1], "--", 2) == 0) {
                std::fprintf(stderr, "oden: %s needs a value\n", arg.c_str());
                return false;
            }
            const std::string value = absolutePath(argv[++i]);
            if (arg == "--script") options.scriptFile = value;
            if (arg == "--record") options.recordFile = value;
            if (arg == "--writable") options.app.writablePath = value;
            if (arg == "--assets") options.app.assetRoot = value;
        } else {
            std::fprintf(stderr, "oden: unknown argument %s\n", arg.c_str());
            return false;
        }
    }
    if (options.app.headless && options.app.windowSize) {
        std::fprintf(stderr, "oden: --window sizes a window; --headless always draws at 640 x 1136\n");
        return false;
    }
    return true;
}

// ODEN_VERBOSE set to anything but "" or "0".
bool verboseByEnvironment() {
    const char* value = std::getenv("ODEN_VERBOSE");
    return value && *value && std::strcmp(value, "0") != 0;
}

// What the start line says the program does.
std::string whatItPlays(const Options& options) {
    if (!options.scriptFile.empty()) return "playing the script " + options.scriptFile;
    if (options.app.headless) return "headless with no script: playing until interrupted";
    return "playing";
}

// The parsed script, or nothing (with a message) when it cannot be read or has a bad line.
std::optional<engine::Script> loadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "oden: cannot read the script %s\n", path.c_str());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::Script script = engine::parseScript(text.str());
    if (!script.ok()) {
        std::fprintf(stderr, "oden: %s: %s\n", path.c_str(), script.error.c_str());
        return std::nullopt;
    }
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    if (!parseOptions(argc, argv, options, help)) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    if (help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    desktop::ProgramLog programLog(options.verbose || verboseByEnvironment());
    std::optional<engine::Script> script;
    if (!options.scriptFile.empty()) {
        script = loadScript(options.scriptFile);
        if (!script) return 1;
    }

    bool seeded = script && script->seed;
    uint32_t seed = seeded ? *script->seed : 0;
    std::unique_ptr<engine::ScriptRecorder> recorder;
    if (!options.recordFile.empty()) {
        if (!seeded) seed = std::random_device("default")();
        seeded = true;
        recorder = std::make_unique<engine::ScriptRecorder>(options.recordFile, seed);
        if (!recorder->ok()) {
            std::fprintf(stderr, "oden: cannot write the recording %s\n", options.recordFile.c_str());
            return 1;
        }
    }

    engine::Application app(options.app);
    const bool opened = app.open();
    // Also when the app did not open: the file then tells why, in full.
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();
    if (!writable.empty()) programLog.openFile(writable);
    if (!opened) return 1;
    std::printf("oden: %s; %s\n", whatItPlays(options).c_str(), programLog.whereTheLogGoes().c_str());
    std::fflush(stdout);
    app.setRecorder(recorder.get());
    // The game's commands to its host end here; the answers come back as on a phone.
    desktop::DesktopHost host;
    corva::HostBridge::install(&host);
    app.setHostCodeHandler([&host](int code) { host.sendCode(code); });
    if (seeded) {
        // Every source of chance starts from the seed, so that a recorded session plays back the same.
        engine::seedRandom(seed);
        GameMan::SeedEveryGame(seed);
    }
    AppDelegate game;
    if (options.demo) {
        engine::Director::getInstance()->runWithScene(demo::DemoScene::create());
    } else {
        game.applicationDidFinishLaunching(options.firstScreen);
    }
    return script ? app.runScript(std::move(script->commands)) : app.run();
}
