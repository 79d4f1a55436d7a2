// The director: the running scene, the design resolution, the frame step and
// the engine's managers (scheduler, actions, events, textures, renderer).
//
// One per process, created on first use; `destroyInstance` tears it down so
// that tests start clean. The thread that creates it is the main (engine)
// thread: the only one that may touch the director, its managers and nodes.
#pragma once

#include "engine/AppLifecycle.h"
#include "engine/Math.h"

#include <memory>

namespace engine {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

class Director {
public:
    static Director* getInstance();
    /// The director if one exists, without creating it (for destructors).
    static Director* peekInstance();
    /// Ends the running scene and deletes the director and its managers.
    static void destroyInstance();
    /// True on the thread that created the director; false on any other and while none exists.
    /// Safe from any thread.
    static bool isMainThread();

    // --- Scenes ---------------------------------------------------------
    /// Enters the first scene at once.
    void runWithScene(Scene* scene);
    /// The new scene takes over after the next frame's updates (at once when none runs).
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene; }

    // --- Resolution -----------------------------------------------------
    /// Design size with the show-all policy (letterboxed, aspect kept).
    void setDesignResolutionSize(float width, float height);
    Size getDesignResolutionSize() const { return designSize; }
    /// The window's drawable size in pixels.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize; }
    /// The design-space area on screen (the design size under show-all).
    Size getVisibleSize() const { return designSize; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    Size getWinSize() const { return designSize; }
    /// Where the design area lands in the window, in pixels (y down).
    Rect getViewport() const;
    /// Window pixel (y down) to design point (y up).
    Vec2 convertToDesign(const Vec2& windowPoint) const;
    void setClearColor(const Color4B& c) { clearColor = c; }
    const Color4B& getClearColor() const { return clearColor; }

    // --- Frame ----------------------------------------------------------
    /// One frame of dt seconds, after the application delivered the frame's input: main-thread
    /// tasks, actions, per-frame updates, timers, the scene switch, drawing, the requested
    /// settings flush, the pool drain, then (after a scene switch) the textures no node holds
    /// freed, and up to 2 ms of textures made from preloaded pictures. While stopped only the
    /// tasks, the flush and the drain run.
    void mainLoop(float dt);
    /// Draws the running scene (no update), also while frames skip drawing; used for screenshots.
    void drawScene();
    float getDeltaTime() const { return deltaTime; }
    void setAnimationInterval(double seconds) { animationInterval = seconds; }
    double getAnimationInterval() const { return animationInterval; }
    /// While stopped, frames neither update nor draw (events still arrive).
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }
    /// Asks the main loop to end after this frame.
    void end() { ending = true; }
    bool isEnding() const { return ending; }
    /// The status the program exits with when the main loop ends: 0 unless set (non-zero: the run
    /// could not do its work, though it may go on to its end).
    void setExitStatus(int status) { exitStatus = status; }
    int getExitStatus() const { return exitStatus; }
    unsigned getTotalFrames() const { return totalFrames; }

    // --- App lifecycle --------------------------------------------------
    /// The running app's trips to the background and back: the open Application's, else the
    /// director's own (which acts the same). Never null.
    AppLifecycle* getAppLifecycle() const { return appLifecycle; }
    /// Makes `lifecycle` the app's (not owned; it must outlive its use here); nullptr: the
    /// director's own again.
    void setAppLifecycle(AppLifecycle* lifecycle) { appLifecycle = lifecycle ? lifecycle : &ownLifecycle; }

    // --- Managers -------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler.get(); }
    ActionManager* getActionManager() const { return actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher.get(); }
    TextureCache* getTextureCache() const { return textureCache.get(); }
    /// May be null (logic-only runs draw nothing).
    Renderer* getRenderer() const { return renderer; }
    void setRenderer(Renderer* r) { renderer = r; }
    /// Off: frames skip drawing while the renderer still makes textures (headless simulations and
    /// scripts, where only screenshots are seen).
    void setDrawing(bool on) { drawing = on; }
    bool isDrawing() const { return drawing; }

private:
    Director();
    ~Director();
    void setNextScene();

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<ActionManager> actionManager;
    std::unique_ptr<EventDispatcher> eventDispatcher;
    std::unique_ptr<TextureCache> textureCache;
    Renderer* renderer = nullptr;          // owned by the backend
    AppLifecycle ownLifecycle;             // while no application has installed its own
    AppLifecycle* appLifecycle = &ownLifecycle;
    bool drawing = true;                   // frames draw the running scene
    Scene* runningScene = nullptr;         // retained
    Scene* nextScene = nullptr;            // retained
    Size designSize{640, 1136};
    Size frameSize{640, 1136};
    Color4B clearColor{0, 0, 0, 255};
    float deltaTime = 0;
    double animationInterval = 1.0 / 60;
    bool animating = true;
    bool ending = false;
    bool scenesReplaced = false;           // a running scene was replaced this frame
    int exitStatus = 0;                    // the program's, once the loop ends
    unsigned totalFrames = 0;
};

}  // namespace engine
