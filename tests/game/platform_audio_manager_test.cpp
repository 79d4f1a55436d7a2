// Music and effects through the engine's audio engine: the manager's calls
// are observed on a recording device, and one case plays through SDL's mixer.
#include "game_test.h"
#include "recording_audio_device.h"

#include "platform/AudioManager.h"

#include "engine/Application.h"
#include "engine/AudioDevice.h"
#include "engine/AudioEngine.h"
#include "engine/Settings.h"

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>

// Puts a RecordingDevice in place of real sound output before a case first asks for the manager. A
// case then calls AudioManager and reads the outcome from the device: sounds holds the last state
// of each id, order the ids in the sequence they were started.
class AudioManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The contents are not real audio. The device keeps only the path it is given and decodes
        // nothing, so the files merely have to exist.
        for (const char* name : {"BGM_Title.ogg", "BGM_Game.ogg", "SE_Tap_Fix.ogg"}) writeAsset(name, "ogg");
        auto owned = std::make_unique<RecordingDevice>();
        // Taken before the move, which leaves owned empty.
        device = owned.get();
        engine::AudioEngine::setDevice(std::move(owned));
    }
    /// Lets the finish reports reach the main thread.
    void finish(int id) {
        // The device calls the engine's finish handler, and the wait then runs the main loop until
        // the engine calls the sound stopped, so a case can check the manager's fields right
        // afterwards.
        device->finish(id);
        pumpUntil([&] { return engine::AudioEngine::getState(id) == engine::AudioState::Stopped; });
    }
    // at() throws for an id the device never started, where operator[] would add a blank sound and
    // hide the mistake.
    const RecordingDevice::Sound& sound(int id) { return device->sounds.at(id); }

    RecordingDevice* device = nullptr;   // owned by the audio engine
};

TEST_F(AudioManagerTest, FirstLaunchHasBothVolumesAt06AndNoSwitchOn) {
    AudioManager* audio = AudioManager::getInstance();
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio->getSeVolume(), 0.6f);
    EXPECT_FALSE(audio->getMute());
    EXPECT_FALSE(audio->getMuteBgm());
    EXPECT_FALSE(audio->getMuteSe());
    // -1 means no track has an id yet; a track that plays to its end brings this value back.
    EXPECT_EQ(audio->bgm.audioId, -1);
    EXPECT_FALSE(audio->bgm.playing);
}

TEST_F(AudioManagerTest, MusicRunsOneTrackAndRestartsOnlyWhenNeeded) {
    AudioManager* audio = AudioManager::getInstance();
    audio->playBgm("BGM_Title.ogg", true);
    audio->playBgm("BGM_Title.ogg", true);
    ASSERT_EQ(device->order.size(), 1u);   // the same track goes on
    int title = device->order[0];
    EXPECT_TRUE(sound(title).loop);
    EXPECT_FLOAT_EQ(sound(title).volume, 0.6f);

    // Another file name stops the running track and starts the new one under its own id.
    audio->playBgm("BGM_Game.ogg", true);
    ASSERT_EQ(device->order.size(), 2u);
    EXPECT_TRUE(sound(title).stopped);
    EXPECT_EQ(audio->bgm.audioId, device->order[1]);
    EXPECT_EQ(audio->bgm.fileName, "BGM_Game.ogg");

    audio->stop();
    EXPECT_TRUE(sound(device->order[1]).stopped);
    // After a stop only playing and fileName tell that there is no music, since the id stays.
    EXPECT_FALSE(audio->bgm.playing);
    EXPECT_EQ(audio->bgm.fileName, "");
    EXPECT_EQ(audio->bgm.audioId, device->order[1]);   // the id is left as it was
    // The same name as before the stop, so the rule that leaves a running track alone must not go
    // by the id that was kept.
    audio->playBgm("BGM_Game.ogg", true);
    EXPECT_EQ(device->order.size(), 3u);   // started again after stop
}

