/*
 * Checks how script text becomes commands and how those commands are spread over frames.
 * parseScript gives either a list of commands or an error that names a line; ScriptPlayer takes
 * the list, and each playFrame call asks a ScriptHost for what belongs to that frame. The tests
 * put a recording host in the application's place and compare its log, in which each request
 * carries its frame number, so one string proves both order and timing. Scripts come in two
 * styles: inputs spaced by waits at 60 frames per second, and recordings in which each frame
 * brings its own length and clock time.
 */
#include "engine/Script.h"

#include <gtest/gtest.h>

#include <sstream>

using engine::parseScript;
using engine::Script;
using engine::ScriptCommand;
using engine::ScriptPlayer;
using engine::Vec2;
using Kind = ScriptCommand::Kind;

// The text also carries what must be skipped or tolerated: a comment, a blank line, leading
// spaces, a comment after a command and a Windows line end.
TEST(ScriptParse, ReadsEveryCommandWithItsLineNumber) {
    const Script s = parseScript(
        "# a comment\n"
        "\n"
        "wait 0.5\n"
        "  touch 320 568   # trailing comment\n"
        "drag 10 20 110 220 4\r\n"
        "key back\n"
        "background\n"
        "foreground\n"
        "clock +3600\n"
        "host -50\n"
        "shot out/a.png\n"
        "quit\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 10u);
    const Kind kinds[] = {Kind::Wait,       Kind::Touch, Kind::Drag,     Kind::KeyBack, Kind::Background,
                          Kind::Foreground, Kind::Clock, Kind::HostCode, Kind::Shot,    Kind::Quit};
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(s.commands[i].kind, kinds[i]) << i;
        EXPECT_EQ(s.commands[i].line, static_cast<int>(i) + 3) << i;
    }
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 0.5);
    EXPECT_EQ(s.commands[1].from, Vec2(320, 568));
    EXPECT_EQ(s.commands[2].from, Vec2(10, 20));
    EXPECT_EQ(s.commands[2].to, Vec2(110, 220));
    EXPECT_EQ(s.commands[2].steps, 4);
    // The clock command shares the seconds field with wait, and the plus sign is not part of the
    // value.
    EXPECT_DOUBLE_EQ(s.commands[6].seconds, 3600);
    EXPECT_EQ(s.commands[7].code, -50);
    EXPECT_EQ(s.commands[8].file, "out/a.png");
}

TEST(ScriptParse, NamesTheFirstBadLine) {
    // Several entries are there because a plain number conversion would accept them: nan and -inf
    // are valid input for strtod, and 1s or 1.5 would pass if reading stopped at the first odd
    // character. The long host code does not fit into 32 bits.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"wait", "wait expects"},
        {"wait -1", "wait expects"},
        {"wait 1s", "wait expects"},
        {"wait nan", "wait expects"},
        {"wait 100000", "wait expects"},
        {"touch 1", "touch expects X Y"},
        {"touch 1 2 3", "touch expects X Y"},
        {"touch a 2", "touch expects X Y"},
        {"drag 1 2 3 4", "drag expects"},
        {"drag 1 2 3 4 0", "drag expects"},
        {"drag 1 2 3 4 2.5", "drag expects"},
        {"key home", "key expects 'back'"},
        {"key", "key expects 'back'"},
        {"background now", "background takes no arguments"},
        {"quit 0", "quit takes no arguments"},
        {"clock 60", "clock expects +SECONDS or -SECONDS"},
        {"clock +", "clock expects +SECONDS or -SECONDS"},
        {"clock -", "clock expects +SECONDS or -SECONDS"},
        {"clock +-5", "clock expects +SECONDS or -SECONDS"},
        {"clock -+5", "clock expects +SECONDS or -SECONDS"},
        {"clock --5", "clock expects +SECONDS or -SECONDS"},
        {"clock -inf", "clock expects +SECONDS or -SECONDS"},
        {"host", "host expects an integer CODE"},
        {"host 1.5", "host expects an integer CODE"},
        {"host 1 2", "host expects an integer CODE"},
        {"host 99999999999", "host expects an integer CODE"},
        {"shot a.jpg", "shot expects FILE.png"},
        {"shot .png", "shot expects FILE.png"},
        {"shot", "shot expects FILE.png"},
    };
    for (const auto& c : cases) {
        const Script s = parseScript(std::string("wait 1\n# fine\n") + c.line + "\nquit\nbogus\n");
        EXPECT_FALSE(s.ok()) << c.line;
        EXPECT_EQ(s.error.rfind("line 3: ", 0), 0u) << c.line << " -> " << s.error;
        EXPECT_NE(s.error.find(c.message), std::string::npos) << c.line << " -> " << s.error;
        EXPECT_TRUE(s.commands.empty()) << c.line;
    }
}

