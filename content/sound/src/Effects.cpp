/*
 * Synthesises the game's sound effects and lists them, with the music, in one catalogue. Each
 * effect layers short signals with mixInto at chosen start times, then passes through finish for
 * room, fade and level. The catalogue holds functions rather than samples, so a sound is computed
 * only when its entry is called. Noise seeds are fixed, so repeated runs give the same effects.
 */
#include "Dsp.h"
#include "Instruments.h"
#include "Sounds.h"
#include "Wav.h"

#include <cmath>

namespace sound {

namespace {

constexpr double twoPi = 2 * M_PI;

// A sine sweeping exponentially from one frequency to another, with an exponential decay.
Signal chirp(double fromHz, double toHz, double length, double decay, float gain) {
    Signal out(samples(length));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double hz = fromHz * std::pow(toHz / fromHz, t / length);
        // Accumulates the phase in cycles, because the frequency changes with every sample and
        // sin(hz * t) would bend the sweep. From 300 to 900 Hz, the midpoint is about 520 Hz,
        // equal in ratio to both ends.
        phase += hz / rate;
        // A 3 ms ramp from zero avoids a click at the start.
        const double attack = std::min(1.0, t / 0.003);
        out[i] = static_cast<float>(std::sin(twoPi * phase) * std::exp(-t * decay) * attack * gain);
    }
    return out;
}

// Filtered noise with an attack and an exponential decay; the band can sweep.
Signal hiss(double length, double fromHz, double toHz, double attack, double decay, float gain, unsigned seed) {
    Noise noise(seed);
    Filter band(Filter::Kind::bandpass, fromHz, 1.5);
    Signal out(samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // Equal end frequencies make the ratio 1, which holds the band still. Both must be above
        // zero, and so must attack, which divides t from the first sample on.
        band.setHz(fromHz * std::pow(toHz / fromHz, t / length));
        const double envelope = std::min(1.0, t / attack) * std::exp(-t * decay);
        out[i] = static_cast<float>(band.process(noise.next()) * envelope * gain);
    }
    return out;
}

// Finishes an effect: a short room, a fade at the very end, a common loudness.
std::vector<float> finish(Signal dry, double room, float peak) {
    // The reverb is computed from the dry signal before mixing begins, and its tail makes the
    // sound 0.6 s longer. The fade comes afterwards so that it acts on that tail, and levelling
    // comes last so that the peak is exact. A room of 0 keeps the length unchanged.
    if (room > 0) mixInto(dry, reverb(dry, room, 0.5, 0.6), 0, 0.6f);
    fadeOut(dry, 0.02);
    normalise(dry, peak);
    return dry;
}

Signal coinClink(unsigned seed, float gain) {
    // The seed shifts the two pitches in cycles of 5 and 3, so a pair repeats only after 15 seeds
    // and the nine coins of the largest till sound all differ.
    Signal out = bell(2637 + seed % 5 * 40, 0.35, gain, 1.41, 0.6);
    mixInto(out, bell(3951 + seed % 3 * 60, 0.25, gain * 0.6f, 1.73, 0.5), samples(0.004), 1);
    return out;
}

// The till: a mechanical clunk, the bell, then `coins` coins dropping into the drawer.
std::vector<float> register_(int coins, int bells) {
    Signal out = hiss(0.12, 400, 200, 0.002, 40, 0.8f, 5);
    mixInto(out, chirp(120, 70, 0.1, 30, 0.6f), 0, 1);
    for (int b = 0; b < bells; ++b) mixInto(out, bell(2093, 0.9, 0.5f, 3.01, 0.8), samples(0.08 + 0.18 * b), 1);
    // Coins follow the first bell 90 ms apart: the first lands at 0.35 s, the ninth at 1.07 s.
    // With no coins, just the clunk and bells remain.
    for (int c = 0; c < coins; ++c) mixInto(out, coinClink(static_cast<unsigned>(c), 0.3f), samples(0.35 + c * 0.09), 1);
    return finish(out, 0.3, 0.8f);
}

std::vector<float> welcome(const std::string& wav) {
    // An empty path and a file that yields no samples both lead to the chime, so the entry always
    // has something to play.
    Signal voice = wav.empty() ? Signal{} : readWav(wav);
    if (voice.empty()) {
        // No voice to hand: a shop door's two-note chime.
        Signal out = bell(noteHz(76), 1.2, 0.6f, 2.0, 0.4);
        mixInto(out, bell(noteHz(72), 1.4, 0.6f, 2.0, 0.4), samples(0.35), 1);
        return finish(out, 0.5, 0.8f);
    }
    // A warmer, rounder voice: trim the hiss above the speech and add a little room.
    filter(voice, Filter::Kind::lowpass, 6000, 0.7);
    Signal padded(samples(0.05), 0.0f);
    // Mixing at the current end appends the voice after 50 ms of silence, 2205 samples.
    mixInto(padded, voice, padded.size(), 1);
    return finish(padded, 0.25, 0.85f);
}

std::vector<float> jingle() {
    Signal out;
    const double notes[] = {72, 76, 79, 84};
    // The four notes enter one by one at 0, 0.12, 0.24 and 0.36 s, then sound together at 0.6 s
    // over a plucked note.
    for (int i = 0; i < 4; ++i) mixInto(out, bell(noteHz(notes[i]), 1.6, 0.35f, 2.0, 0.45), samples(0.12 * i), 1);
    for (double note : {72.0, 76.0, 79.0, 84.0}) mixInto(out, bell(noteHz(note), 1.8, 0.2f, 2.0, 0.3), samples(0.6), 1);
    mixInto(out, pluck(48, 1.2, 0.5f, 0.4), samples(0.6), 1);
    return finish(out, 0.7, 0.8f);
}

std::vector<float> trainHorn() {
    // Two horns a minor third apart, reedy and a little flat as the train passes.
    Signal out(samples(1.9));
    for (double hz : {311.0, 370.0}) {
        double phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = double(i) / rate;
            // The pitch holds until 0.9 s, then slides down to 3% lower at the end: 311 Hz falls
            // to about 302 Hz.
            phase += hz * (1 - 0.03 * std::min(1.0, std::max(0.0, t - 0.9))) / rate;
            // Turns the phase into a sawtooth from -1 to 1, rich in overtones that the low-pass
            // afterwards softens.
            const double reed = 2 * (phase - std::floor(phase + 0.5));
            // Rises over 60 ms, holds, then dies away from 1.5 s, reaching about 4% at 1.9 s.
            const double envelope = std::min(1.0, t / 0.06) * (t > 1.5 ? std::exp(-(t - 1.5) * 8) : 1.0);
            out[i] += static_cast<float>(reed * envelope * 0.3);
        }
    }
    filter(out, Filter::Kind::lowpass, 1400, 1.2);
    return finish(out, 0.8, 0.8f);
}

