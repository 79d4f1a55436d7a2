// Synthesises every sound of the game into the asset tree as Ogg Vorbis.
//
// usage: sound_gen OUTPUT_DIR STAMP_FILE [WELCOME_WAV]
// WELCOME_WAV is a spoken welcome (espeak-ng's output); without it the welcome
// is a door chime. The stamp file receives "name seconds" for every sound.

#include "Dsp.h"
#include "Ogg.h"
#include "Sounds.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: sound_gen OUTPUT_DIR STAMP_FILE [WELCOME_WAV]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    const std::vector<sound::Sound> sounds = sound::catalogue(argc == 4 ? argv[3] : "");
    std::vector<double> seconds(sounds.size(), 0);

    // The music loops take longest: they are first in line for the workers.
    std::vector<size_t> order(sounds.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sounds[a].channels > sounds[b].channels; });
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    for (unsigned w = 0; w < count; ++w) {
        workers.emplace_back([&] {
            for (size_t k = next++; k < order.size(); k = next++) {
                const sound::Sound& s = sounds[order[k]];
                const std::vector<float> samples = s.render();
                seconds[order[k]] = double(samples.size()) / s.channels / sound::rate;
                if (!sound::writeOgg((out / s.name).string(), samples, s.channels, s.quality, static_cast<int>(order[k]) + 1)) {
                    ++failures;
                }
            }
        });
    }
    for (std::thread& worker : workers) worker.join();

    std::ofstream stamp(argv[2]);
    for (size_t i = 0; i < sounds.size(); ++i) stamp << sounds[i].name << ' ' << seconds[i] << '\n';
    std::printf("sound: %zu sounds\n", sounds.size());
    return failures == 0 && stamp ? 0 : 1;
}
