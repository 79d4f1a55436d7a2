/*
 * Reads complaints and their levels from the master database. Each public method holds one
 * DbSession for all its statements, and the queries that fetch whole complaints turn their rows
 * into GuchiDTO through one shared reader. Levels sit in a table of their own, so they take a
 * second query per complaint; the remaining methods fetch ids only.
 */
#include "data/GuchiDAO.h"

#include "data/DbSession.h"
#include "data/MasterDB.h"
#include "data/MasterRanges.h"
#include "data/SqlStatement.h"
#include "data/SqlText.h"

#include "engine/Log.h"

namespace {

/// A complaint from columns 0..10 of the complaint queries, and ending_flag from 11 when asked for.
GuchiDTO readGuchi(const SqlStatement& row, bool withEndingFlag) {
    // Columns are matched by position, not by name: a select passed here must list the same
    // columns in the same order, so a new column belongs at the end.
    GuchiDTO g;
    g.id = row.columnInt(0);
    g.characterId = row.columnInt(1);
    g.balloonText = row.columnText(2);
    g.guchiTitle = row.columnText(3);
    g.balloonType = row.columnInt(4);
    g.guchiType = row.columnInt(5);
    g.diaryFlag = row.columnInt(6) != 0;
    g.guchiDetail = row.columnText(7);
    g.diaryComment = row.columnText(8);
    g.needGuchiId = row.columnInt(9);
    g.popCharacterId = row.columnInt(10);
    // Index 11 exists only in selects that name ending_flag; otherwise the field keeps its
    // default.
    if (withEndingFlag) g.endingFlag = row.columnInt(11) != 0;
    MasterRanges::bringIntoRange(g);
    return g;
}

// Keeps the rows in the order the query yields them; no rows give an empty list.
std::vector<int> readLevels(sqlite3* db, const std::string& sql) {
    std::vector<int> levels;
    for (SqlStatement rows(db, sql); rows.step();) levels.push_back(rows.columnInt(0));
    return levels;
}

}  // namespace

GuchiDTO GuchiDAO::getGuchi(int id) {
    // Made before any statement, so it is destroyed after them and the lock is still held when
    // they are finalized.
    DbSession<MasterDB> session;
    sqlite3* db = session.db();
    GuchiDTO guchi;
    {
        SqlStatement row(db, SqlText::format("select id, character_id, balloon_text, guchi_title, balloon_type, "
                                             "guchi_type, diary_flag, guchi_detail, diary_comment, need_guchi_id, "
                                             "pop_character_id, ending_flag from guchi where id = %d;",
                                             id));
        // With no such row the complaint stays at its defaults.
        if (row.step()) guchi = readGuchi(row, true);
    }
    // Uses the argument, not guchi.id, which would be a default if no row was found. The block
    // above has already ended the first statement.
    guchi.levels = readLevels(db, SqlText::format("select level from guchi_level where guchi_id = %d;", id));
    return guchi;
}

std::map<int, GuchiDTO> GuchiDAO::getGuchiChara(int characterId) {
    engine::log("GuchiDAO::getGuchiChara(int charaId)");
    DbSession<MasterDB> session;
    sqlite3* db = session.db();
    std::map<int, GuchiDTO> guchis;
    for (SqlStatement rows(db, SqlText::format("select id, character_id, balloon_text, guchi_title, balloon_type, "
                                               "guchi_type, diary_flag, guchi_detail, diary_comment, need_guchi_id, "
                                               "pop_character_id, ending_flag from guchi where character_id = %d "
                                               "order by id;",
                                               characterId));
         rows.step();) {
        GuchiDTO g = readGuchi(rows, true);
        // Runs while the outer statement is still stepping, which SQLite allows on one connection.
        // A guest with 20 complaints costs 21 queries.
        g.levels =
            readLevels(db, SqlText::format("select level from guchi_level where guchi_id = %d order by level;", g.id));
        // std::move is only a cast and the assignment comes after the key is evaluated, so g.id is
        // still intact when read.
        guchis[g.id] = std::move(g);
    }
    return guchis;
}

std::vector<GuchiDTO> GuchiDAO::getOyajiDatas() {
    DbSession<MasterDB> session;
    std::vector<GuchiDTO> guchis;
    for (SqlStatement rows(session.db(),
                           "select id, character_id, balloon_text, guchi_title, balloon_type, guchi_type, diary_flag, "
                           "guchi_detail, diary_comment, need_guchi_id, pop_character_id from guchi "
                           "where diary_flag = 1 order by id;");
         rows.step();) {
        // This select stops at column 10, hence false; the levels are not queried either, so both
        // fields keep their defaults.
        guchis.push_back(readGuchi(rows, false));
    }
    return guchis;
}

std::map<int, std::vector<int>> GuchiDAO::getAllIds() {
    DbSession<MasterDB> session;
    std::map<int, std::vector<int>> ids;
    for (SqlStatement rows(session.db(), "select character_id, id from guchi order by character_id, id;");
         rows.step();) {
        // The first row of a character creates its list, and the query's order keeps each list
        // ascending: rows (1, 4), (1, 9), (2, 3) give 1: 4, 9 and 2: 3.
        ids[rows.columnInt(0)].push_back(rows.columnInt(1));
    }
    return ids;
}

bool GuchiDAO::isEndingGuchiId(int id) {
    DbSession<MasterDB> session;
    SqlStatement row(session.db(), SqlText::format("select id from guchi where id = %d and ending_flag = 1;", id));
    // Whether a row exists is the whole answer, so an unknown id and a complaint without the flag
    // both give false.
    return row.step();
}
