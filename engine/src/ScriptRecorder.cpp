/*
 * Writes a session as a script of `frame` lines and input lines; recordInput passes input to the
 * installed recorder, or drops it when there is none.
 */
#include "engine/ScriptRecorder.h"

#include <cstdio>

namespace engine {

namespace {
ScriptRecorder* installed = nullptr;   // main thread only
}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& path, uint32_t seed) : out(path, std::ios::binary | std::ios::trunc) {
    out << "# a recorded session: play it back with oden --script\n"
        << "seed " << seed << "\n";
}

ScriptRecorder::~ScriptRecorder() {
    // Keeps recordInput from reaching a destroyed recorder; another one installed since then
    // stays.
    if (installed == this) installed = nullptr;
}

bool ScriptRecorder::ok() const {
    return bool(out);
}

void ScriptRecorder::frame(float seconds, double wallClock) {
    // Enough digits that both numbers read back to the same float and double.
    char line[96];
    std::snprintf(line, sizeof line, "frame %.9g %.17g\n", double(seconds), wallClock);
    // Input gathered since the previous call goes after this frame's line, because playback runs
    // the lines that follow a `frame` line within that frame.
    out << line << pending;
    pending.clear();
}

void ScriptRecorder::input(const std::string& line) {
    pending += line + "\n";
}

void ScriptRecorder::install(ScriptRecorder* recorder) {
    installed = recorder;
}

void recordInput(const std::string& line) {
    if (installed) installed->input(line);
}

}  // namespace engine
