#!/usr/bin/env python3
"""Writes the hostile-file corpus: damaged and edited copies of a good writable
directory (user.db, master.db, settings.txt), one directory per case.

    corpus.py GOOD_DIR OUT_DIR [--shard K/N] [--every M]

GOOD_DIR holds the three files as the game left them (its save closed).
Each OUT_DIR/<case>/ is a whole writable directory: the good files with one
of them damaged or edited. The cases are the same on every run (seeded).
--shard K/N writes only the cases whose number is K modulo N; --every M only
every M-th of those. Prints the number of cases written.
"""
import os
import random
import shutil
import sqlite3
import sys

SAVE_TABLES = ["system", "state", "food", "food_stock", "guchi_balloon", "character", "guchi"]
# Values put into every row of one column: the odd, the huge, the negative and the foreign.
ODD_VALUES = {
    "null": None,
    "minus1": -1,
    "int32max": 2**31 - 1,
    "belowint32": -(2**31) - 1,
    "int64max": 2**63 - 1,
    "huge": 1e308,
    "minushuge": -1e308,
    "text": "garbage",
    "blob": b"\x00\xff\x10",
    "unknownid": 987654,
}


class Value:
    """A value to bind (None included)."""
    def __init__(self, value):
        self.value = value


def set_column(db, table, column, value):
    """`value` in every row of the column, or in its first row where the column must be unique."""
    value = value.value
    try:
        db.execute(f'update {table} set "{column}" = ?', (value,))
    except sqlite3.IntegrityError:
        db.execute(f'update {table} set "{column}" = ? where rowid = (select min(rowid) from {table})', (value,))


