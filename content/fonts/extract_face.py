"""Writes one face of a font collection as a standalone font file.

usage: extract_face.py COLLECTION.ttc FACE_INDEX OUTPUT

The output is written next to its final name and renamed into place, so an
interrupted build never leaves half a font behind.
"""
import os
import sys

from fontTools.ttLib import TTCollection


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__.strip())
    collection, index, output = argv[1], int(argv[2]), argv[3]
    fonts = TTCollection(collection).fonts
    if not 0 <= index < len(fonts):
        sys.exit(f"{collection} has {len(fonts)} faces, no face {index}")
    partial = output + ".partial"
    fonts[index].save(partial)
    os.replace(partial, output)


if __name__ == "__main__":
    main(sys.argv)
