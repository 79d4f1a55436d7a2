/*
 * Builds the lists of names that the asset check looks up, each with an origin telling what asks
 * for it. The fixed names come from a text file, others from counts, and the rest from ids queried
 * in the master database. The naming rules themselves are those of platform/AssetNames.h, so the
 * check and the rules cannot drift apart. Queries go through one helper that hands over integers
 * row by row and reports failure through the error string.
 */
#include "AssetNames.h"

#include "platform/AssetNames.h"

#include <sqlite3.h>

#include <fstream>
#include <functional>

namespace asset_check {

namespace {

// Runs a query whose first column is an integer and hands each value to `row`.
bool eachInt(sqlite3* db, const char* sql, const std::function<void(int)>& row, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        error = std::string("master data: ") + sqlite3_errmsg(db) + " in \"" + sql + "\"";
        return false;
    }
    // The loop ends on any result other than a row, so the last step tells a finished query from
    // one that broke off after some rows were already handed over.
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) row(sqlite3_column_int(statement, 0));
    if (step != SQLITE_DONE) error = std::string("master data: ") + sqlite3_errmsg(db);
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
}

}  // namespace

bool readList(const std::string& path, std::vector<std::string>& entries, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const size_t end = line.find_last_not_of(" \t\r");
        // The npos test comes first because a blank line may have no line[0] to look at. Only a
        // '#' in the first column marks a comment.
        if (end == std::string::npos || line[0] == '#') continue;
        // Trailing blanks and the '\r' of CRLF files are cut, leading ones kept: "a.png \r" gives
        // end = 4 and the entry "a.png".
        entries.push_back(line.substr(0, end + 1));
    }
    return true;
}

void appendCountedNames(std::vector<AssetName>& names) {
    for (int banner = 0; banner < asset_names::TITLE_BANNERS; ++banner) {
        names.push_back({asset_names::titleBanner(banner), "menu title banner " + std::to_string(banner)});
    }
    for (int page = 0; page < asset_names::HELP_PAGES; ++page) {
        names.push_back({asset_names::helpPage(page), "help page " + std::to_string(page)});
    }
    names.push_back({asset_names::helpLastPageFromSettings(), "help page 4 from the settings"});
    // Stocking marks count from 1 up to and including STOCK_MARKS, while banners and help pages
    // count from 0.
    for (int slot = 1; slot <= asset_names::STOCK_MARKS; ++slot) {
        names.push_back({asset_names::stockMark(slot), "stocking mark " + std::to_string(slot)});
    }
}

bool appendContentNames(const std::string& dbPath, std::vector<AssetName>& names, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = "cannot open " + dbPath + ": " + sqlite3_errmsg(db);
        // SQLite can hand back a handle even when opening fails, so it is closed here, after its
        // message has been read.
        sqlite3_close(db);
        return false;
    }
    auto add = [&names](std::string name, std::string origin) {
        names.push_back({std::move(name), std::move(origin)});
    };

    // Counts rows rather than taking the highest id. The sheet loop needs the final count, so it
    // runs after this query: 8 guests give sheets 1 to 3, 7 guests only 1 and 2.
    int guests = 0;
    bool ok = eachInt(db, "select id from character order by id;", [&](int id) {
        ++guests;
        for (int mood = 0; mood < asset_names::GUEST_MOODS; ++mood) {
            add(asset_names::guestPicture(id, mood), "guest " + std::to_string(id) + " at mood " + std::to_string(mood));
        }
    }, error);
    // The guest book shows sheets 1 .. guest count / 4 + 1.
    for (int sheet = 1; ok && sheet <= guests / 4 + 1; ++sheet) {
        add(asset_names::guestSheet(sheet),
            "guest sheet " + std::to_string(sheet) + " for " + std::to_string(guests) + " guests");
    }
    // Once a query has failed, ok keeps the later ones from running, so error still holds the
    // first failure.
    ok = ok && eachInt(db, "select id from food order by id;", [&](int id) {
        for (int variant = 0; variant < asset_names::POT_VARIANTS; ++variant) {
            add(asset_names::potPicture(id, variant),
                "pot picture of food " + std::to_string(id) + ", variant " + std::to_string(variant));
        }
    }, error);
    // EndingLayer shows the guests' endings and the main ending; the owner's story has no picture.
    ok = ok && eachInt(db,
                       "select ending_id from character union select id from ending where main_end = 2 "
                       "order by 1;",
                       [&](int id) { add(asset_names::endingPicture(id), "ending " + std::to_string(id)); },
                       error);
    sqlite3_close(db);
    return ok;
}

}  // namespace asset_check
