// The frame shared by the story screens (the opening story and the endings):
// a dimmed background fading in, a grid node for effects, and a text layer
// that rolls slowly upwards like film credits, ending in a close button. A
// finger may drag the text up and down; releasing it lets the roll go on at
// the same speed. While a story screen is up over the stall, the banner ad is
// hidden and sound effects are muted.
//
// A screen builds its stage with BuildStage, adds its labels and pictures to
// GetTextLayer from the top down, places the close button below them with
// AddCloseButton and starts the roll with StartRoll. The close button calls
// ButtonClosedHandler, which wakes the stall, stops the music, plays the tap
// and hands over to OnClosed.
#pragma once

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

#include <string>

namespace engine {
class Action;
class GridNode;
class Label;
}  // namespace engine

class StoryLayer : public engine::Layer {
public:
    static constexpr float SPEED = 20;        // roll, design points per second
    static constexpr float DRAG_START = 12;   // design points a finger moves before the text follows it
    static constexpr int BACKGROUND_TAG = 1;
    static constexpr int GRID_TAG = 2;

    /// The music of a story screen for a master-data music id (1, 2); "" for another id (logged).
    static std::string MusicFile(int bgmId);

    /// The layer that rolls; its y is the scroll position, from 0 up to GetScrollEnd.
    engine::Node* GetTextLayer() const { return textLayer; }
    /// The y of the text layer once the text has rolled completely (never negative).
    int GetScrollEnd() const { return scrollEnd; }
    /// True until the roll has reached its end (also while a finger holds it).
    bool IsRolling() const;

    /// The close button's target: the stall wakes, the music stops, the tap sounds, then OnClosed.
    void ButtonClosedHandler();

protected:
    /// At the centre of the visible size: the grid node (tag GRID_TAG, z 1, covering the screen),
    /// the background "bg04_01.png" dimmed and fading in (tag BACKGROUND_TAG, z -1), and the text
    /// layer in its holder (z 2); then the touch listener.
    void BuildStage();
    /// While the game manager exists: hides the banner ad and mutes sound effects until closed.
    void HushStall();
    /// Starts `music` looping; an empty name leaves the music as it is.
    static void PlayMusic(const std::string& music);
    /// A label in the story style (28 pt, white with a black outline, lines left-aligned) fading
    /// in over 1 s, added to the text layer.
    engine::Label* AddStoryLabel(const std::string& text, const engine::Vec2& anchor, const engine::Vec2& position);
    /// The close button "btn07_01.png" centred at (0, y) in the text layer.
    void AddCloseButton(float y);
    /// Sets the scroll end so that `bottom` (y in the text layer below the last item) rises to
    /// just above the banner, and starts rolling there at SPEED.
    void StartRoll(float bottom);
    engine::GridNode* GetGrid() const { return grid; }
    /// What the screen does once closed (tell its delegate, or leave for the title).
    virtual void OnClosed() = 0;

private:
    /// Restores what HushStall changed.
    void WakeStall();
    /// A new roll from the text layer's y to the scroll end at SPEED.
    void Roll();
    /// `point` in this layer's space.
    void TouchBegan(const engine::Vec2& point);
    void TouchMoved(const engine::Vec2& point);
    void TouchEnded();

    // stage (nodes in this layer's tree)
    engine::GridNode* grid = nullptr;
    engine::Node* textLayer = nullptr;

    // roll
    int scrollEnd = 0;
    engine::RefPtr<engine::Action> roll;   // the move of the text layer; its target clears when done

    // finger
    engine::Vec2 lastTouch;                // this layer's space; follows the finger once dragging
    bool dragging = false;                 // the finger moved more than DRAG_START and scrolls the text

    // stall
    bool hushed = false;                   // HushStall changed the ad and the effects
    bool effectsWereMuted = false;         // the player's effect switch before HushStall
};
