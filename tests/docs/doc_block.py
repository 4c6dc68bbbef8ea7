#!/usr/bin/env python3
"""A block of a Markdown file that a program of the build makes: checks it or writes it anew.

    doc_block.py check FILE NAME -- COMMAND [ARGUMENT...]
    doc_block.py write FILE NAME -- COMMAND [ARGUMENT...]

The block is the text between the lines

    <!-- NAME: begin ... -->
    <!-- NAME: end -->

which stay as they are; COMMAND's standard output is what the block should hold. check fails,
showing the difference, when the file holds anything else; write replaces the block's text
(a new file beside the old one, renamed into place). A file without the two lines is an error
for both."""

import difflib
import os
import re
import subprocess
import sys
import tempfile

UPDATE = "cmake --build build --target update_docs"


def split(text, name, path):
    begin = re.search(r"^<!-- " + re.escape(name) + r": begin\b.*-->\n", text, re.M)
    end = re.search(r"^<!-- " + re.escape(name) + r": end -->\n", text, re.M)
    if not begin or not end or end.start() < begin.end():
        sys.exit(f"{path}: no block {name!r}: it lies between a line '<!-- {name}: begin ... -->' "
                 f"and a line '<!-- {name}: end -->'")
    return text[:begin.end()], text[begin.end():end.start()], text[end.start():]


def main(argv):
    if len(argv) < 5 or argv[0] not in ("check", "write") or argv[3] != "--":
        sys.exit(__doc__)
    mode, path, name, command = argv[0], argv[1], argv[2], argv[4:]
    made = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout
    with open(path, encoding="utf-8") as f:
        text = f.read()
    head, body, tail = split(text, name, path)
    if mode == "check":
        if body == made:
            print(f"{path}: the block {name!r} is what {os.path.basename(command[0])} makes")
            return 0
        sys.stdout.writelines(difflib.unified_diff(
            body.splitlines(True), made.splitlines(True),
            f"{path} ({name}, as it is)", f"{name}, as {os.path.basename(command[0])} makes it"))
        print(f"{path}: the block {name!r} differs from what {os.path.basename(command[0])} "
              f"makes (above); `{UPDATE}` writes it anew")
        return 1
    if body != made:
        folder = os.path.dirname(os.path.abspath(path))
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=folder, delete=False,
                                         prefix=".doc-block-") as f:
            f.write(head + made + tail)
        os.chmod(f.name, os.stat(path).st_mode & 0o7777)
        os.replace(f.name, path)
        print(f"{path}: the block {name!r} written anew")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
