/*
 * Plays sounds through an installed AudioDevice and keeps a table from audio id to each playing or
 * paused sound. An entry is made once the device has accepted the sound, and goes when the sound
 * is stopped or its finish is reported; from then on the id reads as Stopped. Finish reports
 * arrive on the audio thread and are posted to the main thread, where onFinished changes the
 * table. The table is empty while no device is set, so code that has found an entry uses the
 * device without a check.
 */
#include "engine/AudioEngine.h"

#include "engine/AudioDevice.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <map>
#include <vector>

namespace engine {

namespace {

struct Sound {
    std::string file;       // as given to play2d, handed to the finish callback
    std::string fullPath;
    float volume;
    AudioState state;
    AudioEngine::FinishCallback onFinish;
};

struct Audio {
    std::unique_ptr<AudioDevice> device;
    std::map<int, Sound> sounds;   // playing or paused
    int nextId = 0;                // never reused, so a late finish of an old id matches nothing
};

Audio& audio() {
    static Audio a;
    return a;
}

// The pointer holds until that entry is erased; adding other sounds to the map does not move it.
Sound* findSound(int audioId) {
    auto& sounds = audio().sounds;
    const auto it = sounds.find(audioId);
    return it == sounds.end() ? nullptr : &it->second;
}

float clampVolume(float volume) {
    if (!(volume > 0)) return 0;   // also NaN
    return volume < 1 ? volume : 1;
}

/// The full path of an existing sound file, or "" after one log line naming it.
std::string locate(const std::string& file) {
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty()) logWarning("AudioEngine: cannot find '%s'", file.c_str());
    return fullPath;
}

}  // namespace

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device) {
    // Must come before the swap: the sounds in the table belong to the old device, which has to
    // stop them.
    stopAll();
    audio().device = std::move(device);
    if (!audio().device) return;
    // Runs on the audio thread: only post to the main-thread queue.
    audio().device->setFinishHandler([](int audioId) {
        Scheduler::performFunctionInMainThread([audioId] { onFinished(audioId); });
    });
}

bool AudioEngine::hasDevice() {
    return audio().device != nullptr;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    const std::string fullPath = locate(file);
    if (fullPath.empty() || !audio().device) return INVALID_AUDIO_ID;
    // The id is used up even if the device then refuses the sound, so ids may have gaps.
    const int audioId = audio().nextId++;
    const float v = clampVolume(volume);
    if (!audio().device->play(audioId, fullPath, loop, v)) return INVALID_AUDIO_ID;
    audio().sounds[audioId] = Sound{file, fullPath, v, AudioState::Playing, nullptr};
    return audioId;
}

void AudioEngine::stop(int audioId) {
    // The entry goes first, so a finish report for this id finds nothing and the finish callback
    // is not called for a stopped sound.
    if (audio().sounds.erase(audioId) == 0) return;
    audio().device->stop(audioId);
}

void AudioEngine::stopAll() {
    std::map<int, Sound> stopped;
    // Empties the table before the device is called. Without a device there are no entries, so the
    // loop does not touch the null pointer.
    stopped.swap(audio().sounds);
    for (const auto& entry : stopped) audio().device->stop(entry.first);
}

void AudioEngine::pause(int audioId) {
    Sound* sound = findSound(audioId);
    if (!sound || sound->state != AudioState::Playing) return;
    audio().device->pause(audioId);
    sound->state = AudioState::Paused;
}

void AudioEngine::resume(int audioId) {
    Sound* sound = findSound(audioId);
    if (!sound || sound->state != AudioState::Paused) return;
    audio().device->resume(audioId);
    sound->state = AudioState::Playing;
}

void AudioEngine::pauseAll() {
    // Pausing changes the state of an entry but erases none, so the map can be walked meanwhile.
    for (const auto& entry : audio().sounds) pause(entry.first);
}

void AudioEngine::resumeAll() {
    for (const auto& entry : audio().sounds) resume(entry.first);
}

void AudioEngine::setVolume(int audioId, float volume) {
    Sound* sound = findSound(audioId);
    if (!sound) return;
    sound->volume = clampVolume(volume);
    audio().device->setVolume(audioId, sound->volume);
}

float AudioEngine::getVolume(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? sound->volume : 0.0f;
}

AudioState AudioEngine::getState(int audioId) {
    const Sound* sound = findSound(audioId);
    return sound ? sound->state : AudioState::Stopped;
}

void AudioEngine::setFinishCallback(int audioId, FinishCallback callback) {
    if (Sound* sound = findSound(audioId)) sound->onFinish = std::move(callback);
}

bool AudioEngine::preload(const std::string& file) {
    const std::string fullPath = locate(file);
    return !fullPath.empty() && audio().device && audio().device->preload(fullPath);
}

void AudioEngine::uncache(const std::string& file) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty() || !audio().device) return;
    // Ids are collected first because stop erases from the map, which would invalidate the
    // iterator of the loop over it.
    std::vector<int> users;
    for (const auto& [audioId, sound] : audio().sounds) {
        if (sound.fullPath == fullPath) users.push_back(audioId);
    }
    for (int audioId : users) stop(audioId);
    audio().device->uncache(fullPath);
}

void AudioEngine::uncacheAll() {
    stopAll();
    if (audio().device) audio().device->uncacheAll();
}

void AudioEngine::end() {
    setDevice(nullptr);
}

void AudioEngine::onFinished(int audioId) {
    Sound* sound = findSound(audioId);
    if (!sound) return;   // stopped before the news arrived, or the engine was ended
    // Callback and file name are taken out because the erase destroys the entry. Erasing before
    // the call lets the callback see the sound as Stopped and start another one.
    const FinishCallback callback = std::move(sound->onFinish);
    const std::string file = sound->file;
    audio().sounds.erase(audioId);
    if (callback) callback(audioId, file);
}

}  // namespace engine
