// Told by an opening-story layer when the player closes it.
#pragma once

class OpeningDelegate {
public:
    virtual ~OpeningDelegate() = default;
    /// The close button was pressed; the delegate removes the layer.
    virtual void callbackOpeningClosed() = 0;
};
