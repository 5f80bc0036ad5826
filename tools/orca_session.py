#!/usr/bin/env python3
"""Runs the program under the Orca screen reader, keyboard only, and checks
what Orca says.

Everything runs in private: an Xvfb display, a session bus of its own
(dbus-run-session) with the accessibility bus it starts, Orca writing its
debug log (no speech synthesizer: the log's SPEECH OUTPUT lines are what a
user would hear), the program on a fresh data folder. Keys go in through
xdotool; after each key the script waits for the words it expects, polling
the log with a generous bound, never a fixed pause.

  orca_session.py PROGRAM [--transcript FILE] [--only STEP-PREFIX[|STEP-PREFIX...]]

Exit 0 when every step was heard as expected, 1 when one was not (the
missing words and what was said instead are printed), 77 when Orca, Xvfb,
xdotool or dbus-run-session is missing.
bash tools/orca_session.sh installs what it needs, builds and runs this.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT_SECONDS = float(os.environ.get("LUMORA_ORCA_WAIT", "60"))

PEOPLE = """BEGIN:VCARD
VERSION:3.0
FN:Ann Lee
BDAY:1970-03-05
END:VCARD
BEGIN:VCARD
VERSION:3.0
FN:Bob Chen
BDAY:1985-12-30
END:VCARD
"""

# Two more, for the import window to offer.
MORE_PEOPLE = PEOPLE.replace("Ann Lee", "Cleo Diaz").replace("1970-03-05", "1992-07-14").replace(
    "Bob Chen", "Dan Evans").replace("1985-12-30", "2001-01-20")

# Orca as its launcher starts it, but with a line-buffered log (read while it
# runs) and without the launcher's one-Orca-per-user check, which would stop
# it beside a reader on another display; its own bus keeps it apart.
ORCA_PYTHON = "/usr/bin/python3"
START_ORCA = """
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[2], "w", buffering=1, encoding="utf-8")
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[1], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# Each step: a name, the keys (xdotool key names, sent one after another)
# and the words that must be spoken after them, each a regular expression
# matched against one SPEECH OUTPUT line, in order.
STEPS = []


def step(name, keys, *heard, never=None, repeat=None):
    """keys: xdotool key names (a text to type is given as "type:TEXT", where
    {people} stands for the address book's path); heard: patterns each spoken
    line must match, in order; never: a pattern no line of the step may
    match; repeat: a key pressed again and again (at most REPEAT_MOST times,
    each time until something is said) until the first pattern is heard."""
    STEPS.append((name, keys, heard, never, repeat))


REPEAT_MOST = 12


# One session, keyboard only: the list, the editor, the chart, the report,
# the windows over the whole list, each closed again with Escape.
step("start: the main window, then the list's current entry", [], r"Cyclarions.*frame|frame.*Cyclarions|^Cyclarions",
     r"Ann Lee")
step("list: Down says the next entry", ["Down"], r"Bob Chen")
step("list: Up says the first again", ["Up"], r"Ann Lee")
step("editor opens on Enter, the name read whole", ["Return"], r"Edit - Ann Lee", r"Ann Lee\.?$")
step("editor: Tab to the date, read whole", ["Tab"], r"Birthday", r"5 Mar 1970")
step("editor: Tab lands on the checked span", ["Tab"], r"1 month", never=r"^Bio Length\.?$")
step("editor: Down checks 3 month", ["Down"], r"3 month")
step("editor: back into the span from the language", ["Tab", "shift+Tab"], r"3 month")
step("chart opens from Bio", ["Tab", "Tab", "space"], r"Cyclarion Chart for Ann Lee", r"Today, .*Physical \d+",
     never=r"\d\d:\d\d:\d\d")
step("chart: Right moves the day cursor a day", ["Right"], r"^\S.*: Physical \d+")
step("chart: PageDown a week on", ["Next"], r": Physical \d+")
step("chart: Home the first day", ["Home"], r": Physical \d+")
step("chart: End the last day", ["End"], r": Physical \d+")
step("chart closes", ["Escape"], r"Edit - Ann Lee|Bio")
step("age report speaks its result on open", ["Tab", "Tab", "space"], r"Age in Days - Ann Lee",
     r"Ann Lee, .*1970\. Age in Days -?[\d,.]+\. Pisces", never=r"\b([A-Z] ){3,}[A-Z]\b")
