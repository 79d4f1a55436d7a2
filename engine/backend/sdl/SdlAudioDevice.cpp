#include "SdlAudioDevice.h"

#include "AlsaErrors.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <vector>

namespace engine {

namespace {

constexpr int kChannels = 32;
constexpr double kLongSoundSeconds = 10;   // longer sounds are music: preloading does not decode them

/// The sound id on one mixer voice (a channel or the music track).
///
/// The mixer reports a finished voice from the audio thread (or from inside a
/// halt, under its lock), so the id lives in an atomic and every change is one
/// compare-and-swap. Negative values mark the moments in between.
class VoiceSlot {
public:
    static constexpr int kIdle = -1;
    static constexpr int kStarting = -2;     // reserved, the mixer not yet started
    static constexpr int kEndedEarly = -3;   // ended before its id was stored
    static constexpr int kHalting = -4;      // being stopped by us: its end is no news

    bool holds(int id) const { return value.load() == id; }
    /// Idle to starting; false when the voice is taken.
    bool reserve() {
        int expected = kIdle;
        return value.compare_exchange_strong(expected, kStarting);
    }
    /// Back to idle after a start that failed.
    void cancel() { value.store(kIdle); }
    /// Stores the id once the mixer plays; false when the sound already ended (the voice is idle again).
    bool assign(int id) {
        int expected = kStarting;
        if (value.compare_exchange_strong(expected, id)) return true;
        value.store(kIdle);
        return false;
    }
    /// Marks the voice as being stopped; false when it no longer holds `id`.
    bool beginHalt(int id) {
        int expected = id;
        return value.compare_exchange_strong(expected, kHalting);
    }
    /// After the halt; the mixer does not report halting a voice that had just ended.
    void endHalt() {
        int expected = kHalting;
        value.compare_exchange_strong(expected, kIdle);
    }
    /// The mixer's report that the voice ended: the id that played to its end, or -1.
    int ended() {
        int current = value.load();
        for (;;) {
            int next;
            if (current >= 0 || current == kHalting) {
                next = kIdle;
            } else if (current == kStarting) {
                next = kEndedEarly;
            } else {
                return -1;
            }
            if (value.compare_exchange_weak(current, next)) return current >= 0 ? current : -1;
        }
    }

private:
    std::atomic<int> value{kIdle};
};

class SdlAudioDevice;

/// The open device: the mixer's callbacks carry no user data, and the mixer is one per process.
std::atomic<SdlAudioDevice*> openDevice{nullptr};

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// A sound file's bytes, read through the engine's file device (the asset tree may be an archive).
std::vector<unsigned char> soundBytes(const std::string& path) {
    return FileUtils::getInstance()->getDataFromFile(path);
}

/// A stream over `bytes` for the mixer's loaders, which close it; `bytes` must outlive what they make.
SDL_RWops* streamOver(const std::vector<unsigned char>& bytes) {
    return bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    void setFinishHandler(FinishHandler h) override { handler = std::move(h); }
    bool play(int id, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    void setVolume(int id, float volume) override;
    bool preload(const std::string& path) override;
    void uncache(const std::string& path) override;
    void uncacheAll() override;

private:
    static void SDLCALL channelEnded(int channel);
    static void SDLCALL musicEnded();
    void report(int id) const;
    bool playMusic(int id, const std::string& path, float volume);
    bool playChunk(int id, const std::string& path, bool loop, float volume);
    Mix_Chunk* chunkFor(const std::string& path);
    /// Decodes the sound file `bytes` of `path` into the cache; nullptr (logged) when it cannot.
    Mix_Chunk* decodeChunk(const std::string& path, const std::vector<unsigned char>& bytes);
    int channelOf(int id) const;

    FinishHandler handler;                         // set before the first play
    std::array<VoiceSlot, kChannels> channels;
    VoiceSlot musicSlot;
    Mix_Music* music = nullptr;                    // the track on musicSlot (or one that ended)
    std::vector<unsigned char> musicBytes;         // the file `music` streams from
    std::map<std::string, Mix_Chunk*> chunks;      // decoded sounds by full path
};

SdlAudioDevice::SdlAudioDevice() {
    openDevice = this;
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(channelEnded);
    Mix_HookMusicFinished(musicEnded);
}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music) Mix_FreeMusic(music);
    uncacheAll();
    Mix_CloseAudio();   // joins the audio thread: no callback runs past this
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    openDevice = nullptr;
}

void SDLCALL SdlAudioDevice::channelEnded(int channel) {
    SdlAudioDevice* device = openDevice.load();
    if (!device || channel < 0 || channel >= kChannels) return;
    const int id = device->channels[channel].ended();
    if (id >= 0) device->report(id);
}

void SDLCALL SdlAudioDevice::musicEnded() {
    SdlAudioDevice* device = openDevice.load();
    if (!device) return;
    const int id = device->musicSlot.ended();
    if (id >= 0) device->report(id);
}

void SdlAudioDevice::report(int id) const {
    if (handler) handler(id);
}

bool SdlAudioDevice::play(int id, const std::string& path, bool loop, float volume) {
    // Long looping sounds (background music) stream; a second loop while the
    // track is busy plays as a chunk so that sounds never cut each other off.
    if (loop && musicSlot.reserve()) return playMusic(id, path, volume);
    return playChunk(id, path, loop, volume);
}

bool SdlAudioDevice::playMusic(int id, const std::string& path, float volume) {
    std::vector<unsigned char> bytes = soundBytes(path);
    SDL_RWops* rw = streamOver(bytes);
    Mix_Music* track = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!track) {
        musicSlot.cancel();
        logWarning("AudioEngine: cannot decode '%s' (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    if (music) Mix_FreeMusic(music);   // the slot was idle: that track has ended
    music = track;
    musicBytes = std::move(bytes);
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(music, -1) != 0) {
        musicSlot.cancel();
        logWarning("AudioEngine: cannot play '%s' (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    if (!musicSlot.assign(id)) report(id);
    return true;
}

bool SdlAudioDevice::playChunk(int id, const std::string& path, bool loop, float volume) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return false;
    int channel = 0;
    while (channel < kChannels && !channels[channel].reserve()) ++channel;
    if (channel == kChannels) {
        log("AudioEngine: all %d channels busy, '%s' not played", kChannels, path.c_str());
        return false;
    }
    Mix_Volume(channel, mixerVolume(volume));
    // The mixer's loop count is the number of extra plays.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        channels[channel].cancel();
        logWarning("AudioEngine: cannot play '%s' (%s)", path.c_str(), SDL_GetError());
        return false;
    }
    if (!channels[channel].assign(id)) report(id);
    return true;
}

bool SdlAudioDevice::preload(const std::string& path) {
    // A long sound is background music, which streams when it loops: decoding it here would cost
    // the launch the whole track, in time and memory, for a chunk that is never played.
    if (chunks.count(path)) return true;
    const std::vector<unsigned char> bytes = soundBytes(path);
    SDL_RWops* rw = streamOver(bytes);
    if (Mix_Music* track = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr) {
        const double seconds = Mix_MusicDuration(track);
        Mix_FreeMusic(track);
        if (seconds > kLongSoundSeconds) {
            log("AudioEngine: '%s' is long: it is decoded when it plays", path.c_str());
            return true;
        }
    }
    return decodeChunk(path, bytes) != nullptr;
}

Mix_Chunk* SdlAudioDevice::chunkFor(const std::string& path) {
    const auto it = chunks.find(path);
    if (it != chunks.end()) return it->second;
    return decodeChunk(path, soundBytes(path));
}

Mix_Chunk* SdlAudioDevice::decodeChunk(const std::string& path, const std::vector<unsigned char>& bytes) {
    SDL_RWops* rw = streamOver(bytes);
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        logWarning("AudioEngine: cannot decode '%s' (%s)", path.c_str(), SDL_GetError());
        return nullptr;
    }
    chunks[path] = chunk;
    return chunk;
}

