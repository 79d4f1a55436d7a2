// The content's working copy damaged or edited. One that carries the current
// version but cannot serve as content (damaged, or missing tables or columns
// the shipped file has, or a directory in its place) would stay for good, and
// the stall would have no guests or foods: it is copied again from the
// shipped file when the launch opens it (read through the file device, also
// out of a package that cannot be opened by path). When no copy can serve,
// the launch says so and ends, and the save stays as it was. Edited values
// are read without overflow.
#include "game_test.h"
#include "master_fixture.h"
#include "packaged_assets.h"

#include "data/CharacterDAO.h"
#include "data/FoodDAO.h"
#include "data/MasterDB.h"
#include "data/PlayerRecordData.h"
#include "data/UserDB.h"
#include "data/UserDbDAO.h"

#include "engine/Director.h"
#include "engine/MessageBox.h"
#include "engine/Scheduler.h"

#include <climits>
#include <filesystem>

namespace {

struct DamagedCopy {
    const char* name;
    const char* sql;            // run on a good working copy
    const char* garbledTable;   // then this table's page is overwritten with garbage (null: none)
    bool packaged;              // the next launch reads the shipped file from a package
};

void PrintTo(const DamagedCopy& c, std::ostream* out) {
    *out << c.name;
}

const DamagedCopy DAMAGED_COPIES[] = {
    {"TableDropped", "drop table character;", nullptr, false},
    {"TableReplacedByOneWithOtherColumns", "drop table food; create table food(id int, name text);", nullptr,
     false},
    {"PageGarbled", "", "food", false},
    {"ComplaintLevelsDroppedAndTheShippedFileInAPackage", "drop table guchi_level;", nullptr, true},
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
    if (c.packaged) PackagedAssets::install(assets());
    log.clear();

    EXPECT_EQ(FoodDAO::getAllFoods().size(), foods);
    EXPECT_EQ(CharacterDAO::getAll().size(), guests);
    EXPECT_TRUE(readFile(copy) == readFile(assets() + "localize_jp/DB/master.db"));
    EXPECT_EQ(log.count("MasterDB: the working copy"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, MasterCopyTest, ::testing::ValuesIn(DAMAGED_COPIES),
                         [](const ::testing::TestParamInfo<DamagedCopy>& info) { return info.param.name; });

TEST_F(MasterCopyTest, ADirectoryInTheCopysPlaceIsMovedAsideAndTheCopyMadeAgain) {
    namespace fs = std::filesystem;
    const size_t foods = FoodDAO::getAllFoods().size();
    reconnect();
    const std::string copy = writable() + "master.db";
    fs::remove(copy);
    fs::create_directory(copy);
    writeFile(copy + "/kept.txt", "what the directory held");
    log.clear();

    EXPECT_EQ(FoodDAO::getAllFoods().size(), foods);
    EXPECT_TRUE(readFile(copy) == readFile(assets() + "localize_jp/DB/master.db"));
    EXPECT_EQ(log.count("is not a file; moved it to " + copy + ".not-a-file-"), 1u);
    size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(writable())) {
        if (entry.path().filename().string().rfind("master.db.not-a-file-", 0) == 0) {
            kept += readFile(entry.path().string() + "/kept.txt") == "what the directory held";
        }
    }
    EXPECT_EQ(kept, 1u);
}

// A stall without content would drop the guests and balloons of the save, and save that.
TEST_F(MasterCopyTest, AShippedFileThatCannotServeEndsTheLaunchAndKeepsTheSaveUnlessTheCopyServes) {
    const std::string shipped = assets() + "localize_jp/DB/master.db";
    const std::string copy = writable() + "master.db";
    const std::string good = readFile(shipped);
    const struct {
        const char* name;
        std::string shipped;   // its bytes
        bool copyKept;         // the working copy is a good one (else removed)
    } cases[] = {
        {"cut short, no copy", good.substr(0, good.size() / 2), false},
        {"text, no copy", "not a database", false},
        {"missing, no copy", "", false},
        {"cut short, the copy serves", good.substr(0, good.size() / 2), true},
    };
    PlayerRecordData record;
    record.money = 1234;
    ASSERT_TRUE(UserDbDAO::save(record));
    std::string shown;
    engine::setMessageBoxPresenter([&](const std::string& message, const std::string&) { shown = message; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reconnect();
        UserDB::closeIfOpen();
        engine::Director::destroyInstance();
        if (c.shipped.empty()) {
            std::filesystem::remove(shipped);
        } else {
            writeFile(shipped, c.shipped);
        }
        if (c.copyKept) {
            writeFile(copy, good);
        } else {
            std::filesystem::remove(copy);
        }
        log.clear();
        shown.clear();

        const bool served = !FoodDAO::getAllFoods().empty();
        engine::Scheduler::runMainThreadTasks();   // the box comes with the next frame
        EXPECT_EQ(served, c.copyKept);
        EXPECT_EQ(engine::Director::getInstance()->isEnding(), !c.copyKept);
        EXPECT_EQ(engine::Director::getInstance()->getExitStatus(), c.copyKept ? 0 : 1);
        EXPECT_EQ(shown.rfind("cannot read the game's content localize_", 0) == 0, !c.copyKept)
            << shown;
        PlayerRecordData emptied;
        emptied.money = 0;
        EXPECT_EQ(UserDbDAO::save(emptied), c.copyKept);
        EXPECT_EQ(fixture::queryColumn(writable() + "user.db", "select money from system"),
                  std::vector<std::string>{c.copyKept ? "0" : "1234"});
        if (c.copyKept) {
            ASSERT_TRUE(UserDbDAO::save(record));
        }
        writeFile(shipped, good);
    }
    engine::setMessageBoxPresenter({});
}

using EditedContentTest = MasterCopyTest;

TEST_F(EditedContentTest, TheLargestFoodIdGivesTheLargestInitialFoodLevel) {
    ASSERT_EQ(fixture::runSql(assets() + "localize_jp/DB/master.db",
                              "update food set id = 9223372036854775807 where id = (select max(id) from food);"
                              "update food set release_conditions = 0;"),
              "");
    EXPECT_EQ(FoodDAO::getFoodInitLevel(), INT_MAX);
}
