// The content's working copy damaged or edited. One that carries the current
// version but cannot serve as content (damaged, or missing tables or columns
// the shipped file has) would stay for good, and the stall would have no
// guests or foods: it is copied again from the shipped file when the launch
// opens it. Edited values are read without overflow.
#include "game_test.h"
#include "master_fixture.h"

#include "data/CharacterDAO.h"
#include "data/FoodDAO.h"
#include "data/MasterDB.h"

#include <climits>

namespace {

struct DamagedCopy {
    const char* name;
    const char* sql;            // run on a good working copy
    const char* garbledTable;   // then this table's page is overwritten with garbage (null: none)
};

void PrintTo(const DamagedCopy& c, std::ostream* out) {
    *out << c.name;
}

const DamagedCopy DAMAGED_COPIES[] = {
    {"TableDropped", "drop table character;", nullptr},
    {"TableReplacedByOneWithOtherColumns", "drop table food; create table food(id int, name text);", nullptr},
    {"PageGarbled", "", "food"},
};

}  // namespace

class MasterCopyTest : public GameTest, public ::testing::WithParamInterface<DamagedCopy> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        shipMaster("jp", fixture::SMALL_CONTENT);
    }
    static void reconnect() {
        MasterDB::closeIfOpen();
    }
};

TEST_P(MasterCopyTest, IsCopiedAgainFromTheShippedFile) {
    const DamagedCopy& c = GetParam();
    const size_t foods = FoodDAO::getAllFoods().size();
    const size_t guests = CharacterDAO::getAll().size();
    ASSERT_GT(foods, 0u);
    ASSERT_GT(guests, 0u);
    reconnect();
    const std::string copy = writable() + "master.db";
    ASSERT_EQ(fixture::runSql(copy, c.sql), "");
    if (c.garbledTable) {
        const std::string query =
            std::string("select rootpage from sqlite_master where name = '") + c.garbledTable + "'";
        const size_t page = std::stoul(fixture::queryColumn(copy, query).at(0));
        const size_t pageSize = std::stoul(fixture::queryColumn(copy, "pragma page_size").at(0));
        std::string bytes = readFile(copy);
        ASSERT_LE(page * pageSize, bytes.size());
        for (size_t i = (page - 1) * pageSize; i < page * pageSize; ++i) bytes[i] = char(i * 7919 % 251);
        writeFile(copy, bytes);
    }
    log.clear();

    EXPECT_EQ(FoodDAO::getAllFoods().size(), foods);
    EXPECT_EQ(CharacterDAO::getAll().size(), guests);
    EXPECT_TRUE(readFile(copy) == readFile(assets() + "localize_jp/DB/master.db"));
    EXPECT_EQ(log.count("MasterDB: the working copy"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterCopyTest, ::testing::ValuesIn(DAMAGED_COPIES),
                         [](const ::testing::TestParamInfo<DamagedCopy>& info) { return info.param.name; });

using EditedContentTest = MasterCopyTest;

TEST_F(EditedContentTest, TheLargestFoodIdGivesTheLargestInitialFoodLevel) {
    ASSERT_EQ(fixture::runSql(assets() + "localize_jp/DB/master.db",
                              "update food set id = 9223372036854775807 where id = (select max(id) from food);"
                              "update food set release_conditions = 0;"),
              "");
    EXPECT_EQ(FoodDAO::getFoodInitLevel(), INT_MAX);
}
