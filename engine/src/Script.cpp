/*
 * Turns a text script into a list of commands and plays them against a host as frames go by.
 * parseScript reads line by line and stops at the first bad line, leaving an error and no
 * commands. playFrame is to be called once per frame; it runs commands through perform until one
 * needs time to pass, then notes in resumeFrame the call on which to go on. The position is kept
 * in index and, for commands that span several frames, in phase. In a recorded script the `frame`
 * lines set the pace.
 */
#include "engine/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

constexpr double MAX_WAIT_SECONDS = 24 * 60 * 60;
constexpr int MAX_DRAG_STEPS = 10000;
constexpr double MAX_FRAME_SECONDS = 1;

// Whitespace-separated words of a line, up to a word starting with '#'.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        // Only a leading '#' starts a comment: in `shot a#1.png` the name stays whole.
        if (word[0] == '#') break;
        words.push_back(word);
    }
    return words;
}

// A finite number that uses the whole word (no locale involved).
bool parseNumber(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    // from_chars reads a prefix, so `12x` stops before the x and fails the ptr test; it also
    // accepts `inf` and `nan`, which isfinite turns away.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parseInt(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parsePoint(const std::string& x, const std::string& y, Vec2& out) {
    double px = 0, py = 0;
    if (!parseNumber(x, px) || !parseNumber(y, py)) return false;
    out = Vec2(static_cast<float>(px), static_cast<float>(py));
    return true;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Fills `command` from the words of one line; returns an error text or "".
std::string parseCommand(const std::vector<std::string>& w, ScriptCommand& command) {
    using Kind = ScriptCommand::Kind;
    // The caller skips blank lines, so there is a first word. The branches test `args` before they
    // read w[1] and later words.
    const std::string& name = w[0];
    const size_t args = w.size() - 1;
    if (name == "wait") {
        command.kind = Kind::Wait;
        if (args != 1 || !parseNumber(w[1], command.seconds) || command.seconds < 0 ||
            command.seconds > MAX_WAIT_SECONDS)
            return "wait expects SECONDS (0 to 86400)";
    } else if (name == "touch") {
        command.kind = Kind::Touch;
        if (args != 2 || !parsePoint(w[1], w[2], command.from)) return "touch expects X Y";
    } else if (name == "drag") {
        command.kind = Kind::Drag;
        if (args != 5 || !parsePoint(w[1], w[2], command.from) || !parsePoint(w[3], w[4], command.to) ||
            !parseInt(w[5], command.steps) || command.steps < 1 || command.steps > MAX_DRAG_STEPS)
            return "drag expects X1 Y1 X2 Y2 STEPS (STEPS 1 to 10000)";
    } else if (name == "key") {
        command.kind = Kind::KeyBack;
        if (args != 1 || w[1] != "back") return "key expects 'back'";
    } else if (name == "background" || name == "foreground" || name == "quit") {
        command.kind = name == "background" ? Kind::Background
                       : name == "foreground" ? Kind::Foreground
                                              : Kind::Quit;
        if (args != 0) return name + " takes no arguments";
    } else if (name == "clock") {
        command.kind = Kind::Clock;
        // The sign is required, and only once ("+-5" is a slip, not a jump back).
        const char sign = args == 1 ? w[1][0] : ' ';
        // from_chars takes a '-' but no '+', so the sign is cut off here and put back below: `-30`
        // parses as 30 and becomes -30.
        if ((sign != '+' && sign != '-') || w[1].size() < 2 || !parseNumber(w[1].substr(1), command.seconds) ||
            command.seconds < 0)
            return "clock expects +SECONDS or -SECONDS";
        if (sign == '-') command.seconds = -command.seconds;
    } else if (name == "host") {
        command.kind = Kind::HostCode;
        if (args != 1 || !parseInt(w[1], command.code)) return "host expects an integer CODE";
    } else if (name == "down" || name == "move" || name == "up") {
        command.kind = name == "down" ? Kind::Down : name == "move" ? Kind::Move : Kind::Up;
        if (args != 2 || !parsePoint(w[1], w[2], command.from)) return name + " expects X Y";
    } else if (name == "frame") {
        command.kind = Kind::Frame;
        if (args != 2 || !parseNumber(w[1], command.seconds) || command.seconds < 0 ||
            command.seconds > MAX_FRAME_SECONDS || !parseNumber(w[2], command.wallClock))
            return "frame expects DT (0 to 1) CLOCK";
    } else if (name == "shot") {
        command.kind = Kind::Shot;
        // A bare `.png` is four characters long and has no name in front, so it is refused.
        if (args != 1 || !endsWith(w[1], ".png") || w[1].size() == 4) return "shot expects FILE.png";
        command.file = w[1];
    } else {
        return "unknown command '" + name + "'";
    }
    return "";
}

}  // namespace

