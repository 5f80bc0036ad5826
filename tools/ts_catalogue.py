#!/usr/bin/env python3
"""Writes the command words' catalogue: the finished translations of the given
contexts of the program's .ts files, as a C++ table (store/TextCatalogue.h),
so that the command words and the core translate their texts without Qt. A
text with a count keeps its singular and plural forms; store/UserText.cpp
picks one as Qt's rule for the language does.

    ts_catalogue.py OUT.cpp CONTEXT[,CONTEXT...] lumora_fr.ts lumora_es.ts ...
"""

import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n").replace("\r", "\\r")
    return f'"{escaped}"'


def entries(ts_path, contexts):
    root = ET.parse(ts_path).getroot()
    language = re.match(r"[a-z]+", root.get("language", "")).group(0)
    for context in root.iter("context"):
        name = context.findtext("name")
        if name not in contexts:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type"):
                continue
            source = message.findtext("source") or ""
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if len(forms) != 2:
                    sys.exit(f"{ts_path}: {name}: {source!r} has {len(forms)} forms; the catalogue takes two")
                yield language, name, source, forms[0], forms[1]
            else:
                yield language, name, source, translation.text or "", ""


def main(argv):
    out, contexts, ts_files = Path(argv[0]), set(argv[1].split(",")), argv[2:]
    rows = sorted(row for ts in ts_files for row in entries(ts, contexts))
    lines = ['// Written by tools/ts_catalogue.py from the .ts files; do not edit.',
             '#include "store/TextCatalogue.h"', '',
             'const CatalogueEntry kTextCatalogue[] = {']
    lines += [f"    {{{', '.join(literal(field) for field in row)}}}," for row in rows]
    lines += ['    {"", "", "", "", ""},', '};',
              f'const std::size_t kTextCatalogueSize = {len(rows)};', '']
    text = "\n".join(lines)
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
