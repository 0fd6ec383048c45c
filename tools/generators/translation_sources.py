#!/usr/bin/env python3
"""Write the texts that live outside the C++ sources as C++ that lupdate reads.

lupdate reads C++ only; the help pages, the desktop entry, the AppStream
entry and the manual pages' one-line summaries are written in their own
formats. This lists their texts as QT_TRANSLATE_NOOP entries, one context
each, in translations/sources/ (a folder that is never compiled):

    HelpTexts.cpp     context "Help": every page title and paragraph of the
                      help files, as the help engine cuts them into paragraphs
    DesktopTexts.cpp  context "Desktop": the desktop entry's Name,
                      GenericName, Comment and Keywords; "AppStream": the
                      summary, the description's paragraphs and the
                      keywords; "Manual": each manual page's summary

    python3 tools/generators/translation_sources.py          write them
    python3 tools/generators/translation_sources.py --check  exit status 1
        when a written file differs from what the sources give now"""

import argparse
import glob
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(REPO, "translations", "sources")
HELP_FILES = ["resources/help/OVEX1.HLP", "resources/help/WINHELP.HLP"]
DESKTOP_FILE = "packaging/app.desktop.in"
METAINFO_FILE = "packaging/app.metainfo.xml.in"
MANUAL_PAGES = "packaging/*.1.in"

# The desktop entry's keys whose values are shown; Keywords is a list.
DESKTOP_KEYS = ["Name", "GenericName", "Comment", "Keywords"]


def c_string(text):
    """A C string literal of text (UTF-8 kept as it is)."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return '"' + escaped + '"'


def help_texts(text):
    """The titles and paragraphs of a help file in the order they stand, cut
    into paragraphs as the help engine's reader does: trimmed lines, blank
    lines between paragraphs, the lines of a paragraph joined by a space."""
    texts = []
    in_page = False
    paragraph = []

    def end_paragraph():
        if in_page and paragraph:
            texts.append(" ".join(paragraph))
        paragraph.clear()

    for raw in text.splitlines():
        line = raw.strip(" \t\r")
        if line.startswith(";"):
            continue
        if line.startswith("= "):
            end_paragraph()
            heading = line[2:].strip(" \t\r")
            page_id, _, title = heading.partition(" ")
            in_page = page_id == "contents" or page_id.isdigit()
            if in_page and title.strip(" \t\r"):
                texts.append(title.strip(" \t\r"))
            continue
        if not line:
            end_paragraph()
            continue
        paragraph.append(line)
    end_paragraph()
    return texts


def noop(context, text, comment=None):
    lines = []
    if comment:
        lines.append("    //: " + comment)
    lines.append("    QT_TRANSLATE_NOOP(%s, %s)," % (c_string(context), c_string(text)))
    return lines


def header(what):
    return ["// Written by tools/generators/translation_sources.py from " + what + ";",
            "// do not edit. lupdate reads it; it is never compiled.",
            "#include <QtGlobal>",
            ""]


def unique(texts):
    seen = set()
    return [t for t in texts if not (t in seen or seen.add(t))]


def help_source():
    lines = header(" and ".join(HELP_FILES))
    lines.append("static const char* const kHelpTexts[] = {")
    for path in HELP_FILES:
        with open(os.path.join(REPO, path), encoding="utf-8") as f:
            texts = unique(help_texts(f.read()))
        for text in texts:
            comment = None
            if "[[" in text:
                comment = ("Keep each link [[target|text]] and its target as they are; "
                           "translate only the text after the bar.")
            lines += noop("Help", text, comment)
    lines.append("};")
    return "\n".join(lines) + "\n"


def desktop_values(path):
    values = {}
    with open(os.path.join(REPO, path), encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep and key in DESKTOP_KEYS:
                values[key] = value
    return values


def metainfo_texts(path):
    with open(os.path.join(REPO, path), encoding="utf-8") as f:
        root = ElementTree.fromstring(f.read())
    summary = root.findtext("summary")
    paragraphs = [" ".join(p.text.split()) for p in root.findall("description/p")]
    keywords = [k.text for k in root.findall("keywords/keyword")]
    return summary, paragraphs, keywords


def manual_summaries(pattern):
    summaries = []
    for path in sorted(glob.glob(os.path.join(REPO, pattern))):
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
        for at, line in enumerate(lines):
            if line.strip() == ".SH NAME" and at + 1 < len(lines):
                match = re.match(r"\S+ \\- (.*)", lines[at + 1])
                if match:
                    summaries.append((os.path.basename(path), match.group(1)))
    return summaries


def desktop_source():
    lines = header(", ".join([DESKTOP_FILE, METAINFO_FILE, MANUAL_PAGES]))
    lines.append("static const char* const kDesktopTexts[] = {")
    values = desktop_values(DESKTOP_FILE)
    for key in DESKTOP_KEYS:
        if key not in values:
            continue
        comment = "The desktop entry's " + key + "."
        if key == "Keywords":
            comment += " Search words separated by semicolons, with one at the end."
        lines += noop("Desktop", values[key], comment)
    summary, paragraphs, keywords = metainfo_texts(METAINFO_FILE)
    lines += noop("AppStream", summary, "The software centre's one-line summary.")
    for paragraph in paragraphs:
        lines += noop("AppStream", paragraph, "A paragraph of the software centre's description.")
    for keyword in keywords:
        lines += noop("AppStream", keyword, "A search word of the software centre.")
    for page, summary in manual_summaries(MANUAL_PAGES):
        lines += noop("Manual", summary, "The one-line summary of the manual page " + page + ".")
    lines.append("};")
    return "\n".join(lines) + "\n"


def outputs():
    return {"HelpTexts.cpp": help_source(), "DesktopTexts.cpp": desktop_source()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    for name, text in outputs().items():
        path = os.path.join(OUT_DIR, name)
        if args.check:
            try:
                with open(path, encoding="utf-8") as f:
                    current = f.read()
            except FileNotFoundError:
                current = None
            if current != text:
                stale.append(path)
        else:
            os.makedirs(OUT_DIR, exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("out of date (rerun tools/generators/translation_sources.py): " + ", ".join(stale),
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
