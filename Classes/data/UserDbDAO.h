// Moves the whole player record in and out of "user.db": the file mirrors
// PlayerRecordData table by table and is always rewritten as a whole, in one
// transaction. Safe from any thread (each operation holds the save database's lock);
// the game saves through the SaveWriter's thread, and the readers first wait
// until the writer has written what it was handed.
#pragma once

class PlayerRecordData;

class UserDbDAO {
public:
    /// True when the save holds at least one character row.
    static bool isSaveData();
    /// Fills `record` from the tables; a table that cannot be read leaves its fields alone.
    static void load(PlayerRecordData& record);
    /// Replaces every save table with `record`; on failure the previous save stays intact.
    /// True when the save was committed; `synced`: only once it is on disk (else once the
    /// system has it, which survives the app being killed but not a power loss).
    static bool save(const PlayerRecordData& record, bool synced = true);
};