class Corpus:
    def __init__(self, good, out, shard=0, shards=1, every=1):
        self.good = good
        self.out = out
        self.random = random.Random(20261224)
        self.number = 0
        self.written = 0
        self.shard, self.shards, self.every = shard, shards, every
        with open(os.path.join(good, "user.db"), "rb") as f:
            self.user_bytes = f.read()
        with open(os.path.join(good, "master.db"), "rb") as f:
            self.master_bytes = f.read()

    def add(self, name, file, damage):
        """Case `name`: the good files, with `damage` applied to the path of `file` in them."""
        number, self.number = self.number, self.number + 1
        if number % self.shards != self.shard or (number // self.shards) % self.every != 0:
            return
        path = os.path.join(self.out, name)
        shutil.copytree(self.good, path)
        damage(os.path.join(path, file))
        self.written += 1

    def write_bytes(self, name, file, data):
        def write(path):
            with open(path, "wb") as f:
                f.write(data)
        self.add(name, file, write)

    def run_sql(self, name, file, sql, loosen=(), value=None):
        """A case where `sql` (with `value` bound, when given) ran on the good `file`; the tables in
        `loosen` lose their constraints first."""
        def edit(path):
            db = sqlite3.connect(path, isolation_level=None)
            for table in loosen:
                db.executescript(
                    f"create table loose_{table} as select * from {table}; drop table {table};"
                    f"alter table loose_{table} rename to {table};")
            if value is None:
                db.executescript(sql)
            else:
                set_column(db, *sql, value)
            db.close()
        self.add(name, file, edit)

    def columns(self, file_bytes_name):
        db = sqlite3.connect(os.path.join(self.good, file_bytes_name))
        tables = [r[0] for r in db.execute("select name from sqlite_master where type = 'table'")]
        result = {t: [r[1] for r in db.execute(f"pragma table_info({t})")] for t in tables}
        db.close()
        return result

    # --- damage to any file ---------------------------------------------------------------

    def raw_damage(self, file, data):
        label = file.split(".")[0]
        for size in (0, 1, 100, 4096, 70000):
            self.write_bytes(f"{label}-random-{size}", file, bytes(self.random.getrandbits(8) for _ in range(size)))
        for length in sorted({1, 16, 99, 100, 512, 1024, 4096, len(data) // 2, len(data) - 1}):
            if 0 < length < len(data):
                self.write_bytes(f"{label}-truncated-{length}", file, data[:length])
        offsets = sorted(set(range(16, 100, 7)) | {self.random.randrange(len(data)) for _ in range(24)})
        for offset in offsets:
            flipped = bytearray(data)
            flipped[offset] ^= 1 << self.random.randrange(8)
            self.write_bytes(f"{label}-bitflip-{offset}", file, bytes(flipped))
        self.write_bytes(f"{label}-zeroed-second-half", file, data[: len(data) // 2] + bytes(len(data) - len(data) // 2))
        # A schema format number this SQLite does not support ("unsupported file format").
        self.write_bytes(f"{label}-schema-format-5", file, data[:44] + bytes([0, 0, 0, 5]) + data[48:])

    # --- the save -------------------------------------------------------------------------

    def user_cases(self):
        self.raw_damage("user.db", self.user_bytes)
        columns = self.columns("user.db")
        for table in SAVE_TABLES:
            for column in columns[table]:
                for label, value in ODD_VALUES.items():
                    self.run_sql(f"user-{table}-{column}-{label}", "user.db", (table, column), value=Value(value))
        for table in SAVE_TABLES + ["db_version"]:
            self.run_sql(f"user-drop-{table}", "user.db", f"drop table {table};")
            self.run_sql(f"user-empty-{table}", "user.db", f"delete from {table};")
            self.run_sql(f"user-view-{table}", "user.db",
                         f"create table old_{table} as select * from {table}; drop table {table};"
                         f"create view {table} as select * from old_{table};")
            self.run_sql(f"user-othercolumns-{table}", "user.db",
                         f"drop table {table}; create table {table}(x text, y blob);"
                         f"insert into {table} values ('a', x'00');")
            self.run_sql(f"user-trigger-insert-{table}", "user.db",
                         f"create trigger refuse_{table} before insert on {table} "
                         f"begin select raise(abort, 'refused'); end;")
            self.run_sql(f"user-trigger-delete-{table}", "user.db",
                         f"create trigger refuse_{table} before delete on {table} "
                         f"begin select raise(fail, 'refused'); end;")
        self.run_sql("user-many-rows", "user.db",
                     "insert into state select * from state; insert into state select * from state;"
                     "insert into guchi_balloon select * from guchi_balloon;"
                     "insert into food_stock select * from food_stock; insert into system select * from system;"
                     "insert into food select id + 1000, unlock_flag from food;")
        self.run_sql("user-unknown-ids", "user.db",
                     "insert into character values (424242, 5, 1, 1); insert into guchi values (999999, 3, 1, 1);"
                     "update food_stock set id = 77; update guchi_balloon set guchi_id = 31337, state_num = 1;"
                     "update state set character_id = 5555, status = 2;")
        self.run_sql("user-foreign-schema", "user.db",
                     "create table extra(a, b); create index extra_a on extra(a);"
                     "create trigger loud after update on system begin insert into extra values (1, 2); end;")
        self.run_sql("user-version-2", "user.db", "update db_version set version = 2;")
        self.run_sql("user-version-huge", "user.db", "update db_version set version = 9223372036854775807;")
        # Companions beside a good file: a WAL and a hot journal of garbage.
        for companion in ("-wal", "-journal", "-shm"):
            self.write_bytes(f"user-garbage{companion}", "user.db" + companion,
                             bytes(self.random.getrandbits(8) for _ in range(32768)))

    # --- the content ----------------------------------------------------------------------

    def master_cases(self):
        self.raw_damage("master.db", self.master_bytes)
        columns = self.columns("master.db")
        for table, names in sorted(columns.items()):
            self.run_sql(f"master-drop-{table}", "master.db", f"drop table {table};")
            self.run_sql(f"master-empty-{table}", "master.db", f"delete from {table};", loosen=[table])
            for column in names:
                for label in ("null", "minus1", "int64max", "huge", "text", "unknownid"):
                    self.run_sql(f"master-{table}-{column}-{label}", "master.db", (table, column), loosen=[table],
                                 value=Value(ODD_VALUES[label]))
        self.run_sql("master-version-3", "master.db", "update db_version set version = 3;")
        self.run_sql("master-version-text", "master.db", "update db_version set version = 'four';",
                     loosen=["db_version"])
        self.run_sql("master-food-gaps", "master.db", "update food set id = id * 3 + 1;", loosen=["food"])
        self.run_sql("master-duplicate-rows", "master.db",
                     "insert into guchi_level select * from guchi_level; insert into db_version values (4);",
                     loosen=["guchi_level"])

        def directory(path):
            os.remove(path)
            os.makedirs(os.path.join(path, "inside"))
        self.add("master-directory", "master.db", directory)

    # --- the settings ---------------------------------------------------------------------

    def settings_cases(self):
        lines = {
            "localize-99": "#settings 1\nLocalizeType=99\n",
            "localize-minus": "#settings 1\nLocalizeType=-4\n",
            "localize-huge": "#settings 1\nLocalizeType=99999999999999999999\n",
            "localize-text": "#settings 1\nLocalizeType=jp\n",
            "gametime-huge": "#settings 1\nGameTime=1e300\nLocalizeType=4\n",
            "starcd-future": "#settings 1\nLocalizeType=4\nStarCDtime=99999999999\n",
            "starcd-negative": "#settings 1\nLocalizeType=4\nStarCDtime=-99999999999\n",
            "no-header": "LocalizeType=4\nGameTime=1\n",
            "other-header": "#settings 99\nLocalizeType=4\n",
            "duplicate-keys": "#settings 1\nLocalizeType=4\nLocalizeType=1\nLocalizeType=\n",
            "no-equals": "#settings 1\nLocalizeType\n=\n==\n\\\n",
            "long-line": "#settings 1\nLocalizeType=4\n" + "K" * 200000 + "=" + "v" * 200000 + "\n",
        }
        for label, text in lines.items():
            self.write_bytes(f"settings-{label}", "settings.txt", text.encode())
        for size in (1, 100, 5000):
            self.write_bytes(f"settings-random-{size}", "settings.txt",
                             bytes(self.random.getrandbits(8) for _ in range(size)))


def main():
    args = sys.argv[1:]
    options = {"--shard": "0/1", "--every": "1"}
    while len(args) > 2 and args[-2] in options:
        options[args[-2]] = args[-1]
        args = args[:-2]
    if len(args) != 2:
        sys.exit(__doc__)
    shard, shards = (int(n) for n in options["--shard"].split("/"))
    corpus = Corpus(args[0], args[1], shard, shards, int(options["--every"]))
    os.makedirs(args[1], exist_ok=True)
    corpus.user_cases()
    corpus.master_cases()
    corpus.settings_cases()
    print(corpus.written)


if __name__ == "__main__":
    main()
