/*
 * Exercises the audio engine against two devices: a recording fake, which shows exactly what
 * reaches the device and lets a test end a sound at will, and the SDL one, whose sounds run out by
 * themselves. A device may report a finish from any thread, but the report waits in the director's
 * scheduler, so states change and callbacks run when the test pumps that queue. Engine, director
 * and file utilities are process-wide, so the base fixture points them at a temporary directory
 * and tears them down after each test. The last test measures the mixed samples themselves.
 */
#include "engine/AudioDevice.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include "SdlAudioDevice.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>

using engine::AudioEngine;
using engine::AudioState;
using engine::Director;
using engine::FileUtils;
using engine::LogCapture;

namespace {

/// A 16-bit stereo 44.1 kHz WAV holding a square wave of the given amplitude.
std::string squareWave(double seconds, int16_t amplitude) {
    // The fraction of a frame is dropped. 0.05 s gives 2205 frames, and at 4 bytes per frame (two
    // channels of 16 bits) 8820 data bytes.
    const uint32_t frames = static_cast<uint32_t>(seconds * 44100);
    const uint32_t dataBytes = frames * 4;
    std::string wav;
    // Appends the low `bytes` bytes, least significant first, as WAV requires whatever the host's
    // byte order: 44100 is 0xAC44 and becomes 44 AC 00 00.
    auto put = [&wav](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    wav += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // and 8 for the data chunk's header make 36, plus the samples. It must agree with `dataBytes`,
    // or a decoder may reject or cut the file.
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2);           // PCM
    put(2, 2);           // channels
    put(44100, 4);       // frames per second
    put(44100 * 4, 4);   // bytes per second
    put(4, 2);           // bytes per frame
    put(16, 2);          // bits per sample
    wav += "data";
    put(dataBytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        // The sign flips every 50 frames, so a full wave takes 100 frames, or 441 Hz. With a
        // nonzero amplitude no sample is zero, which VolumeScalesTheMixedOutput relies on to tell
        // sound from silence.
        const uint16_t sample = static_cast<uint16_t>((i / 50) % 2 ? amplitude : -amplitude);
        put(sample, 2);
        put(sample, 2);
    }
    return wav;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so nothing is written relative to
        // an empty path.
        ASSERT_FALSE(dir.path().empty());
        Director::getInstance();   // exists before any sound can finish, as in the app
        FileUtils::getInstance()->setDefaultResourceRootPath(dir.path());
        // Same content under two names, so that a test can tell by name which sound a request or
        // report belongs to. 50 ms keeps the wait for a real finish short.
        dir.write("beep.wav", squareWave(0.05, 8000));
        dir.write("other.wav", squareWave(0.05, 8000));
    }
    void TearDown() override {
        // The engine goes first because it owns the device: the source of finish reports is gone
        // before the director, whose scheduler receives them, is destroyed.
        AudioEngine::end();
        Director::destroyInstance();
        FileUtils::destroyInstance();
    }

    /// Runs the director's main-thread queue until `done` or a generous deadline.
    bool pumpUntil(const std::function<bool()>& done) {
        // The steady clock is immune to changes of the system time. `done` is checked before the
        // deadline, so a condition that already holds returns true without running the queue at
        // all.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            runQueue();
            // Gives the device's own thread time to play on and report; without the pause the loop
            // would spin at full speed.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Raises `insideQueue` around the run, so a callback can record whether it was called from the
    // queue or straight from the device.
    void runQueue() {
        insideQueue = true;
        Director::getInstance()->getScheduler()->runMainThreadTasks();
        insideQueue = false;
    }

    TempDir dir;
    bool insideQueue = false;   // true while the main-thread queue runs
};

/// Records what the engine asks for; `finish` plays a sound to its end.
class FakeAudioDevice final : public engine::AudioDevice {
public:
    // The arguments of one accepted play as the device saw them, after the engine resolved the
    // path and clamped the volume.
    struct Play {
        int id;
        std::string path;
        bool loop;
        float volume;
    };

