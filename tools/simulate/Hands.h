// What a player's finger can do to the stall, in the terms a person sees it:
// page through the help, close what covers the stall, collect the balloons,
// restock the pot, watch a reward video. Every gesture is a touch at design points through the
// engine's event dispatcher, or the handler the touched button calls; the
// gestures that take time (a swipe) play their frames.
#pragma once

namespace engine {
class Node;
struct Vec2;
}

class SimStall;

class Hands {
public:
    explicit Hands(SimStall& stall) : stall(stall) {}

    /// Closes what covers the stall, one thing per call: the help (a swipe), a popup (its
    /// button), a check-out or the owner's advice (a tap), a story that has rolled to its end (its
    /// close button). True when it touched something.
    bool dismiss();
    /// dismiss until nothing is left to close (a bounded number of times).
    void dismissAll();
    /// Taps every floating balloon; returns how many it tapped.
    int collectBalloons();
    /// Opens the stocking menu from the menu bar, takes the automatic choice (the favourites of
    /// the guests whose stories are left), pays and goes back. True when the menu opened.
    bool restock();
    /// When the video-ad button has slid in: touches it, takes "show" in the offer, lets the
    /// desktop host's video play to its end and closes it. True when a video was watched.
    bool watchVideo();
    /// The pot, 0 (empty) to 1 (full).
    double potFill() const;
    /// Nothing covers the stall: no story, menu or event.
    bool stallInView() const;
    /// Times restock paid for a pot.
    int pots() const { return potsBought; }
    /// Videos watched to their end.
    int videos() const { return videosWatched; }

    /// A touch down and up at a design point.
    static void tap(const engine::Vec2& point);
    /// A touch down and up at the centre of `node` on the screen.
    static void tapNode(const engine::Node* node);
    /// A finger down at `from`, moved to `to` over ten frames and lifted (the frames played).
    void swipe(const engine::Vec2& from, const engine::Vec2& to);
    /// The first button under `node` (depth first), or null.
    static engine::Node* findButton(engine::Node* node);

private:
    SimStall& stall;
    int potsBought = 0;
    int videosWatched = 0;
};
