#!/usr/bin/env python3
"""Packs a folder into a .zip that is the same byte for byte whenever the
files are: members in sorted order under one top folder, each with the one
given time and plain permissions, and nothing else from the file system
(no access or change times, owners or groups, which other zip writers add).

    make_zip.py OUT.zip FOLDER TOP_NAME EPOCH"""
import os
import sys
import time
import zipfile


def main():
    out, folder, top, epoch = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    stamp = time.gmtime(epoch)[:6]
    names = sorted(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
                   for root, _, files in os.walk(folder) for name in files)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in names:
            member = zipfile.ZipInfo(top + "/" + name, date_time=stamp)
            member.compress_type = zipfile.ZIP_DEFLATED
            member.external_attr = 0o644 << 16
            with open(os.path.join(folder, name), "rb") as f:
                archive.writestr(member, f.read())


if __name__ == "__main__":
    main()
