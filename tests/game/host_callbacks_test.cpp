// The functions the host calls: each raises its custom event with its payload,
// the review answer is stored and flushed, host codes reach the registered
// video-ad manager, and commands go to the installed host with the log lines
// the protocol expects.
#include "game_test.h"

#include "host/HostBridge.h"
#include "host/HostCallbacks.h"
#include "host/HostEvents.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Settings.h"

#include <functional>
#include <vector>

namespace {

namespace events = corva::host_events;
using corva::HostCallbacks;

/// Records each event of the host as "name" or "name=value".
class EventRecorder {
public:
    // The listeners capture this and are not removed here, so the recorder has to stay alive while
    // host events are being raised. Each lambda copies the name pointer, because the loop variable
    // is gone by the time an event arrives.
    EventRecorder() {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        for (const char* name : {events::MOVIE_START, events::MOVIE_END, events::MOVIE_CLOSE, events::HOUSE_HIDE})
            dispatcher->addCustomEventListener(name, [this, name](engine::EventCustom* e) { record(name, e, ""); });
        for (const char* name : {events::MOVIE_REWARD, events::REVIEW_FEEDBACK})
            dispatcher->addCustomEventListener(name, [this, name](engine::EventCustom* e) {
                // The payload arrives as an untyped pointer, so the cast has to match what the
                // callback sends: int for these two events, bool for the screenshot. It is turned
                // into text at once and no pointer is kept.
                record(name, e, "=" + std::to_string(*static_cast<int*>(e->getUserData())));
            });
        dispatcher->addCustomEventListener(events::SNS_SCREENSHOT, [this](engine::EventCustom* e) {
            record(events::SNS_SCREENSHOT, e, *static_cast<bool*>(e->getUserData()) ? "=true" : "=false");
        });
    }
    std::vector<std::string> seen;

private:
    void record(const char* name, engine::EventCustom* e, const std::string& value) {
        // A mismatched name is recorded as text that equals no expected entry, so the comparison
        // in the test fails and shows the name received.
        seen.push_back(e->getEventName() == name ? name + value : "wrong name " + e->getEventName());
    }
};

// Stores the command before answering, so commands that are reported as undelivered appear in the
// list too.
class FakeHost : public corva::HostBridge {
public:
    bool deliver(const std::string& command) override {
        commands.push_back(command);
        return reachable;
    }
    bool reachable = true;
    std::vector<std::string> commands;
};

}  // namespace

using HostCallbacksTest = GameTest;

TEST_F(HostCallbacksTest, EachCallbackRaisesItsEventWithItsPayload) {
    struct Case {
        std::function<void()> call;
        std::vector<std::string> events;
    };
    // Expected names are spelled out while the recorder subscribes through the constants, so
    // changing the text of a constant makes this table fail.
    const Case cases[] = {
        {HostCallbacks::callbackAdMovieStart, {"callbackAdMovieStart"}},
        {HostCallbacks::callbackAdMovieEnd, {"callbackAdMovieEnd"}},
        {HostCallbacks::callbackAdMovieClose, {"callbackAdMovieClose"}},
        {[] { HostCallbacks::callbackAdMovieReward(-7); }, {"callbackAdMovieReward=-7"}},
        {HostCallbacks::callbackAdHouseHide, {"callbackAdHouseHide"}},
        {[] { HostCallbacks::callbackSnsScreenshot(true); }, {"callbackSnsScreenshot=true"}},
        {[] { HostCallbacks::callbackSnsScreenshot(false); }, {"callbackSnsScreenshot=false"}},
        {[] { HostCallbacks::callbackReviewFeedback(2); }, {"callbackReviewFeedback=2"}},
        {[] { HostCallbacks::onClosedInterstitial(123, 1); }, {}},
        {[] { HostCallbacks::onConfirmClickListener(123, 4, 1); }, {}},
    };
    EventRecorder recorder;
    for (const Case& c : cases) {
        // One recorder serves the whole table; clearing it lets the comparison of the full list
        // catch extra events as well as absent ones.
        recorder.seen.clear();
        c.call();
        EXPECT_EQ(recorder.seen, c.events);
    }
    // The last two cases raise no event and log one "ignored" line each; the total also shows that
    // no other case logs one.
    EXPECT_EQ(log.count("ignored"), 2u);
}

TEST_F(HostCallbacksTest, ReviewFeedbackIsStoredAndFlushed) {
    auto* settings = engine::Settings::getInstance();
    HostCallbacks::callbackReviewFeedback(5);
    EXPECT_TRUE(settings->getBoolForKey("USER_DEFAULT_IS_REVIEW"));
    // Read while the Settings object still exists, so the key can only be in the file if the
    // callback itself flushed it.
    EXPECT_NE(readFile(settings->getFilePath()).find("USER_DEFAULT_IS_REVIEW"), std::string::npos);
    HostCallbacks::callbackReviewFeedback(0);
    engine::Settings::destroyInstance();   // read back what was written
    // The default is true, so false can only come from a stored value; a lost key would fail here.
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("USER_DEFAULT_IS_REVIEW", true));
}

TEST_F(HostCallbacksTest, HostCodesReachTheManagerOnceRegistered) {
    HostCallbacks::ZelCallC(50);
    EXPECT_EQ(log.count("Zel ------ Java call C 50 faild!"), 1u);

    std::vector<int> codes;
    // The lambda holds codes by reference, so it is unregistered below while the vector still
    // exists.
    corva::initZelmanager([&](int code) { codes.push_back(code); });
    HostCallbacks::ZelCallC(1);
    HostCallbacks::ZelCallC(-3);
    EXPECT_EQ(codes, (std::vector<int>{1, -3}));

    corva::initZelmanager(nullptr);
    HostCallbacks::ZelCallC(99);
    EXPECT_EQ(log.count("Zel ------ Java call C 99 faild!"), 1u);
    // Code 99 was logged as failed and did not reach the old callback, so the list keeps its two
    // entries.
    EXPECT_EQ(codes.size(), 2u);
}

TEST_F(HostCallbacksTest, CommandsGoToTheInstalledHostAndAreLogged) {
    // No host is installed yet, so this takes the failure path.
    corva::HostBridge::ZelCallJava("start");
    EXPECT_EQ(log.count("Zel ------ C++ call java start faild!"), 1u);

    FakeHost host;
    corva::HostBridge::install(&host);
    corva::HostBridge::ZelCallJava("ShowVideo");
    // The host still receives "Quit", but its false answer turns the closing log line into the
    // failure form.
    host.reachable = false;
    corva::HostBridge::ZelCallJava("Quit");
    EXPECT_EQ(host.commands, (std::vector<std::string>{"ShowVideo", "Quit"}));
    // The line logged before the call says "calling java", which does not contain "call java", so
    // only the line after it is counted.
    EXPECT_EQ(log.count("Zel ------ C++ call java ShowVideo"), 1u);
    EXPECT_EQ(log.count("ShowVideo faild!"), 0u);
    EXPECT_EQ(log.count("Zel ------ C++ call java Quit faild!"), 1u);

    // One line before each call and one after it, whatever the outcome.
    std::vector<std::string> calls;
    // The counts above ignore order; the filtered list checks that each command's two lines are
    // adjacent and in sequence.
    for (const std::string& line : log.lines()) {
        if (line.find("Zel ------ C++") != std::string::npos) calls.push_back(line);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "Zel ------ C++ calling java start", "Zel ------ C++ call java start faild!",
                         "Zel ------ C++ calling java ShowVideo", "Zel ------ C++ call java ShowVideo",
                         "Zel ------ C++ calling java Quit", "Zel ------ C++ call java Quit faild!"}));
}
