// The quit confirmation over a screen whose origin is the centre of the
// visible area: the whole area dimmed to 75 % black, the message window with
// "EXIT_TITLE_TEXT", a yes and a no button. Hidden until shown; while shown it
// swallows every touch that its buttons do not take, so nothing under it
// reacts.
#pragma once

#include "engine/PolygonNode.h"

#include <functional>

class QuitDialog : public engine::PolygonNode {
public:
    using Handler = std::function<void()>;
    static constexpr float FADE_SECONDS = 0.25f;   // contents fading in when shown with a fade

    /// Autoreleased and hidden; `onYes` and `onNo` run when their button is released.
    static QuitDialog* create(Handler onYes, Handler onNo);
    bool init(Handler onYes, Handler onNo);

    /// Shows the dialog at once.
    void Show();
    /// Sets every child's opacity to 0, for a fade of FadeInContents to follow.
    void ClearContents();
    /// Fades every child in over FADE_SECONDS.
    void FadeInContents();
    void Hide();

private:
    // The dialog needs its handlers: the node's plain init() is kept out of reach.
    using engine::PolygonNode::init;

    void AddMessage();
    void AddButton(const char* picture, float x, Handler handler);
    void SwallowTouchesWhileShown();
};