Script parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in an
    // editor.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::vector<std::string> words = splitWords(line);
        if (words.empty()) continue;
        if (words[0] == "seed") {
            uint32_t seed = 0;
            bool valid = words.size() == 2;
            if (valid) {
                const char* end = words[1].data() + words[1].size();
                const auto [ptr, ec] = std::from_chars(words[1].data(), end, seed);
                valid = ec == std::errc() && ptr == end;
            }
            if (!valid || script.seed || !script.commands.empty()) {
                script.error = "line " + std::to_string(number) + ": seed expects N (0 to 4294967295), once, first";
                script.commands.clear();
                return script;
            }
            script.seed = seed;
            continue;
        }
        ScriptCommand command;
        command.line = number;
        const std::string error = parseCommand(words, command);
        if (!error.empty()) {
            script.error = "line " + std::to_string(number) + ": " + error;
            // The commands read so far are dropped, so a script with an error has nothing to play.
            script.commands.clear();
            return script;
        }
        script.commands.push_back(command);
    }
    return script;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands_) : commands(std::move(commands_)) {}

bool ScriptPlayer::isRecording() const {
    for (const ScriptCommand& c : commands) {
        if (c.kind == ScriptCommand::Kind::Frame) return true;
    }
    return false;
}

// Each call counts as one frame, also one that returns early during a wait. If a command performed
// on call 10 asks for 30 frames, resumeFrame becomes 40, calls 11 to 39 do nothing and call 40
// goes on with the next command or phase.
void ScriptPlayer::playFrame(ScriptHost& host) {
    const long now = frame++;
    if (now < resumeFrame) return;
    bool frameStarted = false;   // this call performed a `frame` line: the next one is the next frame's
    while (!stopped() && index < commands.size()) {
        if (commands[index].kind == ScriptCommand::Kind::Frame) {
            // `frame` itself asks for no frames, so the input lines after it run in the same call;
            // the next `frame` line is left at index for the following call.
            if (frameStarted) {
                resumeFrame = now + 1;
                return;
            }
            frameStarted = true;
        }
        const long frames = perform(host);
        if (frames > 0) {
            resumeFrame = now + frames;
            return;
        }
    }
}

// Runs one step of the command at index and returns how many frames must pass before the next
// step; 0 lets playFrame continue at once. The caller makes sure that index is in range.
long ScriptPlayer::perform(ScriptHost& host) {
    using Kind = ScriptCommand::Kind;
    const ScriptCommand& c = commands[index];
    // Commands of one phase move on to the next command; touch and drag keep
    // `phase` while their later steps fall on the following frames.
    long frames = 0;
    bool finished = true;
    switch (c.kind) {
    case Kind::Wait:
        // A wait of less than half a frame rounds to 0, so the next command runs in the same call.
        frames = std::lround(c.seconds * FRAMES_PER_SECOND);
        break;
    case Kind::Touch:
        // Press and release fall on two successive frames, so the host gets a frame in which the
        // touch is held.
        if (phase == 0) {
            host.touchBegan(c.from);
            finished = false;
            frames = 1;
        } else {
            host.touchEnded(c.from);
        }
        break;
    case Kind::Drag:
        // With 4 steps, phase 0 presses, phases 1 to 4 move to 1/4, 2/4, 3/4 and 4/4 of the way,
        // one per frame, and phase 5 releases at the end point. The release asks for no frames, so
        // the next command can run in the same call.
        if (phase == 0) {
            host.touchBegan(c.from);
        } else if (phase <= c.steps) {
            host.touchMoved(c.from + (c.to - c.from) * (static_cast<float>(phase) / c.steps));
        } else {
            host.touchEnded(c.to);
        }
        finished = phase > c.steps;
        frames = finished ? 0 : 1;
        break;
    case Kind::KeyBack:
        host.backKey();
        break;
    case Kind::Background:
        host.enterBackground();
        break;
    case Kind::Foreground:
        host.enterForeground();
        break;
    case Kind::Clock:
        host.advanceClock(c.seconds);
        break;
    case Kind::HostCode:
        host.hostCode(c.code);
        break;
    case Kind::Shot:
        failed = !host.saveScreenshot(c.file);
        break;
    case Kind::Quit:
        quitReached = true;
        break;
    case Kind::Frame:
        host.startFrame(static_cast<float>(c.seconds), c.wallClock);
        break;
    case Kind::Down:
        host.touchBegan(c.from);
        break;
    case Kind::Move:
        host.touchMoved(c.from);
        break;
    case Kind::Up:
        host.touchEnded(c.from);
        break;
    }
    // phase goes back to 0 for the next command, which relies on it to recognise its first step.
    if (finished) {
        phase = 0;
        ++index;
    } else {
        ++phase;
    }
    return frames;
}

}  // namespace engine
