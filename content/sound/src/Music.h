// Songs as tracks of notes on a beat grid, rendered into a stereo loop of
// whole bars whose tails (releases and reverb) wrap round to the start, so the
// last sample leads into the first without a click.
#pragma once

#include "Dsp.h"

#include <functional>
#include <string>
#include <vector>

namespace sound {

struct Note {
    double beat;   ///< start, in beats from the loop's start
    double length; ///< beats held
    double pitch;  ///< MIDI note
    float gain;
};

struct Track {
    std::function<Signal(double pitch, double seconds, float gain)> voice;
    std::vector<Note> notes;
    float pan = 0;        ///< -1 left .. 1 right
    float reverb = 0.3f;  ///< share sent to the room
};

struct Song {
    double bpm;
    int beatsPerBar;
    int bars;
    std::vector<Track> tracks;
    double room = 0.6; ///< reverb room size 0..1
};

/// Notes from a line like "F#5:1 A5:0.5 -:1" (pitch:beats, "-" a rest), starting at `beat`.
std::vector<Note> melody(const std::string& line, double beat, float gain);
/// The pitches of a chord name such as "D", "Bm", "F#m", "E7" with its root in octave `octave`.
std::vector<double> chord(const std::string& name, int octave);

/// The loop, interleaved stereo, exactly bars x beatsPerBar beats long.
std::vector<float> renderLoop(const Song& song);

} // namespace sound
