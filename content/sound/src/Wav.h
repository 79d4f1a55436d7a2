// Reads a PCM WAV file (as espeak-ng writes it) into a mono signal at `rate`.
#pragma once

#include "Dsp.h"

#include <string>

namespace sound {

/// The file's samples, channels averaged and resampled to `rate`; empty (with a log line) when unreadable.
Signal readWav(const std::string& path);

} // namespace sound
