// Writes samples as an Ogg Vorbis file.
#pragma once

#include <string>
#include <vector>

namespace sound {

/// Encodes interleaved samples (-1..1) at `rate` with the Vorbis quality (-0.1..1);
/// `serial` names the stream so that builds are reproducible. False after logging on failure.
bool writeOgg(const std::string& path, const std::vector<float>& interleaved, int channels, float quality, int serial);

} // namespace sound
