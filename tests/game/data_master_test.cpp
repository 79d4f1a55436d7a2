// What the master data-access classes read from a small content database.
#include "game_test.h"
#include "master_fixture.h"
#include "data_connections.h"

#include "data/AppearCommentsDAO.h"
#include "data/CharacterDAO.h"
#include "data/CheckCommentsDAO.h"
#include "data/EndingDAO.h"
#include "data/FoodDAO.h"
#include "data/GuchiDAO.h"
#include "data/SystemDAO.h"

#include <climits>

using std::vector;

// Reads a small master database through the static DAO classes and compares rows, orders and
// defaults with fixed expectations. SetUp ships SMALL_CONTENT before each test, so the ids and
// texts below are rows of that content and must change with it. Tests that need other rows write
// their own master.db into writable() and then read through the same DAOs. Reads of unknown ids
// are covered too: they give empty or zero values, not errors.
class MasterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        shipMaster("jp", fixture::SMALL_CONTENT);
    }
};

TEST_F(MasterTest, CharactersCarryCommentsPrerequisitesFavouritesAndNgLists) {
    std::map<int, CharacterData> all = CharacterDAO::getAll();
    ASSERT_EQ(all.size(), 3u);
    // operator[] adds a default entry for a missing key, so the size is checked first. A lost id
    // would then show as wrong fields here, not as a crash.
    const CharacterData& alice = all[1];
    EXPECT_EQ(alice.name, "Alice");
    EXPECT_EQ(alice.profile, "profile A");
    EXPECT_EQ(alice.adviseText, "advise A");
    EXPECT_EQ(alice.adviseOyajiText, "oyaji A");
    EXPECT_EQ(alice.endingId, 10);
    EXPECT_TRUE(alice.adviseRevisitFlag);
    EXPECT_EQ(alice.appearComment, "hello from Alice");
    EXPECT_EQ(alice.checkComment, "bye from Alice");
    EXPECT_EQ(alice.favoriteFoodIds, (vector<int>{0, 3, 9}));   // by row id
    EXPECT_EQ(alice.ngCharacterIds, (vector<int>{1, 2}));       // own id first
    EXPECT_EQ(alice.weight, 100);
    EXPECT_FALSE(all[2].adviseRevisitFlag);

    const CharacterData& carol = all[3];
    EXPECT_EQ(carol.profile, "");   // NULL
    EXPECT_EQ(carol.appearComment, "");
    EXPECT_EQ(carol.checkComment, "");
    EXPECT_EQ(carol.endingFlagCharacterIds, (vector<int>{1, 2}));
    // 3 stands before 1, so the own id is put in front and the list is not sorted. Alice's {1, 2}
    // would look the same either way.
    EXPECT_EQ(carol.ngCharacterIds, (vector<int>{3, 1}));

    EXPECT_EQ(CharacterDAO::getCharacterListOrderNo(), (vector<int>{2, 1, 3}));
    // Not the list in carol.endingFlagCharacterIds, which is {1, 2}: the two reads answer
    // differently for the same guest and cannot replace each other.
    EXPECT_EQ(CharacterDAO::getEndingFlagGuestIds(3), vector<int>{1});
    EXPECT_TRUE(CharacterDAO::getEndingFlagGuestIds(1).empty());
}

TEST_F(MasterTest, PrerequisiteRowsOfAnUnknownCharacterMakeAnEmptyEntry) {
    // Keeps the usual content and adds one favourite row for character 77, who has no character
    // row. The helper returns an error text, so "" means the file was written.
    ASSERT_EQ(fixture::writeMasterDb(writable() + "master.db",
                                     std::string(fixture::SMALL_CONTENT) +
                                         "insert into character_favorite_food values (9, 77, 1);"),
              "");
    std::map<int, CharacterData> all = CharacterDAO::getAll();
    // The three shipped characters plus 77, whose entry exists only because of the favourite row.
    // Its other fields stay at their defaults.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[77].name, "");
    EXPECT_EQ(all[77].favoriteFoodIds, vector<int>{1});
    EXPECT_TRUE(all[77].ngCharacterIds.empty());
    EXPECT_EQ(all[77].weight, 0);
}

