"""Drives the real program in a pseudo-terminal and reads its screen back.

A Session starts the binary in a fresh temporary directory with a terminal of the given
size, sends keys as the terminal under test would send them (its terminfo entry), waits
for the screen to settle (no output for a short while) instead of sleeping fixed times,
and reads rows, colours and the cursor from a pyte screen. Rows and columns count from 1
and are those of the program's 80x25 screen, which sits centred in a larger terminal.

Each test script is a plain program: `python3 test_x.py path/to/brantwood`; it runs its
test_* functions through run_tests() and exits non-zero when one fails.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pexpect
import pyte

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from script_tests import expect_equal, run_test_functions  # noqa: E402,F401

SCREEN_ROWS = 25
SCREEN_COLUMNS = 80
TERM = "xterm-256color"
QUIET_SECONDS = 0.15
DEADLINE_SECONDS = 15.0

# terminfo capability of each named key; the bytes come from the terminal's entry.
KEY_CAPABILITIES = {
    "up": "kcuu1", "down": "kcud1", "left": "kcub1", "right": "kcuf1",
    "home": "khome", "end": "kend", "pgup": "kpp", "pgdn": "knp",
    "ins": "kich1", "del": "kdch1", "backspace": "kbs", "shift-tab": "kcbt",
    **{f"f{n}": f"kf{n}" for n in range(1, 13)},
}
PLAIN_KEYS = {"enter": b"\r", "esc": b"\x1b", "tab": b"\t"}

_key_cache = {}


def key_bytes(name, term=TERM):
    """The bytes the terminal `term` sends for the named key, from its terminfo entry."""
    if name in PLAIN_KEYS:
        return PLAIN_KEYS[name]
    if (term, name) not in _key_cache:
        found = subprocess.run(["tput", "-T", term, KEY_CAPABILITIES[name]],
                               capture_output=True, check=False)
        if found.returncode != 0 or not found.stdout:
            raise KeyError(f"{term} has no {name} key")
        _key_cache[(term, name)] = found.stdout
    return _key_cache[(term, name)]


class _Screen(pyte.Screen):
    """pyte's screen with two things of xterm's that curses relies on and pyte lacks:
    erasing gives every cell of the range the current background (back-colour erase; pyte
    only erases cells written before), and REP repeats the last character drawn."""

    last_drawn = " "

    def draw(self, data):
        super().draw(data)
        if data:
            self.last_drawn = data[-1]

    def repeat_last_character(self, count=1, **_):
        self.draw(self.last_drawn * max(count, 1))

    def _erase(self, y, columns):
        self.dirty.add(y)
        line = self.buffer[y]
        for x in columns:
            line[x] = self.cursor.attrs

    def erase_characters(self, count=None):
        end = min(self.cursor.x + (count or 1), self.columns)
        self._erase(self.cursor.y, range(self.cursor.x, end))

    def erase_in_line(self, how=0, private=False):
        columns = {0: range(self.cursor.x, self.columns), 1: range(self.cursor.x + 1),
                   2: range(self.columns)}[how]
        self._erase(self.cursor.y, columns)

    def erase_in_display(self, how=0, private=False):
        lines = {0: range(self.cursor.y + 1, self.lines), 1: range(self.cursor.y),
                 2: range(self.lines), 3: range(self.lines)}[how]
        for y in lines:
            self._erase(y, range(self.columns))
        if how in (0, 1):
            self.erase_in_line(how)


class _Stream(pyte.ByteStream):
    csi = {**pyte.ByteStream.csi, "b": "repeat_last_character"}


class Session:
    """One run of the program in a pseudo-terminal."""

    def __init__(self, binary, rows=SCREEN_ROWS, columns=SCREEN_COLUMNS, term=TERM,
                 files=None, env=None, prepare=None, wrapper=None):
        """files: {name: text or bytes} written into the working directory first;
        prepare: a function called with the directory before the program starts;
        wrapper: command words that start the binary (e.g. setpriv to run as another user)."""
        self.rows, self.columns, self.term = rows, columns, term
        self.directory = tempfile.mkdtemp(prefix="brantwood-e2e-")
        for name, content in (files or {}).items():
            mode = "wb" if isinstance(content, bytes) else "w"
            with open(os.path.join(self.directory, name), mode) as file:
                file.write(content)
        if prepare:
            prepare(self.directory)
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("LINES", "COLUMNS", "NO_COLOR", "ESCDELAY")}
        environment.update({"TERM": term, "LC_ALL": "C.UTF-8"})
        environment.update(env or {})
        self.screen = _Screen(columns, rows)
        self.stream = _Stream(self.screen)
        self.output = bytearray()
        self.exit_status = None
        command = list(wrapper or []) + [os.path.abspath(binary)]
        self.child = pexpect.spawn(command[0], command[1:], cwd=self.directory,
                                   env=environment, dimensions=(rows, columns))

    # --- lifetime -----------------------------------------------------------------

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        """Ends the program if it still runs and removes its directory."""
        if self.child.isalive():
            self.child.terminate(force=True)
        self.child.close()
        shutil.rmtree(self.directory, ignore_errors=True)

    def path(self, name):
        """A file in the program's working directory."""
        return os.path.join(self.directory, name)

    def read_file(self, name, mode="r"):
        with open(self.path(name), mode) as file:
            return file.read()

    # --- output -------------------------------------------------------------------

    def _take(self, timeout):
        """Reads what arrives within timeout; False when nothing did or the program ended."""
        try:
            data = self.child.read_nonblocking(size=65536, timeout=timeout)
        except pexpect.TIMEOUT:
            return False
        except pexpect.EOF:
            self._note_exit()
            return False
        self.output.extend(data)
        self.stream.feed(data)
        return True

    def _note_exit(self):
        if self.exit_status is None:
            self.child.close()
            status = self.child.exitstatus
            self.exit_status = status if status is not None else 128 + self.child.signalstatus

    def settle(self, quiet=QUIET_SECONDS, deadline=DEADLINE_SECONDS):
        """Reads until the output has been quiet for `quiet` seconds (or the program ended)."""
        end = time.monotonic() + deadline
        while self.exit_status is None:
            if time.monotonic() > end:
                raise AssertionError("the screen never settled:\n" + self.dump())
            if not self._take(quiet):
                break
        return self

    def wait_until(self, condition, what, deadline=DEADLINE_SECONDS):
        """Reads until condition(self) holds, then lets the screen settle."""
        end = time.monotonic() + deadline
        while not condition(self):
            if self.exit_status is not None or time.monotonic() > end:
                raise AssertionError(f"waited in vain for {what}:\n" + self.dump())
            self._take(0.05)
        return self.settle()

    def wait_for(self, text, deadline=DEADLINE_SECONDS):
        """Reads until the text shows somewhere on the screen."""
        return self.wait_until(lambda s: text in s.text(), repr(text), deadline)

    def wait_for_exit(self, deadline=DEADLINE_SECONDS):
        """Reads until the program ends; returns its exit status (128 + signal if killed)."""
        end = time.monotonic() + deadline
        while self.exit_status is None:
            if time.monotonic() > end:
                raise AssertionError("the program did not end:\n" + self.dump())
            self._take(0.05)
        return self.exit_status

    # --- input --------------------------------------------------------------------

    def send(self, data, settle=True):
        """Sends raw bytes (or text, as UTF-8)."""
        self.child.send(data.encode() if isinstance(data, str) else data)
        return self.settle() if settle else self

    def key(self, name, settle=True):
        """Presses a named key: up, down, left, right, home, end, pgup, pgdn, ins, del,
        backspace, enter, esc, tab, shift-tab, f1 ... f12."""
        return self.send(key_bytes(name, self.term), settle)

    def text(self, text=None, settle=True):
        """With an argument: types it. Without: the whole 80x25 screen as text."""
        if text is not None:
            return self.send(text, settle)
        return "\n".join(self.row(r) for r in range(1, SCREEN_ROWS + 1))

    def up(self): return self.key("up")
    def down(self): return self.key("down")
    def left(self): return self.key("left")
    def right(self): return self.key("right")
    def home(self): return self.key("home")
    def end(self): return self.key("end")
    def enter(self): return self.key("enter")
    def esc(self): return self.key("esc")
    def tab(self): return self.key("tab")
    def backspace(self): return self.key("backspace")
    def f(self, number): return self.key(f"f{number}")

    def resize(self, rows, columns):
        """Changes the terminal's size; the program hears of it by SIGWINCH."""
        self.rows, self.columns = rows, columns
        self.screen.resize(rows, columns)
        self.child.setwinsize(rows, columns)
        return self.settle()

    # --- reading the screen -------------------------------------------------------

    @property
    def top(self):
        """Terminal lines above the program's screen (0 in an 80x25 terminal)."""
        return max(0, (self.rows - SCREEN_ROWS) // 2)

    @property
    def left_margin(self):
        return max(0, (self.columns - SCREEN_COLUMNS) // 2)

    def terminal_row(self, row):
        """A whole terminal line (1-based), margins included."""
        return self.screen.display[row - 1]

    def row(self, row):
        """Row 1-25 of the program's screen as 80 characters."""
        line = self.screen.display[self.top + row - 1]
        return line[self.left_margin:self.left_margin + SCREEN_COLUMNS]

    def cell(self, row, column):
        """The pyte character (data, fg, bg, bold, reverse) at row, column of the screen."""
        return self.screen.buffer[self.top + row - 1][self.left_margin + column - 1]

    def colour(self, row, column):
        """(foreground, background, bold) at row, column. pyte names colours ("white",
        "blue", "default") and shows a bright colour as its base colour with bold."""
        char = self.cell(row, column)
        return char.fg, char.bg, char.bold

    def cursor(self):
        """The cursor as (row, column) of the program's screen."""
        return (self.screen.cursor.y - self.top + 1, self.screen.cursor.x - self.left_margin + 1)

    def cursor_visible(self):
        return not self.screen.cursor.hidden

    def dump(self):
        """The terminal's lines, numbered, for failure messages."""
        return "\n".join(f"{n + 1:2}|{line}|" for n, line in enumerate(self.screen.display))


def run_tests(namespace, argv=None):
    """Runs every test_* function of the script with the binary named on the command line;
    prints each failure and a final "N passed, M failed" line; exits 1 on any failure."""
    argv = sys.argv if argv is None else argv
    if len(argv) != 2:
        print(f"usage: {argv[0]} path/to/brantwood", file=sys.stderr)
        sys.exit(2)
    sys.exit(run_test_functions(namespace, argv[1]))
