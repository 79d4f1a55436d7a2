#include "data/MasterDB.h"

#include "platform/Util.h"

#include "engine/Log.h"

namespace {
constexpr int MASTER_VERSION = 4;
}

MasterDB::MasterDB() {
    dbName = "master.db";
    version = MASTER_VERSION;
    baseDbFile = "localize_" + corva::Util::getLocalizeStr() + "/DB/" + dbName;
    connectDatabase();
}

std::string MasterDB::getDatabasePath() {
    engine::log("MasterDB:getDatabasePath");
    return DBHelper::getDatabasePath();
}

int MasterDB::updateDatabase(int) {
    createDatabase(getDatabasePath());
    return 0;
}