TEST_F(AudioManagerTest, MutedMusicStartsSilentAndUnmutingRaisesItAtOnce) {
    AudioManager* audio = AudioManager::getInstance();
    audio->setMuteBgm(true);
    audio->playBgm("BGM_Game.ogg", true);
    int id = audio->bgm.audioId;
    EXPECT_EQ(sound(id).volume, 0.0f);
    // A volume set while muted is remembered but not sent to the device: the sound stays at 0, and
    // unmuting then raises it to 0.3 instead of the default 0.6.
    audio->setBgmVolume(0.3f);
    EXPECT_EQ(sound(id).volume, 0.0f);
    audio->setMuteBgm(false);
    EXPECT_FLOAT_EQ(sound(id).volume, 0.3f);
    audio->setMute(true);   // the global switch changes no volume
    EXPECT_FLOAT_EQ(sound(id).volume, 0.3f);
}

TEST_F(AudioManagerTest, MutingEffectsSilencesThoseStillPlaying) {
    AudioManager* audio = AudioManager::getInstance();
    audio->playSe("SE_Tap_Fix.ogg");
    audio->playSe("SE_Tap_Fix.ogg");
    // The same file played twice gives two ids, so effects overlap where music replaces itself.
    ASSERT_EQ(audio->seIds.size(), 2u);
    EXPECT_FALSE(sound(audio->seIds[0]).loop);
    audio->setMuteSe(true);
    for (int id : audio->seIds) EXPECT_EQ(sound(id).volume, 0.0f);
    audio->playSe("SE_Tap_Fix.ogg");
    EXPECT_EQ(sound(audio->seIds[2]).volume, 0.0f);   // muted effects still start
    // Unmuting reaches all three effects, including the last one, which was started at volume 0.
    audio->setMuteSe(false);
    for (int id : audio->seIds) EXPECT_FLOAT_EQ(sound(id).volume, 0.6f);
}

TEST_F(AudioManagerTest, FinishedSoundsLeaveTheBookkeeping) {
    AudioManager* audio = AudioManager::getInstance();
    audio->playSe("SE_Tap_Fix.ogg");
    audio->playSe("SE_Tap_Fix.ogg");
    int first = audio->seIds[0];
    finish(first);
    // No music has been started yet, so order holds just the two effects and order[1] is the one
    // still playing.
    EXPECT_EQ(audio->seIds, std::vector<int>{device->order[1]});

    audio->playBgm("BGM_Title.ogg", false);
    finish(audio->bgm.audioId);
    EXPECT_FALSE(audio->bgm.playing);
    EXPECT_EQ(audio->bgm.fileName, "");
    // A natural end resets the id as well, unlike stop(), which keeps it.
    EXPECT_EQ(audio->bgm.audioId, -1);
    audio->playBgm("BGM_Title.ogg", false);
    EXPECT_TRUE(audio->bgm.playing);

    // A missing effect starts nothing and leaves nothing behind.
    audio->playSe("SE_Missing.ogg");
    // The one id left is the second tap effect, which was never finished.
    EXPECT_EQ(audio->seIds.size(), 1u);
}

TEST_F(AudioManagerTest, SwitchesAndVolumesLastOnlyThroughSaveParams) {
    AudioManager* audio = AudioManager::getInstance();
    audio->setMuteBgm(true);
    audio->setSeVolume(0.25f);
    // Destroyed without saveParams, so both the music mute and the effect volume of 0.25 are
    // dropped.
    AudioManager::destroyInstance();
    EXPECT_FALSE(AudioManager::getInstance()->getMuteBgm());

    audio = AudioManager::getInstance();
    audio->setMute(true);
    audio->setMuteSe(true);
    audio->setBgmVolume(0.75f);
    audio->saveParams();
    engine::Settings::destroyInstance();   // written to the file, read again
    AudioManager::destroyInstance();
    audio = AudioManager::getInstance();
    EXPECT_TRUE(audio->getMute());
    EXPECT_TRUE(audio->getMuteSe());
    EXPECT_FALSE(audio->getMuteBgm());
    EXPECT_FLOAT_EQ(audio->getBgmVolume(), 0.75f);
    // Still the default: the 0.25 from the first manager was never saved, and the second one left
    // this volume alone.
    EXPECT_FLOAT_EQ(audio->getSeVolume(), 0.6f);

    audio->preload("BGM_Game.ogg");
    // The device is handed the full path of the asset, not the bare name the caller used.
    EXPECT_EQ(device->preloaded, std::vector<std::string>{assets() + "BGM_Game.ogg"});
}

