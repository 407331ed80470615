#!/usr/bin/env python3
"""Makes archives of one demo skin with the common ZIP tools, for the
installer's interoperability test.

    make_archives.py <out-dir> <emulator> <skingen.exe>

Writes <out-dir>/skin/Carbon (the demo skin, with a sub-folder added) and
<out-dir>/archives/<maker>.zip, one per tool and layout. The test installs
each archive and compares the result with the skin folder byte for byte.
"""
import io
import os
import shutil
import subprocess
import sys
import zipfile

SKIN = "Carbon"


def files_of(folder):
    """Relative paths of every file below `folder`, sorted, with '/'."""
    found = []
    for root, _, names in os.walk(folder):
        for name in names:
            found.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/"))
    return sorted(found)


class Unseekable(io.RawIOBase):
    """A stream zipfile cannot seek back in: it writes data descriptors."""

    def __init__(self, target):
        self.target = target

    def writable(self):
        return True

    def write(self, data):
        return self.target.write(data)


def python_zip(path, source, compression, name_of=lambda n: n, streamed=False, zip64=False):
    with open(path, "wb") as raw:
        target = Unseekable(raw) if streamed else raw
        with zipfile.ZipFile(target, "w", compression) as archive:
            for name in files_of(source):
                with open(os.path.join(source, name), "rb") as f:
                    data = f.read()
                if streamed or zip64:
                    info = zipfile.ZipInfo(name_of(name), date_time=(2024, 1, 2, 3, 4, 6))
                    info.compress_type = compression
                    with archive.open(info, "w", force_zip64=zip64) as member:
                        member.write(data)
                else:
                    archive.writestr(zipfile.ZipInfo(name_of(name), date_time=(2024, 1, 2, 3, 4, 6)), data,
                                     compress_type=compression)


def main():
    out, emulator, skingen = sys.argv[1:4]
    shutil.rmtree(out, ignore_errors=True)
    demo = os.path.join(out, "demo")
    subprocess.run([emulator, skingen, "demo", demo], check=True, stdout=subprocess.DEVNULL)
    source = os.path.join(out, "skin", SKIN)
    shutil.copytree(os.path.join(demo, SKIN), source)
    # Folders inside an archive are recreated.
    os.makedirs(os.path.join(source, "extras", "deeper"))
    with open(os.path.join(source, "extras", "deeper", "notes.txt"), "w") as f:
        f.write("Carbon, made for the installer's tests.\r\n" * 50)
    archives = os.path.join(out, "archives")
    os.makedirs(archives)
    a = lambda name: os.path.abspath(os.path.join(archives, name))

    quiet = dict(cwd=source, check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["zip", "-q", "-r", "-X", a("info-zip.zip"), "."], **quiet)
    subprocess.run(["zip", "-q", "-r", "-X", "-fd", a("info-zip-descriptors.zip"), "."], **quiet)
    subprocess.run(["7zz", "a", "-tzip", "-bd", "-bso0", a("7zip.zip"), "."], **quiet)
    subprocess.run(["bsdtar", "--format", "zip", "-cf", a("bsdtar.zip"), "."], **quiet)
    python_zip(a("python-stored.zip"), source, zipfile.ZIP_STORED)
    python_zip(a("python-deflated.zip"), source, zipfile.ZIP_DEFLATED)
    python_zip(a("python-streamed.zip"), source, zipfile.ZIP_DEFLATED, streamed=True)
    python_zip(a("python-zip64.zip"), source, zipfile.ZIP_DEFLATED, zip64=True)
    python_zip(a("python-backslashes.zip"), source, zipfile.ZIP_DEFLATED, name_of=lambda n: n.replace("/", "\\"))


if __name__ == "__main__":
    main()
