#!/usr/bin/env python3
"""Writes the interpretation texts (ids 1-36) and the astrological texts
(ids 45-202) into resources/strings/strings.txt, cutting each long text into
its consecutive pieces. Other lines of the table are kept as they are.

    make_strings.py           rewrite the table
    make_strings.py --check   only report whether the table is up to date
"""

import sys
from pathlib import Path

import interpretations
import portraits
import profiles

TABLE = Path(__file__).resolve().parents[2] / "resources" / "strings" / "strings.txt"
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
    new = render(old.rstrip("\n").split("\n"), generated_entries())
    if "--check" in sys.argv[1:]:
        if new != old:
            print(f"{TABLE} is out of date; run {Path(__file__).name}", file=sys.stderr)
            return 1
        return 0
    TABLE.write_text(new, encoding="utf-8")
    print(f"wrote {TABLE}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