int SdlAudioDevice::channelOf(int id) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels[channel].holds(id)) return channel;
    }
    return -1;
}

void SdlAudioDevice::stop(int id) {
    if (musicSlot.beginHalt(id)) {
        Mix_HaltMusic();
        musicSlot.endHalt();
        Mix_FreeMusic(music);
        music = nullptr;
        musicBytes.clear();
        return;
    }
    const int channel = channelOf(id);
    if (channel >= 0 && channels[channel].beginHalt(id)) {
        Mix_HaltChannel(channel);
        channels[channel].endHalt();
    }
}

void SdlAudioDevice::pause(int id) {
    if (musicSlot.holds(id)) {
        Mix_PauseMusic();
    } else if (const int channel = channelOf(id); channel >= 0) {
        Mix_Pause(channel);
    }
}

void SdlAudioDevice::resume(int id) {
    if (musicSlot.holds(id)) {
        Mix_ResumeMusic();
    } else if (const int channel = channelOf(id); channel >= 0) {
        Mix_Resume(channel);
    }
}

void SdlAudioDevice::setVolume(int id, float volume) {
    if (musicSlot.holds(id)) {
        Mix_VolumeMusic(mixerVolume(volume));
    } else if (const int channel = channelOf(id); channel >= 0) {
        Mix_Volume(channel, mixerVolume(volume));
    }
}

void SdlAudioDevice::uncache(const std::string& path) {
    const auto it = chunks.find(path);
    if (it == chunks.end()) return;
    Mix_FreeChunk(it->second);   // halts any channel still playing it
    chunks.erase(it);
}

void SdlAudioDevice::uncacheAll() {
    for (const auto& entry : chunks) Mix_FreeChunk(entry.second);
    chunks.clear();
}

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudioDevice() {
    if (openDevice.load()) {
        logWarning("AudioEngine: the audio device is already open");
        return nullptr;
    }
    quietAlsaErrors();
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audio && (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        logWarning("AudioEngine: no OGG decoder (%s); WAV still plays", SDL_GetError());
    }
    if (!audio || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logWarning("AudioEngine: no audio device (%s); playing silently", SDL_GetError());
        if (audio) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return nullptr;
    }
    return std::make_unique<SdlAudioDevice>();
}

}  // namespace engine
