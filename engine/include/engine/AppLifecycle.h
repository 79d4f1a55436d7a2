// The app's trips to the background and back, whoever reports them: the
// window (minimised, restored), the phone's lifecycle events or a script;
// and the platform's warning that memory is low.
#pragma once

namespace engine {

class AppLifecycle {
public:
    /// The app leaves: Application::EVENT_DID_ENTER_BACKGROUND (the game saves in its handler),
    /// then settings flushed (with what the handlers stored), sounds paused, animation stopped.
    /// Nothing happens when already in the background.
    void enterBackground();
    /// The app returns: Application::EVENT_WILL_ENTER_FOREGROUND, then animation and sounds
    /// resume. Nothing happens when not in the background.
    void enterForeground();
    bool isInBackground() const { return inBackground; }
    /// The platform is short of memory: the textures no node holds are freed and preloaded
    /// pictures not yet shown dropped (they load again when asked for).
    void lowMemory();

private:
    bool inBackground = false;
};

}  // namespace engine
