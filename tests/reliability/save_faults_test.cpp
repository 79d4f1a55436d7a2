// The save under file-system faults: for each n over a whole save (the save
// and the close that folds the WAL back into the file), the n-th write or
// sync fails, the disk is full from the n-th write on, or the power goes at
// the n-th write or sync. Afterwards the file holds one whole save (the previous one
// unless the new one was on disk), the failure was logged, and the next save
// works once the fault is gone.
#include "FaultVfs.h"
#include "SaveFile.h"
#include "Soak.h"

#include "game_test.h"
#include "master_fixture.h"

#include "data/GameSystemData.h"
#include "data/PlayerRecord.h"

#include <string>

using faultvfs::Fault;

namespace {

constexpr int PREVIOUS_MONEY = 100;
constexpr int NEW_MONEY = 200;

struct FaultCase {
    Fault fault;
    bool synced;   // the save of going to the background (on disk when it returns), else the per-second one
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << faultvfs::nameOf(c.fault) << (c.synced ? ", synced save" : ", per-second save");
}

}  // namespace

class SaveFaultTest : public GameTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        faultvfs::install();
        GameTest::SetUp();
        // Enough complaints that a save spans several pages; in the soak, many more.
        shipMaster("jp", reliability::soak() ? fixture::generatedContent(40, 100, 30)
                                             : fixture::generatedContent(8, 20, 18));
        GameSystemData::initGameSystemData();
    }
    void TearDown() override {
        faultvfs::disarm();
        GameTest::TearDown();
        faultvfs::forgetFiles();
    }

    std::string userDb() const { return writable() + "user.db"; }

    /// Saves `money` as the case's kind of save and closes the save (WAL folded back in).
    void saveAndClose(int money) {
        PlayerRecord* record = PlayerRecord::getInstance();
        record->data.init = 0;
        record->data.money = money;
        if (GetParam().synced) {
            record->Save();
        } else {
            record->QueueSave();
        }
        PlayerRecord::destroyInstance();
    }
};

TEST_P(SaveFaultTest, EachFaultLeavesOneWholeSaveAndTheNextSaveWorks) {
    const FaultCase c = GetParam();
    saveAndClose(NEW_MONEY);
    const std::string newSave = savefile::dump(userDb());
    faultvfs::arm(Fault::None, 0);
    saveAndClose(PREVIOUS_MONEY);
    const std::string previousSave = savefile::dump(userDb());
    ASSERT_NE(previousSave, newSave);
    faultvfs::arm(Fault::None, 0);
    saveAndClose(NEW_MONEY);
    const int last = c.fault == Fault::FailSync   ? faultvfs::syncs()
                     : c.fault == Fault::PowerCut ? faultvfs::writes() + faultvfs::syncs()
                                                  : faultvfs::writes();
    ASSERT_GT(last, 0);
    saveAndClose(PREVIOUS_MONEY);

    const int injectedBefore = faultvfs::injected();
    for (int n = 1; n <= last; ++n) {
        SCOPED_TRACE("fault at count " + std::to_string(n) + " of " + std::to_string(last));
        log.clear();
        faultvfs::arm(c.fault, n);
        saveAndClose(NEW_MONEY);
        if (c.fault == Fault::PowerCut) faultvfs::losePower();
        faultvfs::disarm();
        const bool failed = log.count("データ保存に失敗") > 0;
        // After saves that worked, a failed one reaches the terminal.
        if (failed) {
            EXPECT_EQ(log.count("データ保存に失敗", engine::LogLevel::ERROR), 1u);
        }

        EXPECT_EQ(savefile::integrity(userDb()), "ok");
        const std::string onDisk = savefile::dump(userDb());
        EXPECT_TRUE(onDisk == previousSave || onDisk == newSave) << onDisk;
        // A save that did not land says so; a synced save that said it landed survives the power.
        if (onDisk == previousSave && c.fault != Fault::PowerCut) {
            EXPECT_TRUE(failed);
        }
        if (c.synced && !failed) {
            EXPECT_EQ(onDisk, newSave);
        }
        EXPECT_EQ(savefile::setAside(writable()), 0);

        log.clear();
        EXPECT_EQ(PlayerRecord::getInstance()->data.money, onDisk == newSave ? NEW_MONEY : PREVIOUS_MONEY);
        saveAndClose(PREVIOUS_MONEY);
        EXPECT_EQ(log.count("データ保存に成功"), 1u);
        EXPECT_EQ(savefile::dump(userDb()), previousSave);
    }
    EXPECT_GT(faultvfs::injected(), injectedBefore);
    savefile::figure("faults_injected", faultvfs::injected() - injectedBefore);
}

namespace {
const FaultCase FAULT_CASES[] = {
    {Fault::FailWrite, false}, {Fault::FailWrite, true}, {Fault::FailSync, false}, {Fault::FailSync, true},
    {Fault::DiskFull, false},  {Fault::DiskFull, true},  {Fault::PowerCut, false}, {Fault::PowerCut, true},
};

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
    const char* names[] = {"None", "FailedWrite", "FailedSync", "DiskFull", "PowerCut"};
    return std::string(names[int(info.param.fault)]) + (info.param.synced ? "SyncedSave" : "PerSecondSave");
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, ::testing::ValuesIn(FAULT_CASES), caseName);
