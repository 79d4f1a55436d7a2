// One ending of the story: its first text, its picture, an optional second
// text and the close button roll slowly up over the dimmed street while the
// ending's music plays; a finger may drag them. The layer is made for the
// game manager, whose origin is the screen's centre; the close button tells
// the delegate, which removes the layer.
#pragma once

#include "screens/EndingDelegate.h"
#include "screens/StoryLayer.h"

class EndingLayer : public StoryLayer {
public:
    /// New, initialised and autoreleased; call show once.
    static EndingLayer* create();

    /// Builds the screen for the master data's ending `endingId` (its picture "endingNN.png")
    /// and starts its music and the roll. An id the master data lacks shows no text and plays no
    /// music (logged), but can still be closed.
    void show(int endingId);
    /// Not owned; may stay null (the close then only stops the music).
    void setDelegate(EndingDelegate* target) { delegate = target; }
    EndingDelegate* getDelegate() const { return delegate; }

private:
    void OnClosed() override;

    EndingDelegate* delegate = nullptr;
};
