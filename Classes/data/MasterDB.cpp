#include "data/MasterDB.h"

#include "platform/Util.h"

#include "engine/Log.h"

namespace {
MasterDB* instance = nullptr;   // guarded by DBHelper::lockAccess()
constexpr int MASTER_VERSION = 4;
}  // namespace

MasterDB* MasterDB::getInstance() {
    auto lock = lockAccess();
    if (!instance) instance = new MasterDB();
    return instance;
}

MasterDB::MasterDB() {
    dbName = "master.db";
    version = MASTER_VERSION;
    baseDbFile = "localize_" + corva::Util::getLocalizeStr() + "/DB/" + dbName;
    connectDatabase();
}

int MasterDB::closeDatabase() {
    auto lock = lockAccess();
    int rc = DBHelper::closeDatabase();
    instance = nullptr;
    delete this;
    return rc;
}

std::string MasterDB::getDatabasePath() {
    engine::log("MasterDB:getDatabasePath");
    return DBHelper::getDatabasePath();
}

int MasterDB::updateDatabase(int) {
    createDatabase(getDatabasePath());
    return 0;
}
