// The story screens, headless: the story content, the pictures they show,
// the font (the system's Noto Sans CJK under the game's font name), short
// sounds under the music and tap names, and a finger at design points.
// Frames advance by a fixed step, so rolls and fades move by known amounts.
#pragma once

#include "game_test.h"

#include "engine/Math.h"

#include <string>
#include <vector>

class StoryLayer;

namespace engine {
class Button;
class Node;
class Scene;
}  // namespace engine

class StoryTest : public GameTest {
protected:
    void SetUp() override;
    /// The master data shipped in SetUp (fixture::STORY_CONTENT).
    virtual std::string content() const;

    /// Runs `layer` on a new scene that becomes the running one at once (no time passes).
    engine::Scene* runOnScene(engine::Node* layer);
    /// Main-loop frames of `step` seconds until `seconds` have passed.
    void run(float seconds, float step = 0.1f);
    /// Finger 0 at a design point.
    void touchDown(const engine::Vec2& at);
    void touchMove(const engine::Vec2& to);
    void touchUp(const engine::Vec2& at);
    /// Down at `from`, one move per point of `path`, up at the last.
    void drag(const engine::Vec2& from, const std::vector<engine::Vec2>& path);
    /// A tap at the centre of `node` on the screen.
    void tap(const engine::Node* node);
    /// The close button in the story's text layer (nullptr when there is none).
    static engine::Button* closeButton(const StoryLayer& story);
};
