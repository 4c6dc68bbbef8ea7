#!/usr/bin/env python3
"""Checks that every translation is complete and in step with the sources.

Usage: check_translations.py LUPDATE TS_FILE... -- LUPDATE_OPTION...

For each .ts file: lupdate, run with the build's own options on the sources into a scratch copy,
must leave the file as it is (a new text in the sources, or a text gone from them, changes it);
no message may be unfinished, vanished or obsolete, or have an empty translation or plural form;
each translation keeps its source's numbered arguments (%1 to %9, and %n of a count), its
keyboard accelerator (one "&" where the source has one) and the line breaks it starts and
ends with.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%(?:L?[1-9]|n|Ln)")
ACCELERATOR = re.compile(r"&(?!&)(?=\S)")


def arguments(text):
    return sorted(set(m.replace("L", "") for m in ARGUMENT.findall(text)))


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def edges(text):
    return (len(text) - len(text.lstrip("\n")), len(text) - len(text.rstrip("\n")))


def check_messages(path):
    problems = []
    root = ET.parse(path).getroot()
    count = 0
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            count += 1
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            state = translation.get("type") if translation is not None else "missing"
            if state:
                problems.append(f"{where} is {state}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.findall("numerusform")]
                if not forms:
                    problems.append(f"{where} has no plural forms")
            else:
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    problems.append(f"{where} has an empty translation")
                    continue
                if arguments(form) != arguments(source):
                    problems.append(f"{where}: {form!r} has the arguments {arguments(form)}, "
                                    f"the source {arguments(source)}")
                if accelerators(form) != accelerators(source):
                    problems.append(f"{where}: {form!r} has {accelerators(form)} accelerator(s), "
                                    f"the source {accelerators(source)}")
                if edges(form) != edges(source):
                    problems.append(f"{where}: {form!r} starts or ends with other line breaks "
                                    "than the source")
    return count, problems


def check_in_step(lupdate, path, options, scratch):
    copy = os.path.join(scratch, os.path.basename(path))
    shutil.copyfile(path, copy)
    run = subprocess.run([lupdate, *options, "-ts", copy], capture_output=True, text=True)
    if run.returncode != 0:
        return [f"lupdate failed ({run.returncode}): {run.stderr.strip()}"]
    with open(path, encoding="utf-8") as f:
        before = f.read().splitlines()
    with open(copy, encoding="utf-8") as f:
        after = f.read().splitlines()
    if before == after:
        return []
    diff = difflib.unified_diff(before, after, "committed", "lupdate on the sources", lineterm="", n=1)
    return ["lupdate on the sources changes the file (run the cellwick_lupdate target, then "
            "translate what comes in unfinished):\n    " + "\n    ".join(diff)]


def main(argv):
    if "--" not in argv or len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    split = argv.index("--")
    lupdate, ts_files, options = argv[1], argv[2:split], argv[split + 1:]
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for path in ts_files:
            problems = check_in_step(lupdate, path, options, scratch)
            count, message_problems = check_messages(path)
            problems += message_problems
            name = os.path.basename(path)
            if problems:
                failures += len(problems)
                for problem in problems:
                    print(f"FAIL {name}: {problem}")
            else:
                print(f"{name}: {count} texts, all translated, in step with the sources")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