TEST_F(MasterTest, FavouriteFoodsComeDearestFirstWithUnknownFoodsLast) {
    EXPECT_EQ(CharacterDAO::getFavFood(1), (vector<int>{3, 0, 9}));   // table order
    vector<FoodPriceData> priced = CharacterDAO::getFavFoodData(1);
    ASSERT_EQ(priced.size(), 3u);
    EXPECT_EQ(priced[0].foodId, 3);
    EXPECT_EQ(priced[0].costPrice, 40);
    EXPECT_EQ(priced[1].foodId, 0);
    EXPECT_EQ(priced[1].costPrice, 10);
    // Food 9 is a favourite without a food row. It is kept with cost 0, and descending cost (40,
    // 10, 0) therefore puts it last.
    EXPECT_EQ(priced[2].foodId, 9);
    EXPECT_EQ(priced[2].costPrice, 0);
}

TEST_F(MasterTest, CommentsAreTheFirstRowOrEmpty) {
    EXPECT_EQ(AppearCommentsDAO::getComment(2), "hello from Bob");
    // The log line holds the whole query and its result, so a change to the SQL text or to the
    // spacing breaks this count. It is 1 because comment 2 has been read once.
    EXPECT_EQ(log.count("AppearCommentsDAO sql=select comment from appear_comments where character_id = 2;         "
                        "hello from Bob"),
              1u);
    EXPECT_EQ(AppearCommentsDAO::getComment(3), "");
    EXPECT_EQ(CheckCommentsDAO::getComment(1), "bye from Alice");
    EXPECT_EQ(CheckCommentsDAO::getComment(3), "");
}

TEST_F(MasterTest, ComplaintsWithTheirLevels) {
    GuchiDTO g = GuchiDAO::getGuchi(103);
    EXPECT_EQ(g.id, 103);
    EXPECT_EQ(g.characterId, 1);
    EXPECT_EQ(g.balloonText, "A ending");
    EXPECT_EQ(g.guchiTitle, "title 103");
    EXPECT_EQ(g.balloonType, 3);
    EXPECT_EQ(g.guchiType, 3);
    EXPECT_TRUE(g.diaryFlag);
    EXPECT_EQ(g.guchiDetail, "detail 103");
    EXPECT_EQ(g.diaryComment, "note 103");
    EXPECT_EQ(g.needGuchiId, 102);
    EXPECT_EQ(g.popCharacterId, 2);
    EXPECT_TRUE(g.endingFlag);
    // getGuchi leaves the levels in table order while getGuchiChara below sorts the same three, so
    // code that relies on the order must know which call filled the list.
    EXPECT_EQ(GuchiDAO::getGuchi(101).levels, (vector<int>{3, 1, 2}));   // table order

    GuchiDTO none = GuchiDAO::getGuchi(999);
    // An unknown id gives a default object, not an error; id 0 is how a caller can tell.
    EXPECT_EQ(none.id, 0);
    EXPECT_EQ(none.balloonText, "");
    EXPECT_TRUE(none.levels.empty());

    std::map<int, GuchiDTO> alice = GuchiDAO::getGuchiChara(1);
    ASSERT_EQ(alice.size(), 3u);
    EXPECT_EQ(alice[101].levels, (vector<int>{1, 2, 3}));   // ascending
    EXPECT_TRUE(alice[103].endingFlag);

    vector<GuchiDTO> notes = GuchiDAO::getOyajiDatas();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].id, 102);
    EXPECT_EQ(notes[1].id, 103);
    // getGuchi(103) has this flag set, so false here is only the default. Take neither the flag
    // nor the levels from this list.
    EXPECT_FALSE(notes[1].endingFlag);   // not read by this query
    EXPECT_TRUE(notes[1].levels.empty());
    EXPECT_EQ(notes[2].guchiDetail, "");   // NULL

    std::map<int, vector<int>> ids = GuchiDAO::getAllIds();
    EXPECT_EQ(ids[1], (vector<int>{101, 102, 103}));
    EXPECT_EQ(ids[3], vector<int>{301});

    EXPECT_TRUE(GuchiDAO::isEndingGuchiId(103));
    EXPECT_FALSE(GuchiDAO::isEndingGuchiId(102));
    EXPECT_FALSE(GuchiDAO::isEndingGuchiId(999));
}