    void setFinishHandler(FinishHandler h) override { handler = std::move(h); }
    // A refused play is not recorded, so `plays` holds accepted ones only.
    bool play(int id, const std::string& path, bool loop, float volume) override {
        if (failPlays) return false;
        plays.push_back({id, path, loop, volume});
        return true;
    }
    void stop(int id) override { calls.push_back("stop " + std::to_string(id)); }
    void pause(int id) override { calls.push_back("pause " + std::to_string(id)); }
    void resume(int id) override { calls.push_back("resume " + std::to_string(id)); }
    void setVolume(int id, float volume) override { volumes.push_back({id, volume}); }
    bool preload(const std::string& path) override {
        calls.push_back("preload " + path);
        return true;
    }
    void uncache(const std::string& path) override { calls.push_back("uncache " + path); }
    void uncacheAll() override { calls.push_back("uncacheAll"); }

    // Calls the handler on the caller's thread and changes nothing in the fake. Tests can
    // therefore report from several threads at once, or report the same id twice. The handler must
    // have been set, since calling an empty std::function throws.
    void finish(int id) const { handler(id); }

    FinishHandler handler;
    bool failPlays = false;
    std::vector<Play> plays;
    // Requests of different kinds share one list, so a test can compare their order as well as
    // their number.
    std::vector<std::string> calls;
    // Kept apart from `calls`, so volume changes do not disturb the sequence compared there.
    std::vector<std::pair<int, float>> volumes;
};

// Installs the fake and keeps a plain pointer to it. The pointer dangles once the engine lets go
// of the device, so tests use it only before TearDown.
class FakeAudioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto owned = std::make_unique<FakeAudioDevice>();
        // Must be read before the move below, which leaves `owned` null.
        device = owned.get();
        AudioEngine::setDevice(std::move(owned));
    }
    FakeAudioDevice* device = nullptr;   // owned by the engine until end()
};

}  // namespace