step("age report: the sign picture is a button named by the sign", ["Tab"], r"Pisces.*button")
step("age report closes", ["Escape"], r"Edit - Ann Lee|Age")
step("editor closes", ["Escape"], r"Birthdays|Ann Lee")
# Orca 43 says no name for a Qt menu's items' context (a "popup menu"): the first item only.
step("menu: Alt+C opens the Cyclarions menu on its first item", ["alt+c"], r"New")
step("upcoming birthdays: the current row on open", ["u"], r"Upcoming Birthdays", r"Bob Chen|Ann Lee")
step("upcoming: the range says its value", ["shift+Tab"], r"Range", r"Next 30 days")
step("upcoming: a new range is spoken, not the table", ["Down"], r"Next 90 days", never=r"table with|rows")
step("upcoming: the table has the new range's rows", ["Tab"], r"table with 2 rows", r"Bob Chen|Ann Lee")
step("upcoming closes", ["Escape"], r"Birthdays|Ann Lee")
step("menu: F10 opens it too", ["F10"], r"New")
step("menu: down to Critical Days", [], r"Critical Days", repeat="Down")
step("critical days", ["Return"], r"Critical Days", r"table with \d+ rows")
step("critical days: the filter field", ["shift+Tab"], r"Name contains")
step("critical days: typing a filter says no table", ["b"], r"^b", never=r"table with|rows")
step("critical days: the range says its value", ["shift+Tab"], r"Range", r"Next 30 days")
step("critical days: a new range is spoken, not the table", ["Down"], r"Next 90 days", never=r"table with|rows")
step("critical days close", ["Escape"], r"Birthdays|Ann Lee|Bob Chen")
step("import: the file dialog", ["alt+c", "i"], r"Import Birthdays")
step("import: a path typed, the window says what it found", ["type:{people}", "Return"],
     r"Import Birthdays.*2 people found in more\.vcf.*Check the ones to import", r"Cleo Diaz")
step("import: Space unchecks the current row and says so", ["space"], r"not checked")
step("import: Space checks it again and says so", ["space"], r"Cleo Diaz, checked", never=r"not checked")
step("import closes", ["Escape"], r"Birthdays|Ann Lee|Bob Chen")
step("reminders", ["F10"], r"New")
step("reminders open", ["r"], r"Reminders", r"Remind me")
step("reminders: the time named once", ["Tab"], r"time of day", never=r"[Tt]ime of day.*[Tt]ime of day")
step("reminders: to the critical days choice, with its value", [], r"Critical days", r"None|Double and triple|All",
     repeat="Tab")
step("reminders: the choice says its new value", ["Down"], r"Double and triple only|All")
step("reminders: the checked radio button", ["Tab"], r"For everyone|chosen people")
step("reminders: for the chosen people", ["Down"], r"chosen people")
step("reminders: the chosen people list says its row", ["Tab"], r"Ann Lee.*not checked")
step("reminders: Space toggles and says so", ["space"], r"checked", never=r"not checked")
step("reminders close", ["Escape"], r"Birthdays|Ann Lee|Bob Chen")


