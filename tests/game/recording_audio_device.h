// A sound device for game tests: plays nothing and remembers what each sound
// id was asked to do, so that a test sees which sounds the game started.
#pragma once

#include "engine/AudioDevice.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

class RecordingDevice : public engine::AudioDevice {
public:
    struct Sound {
        std::string path;
        bool loop = false;
        float volume = 0;
        bool stopped = false;
    };

    void setFinishHandler(FinishHandler h) override { handler = std::move(h); }
    bool play(int id, const std::string& path, bool loop, float volume) override {
        sounds[id] = Sound{path, loop, volume, false};
        order.push_back(id);
        return true;
    }
    void stop(int id) override { sounds[id].stopped = true; }
    void pause(int) override {}
    void resume(int) override {}
    void setVolume(int id, float volume) override { sounds[id].volume = volume; }
    bool preload(const std::string& path) override {
        preloaded.push_back(path);
        return true;
    }
    void uncache(const std::string&) override {}
    void uncacheAll() override {}

    /// The sound plays to its end (as the audio thread would report it).
    void finish(int id) { handler(id); }
    /// Times the file `fileName` (a name, without folders) was preloaded or started.
    size_t timesAskedFor(const std::string& fileName) const {
        const auto named = [&](const std::string& path) {
            return path.size() > fileName.size() && path.compare(path.size() - fileName.size(), std::string::npos, fileName) == 0 &&
                   path[path.size() - fileName.size() - 1] == '/';
        };
        const size_t played = size_t(std::count_if(sounds.begin(), sounds.end(), [&](const auto& s) { return named(s.second.path); }));
        return played + size_t(std::count_if(preloaded.begin(), preloaded.end(), named));
    }

    FinishHandler handler;
    std::map<int, Sound> sounds;
    std::vector<int> order;   // ids in the order they were started
    std::vector<std::string> preloaded;
};
