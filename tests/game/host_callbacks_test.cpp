// The functions the host calls: each raises its custom event with its payload,
// the review answer is stored and flushed, host codes reach the registered
// video-ad manager, calls from the host's own threads reach the engine thread
// in order at the next frame, and commands go to the installed host with the
// log lines the protocol expects.
#include "game_test.h"

#include "host/HostBridge.h"
#include "host/HostCallbacks.h"
#include "host/HostEvents.h"
#include "monetization/CorvaCore.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListener.h"
#include "engine/Scene.h"
#include "engine/Settings.h"

#include <atomic>
#include <functional>
#include <map>
#include <thread>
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

// The answer is stored at once and written when the frame ends: a host answering thousands of
// times in a frame costs one write.
TEST_F(HostCallbacksTest, ReviewFeedbackIsStoredAndFlushedAtTheEndOfTheFrame) {
    engine::Director* director = engine::Director::getInstance();
    auto* settings = engine::Settings::getInstance();
    HostCallbacks::callbackReviewFeedback(5);
    EXPECT_TRUE(settings->getBoolForKey("USER_DEFAULT_IS_REVIEW"));
    director->mainLoop(1.0f / 60);
    EXPECT_NE(readFile(settings->getFilePath()).find("USER_DEFAULT_IS_REVIEW=true"), std::string::npos);

    for (int i = 1; i <= 1000; ++i) HostCallbacks::callbackReviewFeedback(i % 2);
    HostCallbacks::callbackReviewFeedback(0);
    EXPECT_FALSE(settings->getBoolForKey("USER_DEFAULT_IS_REVIEW", true));
    EXPECT_NE(readFile(settings->getFilePath()).find("USER_DEFAULT_IS_REVIEW=true"), std::string::npos)
        << "not written before the frame ends";
    director->mainLoop(1.0f / 60);
    EXPECT_NE(readFile(settings->getFilePath()).find("USER_DEFAULT_IS_REVIEW=false"), std::string::npos);
    engine::Settings::destroyInstance();   // read back what was written
    EXPECT_FALSE(engine::Settings::getInstance()->getBoolForKey("USER_DEFAULT_IS_REVIEW", true));
}

TEST_F(HostCallbacksTest, HostCodesReachTheManagerOnceRegistered) {
    engine::Director::getInstance();   // the engine thread is the director's
    HostCallbacks::ZelCallC(50);
    EXPECT_EQ(log.count("Zel ------ Java call C 50 faild!"), 1u);

    std::vector<int> codes;
    corva::initZelmanager([&](int code) { codes.push_back(code); });
    HostCallbacks::ZelCallC(1);
    HostCallbacks::ZelCallC(-3);
    EXPECT_EQ(codes, (std::vector<int>{1, -3}));

    corva::initZelmanager(nullptr);
    HostCallbacks::ZelCallC(99);
    EXPECT_EQ(log.count("Zel ------ Java call C 99 faild!"), 1u);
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

// Ad libraries call back on their own threads while the engine runs frames: every call reaches
// the engine thread, each thread's calls in the order it made them, and the ad core's reward
// flow (actions on the scene) runs as usual.
TEST_F(HostCallbacksTest, CallsFromTheHostsThreadsRunOnTheEngineThreadInOrder) {
    constexpr int THREADS = 4;
    constexpr int ROUNDS = 300;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    corva::CorvaCore::getInstance()->initMovie();
    EventRecorder recorder;
    int releases = 0;
    director->getEventDispatcher()->addCustomEventListener(corva::CorvaCore::RELEASE_RESOURCE_EVENT,
                                                           [&](engine::EventCustom*) { ++releases; });
    std::vector<int> codes;
    corva::initZelmanager([&](int code) { codes.push_back(code); });

    const std::thread::id engineThread = std::this_thread::get_id();
    bool offThread = false;   // a listener ran on another thread
    director->getEventDispatcher()->addCustomEventListener(events::MOVIE_START, [&](engine::EventCustom*) {
        if (std::this_thread::get_id() != engineThread) offThread = true;
    });

    std::atomic<int> running{THREADS};
    std::vector<std::thread> hostThreads;
    for (int t = 0; t < THREADS; ++t) {
        hostThreads.emplace_back([t, &running] {
            for (int i = 0; i < ROUNDS; ++i) {
                const int value = t * ROUNDS + i;   // each thread's values rise
                HostCallbacks::callbackAdMovieStart();
                HostCallbacks::callbackAdMovieReward(value);
                HostCallbacks::callbackAdMovieEnd();
                HostCallbacks::callbackAdMovieClose();
                HostCallbacks::callbackAdHouseHide();
                HostCallbacks::callbackSnsScreenshot(i % 2 == 0);
                HostCallbacks::callbackReviewFeedback(1);
                HostCallbacks::onClosedInterstitial(value, 1);
                HostCallbacks::onConfirmClickListener(value, 2, 1);
                HostCallbacks::ZelCallC(value);
            }
            --running;
        });
    }
    while (running > 0) director->mainLoop(1.0f / 60);
    for (std::thread& thread : hostThreads) thread.join();
    director->mainLoop(1.0f / 60);   // the calls queued last
    runFrames(1.0, nullptr, Drawing::UNDRAWN);   // the releases 0.5 s after the rewarded closes

    EXPECT_FALSE(offThread);
    std::map<std::string, int> counts;
    std::vector<int> rewards;
    for (const std::string& seen : recorder.seen) {
        const std::string name = seen.substr(0, seen.find('='));
        ++counts[name];
        if (name == events::MOVIE_REWARD) rewards.push_back(std::stoi(seen.substr(name.size() + 1)));
    }
    for (const char* name : {events::MOVIE_START, events::MOVIE_REWARD, events::MOVIE_END, events::MOVIE_CLOSE,
                             events::HOUSE_HIDE, events::SNS_SCREENSHOT, events::REVIEW_FEEDBACK})
        EXPECT_EQ(counts[name], THREADS * ROUNDS) << name;
    EXPECT_GE(releases, 1);
    EXPECT_EQ(codes.size(), size_t(THREADS * ROUNDS));
    // Each thread's values, in the order they arrived, rise.
    for (const std::vector<int>* arrived : {&rewards, &codes}) {
        std::vector<int> last(THREADS, -1);
        bool inOrder = true;
        for (int value : *arrived) {
            inOrder = inOrder && value > last[value / ROUNDS];
            last[value / ROUNDS] = value;
        }
        EXPECT_TRUE(inOrder);
    }
    EXPECT_EQ(log.count("ignored"), size_t(THREADS * ROUNDS * 2));
    EXPECT_TRUE(engine::Settings::getInstance()->getBoolForKey("USER_DEFAULT_IS_REVIEW"));
}