std::vector<float> railCrossing() {
    // The crossing's bell, struck about three times a second.
    Signal out;
    for (int strike = 0; strike < 8; ++strike) {
        // Every second strike is slightly softer, which keeps the ringing from sounding
        // mechanical.
        const float gain = strike % 2 ? 0.42f : 0.5f;
        mixInto(out, bell(733, 0.5, gain, 2.76, 0.9), samples(0.3 * strike), 1);
    }
    return finish(out, 0.5, 0.8f);
}

} // namespace

// The welcome entry captures its own copy of the path, so it can be called after the argument is
// gone.
std::vector<Sound> catalogue(const std::string& welcomeWav) {
    const float effects = 0.4f;
    const float music = 0.3f;
    return {
        {"SE_Tap_Fix.ogg", 1, effects,
         [] {
             Signal s = chirp(1320, 1500, 0.12, 40, 0.6f);
             mixInto(s, chirp(1980, 2200, 0.08, 50, 0.3f), 0, 1);
             return finish(s, 0, 0.7f);
         }},
        {"SE_Tap_Return.ogg", 1, effects,
         [] {
             Signal s = chirp(700, 440, 0.14, 25, 0.6f);
             return finish(s, 0, 0.7f);
         }},
        {"SE_Tap_Error.ogg", 1, effects,
         [] {
             Signal s;
             for (int i = 0; i < 2; ++i) {
                 Signal buzz(samples(0.09));
                 for (size_t k = 0; k < buzz.size(); ++k) {
                     const double t = double(k) / rate;
                     // A 180 Hz square wave; the last factor stays at 1 until 12.5 ms before the
                     // end, then falls towards zero so that the buzz does not stop with a click.
                     buzz[k] = static_cast<float>((std::sin(twoPi * 180 * t) > 0 ? 0.5 : -0.5) * std::min(1.0, (0.09 - t) * 80));
                 }
                 filter(buzz, Filter::Kind::lowpass, 900, 0.8);
                 // Each buzz lasts 90 ms and they start 120 ms apart, leaving a 30 ms gap that
                 // makes two separate beeps.
                 mixInto(s, buzz, samples(0.12 * i), 1);
             }
             return finish(s, 0, 0.45f);
         }},
        {"SE_Tap_FeedPage.ogg", 1, effects, [] { return finish(hiss(0.28, 700, 3500, 0.08, 10, 1.0f, 9), 0, 0.55f); }},
        {"SE_Balloon.ogg", 1, effects,
         [] {
             Signal s = chirp(300, 900, 0.14, 12, 0.6f);
             // The 30 ms burst starts at 0.11 s, so it ends together with the 0.14 s rising chirp,
             // as the pop that closes it.
             mixInto(s, hiss(0.03, 2500, 2500, 0.001, 120, 0.5f, 3), samples(0.11), 1);
             return finish(s, 0.2, 0.6f);
         }},
        {"SE_Balloon2.ogg", 1, effects,
         [] {
             Signal s;
             const double notes[] = {84, 88, 91, 96, 100};
             for (int i = 0; i < 5; ++i) mixInto(s, bell(noteHz(notes[i]), 0.7, 0.35f, 2.0, 0.5), samples(0.06 * i), 1);
             return finish(s, 0.5, 0.7f);
         }},
        {"SE_Talk.ogg", 1, effects,
         [] {
             Signal s = hiss(0.04, 1800, 1800, 0.001, 90, 0.7f, 11);
             mixInto(s, chirp(880, 1320, 0.1, 30, 0.6f), samples(0.01), 1);
             return finish(s, 0, 0.7f);
         }},
        {"SE_CoinCount.ogg", 1, effects, [] { return finish(coinClink(1, 0.6f), 0.2, 0.6f); }},
        {"SE_Register.ogg", 1, effects, [] { return register_(0, 1); }},
        {"SE_Register2.ogg", 1, effects, [] { return register_(3, 1); }},
        {"SE_Register3.ogg", 1, effects, [] { return register_(9, 2); }},
        {"SE_TrainHorn.ogg", 1, effects, trainHorn},
        {"SE_RailCrossing.ogg", 1, effects, railCrossing},
        {"TovaneCI.ogg", 1, effects, jingle},
        {"Vo_Welcom1.ogg", 1, effects, [welcomeWav] { return welcome(welcomeWav); }},
        {"BGM_Game.ogg", 2, music, stallMusic},
        {"BGM_OP.ogg", 2, music, openingMusic},
        {"bgm_Ending_Bad.ogg", 2, music, sadMusic},
    };
}

} // namespace sound
