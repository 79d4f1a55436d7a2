// Moves the whole player record in and out of "user.db": the file mirrors
// PlayerRecordData table by table and is always rewritten as a whole, in one
// transaction. A table that cannot be read is never taken for an empty one:
// the load names it, and the save does not go over the rows it did not load.
// Safe from any thread (each operation holds the save database's lock);
// the game saves through the SaveWriter's thread, and the readers first wait
// until the writer has written what it was handed.
#pragma once

#include <string>
#include <vector>

class PlayerRecordData;

class UserDbDAO {
public:
    /// True when any save table holds a row.
    static bool isSaveData();
    /// Fills `record` from the tables; a table that cannot be read (logged with SQLite's
    /// message) leaves its fields alone, or those read before the failure, and is named in
    /// the result. Empty when the whole save was read.
    static std::vector<std::string> load(PlayerRecordData& record);
    /// Moves the file aside with its companions (`why` goes into the log line) and writes
    /// `record` into a new one, for a save that was not read whole; true once committed there.
    /// When the file cannot be moved, it stays and no later save goes over it.
    static bool saveInNewFile(const PlayerRecordData& record, const std::string& why);
    /// Replaces every save table with `record`; on failure the previous save stays intact. A save
    /// that finds the disk full folds the log back into the file and tries once more. The
    /// outcome goes to SaveNews. True when the save was committed; `synced`: only once it is on disk (else once the
    /// system has it, which survives the app being killed but not a power loss).
    static bool save(const PlayerRecordData& record, bool synced = true);
};
