#!/usr/bin/env python3
"""Writes the binary fixtures of the birthday store tests into tests/data/store,
and the same files with a few more seeds into the fuzz targets' corpora (fuzz/corpus).

The bytes are packed here with Python's struct module, independently of the
program's own record code, so the tests check that code against the layout:

  birthday record (57 bytes): <h slot, <h span days, <h span, <h language,
      1 length byte + 40 name bytes (Windows-1252), <d day number
  legacy record (55 bytes):   the same without the slot

Day numbers count 1 January of year 1 as day 1 (Python's date.toordinal()).
Run from anywhere: python3 tools/make_fixtures.py
"""

import math
import struct
from datetime import date
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "tests" / "data" / "store"
CORPUS = ROOT / "fuzz" / "corpus"
SPAN_DAYS = {0: 31, 1: 93, 2: 186}


def fields(span, language, name, day, length=None):
    raw = name.encode("cp1252")
    assert len(raw) <= 40, name
    length = len(raw) if length is None else length
    return (struct.pack("<hhhB", SPAN_DAYS[span], span, language, length)
            + raw.ljust(40, b"\0") + struct.pack("<d", day))


def record(slot, span, language, name, day, length=None):
    return struct.pack("<h", slot) + fields(span, language, name, day, length)


def day(y, m, d):
    return float(date(y, m, d).toordinal())


def write(name, data):
    (OUT / name).write_bytes(data)
    seed(name, data)


def seed(name, data):
    kinds = {".bio": "legacy_record", ".dat": "birthday_file", ".ini": "placement", ".cht": "chart_template"}
    target = kinds[Path(name).suffix]
    (CORPUS / target).mkdir(parents=True, exist_ok=True)
    (CORPUS / target / name).write_bytes(data)


def main():
    OUT.mkdir(parents=True, exist_ok=True)

    # Three legacy files: imported in name order adam, mia, zoe.
    write("adam.bio", fields(0, 0, "Adam", day(1950, 3, 5)))
    write("mia.bio", fields(1, 1, "Mía", day(1949, 12, 12)))
    write("zoe.bio", fields(2, 2, "Zoë", day(2000, 1, 1)))
    # A name that fills the record's 40 characters.
    write("forty.bio", fields(0, 0, "Maximiliana Bartholomea Quintessa Ortega", day(1964, 7, 21)))
    # 55 good bytes and trailing bytes that must be ignored.
    write("long.bio", fields(1, 0, "Long", day(1971, 2, 3)) + b"\xee" * 25)
    # Cut off in the name: cannot be a whole record.
    write("short.bio", fields(0, 0, "Short", day(1980, 5, 6))[:30])

    # Three whole records and 20 bytes of a fourth.
    good = [record(k, 0, 0, n, day(1960 + k, 1, 1)) for k, n in enumerate(["Ann", "Ben", "Cat"])]
    write("partial.dat", b"".join(good) + record(3, 0, 0, "Dan", day(1990, 1, 1))[:20])

    # Record 1 claims a 200-byte name; its 40 name bytes are all there.
    write("name-length-200.dat",
          record(0, 0, 0, "Ann", day(1960, 1, 1))
          + record(1, 0, 0, "X" * 40, day(1961, 1, 1), length=200))

    # Birth dates that are no dates, around one good record (position 2).
    write("bad-dates.dat", b"".join([
        record(0, 0, 0, "NaN", math.nan),
        record(1, 0, 0, "Inf", math.inf),
        record(2, 0, 0, "Good", day(1950, 3, 5)),
        record(3, 0, 0, "Zero", 0.0),
        record(4, 0, 0, "Year10000", float(date(9999, 12, 31).toordinal() + 1)),
    ]))

    # The command-line tests: a comma, quotes and an accent in a name, a
    # deleted record, two records of one name, a 29 February birth, a birth
    # in the future.
    write("commands.dat", b"".join([
        record(0, 0, 0, "Marie Curie", day(1867, 11, 7)),
        record(1, 1, 1, 'Zoë "Zed" O\'Neil, Jr.', day(2000, 2, 29)),
        record(-1, 0, 0, "Ghost", day(1990, 1, 1)),
        record(3, 2, 2, "Ann Twin", day(1980, 5, 5)),
        record(4, 0, 0, "Ann Twin", day(1985, 8, 8)),
        record(5, 0, 0, "Future Fay", day(2030, 6, 15)),
    ]))

    # Slot fields that disagree with the positions: 0 at 1, -7 at 3, 32767 at 4.
    write("lying-slots.dat", b"".join([
        record(0, 0, 0, "Alice", day(1960, 1, 1)),
        record(0, 0, 0, "Bob", day(1961, 1, 1)),
        record(2, 0, 0, "Zoe", day(1962, 1, 1)),
        record(-7, 0, 0, "Minus seven", day(1963, 1, 1)),
        record(32767, 0, 0, "Far", day(1964, 1, 1)),
    ]))

    # Seeds for the fuzz targets only.
    seed("empty.dat", b"")
    seed("one-deleted.dat", b"".join([
        record(0, 0, 0, "Ann", day(1960, 1, 1)),
        record(-1, 1, 1, "Gone", day(1970, 6, 30)),
        record(2, 2, 2, "Zoë", day(2000, 2, 29)),
    ]))
    seed("written.ini", b"[Main Form]\nFlags=0\nShowCmd=1\nMinMaxPos=-1,-1,-1,-1\nNormPos=3,5,679,450\nVisible=1\n"
         b"\n[Edit Form]\nFlags=0\nShowCmd=3\nMinMaxPos=-1,-1,-1,-1\nNormPos=100,80,520,400\nVisible=0\n"
         b"\n[Zodiac Form]\nNormPos=-5000,-20,-4600,300\n")
    seed("damaged.ini", b"\xef\xbb\xbf; comment\n[main form]\nnormpos = 10 , 20 , 30 , 40 \n[Edit Form\n"
         b"NormPos=4294967416,130,4294967720,334\nShowCmd=zz\n[Zodiac Form]\nNormPos=1,2,3\nNormPos=5,6,7,8\n")
    seed("standard.cht", b"[Chart]\nType = lines\nLineWidth = 2\nMarkers = 0\nGrid = horizontal\nLegend = 1\n"
         b"LegendPlace = bottom\nBackground = #C0C0C0\nPlotBackground = #C0C0C0\nLeftGap = 80\n"
         b"RightGap = 50\nTopGap = 40\nBottomGap = 40\n\n[Series0]\nColor = #C00000\nDash = solid\n\n"
         b"[Series1]\nColor = #0000C0\nDash = dash\n\n[Series2]\nColor = #007000\nDash = dot\n\n"
         b"[TitleFont]\nFamily = Arial\nSize = 12\nBold = 1\nItalic = 0\n\n"
         b"[AxisFont]\nFamily = Comic Sans MS\nSize = 8\nBold = 0\nItalic = 1\n")
    seed("damaged.cht", b"[Chart]\r\nType=bars\r\nGrid=diagonal\r\nLineWidth=99999999999999999999\r\n"
         b"Background=#GG0000\r\n[TitleFont]\r\nFamily=\xff\xfe\r\nSize=-3\r\n[Series1\r\nColor=12")


if __name__ == "__main__":
    main()
