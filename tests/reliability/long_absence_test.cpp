// A saved time before any save of the game (an edited save, or a device whose
// clock had been reset when it saved) would have the stall catch up decades
// in ten-second steps, freezing the start for minutes, and again at every
// start stopped before it saves. It loads as an absence of thirty days: the
// pot runs dry within hours, so that plays out as any long absence does.
#include "game_test.h"
#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"

#include "engine/Clock.h"

namespace {

constexpr double NOW = 1.8e9;
constexpr double DAY = 86400;

}  // namespace

class LongAbsenceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        shipMaster("jp", fixture::SMALL_CONTENT);
        GameSystemData::initGameSystemData();
        engine::setWallClock([] { return NOW; });
    }
    /// The lastTime a save holding `saved` loads with.
    double loadedAfterSaving(double saved) {
        PlayerRecord::getInstance()->data.init = 0;
        PlayerRecord::getInstance()->data.lastTime = saved;
        PlayerRecord::getInstance()->Save();
        PlayerRecord::destroyInstance();
        log.clear();
        return PlayerRecord::getInstance()->data.lastTime;
    }
};

TEST_F(LongAbsenceTest, ASavedTimeBeforeAnySaveOfTheGameLoadsAsThirtyDaysAgo) {
    EXPECT_EQ(loadedAfterSaving(-2147483649.0), NOW - 30 * DAY);
    EXPECT_EQ(log.count("lastTime"), 1u);
    EXPECT_EQ(loadedAfterSaving(12.5), NOW - 30 * DAY);
}

TEST_F(LongAbsenceTest, AbsencesSinceTheGameWasOutAFutureTimeAndNoTimeYetLoadAsSaved) {
    for (double saved : {1.7e9, NOW - 3600, NOW + 5 * DAY, 0.0}) {
        EXPECT_EQ(loadedAfterSaving(saved), saved);
        EXPECT_EQ(log.count("lastTime"), 0u);
        PlayerRecord::destroyInstance();
    }
}
