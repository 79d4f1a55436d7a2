#include "data/MasterDB.h"

#include "platform/AssetNames.h"
#include "platform/Util.h"

#include "engine/Log.h"

namespace {
constexpr int MASTER_VERSION = 4;
}

MasterDB::MasterDB() : language(corva::Util::getLocalizeStr()) {
    dbName = "master.db";
    version = MASTER_VERSION;
    baseDbFile = asset_names::masterDatabase(asset_names::languageFolder(language));
    openFlags = SQLITE_OPEN_READONLY;   // the game never writes its content
    connectDatabase();
}

bool MasterDB::fitsProcess() {
    return corva::Util::getLocalizeStr() == language;
}

std::string MasterDB::getDatabasePath() {
    engine::log("MasterDB:getDatabasePath");
    return DBHelper::getDatabasePath();
}

int MasterDB::updateDatabase(int) {
    createDatabase(getDatabasePath());
    return 0;
}
