// A message window over the stall: a root node with a background picture and
// text that fades in, stays for an optional time and fades out; its owner
// attaches it, calls Update every frame and deletes it once IsTerm holds.
//
// For now only the part the game manager's frame step calls exists; the
// builders, texts and fades come with the message windows.
#pragma once

namespace engine {
class Node;
}

class FontWindow {
public:
    FontWindow() = default;
    virtual ~FontWindow() = default;
    FontWindow(const FontWindow&) = delete;
    FontWindow& operator=(const FontWindow&) = delete;

    /// Adds the root node to `parent` at local z `z` (converted to int).
    void Attach(engine::Node* parent, float z);
    /// Advances the fades by `dt` seconds.
    void Update(float dt);
    /// True once the window has faded out and removed its nodes.
    bool IsTerm() const;
};