// With no device, calls that return something give their failure value and the rest do nothing.
// The empty log shows that running without sound is not treated as an error.
TEST_F(AudioTest, WithoutADeviceCallsAreHarmless) {
    LogCapture capture;
    EXPECT_FALSE(AudioEngine::hasDevice());
    EXPECT_EQ(AudioEngine::play2d("beep.wav"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FALSE(AudioEngine::preload("beep.wav"));
    // No play has handed out id 0 here, so this and the calls below also cover unknown and invalid
    // ids.
    AudioEngine::stop(0);
    AudioEngine::pause(AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setVolume(0, 0.5f);
    AudioEngine::pauseAll();
    AudioEngine::resumeAll();
    AudioEngine::uncacheAll();
    AudioEngine::stopAll();
    EXPECT_EQ(AudioEngine::getState(0), AudioState::Stopped);
    EXPECT_TRUE(capture.lines().empty());
}

// The lookup fails before the device is asked, hence no recorded play.
TEST_F(FakeAudioTest, AMissingFileLogsOneLineNamingItAndPlaysNothing) {
    LogCapture capture;
    EXPECT_EQ(AudioEngine::play2d("sound/missing.ogg"), AudioEngine::INVALID_AUDIO_ID);
    // The two checks together say that the only line is the one naming the file.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.count("sound/missing.ogg"), 1u);
    EXPECT_TRUE(device->plays.empty());
    EXPECT_FALSE(AudioEngine::preload("sound/missing.ogg"));
    // The count is cumulative: one line from the play and one from the preload.
    EXPECT_EQ(capture.count("sound/missing.ogg"), 2u);
}

// Follows two sounds through every state change and compares, at each step, what the engine
// answers with what it passed to the device.
TEST_F(FakeAudioTest, BookkeepingFollowsEachSound) {
    const int music = AudioEngine::play2d("beep.wav", true, 1.7f);
    const int effect = AudioEngine::play2d("other.wav", false, 0.5f);
    ASSERT_EQ(device->plays.size(), 2u);
    EXPECT_NE(music, effect);
    EXPECT_EQ(device->plays[0].id, music);
    EXPECT_EQ(device->plays[0].path, dir.file("beep.wav"));
    EXPECT_TRUE(device->plays[0].loop);
    EXPECT_EQ(device->plays[0].volume, 1.0f) << "clamped";
    EXPECT_FALSE(device->plays[1].loop);
    EXPECT_EQ(AudioEngine::getVolume(effect), 0.5f);

    const struct {
        float given;
        float kept;
    } volumes[] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}, {NAN, 0}, {1, 1}};
    for (const auto& v : volumes) {
        AudioEngine::setVolume(effect, v.given);
        EXPECT_EQ(AudioEngine::getVolume(effect), v.kept) << v.given;
        // The device must receive the clamped value, not the one given.
        EXPECT_EQ(device->volumes.back().second, v.kept) << v.given;
    }

    AudioEngine::pause(music);
    AudioEngine::pause(music);   // already paused: not passed on
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
    // `music` is paused already, so only `effect` is passed on; resumeAll() then wakes both.
    AudioEngine::pauseAll();
    EXPECT_EQ(AudioEngine::getState(effect), AudioState::Paused);
    AudioEngine::resumeAll();
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Playing);
    AudioEngine::stop(effect);
    AudioEngine::stop(effect);
    EXPECT_EQ(AudioEngine::getState(effect), AudioState::Stopped);
    // The last volume set was 1, yet a stopped id reads 0: its settings do not outlive the sound.
    EXPECT_EQ(AudioEngine::getVolume(effect), 0.0f);
    // Nine engine requests shrink to five device calls... pausing `music` twice and stopping
    // `effect` twice reach the device once each, and the calls for all sounds arrive as one call
    // per sound, in the order the sounds were played.
    const std::vector<std::string> expected = {
        "pause " + std::to_string(music), "pause " + std::to_string(effect),
        "resume " + std::to_string(music), "resume " + std::to_string(effect), "stop " + std::to_string(effect)};
    EXPECT_EQ(device->calls, expected);

    // A refusal by the device must surface as the invalid id, although the file exists.
    device->failPlays = true;
    EXPECT_EQ(AudioEngine::play2d("beep.wav"), AudioEngine::INVALID_AUDIO_ID);
}

// Reports 40 sounds from four threads at once and checks that each callback waits for the main
// thread's queue and runs there once.
TEST_F(FakeAudioTest, FinishesFromManyThreadsArriveOnTheMainThread) {
    std::vector<int> ids;
    std::vector<int> finished;
    std::vector<std::thread::id> threads;
    bool allInsideQueue = true;
    for (int i = 0; i < 40; ++i) {
        const int id = AudioEngine::play2d(i % 2 ? "beep.wav" : "other.wav");
        ids.push_back(id);
        // `i` is copied because the callback runs after the loop has ended. The shared vectors
        // need no lock as long as callbacks stay on the main thread, which is what the test
        // verifies. `file` is the name given to play2d(), not the resolved path.
        AudioEngine::setFinishCallback(id, [&, i](int audioId, const std::string& file) {
            EXPECT_EQ(file, i % 2 ? "beep.wav" : "other.wav");
            finished.push_back(audioId);
            threads.push_back(std::this_thread::get_id());
            allInsideQueue = allInsideQueue && insideQueue;
        });
    }
    AudioEngine::stop(ids[0]);   // a stopped sound has no finish, even if the device reports one late

    std::vector<std::thread> audioThreads;
    for (int t = 0; t < 4; ++t) {
        audioThreads.emplace_back([&, t] {
            // Each thread takes every fourth id: thread 1 reports ids[1], ids[5] and so on up to
            // ids[37]. All 40 are covered and none twice.
            for (int i = t; i < 40; i += 4) device->finish(ids[i]);
        });
    }
    // After the joins every report has been made, so the next checks cannot pass merely because a
    // thread was slow.
    for (std::thread& thread : audioThreads) thread.join();
    EXPECT_TRUE(finished.empty()) << "nothing runs before the main thread's queue";
    // Until the queue runs, a sound the device has already ended still counts as playing.
    EXPECT_EQ(AudioEngine::getState(ids[1]), AudioState::Playing);

    runQueue();
    // 40 reports minus the one for ids[0], which was stopped beforehand.
    EXPECT_EQ(finished.size(), 39u);
    for (const std::thread::id& thread : threads) EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(allInsideQueue);
    for (int id : ids) EXPECT_EQ(AudioEngine::getState(id), AudioState::Stopped);

    // The engine has already let go of this sound, so the late report must be dropped.
    device->finish(ids[1]);   // a second report of the same sound
    runQueue();
    EXPECT_EQ(finished.size(), 39u);
}

