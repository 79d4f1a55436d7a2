/*
 * Keeps track of the sounds the engine is playing, so that volume and mute changes reach them.
 * playBgm and playSe start a sound, note its audio id and register onSoundFinished, which hands
 * the engine's finish report to finishCallBack to drop the id. Muting leaves the stored volumes
 * alone: getMuteBgmVolume and getMuteSeVolume work out the value sent to the engine. The setters
 * change memory only, so saveParams must be called to keep the settings.
 */
#include "platform/AudioManager.h"

#include "engine/AudioEngine.h"
#include "engine/Settings.h"

#include <algorithm>

namespace {

AudioManager* instance = nullptr;
constexpr float DEFAULT_VOLUME = 0.6f;

/// Routes the engine's finish callbacks to the live manager (none after destroyInstance).
void onSoundFinished(int audioId, const std::string& fileName) {
    if (instance) instance->finishCallBack(audioId, fileName);
}

}  // namespace

AudioManager* AudioManager::getInstance() {
    if (!instance) {
        instance = new AudioManager();
        instance->init();
    }
    return instance;
}

void AudioManager::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void AudioManager::init() {
    bgm = BgmData();
    seIds.clear();
    auto* settings = engine::Settings::getInstance();
    bgmVolume = settings->getFloatForKey("bgm_volume", DEFAULT_VOLUME);
    seVolume = settings->getFloatForKey("se_volume", DEFAULT_VOLUME);
    mute = settings->getBoolForKey("mute", false);
    muteBgm = settings->getBoolForKey("muteBGM", false);
    muteSe = settings->getBoolForKey("muteSE", false);
}

// A call for the track already playing changes nothing, not even its loop flag, so the music runs
// on without a restart. Once the track has ended or been stopped, playing is false and the same
// name starts it again.
void AudioManager::playBgm(const std::string& fileName, bool loop) {
    if (bgm.playing && bgm.fileName == fileName) return;
    if (bgm.playing) engine::AudioEngine::stop(bgm.audioId);
    bgm.audioId = engine::AudioEngine::play2d(fileName, loop, getMuteBgmVolume());
    bgm.fileName = fileName;
    bgm.playing = true;
    engine::AudioEngine::setFinishCallback(bgm.audioId, onSoundFinished);
}

void AudioManager::playSe(const std::string& fileName) {
    int audioId = engine::AudioEngine::play2d(fileName, false, getMuteSeVolume());
    if (audioId == engine::AudioEngine::INVALID_AUDIO_ID) return;   // nothing started, nothing will finish
    seIds.push_back(audioId);
    engine::AudioEngine::setFinishCallback(audioId, onSoundFinished);
}

void AudioManager::stop() {
    if (!bgm.playing) return;
    engine::AudioEngine::stop(bgm.audioId);
    bgm.playing = false;
    bgm.fileName = "";
}

// bgm.playing stays true while paused, so playBgm with the same track still returns early and
// resume is what brings the sound back.
void AudioManager::pause() {
    engine::AudioEngine::pauseAll();
}

void AudioManager::resume() {
    engine::AudioEngine::resumeAll();
}

void AudioManager::preload(const std::string& fileName) {
    engine::AudioEngine::preload(fileName);
}

void AudioManager::finishCallBack(int audioId, const std::string&) {
    if (audioId != bgm.audioId) {
        auto found = std::find(seIds.begin(), seIds.end(), audioId);
        // With effects 4 and 7 running, the end of 4 leaves only 7, so later volume changes skip
        // the finished id.
        if (found != seIds.end()) seIds.erase(found);
        return;
    }
    // The engine reports the end only of sounds that do not loop: a looping track never gets here.
    bgm.playing = false;
    bgm.fileName = "";
    bgm.audioId = -1;
}

void AudioManager::saveParams() {
    auto* settings = engine::Settings::getInstance();
    settings->setBoolForKey("mute", mute);
    settings->setFloatForKey("bgm_volume", bgmVolume);
    settings->setFloatForKey("se_volume", seVolume);
    settings->setBoolForKey("muteBGM", muteBgm);
    settings->setBoolForKey("muteSE", muteSe);
}

float AudioManager::getBgmVolume() {
    return bgmVolume;
}

void AudioManager::setBgmVolume(float volume) {
    bgmVolume = volume;
    // While muted the engine gets 0 but the new volume is kept: 0.8 set under mute is heard once
    // muteBgm goes off.
    if (bgm.playing) engine::AudioEngine::setVolume(bgm.audioId, getMuteBgmVolume());
}

float AudioManager::getSeVolume() {
    return seVolume;
}

void AudioManager::setSeVolume(float volume) {
    seVolume = volume;
    for (int audioId : seIds) engine::AudioEngine::setVolume(audioId, getMuteSeVolume());
}

bool AudioManager::getMute() {
    return mute;
}

void AudioManager::setMute(bool on) {
    if (on == mute) return;
    mute = on;
    setBgmVolume(getBgmVolume());
    setSeVolume(getSeVolume());
}

bool AudioManager::getMuteBgm() {
    return muteBgm;
}

void AudioManager::setMuteBgm(bool on) {
    if (on == muteBgm) return;
    muteBgm = on;
    // Sets the volume to itself: the number stays, but the setter sends the engine the value that
    // fits the new switch.
    setBgmVolume(getBgmVolume());
}

bool AudioManager::getMuteSe() {
    return muteSe;
}

void AudioManager::setMuteSe(bool on) {
    if (on == muteSe) return;
    muteSe = on;
    setSeVolume(getSeVolume());
}

float AudioManager::getMuteBgmVolume() const {
    return muteBgm ? 0.0f : bgmVolume;
}

float AudioManager::getMuteSeVolume() const {
    return muteSe ? 0.0f : seVolume;
}