TEST_F(MasterTest, FoodsAndTheInitialFoodLevel) {
    vector<FoodDTO> foods = FoodDAO::getAllFoods();
    ASSERT_EQ(foods.size(), 5u);
    EXPECT_EQ(foods[3].id, 3);
    EXPECT_EQ(foods[3].name, "chikuwa");
    EXPECT_EQ(foods[3].detail, "tube");
    EXPECT_EQ(foods[3].costPrice, 40);
    EXPECT_EQ(foods[3].sellPrice, 400);
    EXPECT_EQ(foods[3].releaseConditions, 1000);

    // The level is the highest id with release condition 0, plus one. In the first case food 5
    // costs 10 to release, so 4 is the highest free id and the level is 5. With no free food the
    // NULL counts as 0, which gives 1.
    const struct {
        const char* foods;
        int level;
    } cases[] = {
        {"(0, 0), (1, 0), (2, 0), (3, 0), (4, 0), (5, 10)", 5},
        {"(0, 10), (1, 20)", 1},   // no food free from the start: max() is NULL
        {"(0, 0), (2147483647, 0)", INT_MAX},   // + 1 stays within int
        {"(0, 0), (5000000000, 0)", INT_MAX},
    };
    for (const auto& c : cases) {
        // The read of the previous round may have left master.db open. Closing comes before the
        // rewrite so that the next read opens the new file.
        closeConnections();
        ASSERT_EQ(fixture::writeMasterDb(writable() + "master.db",
                                         std::string("insert into food (id, release_conditions) values ") + c.foods +
                                             ";"),
                  "");
        EXPECT_EQ(FoodDAO::getFoodInitLevel(), c.level) << c.foods;
    }
}

TEST_F(MasterTest, EndingsAndSystemTexts) {
    EndingDTO e = EndingDAO::getEnding(10);
    EXPECT_EQ(e.id, 10);
    EXPECT_EQ(e.text1, "Alice 1");
    EXPECT_EQ(e.text2, "Alice 2");
    EXPECT_EQ(e.mainEnd, 0);
    EXPECT_EQ(e.bgmId, 7);
    EXPECT_EQ(EndingDAO::getEnding(99).text1, "");
    EXPECT_EQ(EndingDAO::getEndingMainEndId(2), 2);
    EXPECT_EQ(EndingDAO::getEndingMainEndId(3), 0);

    std::map<std::string, std::string> texts = SystemDAO::getAll();
    EXPECT_EQ(texts["WELCOM_TEXT"], "welcome");
    EXPECT_EQ(texts["DUP"], "second");   // the last row read
}

TEST_F(MasterTest, NumbersBeyondTheIntRangeReadAsTheNearestInt) {
    ASSERT_EQ(fixture::writeMasterDb(writable() + "master.db",
                                     "insert into food (id, cost_price, sell_price) values "
                                     "(0, 5000000000, -5000000000);"),
              "");
    vector<FoodDTO> foods = FoodDAO::getAllFoods();
    ASSERT_EQ(foods.size(), 1u);
    // The low 32 bits of 5000000000 would be 705032704, a believable but wrong price. Both ends of
    // the range are pinned, as the sell price is too small by the same amount.
    EXPECT_EQ(foods[0].costPrice, INT_MAX);   // not its low 32 bits
    EXPECT_EQ(foods[0].sellPrice, INT_MIN);
}
