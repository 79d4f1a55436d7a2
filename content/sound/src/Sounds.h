// Every sound the game plays: short effects, the spoken welcome, the maker's
// jingle and the three music loops, each with how it is rendered.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sound {

struct Sound {
    std::string name;  ///< file name in sound/sound_android
    int channels;      ///< 1 for effects, 2 for music
    float quality;     ///< Vorbis quality -0.1..1
    std::function<std::vector<float>()> render; ///< interleaved samples at `rate`
};

/// The whole set; `welcomeWav` is a spoken welcome to use (may be empty or unreadable: then a chime).
std::vector<Sound> catalogue(const std::string& welcomeWav);

/// The three music loops (stall, opening, sad ending), each a stereo loop of whole bars.
std::vector<float> stallMusic();
std::vector<float> openingMusic();
std::vector<float> sadMusic();

} // namespace sound
