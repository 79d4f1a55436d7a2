// Sound effects and music: play a file, get an id, control it by id.
//
// Static calls, main thread only. Playback goes through the installed
// AudioDevice; with none installed (logic-only runs) every call is a harmless
// no-op and play2d returns INVALID_AUDIO_ID. Files are looked up through
// FileUtils (with or without a device): a missing one gives one log line
// naming it and plays nothing.
// Finish callbacks run on the main thread, from the director's main-thread
// queue, for sounds that played to their end (not for stopped ones). Call end()
// before Director::destroyInstance().
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;

enum class AudioState {
    Stopped,   // unknown id, finished or stopped
    Playing,
    Paused,
};

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;
    using FinishCallback = std::function<void(int audioId, const std::string& file)>;

    /// Takes the device (nullptr: none); stops what the previous device was playing.
    static void setDevice(std::unique_ptr<AudioDevice> device);
    static bool hasDevice();

    /// Starts `file` (looked up through FileUtils), volume 0..1 (clamped);
    /// a looping sound plays until stopped. Returns its id, or INVALID_AUDIO_ID.
    static int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
    static void stop(int audioId);
    static void stopAll();
    static void pause(int audioId);
    static void resume(int audioId);
    /// Pauses every playing sound (the app going to the background).
    static void pauseAll();
    /// Resumes every paused sound.
    static void resumeAll();
    /// Volume 0..1 (clamped).
    static void setVolume(int audioId, float volume);
    /// 0 for an unknown id.
    static float getVolume(int audioId);
    static AudioState getState(int audioId);
    /// Called once, on the main thread, when the sound plays to its end; replaces an earlier one.
    static void setFinishCallback(int audioId, FinishCallback callback);

    /// Decodes a sound ahead of its first play; false when missing or undecodable.
    static bool preload(const std::string& file);
    /// Stops the sounds playing `file` and frees its decoded data.
    static void uncache(const std::string& file);
    static void uncacheAll();

    /// Stops everything and closes the device.
    static void end();

private:
    static void onFinished(int audioId);
};

}  // namespace engine
