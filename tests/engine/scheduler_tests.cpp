/*
 * Steps a Scheduler by hand with chosen frame times and checks which callbacks ran, how often and
 * in what order. All but the last test own their Scheduler, register lambdas that record into
 * locals, then call update. An entry is identified by its target's address together with its key.
 * The main thread queue is reached through static calls and belongs to no instance, so its tasks
 * must be drained before the locals they capture go away.
 */
#include "engine/Director.h"
#include "engine/Scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

int targetA, targetB;  // addresses serve as targets

}  // namespace

TEST(SchedulerTest, IntervalCallbacksFireOncePerFrameWithTheElapsedTime) {
    Scheduler scheduler;
    std::vector<float> seen;
    scheduler.schedule([&seen](float e) { seen.push_back(e); }, &targetA, 1.0f, Scheduler::REPEAT_FOREVER, 0, false,
                       "every second");
    // The sum passes 1.0 on the third frame, at 1.2. The extra 0.2 is not carried over, or the
    // next call would get 5.2 instead of 5.0.
    for (float dt : {0.4f, 0.4f, 0.4f, 5.0f}) scheduler.update(dt);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 1.2f, 1e-5f);
    EXPECT_NEAR(seen[1], 5.0f, 1e-5f);  // a long frame fires once, with the whole time
}

TEST(SchedulerTest, DelayedOneShotFiresOnceAndIsGone) {
    Scheduler scheduler;
    int calls = 0;
    // Interval 0 and repeat 0 with a delay of 0.5: a single call on the first frame that reaches
    // the delay, here the second, at 0.6.
    scheduler.schedule([&calls](float) { ++calls; }, &targetA, 0, 0, 0.5f, false, "once");
    scheduler.update(0.3f);
    EXPECT_EQ(calls, 0);
    scheduler.update(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler.isScheduled("once", &targetA));
    scheduler.update(1.0f);
    EXPECT_EQ(calls, 1);
}

// Frame times summing to the delay or interval reach it, although their float
// sum may fall a hair short: a timer is not a frame late at common frame rates.
TEST(SchedulerTest, FramesSummingToTheTimeFireOnTheLastOfThem) {
    for (int fps : {30, 50, 60, 120}) {
        Scheduler scheduler;
        int once = 0, everySecond = 0;
        scheduler.schedule([&once](float) { ++once; }, &targetA, 0, 0, 1.0f, false, "once");
        scheduler.schedule([&everySecond](float) { ++everySecond; }, &targetB, 1.0f, Scheduler::REPEAT_FOREVER, 0,
                           false, "every second");
        const float dt = 1.0f / static_cast<float>(fps);
        // Stops one frame short, which bounds the tolerance from above: at 120 fps the sum is
        // about 0.992, and that must not yet count as 1.0.
        for (int frame = 1; frame < fps; ++frame) scheduler.update(dt);
        EXPECT_EQ(once, 0) << fps << " fps";
        scheduler.update(dt);
        EXPECT_EQ(once, 1) << fps << " fps";
        // Ten seconds in all. If each firing came a frame late, the tenth would fall past the end
        // and the count would be 9.
        for (int frame = 0; frame < 9 * fps; ++frame) scheduler.update(dt);
        EXPECT_EQ(everySecond, 10) << fps << " fps";
    }
}

TEST(SchedulerTest, UpdatesRunByPriority) {
    Scheduler scheduler;
    std::vector<int> order;
    // Registered in the opposite order to the expected one, so running by order of registration
    // would fail.
    scheduler.scheduleUpdate(&targetA, 5, false, [&order](float) { order.push_back(5); });
    scheduler.scheduleUpdate(&targetB, -1, false, [&order](float) { order.push_back(-1); });
    scheduler.update(0.1f);
    EXPECT_EQ(order, (std::vector<int>{-1, 5}));
}

