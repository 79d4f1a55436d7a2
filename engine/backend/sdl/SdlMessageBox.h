// The native message box on SDL.
#pragma once

#include <string>

namespace engine {

/// Shows a native box (blocks until dismissed); logs the message instead under a
/// headless video driver or when SDL cannot show one. Install with setMessageBoxPresenter.
void showSdlMessageBox(const std::string& message, const std::string& title);

}  // namespace engine