// The callback changes the engine's set of sounds while a finish is being handled, so the engine
// must allow itself to be called again from inside a callback.
TEST_F(FakeAudioTest, AFinishCallbackMayPlayTheNextSound) {
    int next = AudioEngine::INVALID_AUDIO_ID;
    const int first = AudioEngine::play2d("beep.wav");
    AudioEngine::setFinishCallback(first, [&](int, const std::string&) { next = AudioEngine::play2d("other.wav"); });
    device->finish(first);
    runQueue();
    ASSERT_NE(next, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(next), AudioState::Playing);
}

// Both sounds of the file stop, looping or not, while the sound of the other file goes on.
TEST_F(FakeAudioTest, UncacheStopsTheSoundsOfThatFile) {
    const int a1 = AudioEngine::play2d("beep.wav");
    const int a2 = AudioEngine::play2d("beep.wav", true);
    const int b = AudioEngine::play2d("other.wav");
    AudioEngine::uncache("beep.wav");
    EXPECT_EQ(AudioEngine::getState(a1), AudioState::Stopped);
    EXPECT_EQ(AudioEngine::getState(a2), AudioState::Stopped);
    EXPECT_EQ(AudioEngine::getState(b), AudioState::Playing);
    // The device gets the resolved path. Being the last call, the uncache comes after any stop it
    // caused, so no sound still uses the data when it is dropped.
    EXPECT_EQ(device->calls.back(), "uncache " + dir.file("beep.wav"));

    AudioEngine::uncacheAll();
    EXPECT_EQ(AudioEngine::getState(b), AudioState::Stopped);
    EXPECT_EQ(device->calls.back(), "uncacheAll");
}

// --- The SDL_mixer device, under the dummy audio driver ------------------

class SdlAudioTest : public AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        auto sdl = engine::openSdlAudioDevice();
        // Fails at once if no device could be opened, rather than later through puzzling invalid
        // ids.
        ASSERT_NE(sdl, nullptr);
        AudioEngine::setDevice(std::move(sdl));
    }
};

// Here the device itself notices the end of the sound, so the test covers the whole way from the
// mixer to the callback.
TEST_F(SdlAudioTest, AFinishedSoundCallsBackOnTheMainThreadFromTheQueue) {
    int calls = 0;
    std::thread::id thread;
    bool fromQueue = false;
    std::string file;
    const int id = AudioEngine::play2d("beep.wav");
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);
    // Setting the callback after play2d() is not a race: even if the sound has already ended, the
    // report waits until the queue is run below.
    AudioEngine::setFinishCallback(id, [&](int audioId, const std::string& f) {
        EXPECT_EQ(audioId, id);
        ++calls;
        thread = std::this_thread::get_id();
        fromQueue = insideQueue;
        file = f;
    });

    ASSERT_TRUE(pumpUntil([&] { return calls > 0; }));
    EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_TRUE(fromQueue);
    EXPECT_EQ(file, "beep.wav");
    EXPECT_EQ(AudioEngine::getState(id), AudioState::Stopped);
    // Further runs would deliver a repeated report, which would raise `calls` to 2.
    for (int i = 0; i < 20; ++i) runQueue();
    EXPECT_EQ(calls, 1);
}

