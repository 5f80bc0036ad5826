#!/usr/bin/env python3
"""Writes the command words' catalogue: the finished translations of the given
contexts of the program's .ts files, as a C++ table (store/TextCatalogue.h),
so that the command words translate their texts without Qt.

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
            if translation is None or translation.get("type") or message.get("numerus") == "yes":
                continue
            yield language, name, message.findtext("source") or "", translation.text or ""


def main(argv):
    out, contexts, ts_files = Path(argv[0]), set(argv[1].split(",")), argv[2:]
    rows = sorted(row for ts in ts_files for row in entries(ts, contexts))
    lines = ['// Written by tools/ts_catalogue.py from the .ts files; do not edit.',
             '#include "store/TextCatalogue.h"', '',
             'const CatalogueEntry kTextCatalogue[] = {']
    lines += [f"    {{{', '.join(literal(field) for field in row)}}}," for row in rows]
    lines += ['    {"", "", "", ""},', '};',
              f'const std::size_t kTextCatalogueSize = {len(rows)};', '']
    text = "\n".join(lines)
    if not out.exists() or out.read_text(encoding="utf-8") != text:
        out.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
