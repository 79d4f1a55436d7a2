// Told by an ending layer when the player closes it.
#pragma once

class EndingDelegate {
public:
    virtual ~EndingDelegate() = default;
    /// The close button was pressed; the delegate removes the layer.
    virtual void callbackEndingFinish() = 0;
};
