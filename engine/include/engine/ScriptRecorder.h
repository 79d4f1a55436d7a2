// Recording a run as a script that replays it exactly: the seed first, then
// for every frame a `frame DT CLOCK` line (its engine time and the wall-clock
// reading the whole frame sees) followed by that frame's input (`down`,
// `move`, `up`, `key back`, `background`, `foreground`). Played back with the
// same seed, the script drives the same frames with the same input and clock.
//
// The input functions of AppLoop.h and the lifecycle report to the installed
// recorder through recordInput; the loop calls frame() once the frame's input
// is complete, just before the frame is stepped.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {

class ScriptRecorder {
public:
    /// Opens `path` for writing (truncated) and writes the header and `seed N`.
    ScriptRecorder(const std::string& path, uint32_t seed);
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    /// False when the file could not be opened or written.
    bool ok() const;
    /// The frame's input is complete: writes its line (`seconds` of engine time, the wall clock
    /// reading `wallClock` throughout), then the input lines given since the last call.
    void frame(float seconds, double wallClock);
    /// One input of the current frame as its script line ("down 10 20", "key back", ...).
    void input(const std::string& line);

    /// Makes `recorder` (not owned, may be null) the one recordInput reports to.
    static void install(ScriptRecorder* recorder);

private:
    std::ofstream out;
    std::string pending;   // input lines of the frame under way
};

/// Hands one input line to the installed recorder; nothing when none is installed.
void recordInput(const std::string& line);

}  // namespace engine
