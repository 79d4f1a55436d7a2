// libasound prints its errors straight to stderr: a machine without a sound
// card gets a screenful of "ALSA lib ... Unknown PCM default" while SDL looks
// for a device, and again while it lists devices. The program reports a
// missing device itself, in one line, with SDL's reason; these are dropped.
#pragma once

namespace engine {

/// Silences libasound when it is on the machine (loaded at run time: no link dependency);
/// nothing otherwise. Call before SDL opens audio; harmless to call again.
void quietAlsaErrors();

}  // namespace engine
