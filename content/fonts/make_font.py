"""Makes one language's font: its faces cut to the characters it shows.

usage: make_font.py OUTPUT MASTER_DB WORDS FACE [FACE ...]

The characters are every character of every text column of MASTER_DB, the
texts of WORDS (the pictures' "key = text" lines) and printable ASCII (the
numbers and anything else the code writes). A FACE is a font file, or
"COLLECTION#FAMILY" for the face of that family name in a collection. The
first face gives every character it has, each next face the ones still
missing; several faces are merged into one font. A face keeps the parts of
its characters' decompositions it has too: the shaper may draw a character
by them (Thai SARA AM as NIKHAHIT and SARA AA). Fails, naming them, when
no face has a character, so no text shows empty boxes. The output is
written next to its final name and renamed into place.
"""
import io
import os
import sqlite3
import sys
import unicodedata

from fontTools import merge, subset
from fontTools.ttLib import TTCollection, TTFont

ALWAYS = {chr(c) for c in range(0x20, 0x7F)}
LAYOUT = {"\n", "\r", "\t"}


def master_characters(db_path):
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


def words_characters(words_path):
    characters = set()
    with open(words_path, encoding="utf-8") as words:
        for line in words:
            key, equals, text = line.partition("=")
            if equals and not key.lstrip().startswith("#"):
                characters.update(text.strip().replace("\\n", ""))
    return characters


def open_face(source):
    path, _, family = source.partition("#")
    if not family:
        return TTFont(path)
    for face in TTCollection(path).fonts:
        if face["name"].getDebugName(1) == family:
            return face
    sys.exit(f"{path} has no face of the family {family}")


def decomposition_parts(characters):
    """The characters the decompositions of `characters` name, canonical and compatibility."""
    named = set()
    for c in characters:
        named.update(chr(int(code, 16)) for code in unicodedata.decomposition(c).split() if not code.startswith("<"))
    return named


def cut(face, characters):
    options = subset.Options()
    options.notdef_outline = True
    options.name_IDs = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(face)
    return face


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__.strip())
    output, db_path, words_path, sources = argv[1], argv[2], argv[3], argv[4:]
    for path in (db_path, words_path):
        if not os.path.exists(path):
            sys.exit(f"{path} does not exist")
    missing = (master_characters(db_path) | words_characters(words_path) | ALWAYS) - LAYOUT
    cuts = []
    for source in sources:
        face = open_face(source)
        covered = face.getBestCmap()
        given = {c for c in missing if ord(c) in covered}
        if given:
            drawn_by = {c for c in decomposition_parts(given) if ord(c) in covered}
            cuts.append(cut(face, given | drawn_by))
            missing -= given
    if missing:
        listed = " ".join(f"{c} (U+{ord(c):04X})" for c in sorted(missing))
        sys.exit(f"{db_path}, {words_path}: no face has a glyph for: {listed}")
    font = cuts[0] if len(cuts) == 1 else merge.Merger().merge([saved(piece) for piece in cuts])
    partial = output + ".partial"
    font.save(partial)
    os.replace(partial, output)


def saved(face):
    data = io.BytesIO()
    face.save(data)
    data.seek(0)
    return data


if __name__ == "__main__":
    main(sys.argv)
