// libasound prints its errors straight to stderr (a machine without a sound
// card gets a screenful of "ALSA lib ... Unknown PCM default" while SDL looks
// for a device). This sends them to the engine's log instead, at INFO: the
// program reports a missing device itself, in one line.
#pragma once

namespace engine {

/// Installs the handler when libasound is on the machine (loaded at run time, no link
/// dependency); nothing otherwise. Call before SDL opens audio; harmless to call again.
void routeAlsaErrorsToLog();

}  // namespace engine
