// A message window over the stall: a root node with a background picture that
// fades in for 0.5 s, stays for an optional time and fades out for 0.5 s; its
// owner attaches it, calls Update every frame and deletes it once IsTerm holds.
//
// For now the window has its background and its fades; texts and speech
// tails come with the message builders.
#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Sprite;
}

class FontWindow {
public:
    enum State { FADE_IN, SHOWN, FADE_OUT, TERM };
    static constexpr float FADE_SECONDS = 0.5f;

    /// A new window owned by the caller: the root node at (x, y) with `picture` as its background.
    static FontWindow* create(const std::string& picture, int x, int y);

    FontWindow() = default;
    virtual ~FontWindow();
    FontWindow(const FontWindow&) = delete;
    FontWindow& operator=(const FontWindow&) = delete;

    /// Adds `child` to the root node at local z `z`.
    void AddChild(engine::Node* child, int z);
    /// Adds the root node to `parent` at local z `z` (converted to int).
    void Attach(engine::Node* parent, float z);
    /// Advances the fades by `dt` seconds; the window's nodes go once it has faded out.
    void Update(float dt);
    /// Starts fading out now, from full opacity.
    void FadeOut();
    /// Fades out by itself after `seconds` fully shown (0: stays until FadeOut).
    void SetTerm(float seconds);
    /// True once the window has faded out and removed its nodes.
    bool IsTerm() const;
    /// Removes the root node from its parent and lets it go.
    void DeleteResource();

    engine::RefPtr<engine::Node> node;      // root; null once the resources are deleted
    engine::Sprite* background = nullptr;   // first child of the root node
    float fadeTime = 0;                     // s into the current fade
    float shownTime = 0;                    // s fully shown
    float termTime = 0;                     // s shown before fading out by itself; 0 = until FadeOut
    int state = FADE_IN;

private:
    /// Sets every direct child of the root node to `opacity` (0..1 of full).
    void SetChildrenOpacity(float opacity);
};
