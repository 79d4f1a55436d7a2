/*
 * Gives a test its own temporary directory, split into an asset half and a writable half, points
 * the engine's file lookups at both, and takes the singletons down again in a fixed order. Between
 * the two, helpers fill the asset half with files and master databases, build small PNG and WAV
 * files in memory, and drive the director's main loop by hand. Time passes only as fast as frames
 * are run: runFrames steps a known number of them, while pumpUntil goes through pumpOneFrame,
 * which also gives other threads real time.
 */
#include "game_test.h"

#include "master_fixture.h"
#include "temp_dir.h"
#include "white_png.h"

#include "data/MasterDB.h"
#include "data/PlayerRecord.h"
#include "data/SaveNews.h"
#include "data/SaveWriter.h"
#include "data/UserDB.h"
#include "host/HostBridge.h"
#include "host/HostCallbacks.h"
#include "monetization/CorvaCore.h"
#include "monetization/Zelmanager.h"
#include "platform/AudioManager.h"

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Settings.h"
#include "engine/TextLocale.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;

// Defined here because the header only forward-declares TempDir and engine::Application, and
// unique_ptr needs the complete types to destroy them.
GameTest::GameTest() = default;
GameTest::~GameTest() = default;

void GameTest::SetUp() {
    root = std::make_unique<TempDir>("oden_game");
    ASSERT_FALSE(root->path().empty());
    assetDir = root->file("assets/");
    writableDir = root->file("writable/");
    fs::create_directories(assetDir);
    fs::create_directories(writableDir);
    // Settings left over from earlier code must not carry over into the new writable directory.
    engine::Settings::destroyInstance();
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(assetDir);
    files->setSearchPaths({});
    files->setWritablePath(writableDir);
}

void GameTest::TearDown() {
    app.reset();   // scenes (and what they save as they go) end before the record does
    PlayerRecord::destroyInstance();
    SaveWriter::stop();   // its thread and the save connection end; the next test's first save starts them
    SaveNews::reset();
    AudioManager::destroyInstance();
    // A favourite-food query leaves the master open; start the next test unconnected.
    MasterDB::closeIfOpen();
    UserDB::closeIfOpen();
    corva::CorvaCore::destroyInstance();
    // A test's host is often a local of its body, already gone by now, so the pointer must not
    // outlive the test.
    corva::HostBridge::install(nullptr);
    // Likewise for the handler, whose lambda may capture the test's locals by reference.
    corva::initZelmanager(nullptr);
    Zelmanager::reset();
    engine::AudioEngine::end();
    engine::Director::destroyInstance();
    // Posted where no director ever ran (a data test's error box): not the next test's.
    engine::Scheduler::discardMainThreadTasks();
    engine::Settings::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::resetWallClock();
    engine::setTextLocale("");
    // Goes last, so that the directory outlives the databases and settings closed above.
    root.reset();
}

// A failed assertion returns from this helper only; the calling test goes on.
void GameTest::openApplication() {
    engine::ApplicationConfig config;
    config.headless = true;
    config.assetRoot = assetDir;
    config.writablePath = writableDir;
    app = std::make_unique<engine::Application>(config);
    ASSERT_TRUE(app->open());
}

void GameTest::makeAssetFolder(const std::string& folder) {
    fs::create_directories(assetDir + folder);
}

void GameTest::writeAsset(const std::string& name, const std::string& bytes) {
    fs::create_directories(fs::path(assetDir + name).parent_path());
    writeFile(assetDir + name, bytes);
}

void GameTest::shipMaster(const std::string& language, const std::string& content, std::vector<int> versions) {
    std::string folder = "localize_" + language + "/DB";
    makeAssetFolder(folder);
    ASSERT_EQ(fixture::writeMasterDb(assetDir + folder + "/master.db", content, versions), "");
}

std::string GameTest::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates no folders and reports no failure, so the parent folder must exist; writeAsset sees to
// that first.
void GameTest::writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

namespace {

// Lowest byte first: 44100 (0xAC44) in four bytes gives 44 AC 00 00. A negative value cast to
// uint32_t keeps its two's complement form, so -1000 in two bytes gives 18 FC.
void putLittleEndian(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xff);
}

}  // namespace

std::string GameTest::pngBytes(int width, int height) {
    return whitePng(width, height);
}

std::string GameTest::wavBytes(double seconds, int amplitude) {
    const uint32_t rate = 44100;
    const uint32_t samples = uint32_t(seconds * rate);
    const uint32_t dataBytes = samples * 2;
    std::string wav = "RIFF";
    // The RIFF size leaves out its own first eight bytes: one second is 88200 data bytes, so 88236
    // is written.
    putLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    putLittleEndian(wav, 16, 4);
    putLittleEndian(wav, 1, 2);          // PCM
    putLittleEndian(wav, 1, 2);          // mono
    putLittleEndian(wav, rate, 4);
    putLittleEndian(wav, rate * 2, 4);   // bytes per second
    putLittleEndian(wav, 2, 2);          // block align
    putLittleEndian(wav, 16, 2);         // bits per sample
    wav += "data";
    putLittleEndian(wav, dataBytes, 4);
    // The sign flips every 50 samples, starting negative; a period of 100 samples at 44100 Hz
    // makes the 441 Hz. The amplitude must fit in 16 signed bits.
    for (uint32_t i = 0; i < samples; ++i) putLittleEndian(wav, uint32_t((i / 50) % 2 ? amplitude : -amplitude), 2);
    return wav;
}

void GameTest::runFrames(double seconds, double* wallClock, Drawing drawing, double step) {
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = director->getRenderer();
    if (drawing == Drawing::UNDRAWN) director->setRenderer(nullptr);
    // Rounding keeps a quotient such as 59.999 from losing a frame: 1.0 s at 1/60 runs 60.
    for (long i = 0, frames = std::lround(seconds / step); i < frames; ++i) {
        if (wallClock) *wallClock += step;
        director->mainLoop(float(step));
    }
    director->setRenderer(renderer);
}

void GameTest::pumpOneFrame() {
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    // The pause lets worker threads progress, and makes pumpUntil's 5000 rounds last at least five
    // seconds.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
