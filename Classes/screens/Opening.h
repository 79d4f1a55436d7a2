// The opening story: a long text rolling slowly up over the dimmed street,
// with music. Page set 0 is the opening story, shown as its own scene before
// the title on a first start and replayable from the owner notes; page set 1
// is the owner's closing story, the first half of the main ending. Once the
// text has rolled far enough a night picture fades in over the background,
// and at the very end of the roll it waves gently.
//
// With a delegate (the game manager) the close button tells it, and it
// removes the layer; without one (the stand-alone scene) the close leaves for
// the title.
#pragma once

#include "screens/OpeningDelegate.h"
#include "screens/StoryLayer.h"

namespace engine {
class Sprite;
}  // namespace engine

class Opening : public StoryLayer {
public:
    enum PageSet { PAGE_OPENING = 0, PAGE_CLOSING = 1 };
    static constexpr float STEP_SECONDS = 0.1f;   // interval of the overlay and wave check

    /// New, initialised and autoreleased; call show once.
    static Opening* create();
    /// A new scene holding an Opening showing page set 0, without a delegate (autoreleased).
    static engine::Scene* createScene();
    bool init() override;

    /// Builds the screen for `pageSet` and starts the music and the roll.
    void show(int pageSet);
    /// Not owned; null for the stand-alone scene.
    void setDelegate(OpeningDelegate* target) { delegate = target; }
    OpeningDelegate* getDelegate() const { return delegate; }

private:
    void OnClosed() override;
    /// The overlay fades in past `overlayThreshold` (out again before it); the waves run past `endThreshold`.
    void Step();
    void FadeOverlay(bool in);
    void StartWaves();
    void StopWaves();

    OpeningDelegate* delegate = nullptr;
    engine::Sprite* overlay = nullptr;   // "bg06_01.png" in the grid node
    bool overlayShown = false;           // the overlay is fading in or shown
    bool waving = false;                 // the wave effect runs on the grid node
    int pageSet = PAGE_OPENING;
    float overlayThreshold = 0;          // text-layer y beyond which the overlay shows
    float endThreshold = 0;              // text-layer y beyond which the waves run
};
