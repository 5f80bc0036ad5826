#!/usr/bin/env python3
"""Writes the interpretation texts (ids 1-36) and the astrological texts
(ids 45-202) into resources/strings/strings.txt, cutting each long text into
its consecutive pieces. Other lines of the table are kept as they are.
Also writes lang/StringIds.h, the named ids and ranges the code uses.

    make_strings.py           rewrite the table and the id header
    make_strings.py --check   only report whether both are up to date
"""

import sys
from pathlib import Path

import interpretations
import portraits
import profiles

ROOT = Path(__file__).resolve().parents[2]
TABLE = ROOT / "resources" / "strings" / "strings.txt"
ID_HEADER = ROOT / "lang" / "StringIds.h"
MARKER = "# Ids 1-36 and 45-202 are written by tools/strings/make_strings.py."

MAX_PIECE = 251          # strings may hold 255; no piece goes beyond 251
MIN_PIECE = 30
TEXT_LENGTHS = range(338, 542)
LINE_LENGTHS = range(102, 137)
LANGUAGES = ["en", "fr", "es"]

# First id of each kind and language, and the signs whose text takes three
# pieces instead of two. The blocks follow each other in sign order.
LAYOUT = [
    ("profile", "en", 45, set()),
    ("portrait", "en", 69, set()),
    ("portrait", "fr", 93, {11}),
    ("profile", "fr", 118, {8, 10, 11, 12}),
    ("profile", "es", 146, {8, 9, 10, 11, 12}),
    ("portrait", "es", 175, {1, 2, 3, 11}),
]

# The about box's lines, kept by hand in the table.
ABOUT_IDS = [
    ("AboutName", 37), ("AboutVersion", 38), ("AboutCopyright", 39),
    ("AboutResources", 41), ("AboutFreeGdi", 42), ("AboutFreeSystem", 43),
    ("AboutFreeUser", 44),
]

# Texts whose last piece must be exactly their closing sentence.
TAIL_PIECE = {("profile", "fr", 8)}


def jitter(piece_id):
    # Fixed, uneven piece sizes so that cuts fall anywhere in a word or field.
    return (piece_id * 37) % 45


def cut(text, count, first_id, tail=None):
    if tail is not None:
        assert text.endswith(tail), (first_id, tail)
        return cut(text[:-len(tail)], count - 1, first_id) + [tail]
    pieces, rest = [], text
    for index in range(count - 1):
        after = count - index - 1
        low = max(MIN_PIECE, len(rest) - MAX_PIECE * after)
        high = min(MAX_PIECE, len(rest) - MIN_PIECE * after)
        assert low <= high, (first_id, len(text))
        size = min(max(MAX_PIECE - jitter(first_id + index), low), high)
        # A blank at a line's end is easy to lose in an editor: move the cut.
        if rest[size - 1] == " ":
            size = size - 1 if size - 1 >= low else size + 1
        pieces.append(rest[:size])
        rest = rest[size:]
    pieces.append(rest)
    return pieces


def sign_texts():
    """Yields (kind, language, sign, first id, pieces)."""
    for kind, language, first, three_piece_signs in LAYOUT:
        next_id = first
        for sign in range(1, 13):
            if kind == "profile":
                text = profiles.profile(language, sign)
                tail = (profiles.angel_sentence(language, sign)
                        if (kind, language, sign) in TAIL_PIECE else None)
            else:
                text, tail = portraits.portrait(language, sign), None
            count = 3 if sign in three_piece_signs else 2
            pieces = cut(text, count, next_id, tail)
            yield kind, language, sign, next_id, pieces
            next_id += count


def generated_entries():
    entries = dict(interpretations.HEADERS)
    for id_, text in interpretations.TEXTS.items():
        assert len(text) in LINE_LENGTHS, (id_, len(text))
        entries[id_] = text
    lengths = {}
    for kind, language, sign, first, pieces in sign_texts():
        text = "".join(pieces)
        assert len(text) in TEXT_LENGTHS, (kind, language, sign, len(text))
        assert text.startswith("    ") and text[4] != " ", (kind, language, sign)
        lengths[(kind, language, sign)] = len(text)
        for offset, piece in enumerate(pieces):
            assert 0 < len(piece) <= MAX_PIECE, (first + offset, len(piece))
            entries[first + offset] = piece
    # The Spanish Taurus portrait is the one longest text of the table.
    longest = max(lengths.values())
    assert longest == 541 and lengths[("portrait", "es", 2)] == longest
    assert list(lengths.values()).count(longest) == 1
    assert sorted(entries) == list(range(1, 37)) + list(range(45, 203))
    assert max(len(entries[i]) for i in range(45, 203)) == MAX_PIECE
    for id_, text in entries.items():
        assert "\t" not in text and "\n" not in text and "\\" not in text, id_
        assert not text.endswith(" ") or id_ == 133, id_
    return entries


