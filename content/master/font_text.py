"""Writes the characters the font must cover for one language's master data.

usage: font_text.py MASTER_DB FONT_COLLECTION FACE_INDEX OUTPUT

Collects every character of every text column of MASTER_DB, plus printable
ASCII (numbers and anything the code formats) and a few typographic marks,
checks that face FACE_INDEX of FONT_COLLECTION has a glyph for each, and
writes them as one line of UTF-8 text for pyftsubset's --text-file. Fails,
naming them, when the face lacks characters, so no text shows empty boxes.
The output is written next to its final name and renamed into place.
"""
import os
import sqlite3
import sys

from fontTools.ttLib import TTCollection

ALWAYS = {chr(c) for c in range(0x20, 0x7F)} | set("‘’“”…—–・「」『』、。！？（）ー〜")
LAYOUT = {"\n", "\r", "\t"}


def content_characters(db_path):
    characters = set()
    db = sqlite3.connect(f"file:{db_path}?mode=ro", uri=True)
    tables = [row[0] for row in db.execute("select name from sqlite_master where type = 'table'")]
    for table in tables:
        columns = [row[1] for row in db.execute(f'pragma table_info("{table}")')
                   if row[2].lower() == "text"]
        for column in columns:
            for (value,) in db.execute(f'select "{column}" from "{table}"'):
                if value:
                    characters.update(value)
    db.close()
    return characters


def main(argv):
    if len(argv) != 5:
        sys.exit(__doc__.strip())
    db_path, collection, face, output = argv[1], argv[2], int(argv[3]), argv[4]
    if not os.path.exists(db_path):
        sys.exit(f"{db_path} does not exist")
    characters = (content_characters(db_path) | ALWAYS) - LAYOUT
    covered = TTCollection(collection).fonts[face].getBestCmap()
    lacking = sorted(c for c in characters if ord(c) not in covered)
    if lacking:
        listed = " ".join(f"{c} (U+{ord(c):04X})" for c in lacking)
        sys.exit(f"{db_path}: the font has no glyph for: {listed}")
    partial = output + ".partial"
    with open(partial, "w", encoding="utf-8") as out:
        out.write("".join(sorted(characters)) + "\n")
    os.replace(partial, output)


if __name__ == "__main__":
    main(sys.argv)
