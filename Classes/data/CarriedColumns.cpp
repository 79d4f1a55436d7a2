#include "data/CarriedColumns.h"

#include "engine/Log.h"

#include <algorithm>

namespace {

/// `name` as an SQL identifier, whatever it holds.
std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (char c : name) text += c == '"' ? std::string("\"\"") : std::string(1, c);
    return text + "\"";
}

/// "a", "b" joined with ", ", each quoted.
std::string columnList(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + quoted(name);
    return text;
}

}  // namespace

CarriedColumns::CarriedColumns(sqlite3* db, const std::string& table, const std::vector<std::string>& known,
                               bool byId) {
    std::vector<std::string> unknown;
    for (SqlStatement columns(db, "select name from pragma_table_info(" + quoted(table) + ")"); columns.step();) {
        const std::string name = columns.columnText(0);
        if (std::find(known.begin(), known.end(), name) == known.end()) unknown.push_back(name);
    }
    if (unknown.empty()) return;
    engine::log("CarriedColumns: table %s holds columns of a later version (%s); their values are kept",
                table.c_str(), columnList(unknown).c_str());
    // A table of the connection's own, gone with it; made again before each use, as a save
    // that failed rolls its making back. Rows written into an emptied table get rowids from 1 in
    // the order written: the position at which a load reads them.
    const std::string kept = "temp." + quoted("carried_" + table);
    const std::string list = columnList(unknown);
    const std::string make = "create table if not exists " + kept + " (carried_key, " + list + ");";
    sqlite3_exec(db, make.c_str(), nullptr, nullptr, nullptr);   // so that the statements below prepare
    const std::string keyBefore = byId ? "id" : "row_number() over (order by rowid)";
    const std::string keyAfter = byId ? "id" : "rowid";
    auto add = [&](std::vector<SqlStatement*>& when, const std::string& sql) {
        statements.push_back(std::make_unique<SqlStatement>(db, sql));
        when.push_back(statements.back().get());
    };
    add(before, make);
    add(before, "delete from " + kept + ";");
    add(before, "insert into " + kept + " select " + keyBefore + ", " + list + " from main." + quoted(table) + ";");
    add(after, "update main." + quoted(table) + " set (" + list + ") = (select " + list + " from " + kept +
                   " where carried_key = " + quoted(table) + "." + keyAfter + ");");
}