TEST(ScriptParse, TheClockJumpsEitherWay) {
    const Script s = parseScript("clock +90\nclock -3600\nclock -0.5\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_DOUBLE_EQ(s.commands[0].seconds, 90);
    EXPECT_DOUBLE_EQ(s.commands[1].seconds, -3600);
    EXPECT_DOUBLE_EQ(s.commands[2].seconds, -0.5);
}

namespace {

// Records what the player asks for, tagged with the frame it happened in.
class RecordingHost : public engine::ScriptHost {
public:
    // Advanced by playAll after each frame, not by the player, so requests from the first
    // playFrame call are tagged 0.
    int frame = 0;
    // The answer given to the player for each screenshot; false plays the part of a file that
    // could not be written.
    bool shotsSucceed = true;
    std::ostringstream log;

    void touchBegan(const Vec2& p) override { note("down", p); }
    void touchMoved(const Vec2& p) override { note("move", p); }
    void touchEnded(const Vec2& p) override { note("up", p); }
    void backKey() override { log << frame << ":back "; }
    void enterBackground() override { log << frame << ":bg "; }
    void enterForeground() override { log << frame << ":fg "; }
    // The stream prints doubles with six significant digits, enough for the values used here.
    // Longer ones would come out rounded in the log.
    void advanceClock(double s) override { log << frame << ":clock" << s << ' '; }
    void hostCode(int code) override { log << frame << ":host" << code << ' '; }
    void startFrame(float s, double clock) override { log << frame << ":frame " << s << '@' << clock << ' '; }
    bool saveScreenshot(const std::string& path) override {
        // Logged before the answer is given, so a failed shot shows up in the log too.
        log << frame << ":shot " << path << ' ';
        return shotsSucceed;
    }

private:
    void note(const char* what, const Vec2& p) { log << frame << ':' << what << ' ' << p.x << ',' << p.y << ' '; }
};

// Plays frames until the script is over (or a frame limit), returning the frames played.
int playAll(ScriptPlayer& player, RecordingHost& host, int limit = 10000) {
    while (!player.isOver() && host.frame < limit) {
        player.playFrame(host);
        ++host.frame;
    }
    return host.frame;
}

}  // namespace

// The touch goes down in frame 0 and up in frame 1; the wait covers frames 1 to 3, as 0.05 * 60 =
// 3. The drag then presses in frame 4, moves by thirds in 5 to 7 and releases in 8. The remaining
// commands, the wait of 0 among them, take no time and share frame 8 in script order.
TEST(ScriptPlayer, SpreadsInputsOverFramesAtSixtyPerSecond) {
    const Script s = parseScript(
        "touch 1 2\n"
        "wait 0.05\n"          // 3 frames
        "drag 0 0 30 60 3\n"
        "clock +10\n"
        "clock -86400\n"
        "key back\n"
        "wait 0\n"
        "host 98\n"
        "background\n"
        "foreground\n"
        "shot x.png\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ScriptPlayer player(s.commands);
    RecordingHost host;
    const int frames = playAll(player, host);
    // The wait starts in the frame of the touch's release (frame 1) and lasts 3 frames.
    EXPECT_EQ(host.log.str(),
              "0:down 1,2 1:up 1,2 "
              "4:down 0,0 5:move 10,20 6:move 20,40 7:move 30,60 8:up 30,60 "
              "8:clock10 8:clock-86400 8:back 8:host98 8:bg 8:fg 8:shot x.png ");
    EXPECT_EQ(frames, 9);
    EXPECT_FALSE(player.quitRequested());
    EXPECT_FALSE(player.hasFailed());
}

TEST(ScriptPlayer, StopsAtQuitAndAtAFailedShot) {
    {
        ScriptPlayer player(parseScript("wait 0.1\nquit\ntouch 5 5\n").commands);
        RecordingHost host;
        // The wait of 0.1 s fills 6 frames and quit is reached in the seventh. The touch behind it
        // never gets to the host.
        EXPECT_EQ(playAll(player, host), 7);
        EXPECT_TRUE(player.quitRequested());
        EXPECT_EQ(host.log.str(), "");
    }
    {
        ScriptPlayer player(parseScript("shot a.png\ntouch 5 5\n").commands);
        RecordingHost host;
        host.shotsSucceed = false;
        // The failed shot ends the script within its own frame, before the touch.
        EXPECT_EQ(playAll(player, host), 1);
        EXPECT_TRUE(player.hasFailed());
        EXPECT_EQ(host.log.str(), "0:shot a.png ");
    }
}

// A wait at the end lasts its full time without an extra frame after it, and two waits in a row
// join without a gap, 15 + 15 = 30. A wait of 0 still takes one frame, because the script is not
// over until that command has been played.
TEST(ScriptPlayer, ATrailingWaitRunsToItsEnd) {
    const struct {
        const char* script;
        int frames;
    } cases[] = {
        {"wait 1\n", 60},
        {"touch 1 2\nwait 0.5\n", 1 + 30},   // the wait starts in the frame of the release
        {"wait 0.25\nwait 0.25\n# the end\n", 30},
        {"wait 0\n", 1},
    };
    for (const auto& c : cases) {
        ScriptPlayer player(parseScript(c.script).commands);
        RecordingHost host;
        EXPECT_EQ(playAll(player, host), c.frames) << c.script;
    }
}

TEST(ScriptPlayer, EmptyScriptIsOverAtOnce) {
    ScriptPlayer player(parseScript("# nothing\n\n").commands);
    EXPECT_TRUE(player.isOver());
}

// A frame line opens a frame, and the inputs after it belong to that frame until the next such
// line, so three of them make three frames. The clock may also go back between frames, as from 101
// to 99 here.
TEST(ScriptPlayer, PlaysARecordedFrameWithItsInputAndNothingOfTheNext) {
    const Script s = parseScript(
        "seed 4294967295\n"
        "frame 0.02 100.5\ndown 1 2\nmove 3 4\n"
        "frame 0.03 101\nup 3 4\nbackground\n"
        "frame 0.01 99\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_TRUE(s.seed.has_value());
    // This is 2^32 - 1, the largest seed that fits into 32 bits; the next number up is refused in
    // the test below.
    EXPECT_EQ(*s.seed, 4294967295u);
    ScriptPlayer player(s.commands);
    EXPECT_TRUE(player.isRecording());
    RecordingHost host;
    EXPECT_EQ(playAll(player, host), 3);
    EXPECT_EQ(host.log.str(), "0:frame 0.02@100.5 0:down 1,2 0:move 3,4 1:frame 0.03@101 1:up 3,4 1:bg 2:frame 0.01@99 ");
    EXPECT_FALSE(ScriptPlayer(parseScript("wait 1\n").commands).isRecording());
}

// The seed lines fail for coming after a command, coming twice, being negative, being one too
// large and having no number. The others lack a clock time, have a step of 2 s, or lack the y
// coordinate.
TEST(ScriptParse, TheSeedComesOnceAndFirst) {
    for (const char* text : {"wait 1\nseed 3\n", "seed 1\nseed 2\n", "seed -1\n", "seed 4294967296\n", "seed\n",
                             "frame 0.02\n", "frame 2 100\n", "down 1\n"}) {
        EXPECT_FALSE(parseScript(text).ok()) << text;
    }
    EXPECT_FALSE(parseScript("wait 1\n").seed.has_value());
}
