// A native message box, over a seam: the SDL backend shows a real one; with
// no presenter installed the message goes to the log.
#pragma once

#include <functional>
#include <string>

namespace engine {

using MessageBoxPresenter = std::function<void(const std::string& message, const std::string& title)>;

/// Shows the message through the installed presenter (blocking until dismissed, for a native box).
void showMessageBox(const std::string& message, const std::string& title);
/// Installs the presenter (main thread, at start-up); empty restores logging.
void setMessageBoxPresenter(MessageBoxPresenter presenter);

}  // namespace engine
