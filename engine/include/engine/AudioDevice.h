// The seam between AudioEngine and a sound backend.
//
// AudioEngine hands out the sound ids and keeps the bookkeeping; a device only
// plays. All calls come from the main thread except the finish handler, which
// the device may call from any thread (the audio thread, typically).
#pragma once

#include <functional>
#include <string>

namespace engine {

class AudioDevice {
public:
    /// Called with the id of a sound that played to its end (never for one stopped).
    using FinishHandler = std::function<void(int id)>;

    virtual ~AudioDevice() = default;
    /// Set once, before the first play.
    virtual void setFinishHandler(FinishHandler handler) = 0;
    /// Starts the file at `path` (a full path) as sound `id`, volume 0..1;
    /// false (with one log line saying why) when it cannot be decoded or played.
    virtual bool play(int id, const std::string& path, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    /// Volume 0..1.
    virtual void setVolume(int id, float volume) = 0;
    /// Decodes the file ahead of its first play; false (and one log line) on failure.
    virtual bool preload(const std::string& path) = 0;
    /// Frees decoded data; the caller has stopped the sounds using it.
    virtual void uncache(const std::string& path) = 0;
    virtual void uncacheAll() = 0;
};

}  // namespace engine
