// The base of game tests: a temporary asset root and writable directory wired
// into the engine's FileUtils, log lines captured, and every engine and game
// singleton reset afterwards so that tests do not leak into each other.
#pragma once

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Application;
}
class TempDir;

class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void SetUp() override;
    void TearDown() override;

    /// Absolute paths, each ending in '/'.
    const std::string& assets() const { return assetDir; }
    const std::string& writable() const { return writableDir; }
    /// Creates assets()/<folder> (and parents).
    void makeAssetFolder(const std::string& folder);
    /// Writes `bytes` to assets()/<name>, creating folders.
    void writeAsset(const std::string& name, const std::string& bytes);
    /// Ships a master database for `language` ("jp", "en", ...) at localize_<language>/DB/master.db.
    void shipMaster(const std::string& language, const std::string& content, std::vector<int> versions = {4});
    /// The whole file as bytes ("" when missing).
    static std::string readFile(const std::string& path);
    static void writeFile(const std::string& path, const std::string& bytes);
    /// A PNG file of `width` x `height` opaque white pixels.
    static std::string pngBytes(int width, int height);
    /// A WAV file of `seconds` of a 441 Hz square wave of `amplitude` (0 = silence; 44.1 kHz,
    /// 16-bit mono).
    static std::string wavBytes(double seconds, int amplitude = 0);
    /// Opens a headless application (window, renderer, audio) on assets() and writable(), so
    /// that pictures load; it closes first in TearDown, while the data singletons still exist.
    void openApplication();
    /// Whether frames are drawn; undrawn frames skip the renderer, which makes hours of play fast.
    enum class Drawing { DRAWN, UNDRAWN };
    /// Main-loop frames of `step` seconds until `seconds` have passed (whole frames); `wallClock`,
    /// when given, moves by each step before its frame.
    static void runFrames(double seconds, double* wallClock, Drawing drawing, double step = 1.0 / 60);
    /// Runs main-loop frames until `done` holds or about five seconds have passed; true when it held.
    template <typename Done>
    bool pumpUntil(Done done);

    engine::LogCapture log;

private:
    void pumpOneFrame();

    std::unique_ptr<engine::Application> app;   // null unless openApplication ran
    std::unique_ptr<TempDir> root;   // the temporary directory holding both
    std::string assetDir;
    std::string writableDir;
};

template <typename Done>
bool GameTest::pumpUntil(Done done) {
    for (int i = 0; i < 5000; ++i) {
        if (done()) return true;
        pumpOneFrame();
    }
    return done();
}
