#!/usr/bin/env python3
"""Checks that every translation is complete and in step with the sources.

Usage: check_translations.py LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...

Every literal text of a translation call in the sources under SOURCE_DIR (Tr, TrN, TrNoop, tr,
translate, QT_TRANSLATE_NOOP, QT_TR_NOOP) must be in the .ts files: lupdate's parser passes
over a call it cannot read (a template argument inside it, say) without a word.

For each .ts file: lupdate, run with the build's own options on the sources into a scratch copy,
must leave the file as it is (a new text in the sources, or a text gone from them, changes it);
no message may be unfinished, vanished or obsolete, or have an empty translation or plural form;
each translation keeps its source's numbered arguments (%1 to %9, and %n of a count), its
keyboard accelerator (one "&" where the source has one) and the line breaks it starts and
ends with; a text that trails off in "..." (a menu item that asks more, a status of work under
way) trails off in the language's "…" as the others do (German with a space before it); and a
text that uses one of the game's words (board, cell, box, candidate, hint...)
says it with the language's one word for it (GLOSSARY), so that no term is translated two ways.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The game's words, each with the one word a language uses for it (a pattern, matched without
# regard to case, "&" left out): every translation of a text that has the English word holds
# the language's. The same table, in words, is in the player's guide (docs/guide.md, Languages).
GLOSSARY = [
    (re.compile(r"\bboards?\b", re.I), {"de": r"Spielfeld", "fr": r"grille"}),
    (re.compile(r"\bpuzzles?\b", re.I), {"de": r"Rätsel|Sudoku", "fr": r"grille|Sudoku"}),
    (re.compile(r"\bcells?\b", re.I), {"de": r"Feld|Felder", "fr": r"case"}),
    (re.compile(r"\brows?\b", re.I), {"de": r"Zeile", "fr": r"ligne"}),
    (re.compile(r"\bcolumns?\b", re.I), {"de": r"Spalte", "fr": r"colonne"}),
    (re.compile(r"\bbox(?:es)?\b", re.I), {"de": r"Block|Blöcke", "fr": r"bloc"}),
    (re.compile(r"\bgivens?\b", re.I), {"de": r"Vorgabe", "fr": r"donné"}),
    (re.compile(r"\bcandidates?\b", re.I), {"de": r"Kandidat", "fr": r"candidat"}),
    (re.compile(r"\bdigits?\b", re.I), {"de": r"Ziffer", "fr": r"chiffre"}),
    (re.compile(r"\b(?:struck|strike)\b", re.I), {"de": r"gestrichen|streich", "fr": r"élimin"}),
    (re.compile(r"\bhint\b", re.I), {"de": r"Hinweis", "fr": r"indice"}),
    (re.compile(r"\bhighlight(?:ed)?\b", re.I), {"de": r"hervor", "fr": r"en évidence"}),
    # The command, not the verb: only as its name is written.
    (re.compile(r"\bCheck\b"), {"de": r"Prüfen", "fr": r"Vérifier"}),
]

ARGUMENT = re.compile(r"%(?:L?[1-9]|n|Ln)")
ACCELERATOR = re.compile(r"&(?!&)(?=\S)")


def arguments(text):
    return sorted(set(m.replace("L", "") for m in ARGUMENT.findall(text)))


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def edges(text):
    return (len(text) - len(text.lstrip("\n")), len(text) - len(text.rstrip("\n")))


# How each language writes the ellipsis at the end of a text whose source ends in "...".
ELLIPSIS = {"de": " …", "fr": "…"}


def trailing_dots(language, source, form):
    """The problem with form's end, when source trails off in "..." and form not as the language
    does; None when it does. A source that is nothing but dots (a placeholder) is left alone."""
    ending = ELLIPSIS.get(language)
    if not ending or not source.endswith("...") or not source.strip("."):
        return None
    if form.endswith(ending) and not form.endswith(" " + ending):
        return None
    return f"{form!r} does not end in {ending!r} as the language's other texts that trail off"


def unglossed(language, source, form):
    """The game's words of source that form does not say as the language does."""
    words = []
    for english, translations in GLOSSARY:
        word = translations.get(language)
        if word and english.search(source.replace("&", "")) and not re.search(
                word, form.replace("&", ""), re.I):
            words.append(f"{english.pattern} ({word})")
    return words


def check_messages(path):
    problems = []
    root = ET.parse(path).getroot()
    language = (root.get("language") or "").split("_")[0]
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
                dots = trailing_dots(language, source, form)
                if dots:
                    problems.append(f"{where}: {dots}")
                for word in unglossed(language, source, form):
                    problems.append(f"{where}: {form!r} does not use the word for {word}")
    return count, problems


STRING = r'"(?:[^"\\\n]|\\.)*"'
STRINGS = rf"((?:{STRING}\s*)+)"
WITH_CONTEXT = re.compile(
    rf"\b(?:Tr|TrN|TrNoop|translate|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP)\(\s*({STRING})\s*,"
    rf"\s*{STRINGS}")
IN_CLASS = re.compile(rf"\b(?:tr|QT_TR_NOOP|QT_TR_N_NOOP)\(\s*{STRINGS}")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}


def without_comments(text):
    """The source with // and /* */ comments blanked out, string literals kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text[i] == '"' or text[i] == "'":
            quote, j = text[i], i + 1
            while j < n and text[j] != quote:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def literal(strings):
    """The text of adjacent C++ string literals."""
    parts = re.findall(STRING, strings)
    body = "".join(part[1:-1] for part in parts)
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), body)


def source_calls(root):
    """(file, context or None, text) of every translation call with literal texts."""
    calls = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = without_comments(f.read())
            where = os.path.relpath(path, root)
            for match in WITH_CONTEXT.finditer(text):
                calls.append((where, literal(match.group(1)), literal(match.group(2))))
            for match in IN_CLASS.finditer(text):
                calls.append((where, None, literal(match.group(1))))
    return calls


def check_sources_seen(root, path):
    root_ts = ET.parse(path).getroot()
    pairs = set()
    for context in root_ts.findall("context"):
        for message in context.findall("message"):
            pairs.add((context.findtext("name"), message.findtext("source") or ""))
    sources = {source for _, source in pairs}
    problems = []
    for where, context, text in source_calls(root):
        seen = (context, text) in pairs if context is not None else text in sources
        if not seen:
            call = f'"{context}", "{text}"' if context is not None else f'"{text}"'
            problems.append(f"lupdate does not read the call ({call}) in {where}: write it so that "
                            "its parser can (no template argument inside the call)")
    return problems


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
    if "--" not in argv or argv.index("--") < 4:
        print(__doc__, file=sys.stderr)
        return 2
    split = argv.index("--")
    lupdate, root, ts_files, options = argv[1], argv[2], argv[3:split], argv[split + 1:]
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for path in ts_files:
            problems = check_in_step(lupdate, path, options, scratch)
            count, message_problems = check_messages(path)
            problems += message_problems
            problems += check_sources_seen(root, path)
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