class Session:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.log = os.path.join(work, "orca.log")
        self.procs = []
        self.offset = 0
        self.transcript = []

    def spawn(self, args, **kw):
        proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                start_new_session=True, **kw)
        self.procs.append(proc)
        return proc

    def stop(self):
        for proc in reversed(self.procs):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for proc in reversed(self.procs):
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)

    def start_display(self):
        read, write = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                   pass_fds=(write,))
        os.close(write)
        number = b""
        deadline = time.monotonic() + WAIT_SECONDS
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number.decode().strip()

    def spoken_lines(self):
        """The SPEECH OUTPUT lines of the log since the last call."""
        try:
            with open(self.log, "rb") as log:
                log.seek(self.offset)
                data = log.read()
        except FileNotFoundError:
            return []
        end = data.rfind(b"\n") + 1
        self.offset += end
        lines = []
        for raw in data[:end].decode("utf-8", "replace").splitlines():
            start = raw.find("SPEECH OUTPUT: '")
            if start < 0:
                continue
            text = raw[start + len("SPEECH OUTPUT: '"):]
            # The words end at the quote before the voice Orca appends.
            for tail in ("'{", "' {", "' voice="):
                if text.rfind(tail) >= 0:
                    text = text[:text.rfind(tail)]
                    break
            else:
                text = text[:text.rfind("'")] if "'" in text else text
            lines.append(text)
        return lines

    def log_has(self, pattern):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return re.search(pattern, log.read()) is not None
        except FileNotFoundError:
            return False

    def wait_for(self, condition, what):
        deadline = time.monotonic() + WAIT_SECONDS
        delay = 0.05
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(delay)
            delay = min(delay * 2, 0.5)
        raise RuntimeError("gave up waiting for " + what)

    def hear(self, heard, backlog=()):
        """Waits until each pattern of heard was spoken, in order (lines of
        backlog, already said, count first); returns the patterns never
        heard and what was said."""
        pending = list(heard)
        said = []
        for line in backlog:
            if pending and re.search(pending[0], line):
                pending.pop(0)
        deadline = time.monotonic() + WAIT_SECONDS
        delay = 0.05
        while pending and time.monotonic() < deadline:
            for line in self.spoken_lines():
                said.append(line)
                self.transcript.append(line)
                if pending and re.search(pending[0], line):
                    pending.pop(0)
            if pending:
                time.sleep(delay)
                delay = min(delay * 2, 0.5)
        return pending, said

    def settle(self):
        """Takes in what is still being said for a moment after a step, so
        the next step's words are its own: waits until the log stays the
        same for a short while (a quiet spell, not a fixed wait for a result)."""
        size = -1
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            now = os.path.getsize(self.log) if os.path.exists(self.log) else 0
            if now == size:
                break
            size = now
            time.sleep(0.4)
        for line in self.spoken_lines():
            self.transcript.append(line)

    def send(self, keys, people):
        """Keys paced as a person types them (a menu takes its arrows only
        once it is up); the words are waited for, not the time."""
        names = []
        for key in keys + [None]:
            if key is not None and not key.startswith("type:"):
                names.append(key)
                continue
            if names:
                subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "150"] + names, check=True)
                names = []
            if key is not None:
                subprocess.run(["xdotool", "type", "--delay", "30", key[len("type:"):].format(people=people)],
                               check=True)

    def press_until(self, key, pattern):
        """Presses key until a spoken line matches pattern; returns what was
        said and the lines said after the match (None when never heard)."""
        said = []
        for _ in range(REPEAT_MOST):
            self.send([key], "")
            before = len(self.transcript)
            self.wait_for(lambda: self.take_spoken(), "something said after " + key)
            self.settle()
            said += self.transcript[before:]
            for index, line in enumerate(self.transcript[before:]):
                if re.search(pattern, line):
                    return said, self.transcript[before + index + 1:]
        return said, None

    def take_spoken(self):
        lines = self.spoken_lines()
        self.transcript.extend(lines)
        return bool(lines)


def write_orca_settings(prefs):
    """Orca's defaults, but speaking through the silent server beside this
    script and with no braille display to look for."""
    profile = {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}
    general = {"enableSpeech": True, "speechServerFactory": "orca_silent_speech", "speechServerInfo": None,
               "enableBraille": False, "enableKeyEcho": True, "enableNavigationKeys": False,
               "enableTutorialMessages": False, "startingProfile": ["Default", "default"],
               "activeProfile": ["Default", "default"]}
    with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as f:
        json.dump({"general": general, "profiles": {"default": profile}, "pronunciations": {}, "keybindings": {}}, f)


def missing_tools():
    return [tool for tool in ("orca", "Xvfb", "xdotool", "dbus-run-session", "openbox") if not shutil.which(tool)]


