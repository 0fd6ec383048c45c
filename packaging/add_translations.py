#!/usr/bin/env python3
"""Write the desktop entry or the AppStream entry with its translations.

    add_translations.py desktop|metainfo INPUT OUTPUT TS_FILE...

The texts are translated in the .ts files (contexts "Desktop" and
"AppStream", listed there by tools/generators/translation_sources.py). For
each language with a finished translation of a text, the desktop entry gets
Key[language]=translation after the key's own line, and the AppStream entry
an element of the same name with xml:lang after the English one. Texts
without a finished translation stay English only."""

import html
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

DESKTOP_KEYS = ["Name", "GenericName", "Comment", "Keywords"]


def language_of(ts_path, root):
    language = root.get("language") or ""
    if not language:
        language = re.sub(r"^.*?_", "", os.path.splitext(os.path.basename(ts_path))[0])
    return language


def finished_translations(ts_paths, context_name):
    """{source: [(language, translation)]} of the context, in the .ts files' order."""
    found = {}
    for path in ts_paths:
        root = ElementTree.parse(path).getroot()
        language = language_of(path, root)
        for context in root.findall("context"):
            if context.findtext("name") != context_name:
                continue
            for message in context.findall("message"):
                translation = message.find("translation")
                if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                    continue
                text = translation.text or ""
                if text:
                    found.setdefault(message.findtext("source"), []).append((language, text))
    return found


def translate_desktop(text, translations):
    out = []
    for line in text.splitlines():
        out.append(line)
        key, sep, value = line.partition("=")
        if sep and key in DESKTOP_KEYS:
            for language, translated in translations.get(value, []):
                out.append("%s[%s]=%s" % (key, language, translated.replace("\n", " ")))
    return "\n".join(out) + "\n"


def translate_metainfo(text, translations):
    """Adds, after each <summary>, description <p> and <keyword> whose text is
    translated, the same element with xml:lang for each language."""
    pattern = re.compile(r"(?P<indent>[ \t]*)<(?P<tag>summary|p|keyword)>(?P<body>.*?)</(?P=tag)>", re.DOTALL)

    def add(match):
        source = " ".join(html.unescape(match.group("body")).split())
        lines = [match.group(0)]
        for language, translated in translations.get(source, []):
            lines.append('%s<%s xml:lang="%s">%s</%s>' % (match.group("indent"), match.group("tag"), language,
                                                          html.escape(translated, quote=False), match.group("tag")))
        return "\n".join(lines)

    return pattern.sub(add, text)


def main(argv):
    if len(argv) < 4 or argv[1] not in ("desktop", "metainfo"):
        print(__doc__, file=sys.stderr)
        return 2
    kind, source, target, ts_paths = argv[1], argv[2], argv[3], argv[4:]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    if kind == "desktop":
        text = translate_desktop(text, finished_translations(ts_paths, "Desktop"))
    else:
        text = translate_metainfo(text, finished_translations(ts_paths, "AppStream"))
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
