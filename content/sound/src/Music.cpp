/*
 * Turns text into notes and chords, and songs into finished stereo. Melody and chord share one
 * parser for note letters. Rendering calls each track's voice per note, mixes the result into
 * left, right and reverb send buffers, adds the reverb, and only then folds the tail back onto the
 * loop and sets the level.
 */
#include "Music.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace sound {

namespace {

// Semitone of a note letter with its accidentals, and how many characters it used.
int semitone(const std::string& text, size_t& used) {
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    used = 0;
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return -1;
    int value = letters[text[0] - 'A'];
    used = 1;
    while (used < text.size() && (text[used] == '#' || text[used] == 'b')) value += text[used++] == '#' ? 1 : -1;
    return value;
}

} // namespace

std::vector<Note> melody(const std::string& line, double beat, float gain) {
    std::vector<Note> notes;
    std::istringstream tokens(line);
    for (std::string token; tokens >> token;) {
        const size_t colon = token.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "sound: note '%s' needs pitch:beats\n", token.c_str());
            continue;
        }
        const double beats = std::stod(token.substr(colon + 1));
        const std::string name = token.substr(0, colon);
        if (name != "-") {
            size_t used = 0;
            const int tone = semitone(name, used);
            if (tone < -2 || used >= name.size()) {
                std::fprintf(stderr, "sound: bad pitch '%s'\n", name.c_str());
            } else {
                const int octave = std::stoi(name.substr(used));
                // Octave 4 starts at 60, so "F#5" becomes 12 * 6 + 6 = 78.
                notes.push_back({beat, beats, double(12 * (octave + 1) + tone), gain});
            }
        }
        // Rests move the time on too, which keeps later notes in place. A token without a colon
        // has no length and moves nothing.
        beat += beats;
    }
    return notes;
}

std::vector<double> chord(const std::string& name, int octave) {
    size_t used = 0;
    const int tone = semitone(name, used);
    if (tone < -2) {
        std::fprintf(stderr, "sound: bad chord '%s'\n", name.c_str());
        return {};
    }
    const std::string quality = name.substr(used);
    const double root = 12 * (octave + 1) + tone;
    const bool minor = !quality.empty() && quality[0] == 'm';
    std::vector<double> pitches = {root, root + (minor ? 3 : 4), root + 7};
    // E7 in octave 3 gives 52, 56, 59 and 62.
    if (quality.find('7') != std::string::npos) pitches.push_back(root + 10);
    return pitches;
}

std::vector<float> renderLoop(const Song& song) {
    const double secondsPerBeat = 60.0 / song.bpm;
    const size_t loop = samples(song.bars * song.beatsPerBar * secondsPerBeat);
    const double tail = 6.0;
    Signal left(loop + samples(tail), 0.0f), right = left, send = left;
    for (const Track& track : song.tracks) {
        // Equal-power panning: the centre gives both sides 0.707, and -1 gives the left 1 and the
        // right 0.
        const double angle = (track.pan + 1) * M_PI / 4;
        const float toLeft = static_cast<float>(std::cos(angle)), toRight = static_cast<float>(std::sin(angle));
        for (const Note& note : track.notes) {
            const Signal voice = track.voice(note.pitch, note.length * secondsPerBeat, note.gain);
            const size_t at = samples(note.beat * secondsPerBeat);
            mixInto(left, voice, at, toLeft);
            mixInto(right, voice, at, toRight);
            mixInto(send, voice, at, track.reverb);
        }
    }
    const Signal wet = reverb(send, song.room, 0.35, 3.0);
    // The reverb is mono; reaching the right side 11 ms later gives it width.
    const size_t spread = samples(0.011);
    mixInto(left, wet, 0, 0.8f);
    mixInto(right, wet, spread, 0.8f);

    // Wrap everything past the loop's end round to its start.
    std::vector<float> stereo(loop * 2, 0.0f);
    for (size_t i = 0; i < left.size(); ++i) {
        // In a 32 s loop, sound at 33 s is added at 1 s. The modulo also folds a tail longer than
        // the loop.
        stereo[(i % loop) * 2] += left[i];
        stereo[(i % loop) * 2 + 1] += i < right.size() ? right[i] : 0.0f;
    }
    for (size_t i = left.size(); i < right.size(); ++i) stereo[(i % loop) * 2 + 1] += right[i];
    // The level is set after the wrap, since overlapping tails change the peaks.
    normalise(stereo, 0.85f);
    return stereo;
}

} // namespace sound