def run(program, transcript_file, only):
    # Stopped from outside, still close the display, reader and program.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    work = tempfile.mkdtemp(prefix="lumora-orca-")
    data = os.path.join(work, "data")
    config = os.path.join(data, "config")
    prefs = os.path.join(work, "orca-prefs")
    runtime = os.path.join(work, "runtime")
    for folder in (data, config, prefs, runtime):
        os.makedirs(folder, mode=0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    os.environ["HOME"] = work
    os.environ["LC_ALL"] = "C.UTF-8"
    os.environ["LANG"] = "C.UTF-8"
    os.environ["LUMORA_DATA_DIR"] = data
    os.environ["LUMORA_CONFIG_DIR"] = config
    people = os.path.join(work, "people.vcf")
    with open(people, "w", encoding="utf-8") as f:
        f.write(PEOPLE)
    more = os.path.join(work, "more.vcf")
    with open(more, "w", encoding="utf-8") as f:
        f.write(MORE_PEOPLE)
    open(os.path.join(data, "birthday.dat"), "wb").close()
    subprocess.run([program, "--data-dir", data, "import", people], check=True, stdout=subprocess.DEVNULL)

    write_orca_settings(prefs)
    session = Session(program, work)
    failures = []
    try:
        session.start_display()
        # A window manager gives each new window the keyboard, as on a desktop.
        session.spawn(["openbox", "--sm-disable", "--config-file", "/dev/null"])
        here = os.path.dirname(os.path.abspath(__file__))
        orca_env = dict(os.environ, PYTHONPATH=here + os.pathsep + os.environ.get("PYTHONPATH", ""))
        session.spawn([ORCA_PYTHON, "-c", START_ORCA, prefs, session.log], env=orca_env)
        session.wait_for(lambda: session.log_has(r"ORCA: Starting ATSPI registry"),
                         "Orca to start")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        session.spawn([program, "--data-dir", data, "--config-dir", config], env=env)
        for name, keys, heard, never, repeat in STEPS:
            if only and not name.startswith(tuple(only.split("|"))) and name != STEPS[0][0]:
                continue
            if name != STEPS[0][0]:
                session.settle()
            shown = " ".join(key.format(people="PATH") for key in keys) + (" " + repeat + "..." if repeat else "")
            session.transcript.append("## " + name + (" (" + shown.strip() + ")" if shown.strip() else ""))
            if keys:
                session.send(keys, more)
            said = []
            if repeat:
                said, after = session.press_until(repeat, heard[0])
                pending, rest = session.hear(heard[1:], after) if after is not None else (list(heard), [])
                said += rest
            else:
                pending, said = session.hear(heard)
            if never:
                before = len(session.transcript)
                session.settle()
                said += session.transcript[before:]
                if any(re.search(never, line) for line in said):
                    pending = pending + ["(never) " + never]
            if pending:
                failures.append((name, pending, said))
                print("NOT HEARD in step '%s': %s\n  said instead: %s" % (name, pending, said), file=sys.stderr)
            else:
                print("heard: " + name)
        session.settle()
    finally:
        session.stop()
        if transcript_file:
            with open(transcript_file, "w", encoding="utf-8") as f:
                f.write("\n".join(session.transcript) + "\n")
        if os.environ.get("LUMORA_ORCA_KEEP"):
            print("kept " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    print("%d passed, %d failed" % (len(STEPS) - len(failures), len(failures)))
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--transcript")
    parser.add_argument("--only")
    args = parser.parse_args()
    missing = missing_tools()
    if missing:
        print("skipped: not installed: " + ", ".join(missing) + " (bash tools/orca_session.sh installs them)")
        return SKIP
    if os.environ.get("LUMORA_ORCA_PRIVATE_BUS") != "1":
        # Again inside a session bus of its own, which starts the accessibility bus.
        env = dict(os.environ, LUMORA_ORCA_PRIVATE_BUS="1")
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + sys.argv[1:],
                               env=env)
    return run(os.path.abspath(args.program), args.transcript and os.path.abspath(args.transcript), args.only)


if __name__ == "__main__":
    sys.exit(main())
