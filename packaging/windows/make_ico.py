#!/usr/bin/env python3
"""Writes a Windows icon (.ico) that holds the given square PNG pictures,
each stored as the PNG it is (Windows Vista and later read such entries).

    make_ico.py OUT.ico PICTURE.png ...

The pictures are stored smallest first, byte for byte, so the same pictures
always give the same file."""
import struct
import sys


def png_side(data, name):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"{name}: not a PNG picture")
    width, height = struct.unpack(">II", data[16:24])
    if width != height or not 1 <= width <= 256:
        sys.exit(f"{name}: {width}x{height}, an icon picture is square and at most 256 wide")
    return width


def main():
    out, names = sys.argv[1], sys.argv[2:]
    pictures = []
    for name in names:
        with open(name, "rb") as f:
            data = f.read()
        pictures.append((png_side(data, name), data))
    pictures.sort(key=lambda picture: picture[0])
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries = b""
    for side, data in pictures:
        # A side of 256 is written as 0; 32 bits per pixel, one plane.
        entries += struct.pack("<BBBBHHII", side % 256, side % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, "wb") as f:
        f.write(header + entries + b"".join(data for _, data in pictures))


if __name__ == "__main__":
    main()
