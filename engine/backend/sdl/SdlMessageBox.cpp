#include "SdlMessageBox.h"

#include "engine/Log.h"

#include <SDL.h>

namespace engine {

namespace {

/// The dummy and offscreen drivers have no screen; a box could still open on a
/// display the environment happens to have, and would block a headless run.
bool headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);   // the environment when no hint is set
    return driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0);
}

}  // namespace

void showSdlMessageBox(const std::string& message, const std::string& title) {
    if (headless()) {
        logError("Message box '%s': %s", title.c_str(), message.c_str());
        return;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0) {
        logError("Message box '%s': %s (not shown: %s)", title.c_str(), message.c_str(), SDL_GetError());
    }
}

}  // namespace engine
