// The script parser on any text, then what parsed played through a host that
// does nothing. A failed parse names its line and keeps no command; a good one
// keeps its commands in line order.
#include "engine/Script.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int MAX_FRAMES = 5000;   // a script may wait a whole day: play only its start

class IdleHost : public engine::ScriptHost {
public:
    void touchBegan(const engine::Vec2&) override {}
    void touchMoved(const engine::Vec2&) override {}
    void touchEnded(const engine::Vec2&) override {}
    void backKey() override {}
    void enterBackground() override {}
    void enterForeground() override {}
    void advanceClock(double) override {}
    void hostCode(int) override {}
    void startFrame(float, double) override {}
    bool saveScreenshot(const std::string&) override { return true; }
};

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::Script script = engine::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!script.ok()) {
        check(script.error.rfind("line ", 0) == 0 && script.commands.empty());
        return 0;
    }
    for (size_t i = 1; i < script.commands.size(); ++i) {
        check(script.commands[i - 1].line < script.commands[i].line);
    }
    IdleHost host;
    engine::ScriptPlayer player(script.commands);
    for (int frame = 0; frame < MAX_FRAMES && !player.isOver(); ++frame) player.playFrame(host);
    return 0;
}
