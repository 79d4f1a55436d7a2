// The cached content facade.
#include "game_test.h"
#include "master_fixture.h"
#include "data_connections.h"

#include "data/GameSystemData.h"

#include <stdexcept>

using std::vector;

// Loads the small content before each test. The order matters: the base class prepares the
// directories, shipMaster() puts the database there, and initGameSystemData() fills the caches
// from it.
class GameSystemDataTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        shipMaster("jp", fixture::SMALL_CONTENT);
        GameSystemData::initGameSystemData();
    }
};

TEST_F(GameSystemDataTest, AnswersFromTheCaches) {
    EXPECT_EQ(GameSystemData::getGuestMax(), 3);
    // The ids keep the order of the content and are not sorted.
    EXPECT_EQ(GameSystemData::getGuestAllIds(), (vector<int>{2, 1, 3}));
    EXPECT_EQ(GameSystemData::getGuestName(1), "Alice");
    EXPECT_EQ(GameSystemData::getGuestProfile(2), "profile B");
    // The list is passed on as stored: 9 is in it although the foods end at 4.
    EXPECT_EQ(GameSystemData::getGuestFavFoodIds(1), (vector<int>{0, 3, 9}));
    EXPECT_EQ(GameSystemData::getGuestNgIds(1), (vector<int>{1, 2}));
    EXPECT_EQ(GameSystemData::getGuestWeight(1), 100);
    EXPECT_EQ(GameSystemData::getGuestEndingId(2), 20);
    EXPECT_TRUE(GameSystemData::getIsAdviseRevisit(1));
    EXPECT_EQ(GameSystemData::getAdviseText(3), "advise C");
    EXPECT_EQ(GameSystemData::getAdviseOyajiText(3), "oyaji C");
    EXPECT_EQ(GameSystemData::getGuchiIdsForGuestId(1), (vector<int>{101, 102, 103}));
    EXPECT_EQ(GameSystemData::getFoodMax(), 5);
    EXPECT_EQ(GameSystemData::getAllFoodIds(), (vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(GameSystemData::getFoodName(0), "daikon");
    EXPECT_EQ(GameSystemData::getFoodDetail(4), "fried");
    EXPECT_EQ(GameSystemData::getFoodCostPrice(2), 30);
    EXPECT_EQ(GameSystemData::getFoodSellPrice(2), 300);
    EXPECT_EQ(GameSystemData::getFoodReleaseConditions(4), 5000);
    EXPECT_EQ(GameSystemData::getSystemMessage("WELCOM_TEXT"), "welcome");
}

TEST_F(GameSystemDataTest, PassesRareQueriesThrough) {
    EXPECT_EQ(GameSystemData::getEndingMainEndId(1), 1);
    EXPECT_EQ(GameSystemData::getEndingFlagGuestIds(3), vector<int>{1});   // at most one
    EXPECT_TRUE(GameSystemData::isEndingGuchiId(103));
    EXPECT_EQ(GameSystemData::getFoodInitLevel(), 3);
    EXPECT_EQ(GameSystemData::getFavFood(2), vector<int>{1});
    // The same favourite as above, food 1, but as a full record instead of an id.
    EXPECT_EQ(GameSystemData::getFavFoodData(2).at(0).costPrice, 20);
}

// Looking up an unknown guest adds an empty entry for it, so reading the name of 42 raises the
// guest count from 3 to 4. A getter is therefore no way to ask whether a guest exists, and counts
// should be taken before such lookups.
TEST_F(GameSystemDataTest, UnknownKeysReadAsDefaultsAndAreInserted) {
    EXPECT_EQ(GameSystemData::getGuestName(42), "");
    EXPECT_EQ(GameSystemData::getGuestMax(), 4);
    EXPECT_EQ(GameSystemData::getGuestWeight(43), 0);
    EXPECT_TRUE(GameSystemData::getGuchiIdsForGuestId(44).empty());
    EXPECT_EQ(GameSystemData::getSystemMessage("NO_SUCH_KEY"), "");
}

TEST_F(GameSystemDataTest, FoodIdsOutsideTheListAreLoggedAndThrow) {
    // The nearest ids on either side of the five foods, 0 to 4. Foods differ from guests here: a
    // bad id throws and adds nothing.
    for (int id : {-1, 5}) {
        EXPECT_THROW(GameSystemData::getFoodName(id), std::out_of_range) << id;
        EXPECT_EQ(log.count("food id " + std::to_string(id) + " is outside 0..4"), 1u);
    }
}

TEST_F(GameSystemDataTest, ReloadingReplacesEveryCache) {
    closeConnections();   // the next launch finds other content
    // This content has one food and neither guests nor system texts, so anything left from the
    // first load would show below.
    ASSERT_EQ(fixture::writeMasterDb(writable() + "master.db", "insert into food (id, name) values (0, 'only');"), "");
    GameSystemData::initGameSystemData();
    EXPECT_EQ(GameSystemData::getAllFoodIds(), vector<int>{0});
    EXPECT_EQ(GameSystemData::getFoodName(0), "only");
    // Must come before any lookup of a guest, which would add an entry and make the count 1.
    EXPECT_EQ(GameSystemData::getGuestMax(), 0);
    EXPECT_TRUE(GameSystemData::getGuestAllIds().empty());
    EXPECT_EQ(GameSystemData::getSystemMessage("WELCOM_TEXT"), "");
}
