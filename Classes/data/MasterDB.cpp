#include "data/MasterDB.h"

#include "platform/AssetNames.h"
#include "platform/Util.h"

#include "engine/Log.h"

namespace {
constexpr int MASTER_VERSION = 4;
}

MasterDB::MasterDB() {
    dbName = "master.db";
    version = MASTER_VERSION;
    baseDbFile = asset_names::masterDatabase(asset_names::languageFolder(corva::Util::getLocalizeStr()));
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
