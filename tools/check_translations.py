#!/usr/bin/env python3
"""Checks the interface's translation files (.ts):

- each is current with the sources: lupdate, run on a copy with the same
  arguments as the update_translations target, changes nothing (no text is
  new, none has vanished);
- no entry is unfinished, vanished or obsolete;
- each translation keeps what the program relies on in its source: the same
  %1..%9 places, at most one keyboard accelerator (&) where the source has one
  and none where it has none, and the "|" that ends a status-line hint.

    check_translations.py --lupdate LUPDATE --ts A.ts [B.ts ...] -- LUPDATE_ARGS...
    check_translations.py --self-test
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACE = re.compile(r"%(\d|n)")


def accelerators(text):
    # "&&" is a literal ampersand, and so is one before a blank ("P & E").
    return len(re.findall(r"&(?=[^\s&])", text.replace("&&", "")))


def entry_faults(context, source, translation):
    faults = []
    where = f"{context}: {source!r}"
    if sorted(PLACE.findall(source)) != sorted(PLACE.findall(translation)):
        faults.append(f"{where}: the translation {translation!r} has other %-places")
    wanted = min(accelerators(source), 1)
    if accelerators(translation) != wanted:
        faults.append(f"{where}: the translation {translation!r} should have {wanted} accelerator(s)")
    if source.endswith("|") != translation.endswith("|"):
        faults.append(f"{where}: the translation {translation!r} must end in '|' exactly when the source does")
    return faults


def file_faults(path):
    faults = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                faults.append(f"{path.name}: {name}: {source!r} is {kind}")
                continue
            # A text with a count (%n) has one form per grammatical number.
            forms = [form.text or "" for form in translation.iter("numerusform")] or [translation.text or ""]
            for form in forms:
                faults += [f"{path.name}: {fault}" for fault in entry_faults(name, source, form)]
    return faults


def staleness(lupdate, ts_files, lupdate_args):
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        for ts in ts_files:
            copy = Path(tmp) / ts.name
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, *lupdate_args, "-ts", str(copy)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if copy.read_bytes() != ts.read_bytes():
                faults.append(f"{ts.name} is not current with the sources: "
                              "run `cmake --build BUILD --target update_translations` and translate what is new")
    return faults


def self_test():
    good = ("C", "Save %1 of %2|", "Sauver %1 sur %2|")
    assert not entry_faults(*good)
    assert not entry_faults("C", "&Save && go", "&Enregistrer && partir")
    assert not entry_faults("C", "Close", "Fermer")
    assert not entry_faults("C", "P & E", "P et E")
    assert entry_faults("C", "Save %1 of %2", "Sauver %1")
    assert entry_faults("C", "Save %1", "Sauver %2")
    assert entry_faults("C", "&Save", "Enregistrer")
    assert entry_faults("C", "Save", "&Enregistrer")
    assert entry_faults("C", "&Save", "&Enre&gistrer")
    assert entry_faults("C", "Save|", "Enregistrer")
    with tempfile.TemporaryDirectory() as tmp:
        ts = Path(tmp) / "t.ts"
        ts.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="fr">\n'
                      "<context><name>C</name>"
                      "<message><source>A</source><translation>a</translation></message>"
                      '<message><source>B</source><translation type="unfinished"></translation></message>'
                      '<message><source>D</source><translation type="vanished">d</translation></message>'
                      '<message numerus="yes"><source>%n day</source><translation>'
                      "<numerusform>%n jour</numerusform><numerusform>jours</numerusform></translation></message>"
                      "</context></TS>\n", encoding="utf-8")
        faults = file_faults(ts)
        assert len(faults) == 3 and "unfinished" in faults[0] and "vanished" in faults[1], faults
        assert "'jours'" in faults[2], faults
    print("self-test passed")
    return 0


def main(argv):
    if argv == ["--self-test"]:
        return self_test()
    split = argv.index("--")
    options, lupdate_args = argv[:split], argv[split + 1:]
    lupdate = options[options.index("--lupdate") + 1]
    ts_files = [Path(p) for p in options[options.index("--ts") + 1:]]
    faults = staleness(lupdate, ts_files, lupdate_args)
    for ts in ts_files:
        faults += file_faults(ts)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