// Runs the manager on the application's own sound device. Each case calls openApp() itself,
// because its assets and environment variables have to be in place first.
class AudioMixerTest : public GameTest {
protected:
    /// Opens the program's devices headless (SDL's mixer on the driver the environment names).
    void openApp() {
        engine::ApplicationConfig config;
        config.headless = true;
        config.assetRoot = assets();
        config.writablePath = writable();
        app = std::make_unique<engine::Application>(config);
        ASSERT_TRUE(app->open());
        ASSERT_TRUE(engine::AudioEngine::hasDevice());
    }
    // The application goes first, as it was opened on the directories of the base fixture.
    void TearDown() override {
        app.reset();
        GameTest::TearDown();
    }

    std::unique_ptr<engine::Application> app;
};

namespace {

/// Sets an environment variable for its lifetime.
class ScopedEnv {
public:
    ScopedEnv(const char* name_, const std::string& value) : name(name_) {
        // The old value is copied at once, because setenv may invalidate the string getenv
        // returned.
        if (const char* old = std::getenv(name)) previous = old, hadValue = true;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (hadValue) {
            setenv(name, previous.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name;
    std::string previous;
    // Tells a variable that was set to an empty string from one that was not set, which has to be
    // removed again.
    bool hadValue = false;
};

// Also true for an empty string, so a caller must first make sure there are bytes to judge.
bool allZero(const std::string& bytes) {
    return bytes.find_first_not_of('\0') == std::string::npos;
}

}  // namespace

TEST_F(AudioMixerTest, MutedMusicMixesToSilenceUntilUnmuted) {
    // SDL's disk driver writes the mixed output (44.1 kHz, stereo, 16 bit) to a file in real time.
    writeAsset("BGM_Tone.wav", wavBytes(0.5, 8000));
    std::string pcm = writable() + "mixed.pcm";
    // Both variables must be set before openApp(), as SDL reads them while it starts its audio.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", pcm);
    openApp();
    // 44100 frames of 2 channels with 2 bytes each make 176400 bytes per second.
    const size_t bytesPerSecond = 44100 * 2 * 2;
    auto mixedAtLeast = [&](size_t bytes) { return pumpUntil([&] { return readFile(pcm).size() >= bytes; }); };

    AudioManager* audio = AudioManager::getInstance();
    audio->setMuteBgm(true);
    audio->playBgm("BGM_Tone.wav", true);
    ASSERT_TRUE(mixedAtLeast(bytesPerSecond / 4));
    // All of this was mixed before the unmuting, so its length also marks where the later part of
    // the file begins.
    std::string muted = readFile(pcm);
    EXPECT_TRUE(allZero(muted)) << "muted music was heard";

    audio->setMuteBgm(false);
    // Waits for 88200 bytes more than the muted part. The check below skips 44100 of them, which
    // leaves at least 44100 to search for the tone.
    ASSERT_TRUE(mixedAtLeast(muted.size() + bytesPerSecond / 2));
    // Skip the mixer's latency, then the tone must be there.
    std::string unmuted = readFile(pcm).substr(muted.size() + bytesPerSecond / 4);
    EXPECT_FALSE(allZero(unmuted)) << "unmuted music stayed silent";
}


TEST_F(AudioMixerTest, AnEffectPlayedThroughSdlFinishesOnTheMainThread) {
    writeAsset("SE_Short.wav", wavBytes(0.05));
    writeAsset("BGM_Loop.wav", wavBytes(0.05));
    openApp();

    AudioManager* audio = AudioManager::getInstance();
    audio->playBgm("BGM_Loop.wav", true);
    audio->setMuteBgm(true);
    EXPECT_EQ(engine::AudioEngine::getVolume(audio->bgm.audioId), 0.0f);
    audio->playSe("SE_Short.wav");
    ASSERT_EQ(audio->seIds.size(), 1u);
    // The list empties only after the finish report has passed from SDL through the main loop to
    // the manager.
    EXPECT_TRUE(pumpUntil([&] { return audio->seIds.empty(); }));
    EXPECT_TRUE(audio->bgm.playing);   // a looping track never finishes
    EXPECT_EQ(engine::AudioEngine::getState(audio->bgm.audioId), engine::AudioState::Playing);
}
