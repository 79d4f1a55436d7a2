// A message window over the stall: a root node with a background picture,
// text labels in the game's one text style and any extra pictures. It fades
// in for 0.5 s, stays for an optional time and fades out for 0.5 s; its owner
// attaches it, calls Update every frame and deletes it once IsTerm holds.
//
// A window with a text keeps that text inside the 640-wide band around its
// parent's origin: the background and the label shift by the overhang while
// the root node keeps its place. A bubble (createWithTail) also wraps its
// text to the width of its picture less a margin on either side.
#pragma once

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class FontWindow {
public:
    enum State { FADE_IN, SHOWN, FADE_OUT, TERM };
    static constexpr float FADE_SECONDS = 0.5f;
    /// Half the width of the band the text of `create` is kept in, in design units.
    static constexpr float TEXT_BAND_HALF_WIDTH = 320;
    /// The speech tail of createWithTail.
    static constexpr const char* TAIL_PICTURE = "win03.png";
    /// Design units between a bubble's text and either side or the top and bottom of its picture.
    static constexpr float BUBBLE_TEXT_MARGIN = 20;

    /// A new window owned by the caller: the root node at (x, y) with `picture` as its background
    /// and, unless `text` is null, one label at (labelX, labelY), local z `labelZ`, kept in the band.
    static FontWindow* create(const std::string& picture, const char* text, int x, int y, int labelX, int labelY,
                              int labelZ);
    /// As create, plus a tail under the bubble pointing at x: with `tailAtX` the window is centred
    /// and the tail sits at x; otherwise window and tail both sit at x / 2 (truncated). The text
    /// wraps to the picture's width less BUBBLE_TEXT_MARGIN on either side.
    static FontWindow* createWithTail(const std::string& picture, const char* text, int x, int y, int labelX,
                                      int labelY, int labelZ, bool tailAtX);

    /// A label in the game's text style (30 px, black, centred, lines 10 px tighter than the font's),
    /// autoreleased and not attached. Never nullptr.
    static engine::Label* CreateLabel(const std::string& text);
    /// Hands `window`'s root node, fully shown, to `parent` at local z `z`: a static page that never
    /// fades and goes with its parent. The window object itself is deleted.
    static void AttachAsPage(std::unique_ptr<FontWindow> window, engine::Node* parent, int z);

    FontWindow() = default;
    virtual ~FontWindow();
    FontWindow(const FontWindow&) = delete;
    FontWindow& operator=(const FontWindow&) = delete;

    /// A CreateLabel label at (x, y), local z `z`; owned by the root node (autoreleased and
    /// unattached once the window's nodes are gone). Never nullptr.
    engine::Label* AddLabel(const std::string& text, int x, int y, int z);
    /// Adds `child` to the root node at local z `z`, at the window's current opacity.
    void AddChild(engine::Node* child, int z);
    /// Adds the root node to `parent` at local z `z` (converted to int).
    void Attach(engine::Node* parent, float z);
    /// Moves the root node (parent's coordinates).
    void setPosition(const engine::Vec2& position);
    /// Advances the fades by `dt` seconds; the window's nodes go once it has faded out.
    void Update(float dt);
    /// Starts fading out now, from full opacity, whatever the state.
    void FadeOut();
    /// Fades out by itself after `seconds` fully shown (0: stays until FadeOut).
    void SetTerm(float seconds);
    /// True once the window has faded out and removed its nodes.
    bool IsTerm() const;
    /// Moves every child of the root node but the background by (dx, dy) design units.
    void OffsetChildren(int dx, int dy);
    /// Stops the root node's actions and schedules, removes it from its parent and lets it go.
    void DeleteResource();

    engine::RefPtr<engine::Node> node;      // root; null once the resources are deleted
    engine::Sprite* background = nullptr;   // first child of the root node
    float fadeTime = 0;                     // s into the current fade
    float shownTime = 0;                    // s fully shown
    float termTime = 0;                     // s shown before fading out by itself; 0 = until FadeOut
    int state = FADE_IN;

private:
    /// An AddLabel label that wraps to the background's width less BUBBLE_TEXT_MARGIN a side;
    /// logs a text taller than the background holds.
    engine::Label* AddBubbleLabel(const std::string& text, int x, int y, int z);
    /// Shifts the background and `label` sideways so that the label lies inside the band.
    void KeepInBand(engine::Label* label);
    /// The opacity the children have in the current state, 0..1 of full.
    float CurrentOpacity() const;
    /// Sets every direct child of the root node to `opacity` (0..1 of full).
    void SetChildrenOpacity(float opacity);
};
