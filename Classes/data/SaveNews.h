// What the player is to hear about the saves: every save reports whether it
// was written, and the stall asks once a frame whether to say that saves are
// failing or that they work again. Each is said at most once a session (the
// process), so a disk that stays full is announced once, not every second.
// Any thread may report; the asking is the main thread's.
#pragma once

class SaveNews {
public:
    enum class News { NONE, FAILING, WORKING_AGAIN };

    /// Notes the outcome of a save: `written` when it was committed. True when it differs from
    /// the outcome of the save before (the first save of a session counts as following a written one).
    static bool report(bool written);
    /// What to tell the player now, once: FAILING after the session's first failed save,
    /// WORKING_AGAIN once a save was written after that was told; NONE otherwise.
    static News take();
    /// Forgets the session's saves and what was told (tests).
    static void reset();
};
