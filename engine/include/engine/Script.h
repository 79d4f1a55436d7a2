// Scripted runs: a small line-based list of inputs and screenshots that the
// main loop plays at a fixed step of 60 frames per second.
//
//   # comment              blank lines and lines starting with # are ignored
//   wait SECONDS           let frames pass (rounded to whole frames)
//   touch X Y              touch down, and up on the next frame (design points)
//   drag X1 Y1 X2 Y2 STEPS down at 1, STEPS moves one per frame ending at 2, then up
//   key back               the back key is released
//   background             the app goes to the background
//   foreground             and comes back
//   clock +SECONDS         the wall clock jumps forward (time spent away)
//   clock -SECONDS         the wall clock jumps back (a clock set back)
//   host CODE              the app's native host sends the integer CODE
//   shot FILE.png          screenshot of the current frame
//   quit                   ends the program
//
// Recorded sessions (oden --record) add exact replay lines:
//   seed N                 the run's seed (first line only; the program seeds with it)
//   frame DT CLOCK         a new frame of DT engine seconds during which the wall clock
//                          reads CLOCK; the lines up to the next frame are its input
//   down X Y / move X Y / up X Y   one touch phase in the current frame
//
// The whole text is parsed before the run starts, so a bad line stops it
// before anything happened.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ScriptCommand {
    enum class Kind { Wait, Touch, Drag, KeyBack, Background, Foreground, Clock, HostCode, Shot, Quit, Frame, Down, Move, Up };

    Kind kind = Kind::Wait;
    int line = 0;             // 1-based line in the text
    double seconds = 0;       // wait; clock (negative: back); frame: its engine seconds
    double wallClock = 0;     // frame: what the wall clock reads during it
    Vec2 from;                // touch, drag start; down, move, up
    Vec2 to;                  // drag end
    int steps = 0;            // drag moves
    int code = 0;             // host code
    std::string file;         // shot
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::optional<uint32_t> seed;   // from a leading `seed N` line
    std::string error;        // empty when every line parsed, else "line N: ..."

    bool ok() const { return error.empty(); }
};

/// Parses script text; stops at the first bad line and names it in `error`.
Script parseScript(const std::string& text);

/// What a script asks of the running program.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    /// Touch phases at design points (y up).
    virtual void touchBegan(const Vec2& point) = 0;
    virtual void touchMoved(const Vec2& point) = 0;
    virtual void touchEnded(const Vec2& point) = 0;
    virtual void backKey() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    /// Moves the wall clock by seconds (negative: back).
    virtual void advanceClock(double seconds) = 0;
    /// Delivers an integer code as the app's native host would send it.
    virtual void hostCode(int code) = 0;
    /// A recorded frame starts: it lasts `seconds` of engine time and the wall clock reads
    /// `wallClock` (seconds since the epoch) until the next one.
    virtual void startFrame(float seconds, double wallClock) = 0;
    /// Draws the current scene and saves it as PNG; false when that failed.
    virtual bool saveScreenshot(const std::string& path) = 0;
};

/// Plays a parsed script, one call per frame.
class ScriptPlayer {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    explicit ScriptPlayer(std::vector<ScriptCommand> commands);

    /// Performs what is due this frame; call once per frame before the frame's update. A
    /// `frame` line ends what one call performs: the next one starts the next frame.
    void playFrame(ScriptHost& host);
    /// True when the script holds recorded `frame` lines (it sets the wall clock itself).
    bool isRecording() const;
    /// True once the last command ran to its end (a trailing wait has passed), `quit` was
    /// reached or a screenshot failed.
    bool isOver() const { return stopped() || (index >= commands.size() && frame >= resumeFrame); }
    bool quitRequested() const { return quitReached; }
    /// A screenshot could not be saved (the run should exit non-zero).
    bool hasFailed() const { return failed; }

private:
    bool stopped() const { return failed || quitReached; }
    /// Runs the current phase of the current command; returns the frames to let pass before the next.
    long perform(ScriptHost& host);

    std::vector<ScriptCommand> commands;
    size_t index = 0;          // current command
    int phase = 0;             // step within a touch or drag
    long frame = 0;            // frames played so far
    long resumeFrame = 0;      // first frame at which commands run again
    bool quitReached = false;
    bool failed = false;
};

}  // namespace engine
