// Voices: each renders one note (a MIDI pitch held for `held` seconds at a
// gain) into a mono signal that includes its own release.
#pragma once

#include "Dsp.h"

namespace sound {

/// A plucked string (the stall's koto-like voice); brightness 0..1.
Signal pluck(double pitch, double held, float gain, double brightness);
/// A soft piano-like string with a long decay.
Signal piano(double pitch, double held, float gain);
/// An inharmonic struck bell; `ratio` sets the overtones (3.5 metallic, 2.0 music box).
Signal bell(double hz, double length, float gain, double ratio, double brightness);
/// A warm pad of three detuned saws through a low-pass filter.
Signal pad(double pitch, double held, float gain);
/// A round bass: a sine with a touch of its octave.
Signal bass(double pitch, double held, float gain);
/// A breathy flute with a late vibrato.
Signal flute(double pitch, double held, float gain);
/// Percussion: a wooden knock and a soft shaker.
Signal woodblock(float gain);
Signal shaker(float gain, unsigned seed);

} // namespace sound