TEST(SchedulerTest, ChangesFromInsideCallbacksAreSafe) {
    Scheduler scheduler;
    int aCalls = 0, bCalls = 0, addedCalls = 0;
    // A removes B (which would run after it) and itself, and adds a new callback.
    scheduler.schedule(
        [&](float) {
            ++aCalls;
            // B is still waiting for its turn in this same update, so the removal must take effect
            // at once, not on the next frame.
            scheduler.unschedule("b", &targetB);
            // The lambda goes on using its captures after removing its own entry, so the callable
            // has to stay alive until it returns.
            scheduler.unschedule("a", &targetA);
            scheduler.schedule([&addedCalls](float) { ++addedCalls; }, &targetA, 0, Scheduler::REPEAT_FOREVER, 0,
                               false, "added");
        },
        &targetA, 0, Scheduler::REPEAT_FOREVER, 0, false, "a");
    scheduler.schedule([&bCalls](float) { ++bCalls; }, &targetB, 0, Scheduler::REPEAT_FOREVER, 0, false, "b");
    scheduler.update(0.1f);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(addedCalls, 0);  // first called next frame
    scheduler.update(0.1f);
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(addedCalls, 1);
}

TEST(SchedulerTest, RescheduleSameKeyReplacesAndPauseHoldsTargets) {
    Scheduler scheduler;
    int first = 0, second = 0;
    scheduler.schedule([&first](float) { ++first; }, &targetA, 0, Scheduler::REPEAT_FOREVER, 0, false, "k");
    scheduler.schedule([&second](float) { ++second; }, &targetA, 0, Scheduler::REPEAT_FOREVER, 0, false, "k");
    scheduler.pauseTarget(&targetA);
    scheduler.update(0.1f);
    EXPECT_EQ(second, 0);
    // The frame missed during the pause is not made up: one update after resuming gives one call.
    scheduler.resumeTarget(&targetA);
    scheduler.update(0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    scheduler.unscheduleAllForTarget(&targetA);
    scheduler.update(0.1f);
    EXPECT_EQ(second, 1);
}

// Between frames the entries go at once; each of the target's entries goes,
// not every other one, and the other targets' entries stay.
TEST(SchedulerTest, UnschedulingATargetOutsideTheUpdateRemovesEveryOneOfItsEntries) {
    Scheduler scheduler;
    std::vector<std::string> fired;
    auto every = [&](const char* name, void* target) {
        scheduler.schedule([&fired, name](float) { fired.push_back(name); }, target, 0, Scheduler::REPEAT_FOREVER, 0,
                           false, name);
    };
    every("a1", &targetA);
    every("a2", &targetA);
    every("a3", &targetA);
    every("b", &targetB);
    scheduler.scheduleUpdate(&targetA, 0, false, [&fired](float) { fired.push_back("a update"); });
    // The different priority must not leave two update entries for one target.
    scheduler.scheduleUpdate(&targetA, 1, false, [&fired](float) { fired.push_back("a update"); });   // replaces
    scheduler.unscheduleAllForTarget(&targetA);
    scheduler.update(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"b"}));

    // The list is not cleared, so the first "b" expected below comes from the earlier frame.
    every("a1", &targetA);
    every("a2", &targetA);
    scheduler.unschedule("a1", &targetA);
    scheduler.update(0.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "b", "a2"}));   // in the order scheduled
}

TEST(SchedulerTest, MainThreadQueueAcceptsTasksFromAnyThread) {
    Scheduler scheduler;
    std::atomic<int> done{0};
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i)
                scheduler.performFunctionInMainThread([&] { ranOn.push_back(std::this_thread::get_id()); });
            ++done;
        });
    // Joining first guarantees that all 4 x 100 tasks are queued before the drain. The tasks run
    // on the draining thread alone, so the vector needs no lock.
    for (std::thread& t : threads) t.join();
    Scheduler::runMainThreadTasks();
    ASSERT_EQ(ranOn.size(), 400u);
    for (const std::thread::id& id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(SchedulerTest, TheMainThreadQueueOutlivesTheDirector) {
    int ran = 0;
    Director::getInstance();
    Scheduler::performFunctionInMainThread([&ran] { ran += 1; });
    Director::destroyInstance();  // drops what the old director's world queued
    Scheduler::performFunctionInMainThread([&ran] { ran += 10; });  // no director now: waits
    Director::getInstance()->mainLoop(0);
    // The increments differ so the sum tells which task ran: 11 would mean the dropped one ran
    // too, 0 that the waiting one was lost.
    EXPECT_EQ(ran, 10);
    Director::destroyInstance();
}
