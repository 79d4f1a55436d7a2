// Audio on SDL_mixer: looping sounds stream through the one music track while
// it is free, everything else plays as decoded chunks on mixer channels. Sound
// files are read through FileUtils' device, so an archived asset tree plays too.
#pragma once

#include "engine/AudioDevice.h"

#include <memory>

namespace engine {

/// Opens SDL's audio subsystem and the mixer (44.1 kHz stereo, 32 channels); nullptr and one
/// log line when no device opens. One at a time; install with AudioEngine::setDevice.
std::unique_ptr<AudioDevice> openSdlAudioDevice();

}  // namespace engine