def interpretation_ids():
    """Per language: the three phase headers (high, low, critical) and, per
    rhythm (physical, emotional, intellectual), the three phase texts. Each
    language holds a block of twelve ids; its headers are the three that
    interpretations.HEADERS names, its texts the other nine in order."""
    headers, texts = [], []
    for index in range(len(LANGUAGES)):
        block = range(1 + 12 * index, 13 + 12 * index)
        own_headers = [i for i in block if i in interpretations.HEADERS]
        own_texts = [i for i in block if i in interpretations.TEXTS]
        assert len(own_headers) == 3 and len(own_texts) == 9, index
        headers.append(own_headers)
        texts.append([own_texts[0:3], own_texts[3:6], own_texts[6:9]])
    return headers, texts


def sign_ranges():
    """{(kind, language): [(first, last) for each sign]}"""
    ranges = {}
    for kind, language, _sign, first, pieces in sign_texts():
        ranges.setdefault((kind, language), []).append((first, first + len(pieces) - 1))
    return ranges


def render_id_header():
    def braces(items):
        return "{" + ", ".join(items) + "}"

    def id_list(ids):
        return braces(str(i) for i in ids)

    def range_list(pairs):
        return braces(f"{{{a}, {b}}}" for a, b in pairs)

    headers, texts = interpretation_ids()
    ranges = sign_ranges()
    out = [
        "#pragma once",
        "// Names of the string table's ids (resources/strings/strings.txt).",
        "// Written by tools/strings/make_strings.py; CTest checks it is up to date.",
        "// Languages are indexed as the rows of lang/Languages.cpp, which checks",
        "// that each table here has a row for each; signs 1 to 12 at index sign - 1;",
        "// rhythms 0 physical, 1 emotional, 2 intellectual; phases 0 high, 1 low,",
        "// 2 critical.",
        "",
        "namespace StringId {",
        "",
        "// The ids first..last of one text, joined with nothing in between.",
        "struct Range {",
        "    int first;",
        "    int last;",
        "};",
        "",
        "inline constexpr int kSigns = 12;",
        "inline constexpr int kRhythms = 3;",
        "inline constexpr int kPhases = 3;",
        "",
        "// The whole table.",
        f"inline constexpr Range kTable{{1, {max(generated_entries())}}};",
        "",
        "// The about box.",
    ]
    out += [f"inline constexpr int k{name} = {id_};" for name, id_ in ABOUT_IDS]
    out += [
        "",
        "// Interpretations: the phase headers by language, the phase texts by",
        "// language and rhythm.",
        "inline constexpr Range kInterpretations{1, 36};",
        "inline constexpr int kInterpretationHeader[][kPhases] = "
        + braces(id_list(h) for h in headers) + ";",
        "inline constexpr int kInterpretationText[][kRhythms][kPhases] = {",
    ]
    out += ["    " + braces(id_list(r) for r in language) + "," for language in texts]
    out += [
        "};",
        "",
        "// The astrological texts by language and sign.",
        "inline constexpr Range kSignTexts{45, 202};",
    ]
    for kind, name in (("profile", "kProfile"), ("portrait", "kPortrait")):
        out.append(f"inline constexpr Range {name}[][kSigns] = {{")
        for language in LANGUAGES:
            out.append("    " + range_list(ranges[(kind, language)]) + ",")
        out.append("};")
    out += ["", "}  // namespace StringId", ""]
    return "\n".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def render(old_lines, entries):
    header, kept = [], {}
    for line in old_lines:
        if line.startswith("#") or not line:
            if not kept and line != MARKER:
                header.append(line)
            continue
        id_ = int(line.split("\t", 1)[0])
        assert id_ not in kept, f"id {id_} twice in {TABLE}"
        if id_ not in entries:
            kept[id_] = line
    lines = {id_: f"{id_}\t{escape(text)}" for id_, text in entries.items()}
    assert not lines.keys() & kept.keys()
    lines.update(kept)
    return "\n".join(header + [MARKER] + [lines[i] for i in sorted(lines)]) + "\n"


def main():
    old = TABLE.read_text(encoding="utf-8")
    outputs = {
        TABLE: render(old.rstrip("\n").split("\n"), generated_entries()),
        ID_HEADER: render_id_header(),
    }
    for name, id_ in ABOUT_IDS:
        assert f"\n{id_}\t" in outputs[TABLE], (name, id_)
    if "--check" in sys.argv[1:]:
        stale = [path for path, text in outputs.items()
                 if not path.exists() or path.read_text(encoding="utf-8") != text]
        for path in stale:
            print(f"{path} is out of date; run {Path(__file__).name}", file=sys.stderr)
        return 1 if stale else 0
    for path, text in outputs.items():
        path.write_text(text, encoding="utf-8")
        print(f"wrote {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
