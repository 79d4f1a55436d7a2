/*
 * Composes the three music loops as data and hands each to renderLoop. Each song sets tempo and
 * bars, lets accompany add pad, bass and arpeggio from a chord list, then adds its melody and, in
 * one case, percussion. Chord lists have one entry per bar and melodies fill the same number of
 * beats; what runs past the last bar would wrap onto the start.
 */
#include "Dsp.h"
#include "Instruments.h"
#include "Music.h"
#include "Sounds.h"

#include <string>
#include <vector>

namespace sound {

namespace {

// Pad, bass and an arpeggio following one chord per bar.
void accompany(Song& song, const std::vector<std::string>& chords, float padGain, float bassGain,
               const std::function<Signal(double, double, float)>& arpVoice, const std::vector<int>& arpPattern,
               double arpStep, float arpGain) {
    Track pads{[](double p, double s, float g) { return pad(p, s, g); }, {}, -0.2f, 0.5f};
    Track basses{[](double p, double s, float g) { return bass(p, s, g); }, {}, 0.0f, 0.1f};
    Track arps{arpVoice, {}, 0.35f, 0.4f};
    const int beats = song.beatsPerBar;
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const double start = double(bar) * beats;
        const std::vector<double> tones = chord(chords[bar], 3);
        // An unreadable chord leaves its bar without accompaniment, but later bars keep their
        // place because start comes from the bar number.
        if (tones.empty()) continue;
        // Chords are built in octave 3, then the pad goes an octave up and the bass an octave
        // down: D has root 50, pad root 62 and bass 38.
        for (double tone : tones) pads.notes.push_back({start, double(beats), tone + 12, padGain});
        basses.notes.push_back({start, beats * 0.45, tones[0] - 12, bassGain});
        // The fifth answers the root halfway through the bar. A chord that isn't empty has at
        // least three tones, so index 2 exists.
        basses.notes.push_back({start + beats / 2.0, beats * 0.4, tones[2] - 12, bassGain * 0.8f});
        int step = 0;
        // The small margin keeps rounding in the summed steps from adding a note at the bar line.
        // Steps of 0.5 give eight notes in four beats.
        for (double beat = 0; beat < beats - 1e-9; beat += arpStep, ++step) {
            const int degree = arpPattern[static_cast<size_t>(step) % arpPattern.size()];
            // Degrees from 3 up climb an octave: in a D triad, degree 0 is 62 and degree 3 is the
            // root again at 74.
            const double pitch = tones[static_cast<size_t>(degree) % tones.size()] + 12 * (1 + degree / 3);
            // Each note is held for one and a half steps, so it overlaps the next.
            arps.notes.push_back({start + beat, arpStep * 1.5, pitch, arpGain});
        }
    }
    song.tracks.push_back(pads);
    song.tracks.push_back(basses);
    song.tracks.push_back(arps);
}

} // namespace

std::vector<float> stallMusic() {
    // D major pentatonic, an unhurried walk: 12 bars at 90 bpm (32 s).
    Song song{90, 4, 12, {}, 0.55};
    accompany(song, {"D", "Bm", "G", "A", "D", "F#m", "G", "A", "Bm", "G", "Em", "A"}, 0.05f, 0.3f,
              [](double p, double s, float g) { return pluck(p, s, g, 0.35); }, {0, 1, 2, 1, 3, 1, 2, 1}, 0.5, 0.12f);
    Track lead{[](double p, double s, float g) { return pluck(p, s, g, 0.7); }, {}, -0.3f, 0.35f};
    const char* lines[] = {
        "F#5:1 A5:0.5 B5:0.5 A5:1 F#5:1  E5:1 D5:0.5 E5:0.5 F#5:2  D5:1 B4:1 D5:1 E5:1  E5:3 -:1",
        "F#5:1 A5:0.5 B5:0.5 D6:1 B5:1  A5:1.5 F#5:0.5 A5:2  B5:1 A5:1 F#5:1 E5:0.5 D5:0.5  E5:3 -:1",
        "B5:1.5 A5:0.5 F#5:1 A5:1  B5:1 D6:1 B5:2  A5:1 F#5:1 E5:1 F#5:1  E5:1 D5:1 E5:1 A4:1",
    };
    for (int phrase = 0; phrase < 3; ++phrase) {
        // Each line adds up to 16 beats, rests included, so the phrases start at beats 0, 16 and
        // 32.
        for (const Note& note : melody(lines[phrase], phrase * 16.0, 0.3f)) lead.notes.push_back(note);
    }
    song.tracks.push_back(lead);
    Track knocks{[](double, double, float g) { return woodblock(g); }, {}, 0.4f, 0.2f};
    // A shaker has no pitch, so the note's pitch field carries the noise seed.
    Track shakes{[](double p, double, float g) { return shaker(g, static_cast<unsigned>(p)); }, {}, -0.4f, 0.1f};
    for (int beat = 0; beat < song.bars * song.beatsPerBar; ++beat) {
        if (beat % 2 == 1) knocks.notes.push_back({double(beat), 0.1, 0, 0.12f});
        shakes.notes.push_back({double(beat), 0.1, double(beat), 0.05f});
        // The offset of 100 keeps these seeds apart from the on-beat ones, 0 to 47, so no two hits
        // share a seed.
        shakes.notes.push_back({beat + 0.5, 0.1, double(beat + 100), 0.03f});
    }
    song.tracks.push_back(knocks);
    song.tracks.push_back(shakes);
    return renderLoop(song);
}

std::vector<float> openingMusic() {
    // G major, a music box and a flute remembering: 8 bars at 68 bpm (28 s).
    Song song{68, 4, 8, {}, 0.75};
    accompany(song, {"G", "Em", "C", "D", "G", "Bm", "C", "D"}, 0.06f, 0.25f,
              [](double p, double s, float g) { return bell(noteHz(p), s + 1.2, g, 2.0, 0.5); }, {0, 2, 1, 2, 3, 2, 1, 2},
              0.5, 0.08f);
    Track lead{[](double p, double s, float g) { return flute(p, s, g); }, {}, -0.15f, 0.5f};
    // The compiler joins the two literals; the space at the end of the first keeps "A4:4" and
    // "B4:2" separate tokens.
    lead.notes = melody("B4:2 D5:1 E5:1  D5:3 B4:1  C5:1.5 B4:0.5 A4:1 G4:1  A4:4 "
                        "B4:2 D5:1 G5:1  F#5:2 D5:2  E5:1 D5:1 C5:1 A4:1  B4:2 A4:2",
                        0, 0.22f);
    song.tracks.push_back(lead);
    return renderLoop(song);
}

std::vector<float> sadMusic() {
    // A minor, slow piano and a lonely flute: 8 bars at 60 bpm (32 s).
    Song song{60, 4, 8, {}, 0.8};
    accompany(song, {"Am", "F", "C", "G", "Am", "F", "Dm", "E"}, 0.05f, 0.22f,
              [](double p, double s, float g) { return piano(p, s, g); }, {0, 1, 2, 3, 2, 1, 2, 1}, 0.5, 0.16f);
    Track lead{[](double p, double s, float g) { return flute(p, s, g); }, {}, -0.2f, 0.6f};
    // The closing G#4 is the third of the E chord in the last bar, which leads back to A minor at
    // the loop's start.
    lead.notes = melody("E5:3 C5:1  A4:4  G4:2 C5:1 E5:1  D5:4  E5:3 F5:1  E5:2 C5:2  D5:1.5 C5:0.5 A4:2  G#4:4", 0,
                        0.2f);
    song.tracks.push_back(lead);
    return renderLoop(song);
}

} // namespace sound
