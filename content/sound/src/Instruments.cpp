/*
 * Computes each voice sample by sample into a new buffer, from a pitch or frequency, a time in
 * seconds and a gain. Pitched voices convert their pitch with noteHz, while bell takes hertz
 * directly. Where a note has a held time, the buffer runs past it so that the release can fade
 * inside the same signal. The voices share no state, and their noise is seeded from the arguments.
 */
#include "Instruments.h"

#include <cmath>

namespace sound {

namespace {

constexpr double twoPi = 2 * M_PI;

// Phase counts cycles, not radians, and may grow without limit: 0.25 gives 0.5 and 0.75 gives
// -0.5.
double saw(double phase) { return 2 * (phase - std::floor(phase + 0.5)); }

} // namespace

Signal pluck(double pitch, double held, float gain, double brightness) {
    const double hz = noteHz(pitch);
    // One trip round the line is one cycle of the note, cut to whole samples, so the sounding
    // pitch is rate / period. hz must not exceed rate, or the period would be 0 and the modulo
    // below would fail.
    const size_t period = static_cast<size_t>(rate / hz);
    Signal line(period);
    Noise noise(static_cast<unsigned>(pitch * 100));
    // A softened burst of noise excites the string.
    float last = 0;
    for (float& s : line) {
        // A one-pole low-pass whose step runs from 0.3 at brightness 0 to 0.9 at brightness 1;
        // smaller steps give a duller pluck.
        last = static_cast<float>(last + (noise.next() - last) * (0.3 + 0.6 * brightness));
        s = last;
    }
    Signal out(samples(held + 1.6));
    // Loss per trip round the line, 0.990 to 0.996. High notes go round more often and so die away
    // sooner.
    const double damping = 0.996 - (1 - brightness) * 0.006;
    size_t index = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t next = (index + 1) % period;
        const float value = line[index];
        // Averaging neighbours wears the high partials down first, as in a real string. The old
        // value was read above because it is also this step's output.
        line[index] = static_cast<float>((value + line[next]) * 0.5 * damping);
        index = next;
        const double t = double(i) / rate;
        const double release = t > held ? std::exp(-(t - held) * 6) : 1.0;
        const double attack = std::min(1.0, t / 0.003); // no click at the onset
        out[i] = static_cast<float>(value * gain * release * attack);
    }
    return out;
}

Signal piano(double pitch, double held, float gain) {
    const double hz = noteHz(pitch);
    Signal out(samples(held + 2.0));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // Higher notes fade faster: the rate is 1.3 per second at 90 Hz and 2.2 at 900 Hz.
        const double decay = std::exp(-t * (1.2 + hz / 900));
        const double release = t > held ? std::exp(-(t - held) * 4) : 1.0;
        const double attack = std::min(1.0, t / 0.004);
        // The partials' weights add up to 1.55, which the 0.6 below brings to 0.93, so the peak
        // stays under the gain.
        double v = std::sin(twoPi * hz * t) + 0.4 * std::sin(twoPi * 2 * hz * t) * std::exp(-t * 3) +
                   0.15 * std::sin(twoPi * 3.01 * hz * t) * std::exp(-t * 6);
        out[i] = static_cast<float>(v * decay * release * attack * gain * 0.6);
    }
    return out;
}

Signal bell(double hz, double length, float gain, double ratio, double brightness) {
    Signal out(samples(length));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double amplitude = std::exp(-t * 4.0 / length) * std::min(1.0, t / 0.002);
        // Modulation depth in radians. It falls faster than the loudness in short and medium
        // notes, so a bright strike mellows towards a plain sine.
        const double index = brightness * 4 * std::exp(-t * 6);
        const double modulator = std::sin(twoPi * hz * ratio * t) * index;
        out[i] = static_cast<float>(std::sin(twoPi * hz * t + modulator) * amplitude * gain);
    }
    return out;
}

Signal pad(double pitch, double held, float gain) {
    const double hz = noteHz(pitch);
    const Envelope envelope{0.5, 0.3, 0.8, 1.2};
    Signal out(samples(held + envelope.release));
    double phases[3] = {0, 0.33, 0.66};
    // At 200 Hz the saws run at 199.4, 200 and 200.8 Hz and beat slowly against each other.
    const double detune[3] = {0.997, 1.0, 1.004};
    for (size_t i = 0; i < out.size(); ++i) {
        double v = 0;
        for (int k = 0; k < 3; ++k) {
            phases[k] += hz * detune[k] / rate;
            v += saw(phases[k]);
        }
        out[i] = static_cast<float>(v / 3 * envelope.at(double(i) / rate, held) * gain);
    }
    // The cutoff moves with the note, so the fundamental always lies below it.
    filter(out, Filter::Kind::lowpass, 900 + hz, 0.7);
    return out;
}

Signal bass(double pitch, double held, float gain) {
    const double hz = noteHz(pitch);
    const Envelope envelope{0.01, 0.4, 0.5, 0.15};
    Signal out(samples(held + envelope.release));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        const double v = std::sin(twoPi * hz * t) + 0.25 * std::sin(twoPi * 2 * hz * t);
        out[i] = static_cast<float>(v * envelope.at(t, held) * gain);
    }
    return out;
}

Signal flute(double pitch, double held, float gain) {
    const double hz = noteHz(pitch);
    const Envelope envelope{0.08, 0.2, 0.85, 0.25};
    Signal out(samples(held + envelope.release));
    Noise noise(static_cast<unsigned>(pitch * 31));
    Filter breath(Filter::Kind::bandpass, hz * 2, 2);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // Vibrato is absent for 0.25 s, then grows to its full 0.6 % at about 0.58 s.
        const double vibrato = 1 + 0.006 * std::sin(twoPi * 5 * t) * std::min(1.0, std::max(0.0, (t - 0.25) * 3));
        // Phase is summed step by step because the frequency varies; multiplying it by t would
        // make the pitch swing grow with time.
        phase += hz * vibrato / rate;
        const double tone = std::sin(twoPi * phase) + 0.12 * std::sin(twoPi * 2 * phase) + 0.08 * std::sin(twoPi * 3 * phase);
        const double air = breath.process(noise.next()) * 0.25;
        out[i] = static_cast<float>((tone + air) * envelope.at(t, held) * gain);
    }
    return out;
}

Signal woodblock(float gain) {
    Signal out(samples(0.12));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        // The partials' ratio of about 1.5 and the fast decay, down to 0.0007 at 0.12 s, leave a
        // knock and not a note.
        out[i] = static_cast<float>((std::sin(twoPi * 1150 * t) + 0.5 * std::sin(twoPi * 1730 * t)) * std::exp(-t * 60) * gain);
    }
    return out;
}

Signal shaker(float gain, unsigned seed) {
    Noise noise(seed);
    Signal out(samples(0.06));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / rate;
        out[i] = static_cast<float>(noise.next() * std::min(1.0, t / 0.008) * std::exp(-t * 70) * gain);
    }
    filter(out, Filter::Kind::highpass, 5000, 0.7);
    return out;
}

} // namespace sound
