#!/usr/bin/env python3
"""Checks the #include lines of the source folders against the layering rule:

    store <- lang <- {cycles, contacts} <- platform <- chart <- editor <- lists <- app

(an arrow points from what is used to what uses it; main.cpp counts as app).
A folder includes its own files and those of the folders left of it, with
these refinements:

- store, lang, cycles and contacts are core folders: every file in them is
  core. cycles and contacts do not use each other.
- Core files (those compiled into lumora_core, the headers of the same name,
  and every header a core file includes) include no Qt header and no file
  that is not core: chart's core half uses only the core folders and itself.
  A header with no source file of its own is core when it includes no Qt
  header and only core files.
- No two units (a header and its source) include each other, directly or
  through others: within a folder too, the dependencies run one way.

    check_includes.py [ROOT]       check the tree (default: this repository)
    check_includes.py --self-test  check that the checker finds what it must
"""

import re
import sys
import tempfile
from pathlib import Path

FOLDERS = ["store", "lang", "cycles", "contacts", "platform", "chart", "editor", "lists", "app"]
CORE_FOLDERS = {"store", "lang", "cycles", "contacts"}
USES = {
    "store": set(),
    "lang": {"store"},
    "cycles": {"store", "lang"},
    "contacts": {"store", "lang"},
    "platform": {"store", "lang", "cycles", "contacts"},
    "chart": {"store", "lang", "cycles", "contacts", "platform"},
    "editor": {"store", "lang", "cycles", "contacts", "platform", "chart"},
    "lists": {"store", "lang", "cycles", "contacts", "platform", "chart", "editor"},
    "app": {"store", "lang", "cycles", "contacts", "platform", "chart", "editor", "lists"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
CORE_SOURCES = re.compile(r"target_sources\s*\(\s*lumora_core\b([^)]*)\)", re.S)
QT_HEADER = re.compile(r"^(Qt\w*/)?Q[A-Za-z]\w*(\.h)?$|^q\w+\.h$")


def source_files(root):
    files = [p for folder in FOLDERS if (root / folder).is_dir()
             for p in sorted((root / folder).rglob("*")) if p.suffix in (".cpp", ".h")]
    if (root / "main.cpp").exists():
        files.append(root / "main.cpp")
    return files


def folder_of(root, path):
    parts = path.relative_to(root).parts
    return parts[0] if len(parts) > 1 else "app"


def includes(root, path):
    """(line number, text as written, project file or None, is angle include)"""
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        angle, name = match.group(1) == "<", match.group(2)
        target = None
        if not angle:
            for candidate in (root / name, path.parent / name):
                if candidate.is_file() and candidate.resolve().is_relative_to(root.resolve()):
                    target = candidate.resolve()
                    break
        yield number, name, target, angle


def core_files(root, files):
    core = set()
    for folder in FOLDERS:
        lists = root / folder / "CMakeLists.txt"
        if not lists.exists():
            continue
        for block in CORE_SOURCES.findall(lists.read_text(encoding="utf-8")):
            for token in block.split():
                if token.endswith(".cpp"):
                    source = (root / folder / token).resolve()
                    core.add(source)
                    core.add(source.with_suffix(".h"))
    known = {p.resolve() for p in files}
    # A header with no source of its own is core if it needs nothing else.
    lone = {p for p in known if p.suffix == ".h" and not p.with_suffix(".cpp").exists()}
    changed = True
    while changed:
        changed = False
        for path in lone - core:
            if all(not (angle and QT_HEADER.match(name)) and (target is None or target in core)
                   for _, name, target, angle in includes(root, path)):
                core.add(path)
                changed = True
    # A header a core file includes is core too (and is then checked as one).
    changed = True
    while changed:
        changed = False
        for path in list(core & known):
            for _, _, target, _ in includes(root, path):
                if target is not None and target.suffix == ".h" and target not in core:
                    core.add(target)
                    changed = True
    return core & known


def unit_cycles(root, files):
    """Cycles among units (a header and the source of the same name)."""
    def unit(path):
        return path.relative_to(root).with_suffix("").as_posix()

    edges = {}
    for path in files:
        for _, _, target, _ in includes(root, path):
            if target is not None and target in files and unit(target) != unit(path):
                edges.setdefault(unit(path), set()).add(unit(target))
    found, state = [], {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == "open":
                found.append(trail[trail.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt, trail + [nxt])
        state[node] = "done"

    for node in sorted(edges):
        if node not in state:
            visit(node, [node])
    return found


def problems(root):
    root = root.resolve()
    files = [p.resolve() for p in source_files(root)]
    core = core_files(root, files)
    found = []
    for path in files:
        folder = folder_of(root, path)
        is_core = path in core
        where = path.relative_to(root)
        if folder in CORE_FOLDERS and not is_core:
            found.append(f"{where}: {folder}/ is a core folder, but this file is not core")
        for number, name, target, angle in includes(root, path):
            if is_core and angle and QT_HEADER.match(name):
                found.append(f"{where}:{number}: a core file includes the Qt header <{name}>")
                continue
            if target is None:
                continue
            target_folder = folder_of(root, target)
            if target_folder not in FOLDERS and target.name != "main.cpp":
                continue
            target_core = target in core
            if target_folder != folder and target_folder not in USES.get(folder, set()):
                found.append(f"{where}:{number}: {folder}/ may not include {name}")
            elif is_core and not target_core:
                found.append(f"{where}:{number}: a core file includes {name}, which is not core")
    for cycle in unit_cycles(root, set(files)):
        found.append("units include each other: " + " -> ".join(cycle))
    return found


def self_test():
    """Builds small trees and checks that each fault is found and a sound tree passes."""
    sound = {
        "store/CMakeLists.txt": "target_sources(lumora_core PRIVATE\n  Record.cpp\n  Other.cpp\n)\n",
        "store/Record.h": "#pragma once\n#include <string>\n",
        "store/Record.cpp": '#include "store/Record.h"\n',
        "lang/CMakeLists.txt": "target_sources(lumora_core PRIVATE\n  Words.cpp\n)\n",
        "lang/Words.h": '#pragma once\n#include "store/Record.h"\n#include "lang/Ids.h"\n',
        "lang/Ids.h": "#pragma once\n",
        "lang/Words.cpp": '#include "lang/Words.h"\n',
        "cycles/CMakeLists.txt": "target_sources(lumora_core PRIVATE\n  Days.cpp\n)\n",
        "cycles/Days.h": '#pragma once\n#include "lang/Words.h"\n',
        "cycles/Days.cpp": '#include "cycles/Days.h"\n',
        "contacts/CMakeLists.txt": "target_sources(lumora_core PRIVATE\n  Cards.cpp\n)\n",
        "contacts/Cards.h": '#pragma once\n#include "store/Record.h"\n',
        "contacts/Cards.cpp": '#include "contacts/Cards.h"\n',
        "editor/Meanings.cpp": '#include <QDialog>\n#include "platform/Setup.h"\n#include "lang/Words.h"\n',
        "editor/Meanings.h": "#pragma once\n#include <QDialog>\n",
        "lists/Upcoming.cpp": '#include "cycles/Days.h"\n#include "editor/Editor.h"\n#include "chart/Window.h"\n',
        "lists/Upcoming.h": "#pragma once\n#include <QDialog>\n",
        "platform/Setup.h": '#pragma once\n#include <QDialog>\n#include "lang/Words.h"\n',
        "chart/CMakeLists.txt": "target_sources(lumora_core PRIVATE\n  Model.cpp\n)\n",
        "chart/Model.h": '#pragma once\n#include "store/Record.h"\n',
        "chart/Model.cpp": '#include "chart/Model.h"\n#include "lang/Words.h"\n',
        "chart/Window.cpp": '#include "chart/Model.h"\n#include "platform/Setup.h"\n',
        "editor/Editor.cpp": '#include "chart/Window.h"\n#include "editor/Meanings.h"\n',
        "chart/Window.h": "#pragma once\n#include <QWidget>\n",
        "app/Main.cpp": '#include "editor/Editor.h"\n#include "lists/Upcoming.h"\n',
        "editor/Editor.h": "#pragma once\n#include <QDialog>\n",
        "main.cpp": '#include "app/Main.h"\n',
        "app/Main.h": "#pragma once\n",
        "store/Other.h": '#pragma once\n',
        "store/Other.cpp": '#include "store/Other.h"\n#include "store/Record.h"\n',
        "editor/Report.h": '#pragma once\n#include "editor/Hooks.h"\n',
        "editor/Hooks.h": '#pragma once\n#include <QWidget>\n',
        "editor/Hooks.cpp": '#include "editor/Hooks.h"\n#include "editor/Editor.h"\n',
    }
    faults = {
        "editor reaches up to app": ("editor/Editor.cpp", '#include "app/Main.h"\n'),
        "store uses lang": ("store/Record.cpp", '#include "lang/Words.h"\n'),
        "platform uses editor": ("platform/Setup.h", '#include "editor/Editor.h"\n'),
        "chart window uses editor": ("chart/Window.cpp", '#include "editor/Editor.h"\n'),
        "chart core uses platform": ("chart/Model.cpp", '#include "platform/Setup.h"\n'),
        "chart core uses chart window": ("chart/Model.cpp", '#include "chart/Window.h"\n'),
        "Qt in a core source": ("lang/Words.cpp", "#include <QString>\n"),
        "Qt in a core header": ("store/Record.h", "#include <QtCore/QByteArray>\n"),
        "Qt in a header a core file includes": ("lang/Ids.h", "#include <QString>\n"),
        "a window in a core folder": ("lang/Dialog.h", "#pragma once\n#include <QDialog>\n"),
        "cycles uses contacts": ("cycles/Days.cpp", '#include "contacts/Cards.h"\n'),
        "Qt in a cycles source": ("cycles/Days.cpp", "#include <QDate>\n"),
        "editor uses a list window": ("editor/Editor.cpp", '#include "lists/Upcoming.h"\n'),
        "chart uses editor's meanings": ("chart/Window.cpp", '#include "editor/Meanings.h"\n'),
        "Qt in a lone header a core file includes": ("chart/Model.h", '#include "chart/Window.h"\n'),
        "two units of a folder include each other": ("store/Record.h", '#include "store/Other.h"\n'),
        "a longer cycle within a folder": ("editor/Editor.h", '#include "editor/Report.h"\n'),
    }

    def run(extra=None):
        with tempfile.TemporaryDirectory() as directory:
            root = Path(directory)
            for name, text in sound.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text, encoding="utf-8")
            if extra:
                name, line = extra
                with open(root / name, "a", encoding="utf-8") as file:
                    file.write(line)
            return problems(root)

    failures = []
    if run():
        failures.append(f"the sound tree is refused: {run()}")
    for what, extra in faults.items():
        if not run(extra):
            failures.append(f"not found: {what}")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


def main(argv):
    if "--self-test" in argv:
        return self_test()
    root = Path(argv[0]) if argv else Path(__file__).resolve().parents[1]
    found = problems(root)
    for problem in found:
        print(problem, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