// Neither the wrap of a loop nor a stop counts as a finish; the shared counter must stay at zero
// throughout.
TEST_F(SdlAudioTest, StoppedAndLoopingSoundsDoNotCallBack) {
    dir.write("long.wav", squareWave(1.0, 8000));
    int calls = 0;
    auto count = [&calls](int, const std::string&) { ++calls; };
    const int music = AudioEngine::play2d("long.wav", true, 0.5f);    // the music track
    const int second = AudioEngine::play2d("long.wav", true);         // the track is busy: a chunk
    const int shortLoop = AudioEngine::play2d("beep.wav", true);
    const int stopped = AudioEngine::play2d("beep.wav");
    for (int id : {music, second, shortLoop, stopped}) {
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        AudioEngine::setFinishCallback(id, count);
    }
    AudioEngine::stop(stopped);
    AudioEngine::pause(music);
    EXPECT_EQ(AudioEngine::getState(music), AudioState::Paused);
    AudioEngine::resumeAll();
    AudioEngine::setVolume(second, 0.1f);

    // A short one-shot played afterwards finishes, so by then the loops have
    // had time to wrap around at least once.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    // The probe also proves that reports do arrive in this setup; otherwise zero calls could just
    // mean a silent device.
    bool probeDone = false;
    const int probe = AudioEngine::play2d("other.wav");
    AudioEngine::setFinishCallback(probe, [&](int, const std::string&) { probeDone = true; });
    ASSERT_TRUE(pumpUntil([&] { return probeDone; }));
    EXPECT_EQ(calls, 0);
    for (int id : {music, second, shortLoop}) EXPECT_EQ(AudioEngine::getState(id), AudioState::Playing);

    AudioEngine::stopAll();
    // Delivers anything that stopAll() might have queued by mistake.
    for (int i = 0; i < 10; ++i) runQueue();
    EXPECT_EQ(calls, 0);
}

