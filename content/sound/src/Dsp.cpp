/*
 * Provides the sample-level tools for synthesis: mixing and levelling whole signals, shaping
 * notes, and making and filtering noise. Signals are plain vectors changed in place, except that
 * reverb returns a new one. Noise, filters and the delay lines carry state from one sample to the
 * next, so samples must be fed in order, with a fresh object for each independent sound.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace sound {

// Twelve notes double the frequency: note 81 gives 880 Hz.
double noteHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

void mixInto(Signal& into, const Signal& part, size_t at, float gain) {
    if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i) into[at + i] += part[i] * gain;
}

void normalise(Signal& signal, float peak) {
    float largest = 0;
    for (float s : signal) largest = std::max(largest, std::fabs(s));
    // Silence has no peak to scale by, so it is left alone rather than divided by zero.
    if (largest <= 0) return;
    const float scale = peak / largest;
    for (float& s : signal) s *= scale;
}

void fadeOut(Signal& signal, double seconds) {
    const size_t n = std::min(samples(seconds), signal.size());
    for (size_t i = 0; i < n; ++i) signal[signal.size() - n + i] *= static_cast<float>(1.0 - double(i) / n);
}

double Envelope::at(double t, double held) const {
    if (t < 0) return 0;
    auto level = [this](double time) {
        if (time < attack) return time / attack;
        if (time < attack + decay) return 1 - (1 - sustain) * (time - attack) / decay;
        return sustain;
    };
    if (t < held) return level(t);
    // Release starts from the level reached at held, even if the attack was cut short, so there is
    // no jump. With the defaults and held 0.5, time 0.6 gives 0.6 * 0.5 * 0.5 = 0.15.
    const double end = level(held);
    const double r = (t - held) / release;
    return r >= 1 ? 0 : end * (1 - r) * (1 - r);
}

float Noise::next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Drops the low 8 bits, the least random in this kind of generator; the remaining 24 bits map
    // to -1 up to just below 1.
    return static_cast<float>((state_ >> 8) / double(1 << 23) - 1.0);
}

Filter::Filter(Kind kind, double hz, double resonance) : kind_(kind), q_(1.0 / std::max(0.5, resonance)) { setHz(hz); }

// The cap at rate / 6 limits f_ to 2 * sin(pi / 6) = 1. The filter's memory is kept, so the
// frequency can be swept mid-signal without a reset.
void Filter::setHz(double hz) { f_ = 2 * std::sin(M_PI * std::min(hz, rate / 6.0) / rate); }

float Filter::process(float in) {
    // Two passes per sample keep the filter stable at high cutoffs.
    double high = 0;
    for (int pass = 0; pass < 2; ++pass) {
        high = in - low_ - q_ * band_;
        band_ += f_ * high;
        low_ += f_ * band_;
    }
    switch (kind_) {
    case Kind::lowpass: return static_cast<float>(low_);
    case Kind::highpass: return static_cast<float>(high);
    case Kind::bandpass: return static_cast<float>(band_);
    }
    return in;
}

void filter(Signal& signal, Filter::Kind kind, double hz, double resonance) {
    Filter f(kind, hz, resonance);
    for (float& s : signal) s = f.process(s);
}

namespace {

class Comb {
public:
    Comb(size_t length, double feedback, double damping) : buffer_(length, 0.0f), feedback_(feedback), damping_(damping) {}
    float process(float in) {
        const float out = buffer_[index_];
        // Smooths the echo before feeding it back, so high frequencies die away sooner; more
        // damping gives a duller tail.
        store_ = static_cast<float>(out * (1 - damping_) + store_ * damping_);
        buffer_[index_] = static_cast<float>(in + store_ * feedback_);
        index_ = (index_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    double feedback_, damping_;
    float store_ = 0;
    size_t index_ = 0;
};

class Allpass {
public:
    explicit Allpass(size_t length) : buffer_(length, 0.0f) {}
    float process(float in) {
        const float delayed = buffer_[index_];
        const float out = delayed - in;
        buffer_[index_] = in + delayed * 0.5f;
        index_ = (index_ + 1) % buffer_.size();
        return out;
    }

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
};

} // namespace

Signal reverb(const Signal& dry, double roomSize, double damping, double tail) {
    const size_t lengths[] = {1557, 1617, 1491, 1422};
    std::vector<Comb> combs;
    // Feedback stays below 1 for rooms from 0 to 1, so echoes decay: 0.5 gives 0.84. The unequal
    // lengths keep the combs' echoes from coinciding.
    for (size_t length : lengths) combs.emplace_back(length, 0.7 + 0.28 * roomSize, damping);
    Allpass first(556), second(441);
    Signal wet(dry.size() + samples(tail), 0.0f);
    for (size_t i = 0; i < wet.size(); ++i) {
        const float in = i < dry.size() ? dry[i] * 0.15f : 0.0f;
        float sum = 0;
        for (Comb& comb : combs) sum += comb.process(in);
        wet[i] = second.process(first.process(sum));
    }
    return wet;
}

} // namespace sound
