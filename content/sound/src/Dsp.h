// The synthesiser's building blocks: mono signals of float samples at one
// rate, oscillators, envelopes, noise, filters and a small room reverb.
#pragma once

#include <cstddef>
#include <vector>

namespace sound {

constexpr int rate = 44100;

/// A mono signal, samples -1..1 at `rate`.
using Signal = std::vector<float>;

/// Samples in a duration of seconds.
inline size_t samples(double seconds) { return static_cast<size_t>(seconds * rate + 0.5); }
/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double note);

/// Adds `part` into `into` from sample `at` on, times `gain`; `into` grows as needed.
void mixInto(Signal& into, const Signal& part, size_t at, float gain);
/// Scales the signal so that its largest magnitude is `peak`.
void normalise(Signal& signal, float peak);
/// Fades the last `seconds` of the signal to silence.
void fadeOut(Signal& signal, double seconds);

/// An attack-decay-sustain-release envelope; `held` is how long the note is held (seconds).
struct Envelope {
    double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.2;
    /// The level at time t (seconds since the note started).
    double at(double t, double held) const;
};

/// Deterministic white noise in -1..1.
class Noise {
public:
    explicit Noise(unsigned seed) : state_(seed * 747796405u + 2891336453u) {}
    float next();

private:
    unsigned state_;
};

/// A two-pole resonant filter (state-variable); frequencies in Hz.
class Filter {
public:
    enum class Kind { lowpass, highpass, bandpass };
    Filter(Kind kind, double hz, double resonance);
    void setHz(double hz);
    float process(float in);

private:
    Kind kind_;
    double f_ = 0, q_ = 0, low_ = 0, band_ = 0;
};

/// Runs the whole signal through one filter.
void filter(Signal& signal, Filter::Kind kind, double hz, double resonance);

/// A small Schroeder room: returns the wet signal only, `tail` seconds longer than the input.
Signal reverb(const Signal& dry, double roomSize, double damping, double tail);

} // namespace sound