// Fills the device with 32 sounds of one second, long enough to overlap, so that the next play
// finds no room.
TEST_F(SdlAudioTest, WhenEveryChannelIsBusyThePlayFailsWithALogLine) {
    dir.write("long.wav", squareWave(1.0, 8000));
    for (int i = 0; i < 32; ++i) ASSERT_NE(AudioEngine::play2d("long.wav"), AudioEngine::INVALID_AUDIO_ID) << i;
    // Starts after the loop, so the count covers the refused play alone.
    LogCapture capture;
    EXPECT_EQ(AudioEngine::play2d("long.wav"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(capture.count("long.wav"), 1u);
    AudioEngine::stopAll();
    // The queue has not run since stopAll(), so stopping must free the channels directly and not
    // through a finish report.
    EXPECT_NE(AudioEngine::play2d("long.wav"), AudioEngine::INVALID_AUDIO_ID) << "channels are reused";
}

// The file exists but holds no usable sound, so the lookup succeeds and decoding fails. Play and
// preload log one line each, hence 2, and a good file still loads afterwards.
TEST_F(SdlAudioTest, UndecodableFilesLogOneLine) {
    dir.write("broken.wav", "RIFF nonsense");
    LogCapture capture;
    EXPECT_EQ(AudioEngine::play2d("broken.wav"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_FALSE(AudioEngine::preload("broken.wav"));
    EXPECT_EQ(capture.count("broken.wav"), 2u);
    EXPECT_TRUE(AudioEngine::preload("beep.wav"));
}

// Decoding 12 s takes 12 × 44100 × 4 = 2,116,800 bytes, so preload() merely opens the file, says
// so in the log and still returns true.
TEST_F(SdlAudioTest, PreloadingAlongTrackOnlyChecksThatItOpensAndItStillPlays) {
    dir.write("track.wav", squareWave(12.0, 8000));   // as long as background music
    LogCapture capture;
    EXPECT_TRUE(AudioEngine::preload("track.wav"));
    EXPECT_EQ(capture.count("is long: it is decoded when it plays"), 1u);
    EXPECT_TRUE(AudioEngine::preload("beep.wav"));   // a short sound is decoded at once
    EXPECT_EQ(capture.count("beep.wav"), 0u);
    EXPECT_NE(AudioEngine::play2d("track.wav", true), AudioEngine::INVALID_AUDIO_ID);
    // The looping play above still runs, so the same long file has to play a second time beside
    // it.
    EXPECT_NE(AudioEngine::play2d("track.wav", false), AudioEngine::INVALID_AUDIO_ID);
    dir.write("broken.wav", "RIFF nonsense");
    EXPECT_FALSE(AudioEngine::preload("broken.wav"));
}

// The disk driver writes the mixed output to a file, so the volume is audible in the samples.
TEST_F(AudioTest, VolumeScalesTheMixedOutput) {
    const std::string output = dir.file("mixed.raw");
    const char* previousDriver = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv() may invalidate the text getenv() pointed to. Afterwards
    // `previousDriver` serves only to tell whether the variable was set.
    const std::string restoreDriver = previousDriver ? previousDriver : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    auto sdl = engine::openSdlAudioDevice();   // the driver reads both when it opens
    if (previousDriver) {
        setenv("SDL_AUDIODRIVER", restoreDriver.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    unsetenv("SDL_DISKAUDIOFILE");
    // Checked after the environment is restored, because a failing ASSERT returns at once and
    // would leave the disk driver selected for later tests.
    ASSERT_NE(sdl, nullptr);
    AudioEngine::setDevice(std::move(sdl));

    // Amplitude 16000 at volume 0.25 should come out as 4000, the figure checked below.
    dir.write("square.wav", squareWave(0.2, 16000));
    bool done = false;
    const int id = AudioEngine::play2d("square.wav", false, 0.25f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::setFinishCallback(id, [&](int, const std::string&) { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    AudioEngine::end();   // closes the output file

    const std::string pcm = TempDir::read(output);
    ASSERT_GT(pcm.size(), 0u);
    size_t sounding = 0;
    size_t atQuarter = 0;
    int loudest = 0;
    // Two bytes per sample; `i + 1` keeps a stray last byte from being read as half a sample.
    for (size_t i = 0; i + 1 < pcm.size(); i += 2) {
        // Low byte first: A0 0F gives 0x0FA0, or 4000. Without the casts to uint8_t, A0 could be a
        // negative char whose sign bits would overwrite the high byte.
        const int16_t sample = static_cast<int16_t>(static_cast<uint8_t>(pcm[i]) | (static_cast<uint8_t>(pcm[i + 1]) << 8));
        const int magnitude = std::abs(static_cast<int>(sample));
        // Zeros are the silence the driver writes around the sound, so they must not count towards
        // the share below.
        if (magnitude == 0) continue;
        ++sounding;
        loudest = std::max(loudest, magnitude);
        if (std::abs(magnitude - 4000) <= 2) ++atQuarter;
    }
    // 0.2 s in stereo is 17640 samples. The limit, about 16758, allows for a few lost at the
    // edges.
    EXPECT_GE(sounding, static_cast<size_t>(0.19 * 44100 * 2)) << "the whole sound was mixed";
    EXPECT_LE(loudest, 4002);
    // A share rather than all samples: of 17640, at least 16758 must lie within 2 of 4000.
    EXPECT_GE(atQuarter, sounding * 95 / 100);
}
