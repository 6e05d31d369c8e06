"""What the real program costs on a terminal: bytes written per key and per picture, CPU
per key, wake-ups while it waits, start-up time and peak memory.

Runs the binary in an 80x25 pseudo-terminal (TERM=xterm-256color, a fresh directory whose
cap.cfg asks for colour), types as a user would and prints each figure beside its target.
Byte counts repeat exactly from run to run; times and CPU vary with the machine's load.

    python3 bench/terminal_output_bench.py build/brantwood

Where dialog or whiptail is installed, the same keys are also typed into its input box,
for comparison on the same machine at the same moment.

Run by hand; it is no test.
"""

import os
import shutil
import statistics
import sys
import tempfile
import time

import pexpect

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from harness import _Screen, _Stream, key_bytes  # noqa: E402

ROWS, COLUMNS = 25, 80
TERM = "xterm-256color"
QUIET = 0.06          # an update is over when the output has been quiet this long
MENU_TITLE = "THE HANDICAPPER MENU"
HORSE = [" alpha\r", "5\r", "4\r", "82\r", "19\r", "471", "1123", "m", "n", "3\r",
         "118", "114", "n", "y", "6\r", "n", "d"]
CPU_KEYS = 400
STARTS = 9            # start-up times swing with the machine's load: the median of these
IDLE_SECONDS = 3.0


class Program:
    """The binary in a pseudo-terminal, its output fed to a terminal emulator."""

    def __init__(self, binary, arguments=()):
        self.directory = tempfile.mkdtemp(prefix="brantwood-bench-")
        with open(os.path.join(self.directory, "cap.cfg"), "w") as file:
            file.write("C\r\n")
        environment = {k: v for k, v in os.environ.items()
                       if k not in ("LINES", "COLUMNS", "NO_COLOR", "ESCDELAY")}
        environment.update({"TERM": TERM, "LC_ALL": "C.UTF-8"})
        self.screen = _Screen(COLUMNS, ROWS)
        self.stream = _Stream(self.screen)
        self.started = time.monotonic()
        self.child = pexpect.spawn(os.path.abspath(binary), list(arguments), cwd=self.directory,
                                   env=environment, dimensions=(ROWS, COLUMNS))
        self.last_byte_at = self.started

    def close(self):
        if self.child.isalive():
            self.child.terminate(force=True)
        self.child.close()
        shutil.rmtree(self.directory, ignore_errors=True)

    def read_update(self, first_wait=5.0):
        """The bytes of one update: waits for the first, then reads until quiet."""
        data = bytearray()
        timeout = first_wait
        while True:
            try:
                chunk = self.child.read_nonblocking(65536, timeout=timeout)
            except (pexpect.TIMEOUT, pexpect.EOF):
                break
            self.last_byte_at = time.monotonic()
            data.extend(chunk)
            timeout = QUIET
        self.stream.feed(bytes(data))
        return bytes(data)

    def key(self, data):
        """Sends a key and returns the bytes of the update it causes."""
        self.child.send(data)
        return self.read_update()

    def snapshot(self):
        return [[self.screen.buffer[y][x] for x in range(COLUMNS)] for y in range(ROWS)]

    def proc(self, name):
        with open(f"/proc/{self.child.pid}/{name}") as file:
            return file.read()

    def cpu_seconds(self):
        """Time on a processor so far: /proc/PID/schedstat counts nanoseconds, where the
        user and system times of /proc/PID/stat count 10 ms ticks."""
        return int(self.proc("schedstat").split()[0]) / 1e9

    def status_field(self, name):
        for line in self.proc("status").splitlines():
            if line.startswith(name + ":"):
                return int(line.split()[1])
        raise KeyError(name)


def look_change_bytes(old, new):
    """The bytes of one combined SGR sequence from one look (fg, bg, bold, reverse) to
    another, as pyte records them (a bright foreground is its colour with bold)."""
    if old == new:
        return 0
    parameters = []
    if old is None or old[0] != new[0] or old[2] != new[2]:
        parameters.append("97")
    if old is None or old[1] != new[1]:
        parameters.append("44")
    if old is not None and old[3] != new[3]:
        parameters.append("0;7" if new[3] else "0")
    return len("\x1b[" + ";".join(parameters) + "m")


def plain_blank(cell):
    return cell.data == " " and not cell.reverse


def shows_the_same(one, other):
    """A blank shows only its background: its foreground and boldness are not seen."""
    if plain_blank(one) and plain_blank(other):
        return one.bg == other.bg
    return (one.data, one.fg, one.bg, one.bold, one.reverse) == \
        (other.data, other.fg, other.bg, other.bold, other.reverse)


def cells_with_rep(before, after):
    """The bytes of the cells that differ, written with REP for runs of cells that show
    the same and one combined colour sequence wherever the next changed cell's look
    differs (a blank keeps the foreground in force): what no output can go much below
    (cursor motion is left out)."""
    total = 0
    look = None
    for old_row, new_row in zip(before, after):
        x = 0
        while x < COLUMNS:
            if shows_the_same(old_row[x], new_row[x]):
                x += 1
                continue
            cell = new_row[x]
            run = 1
            while (x + run < COLUMNS and not shows_the_same(old_row[x + run], new_row[x + run])
                   and shows_the_same(new_row[x + run], cell)):
                run += 1
            width = len(cell.data.encode())
            repeated = width + len(f"\x1b[{run - 1}b") if run > 1 else width
            total += min(run * width, repeated)
            cell_look = (cell.fg, cell.bg, cell.bold, cell.reverse)
            if plain_blank(cell) and look is not None and not look[3]:
                cell_look = (look[0], cell.bg, look[2], False)
            total += look_change_bytes(look, cell_look)
            look = cell_look
            x += run
    return total


def wakeups_per_second(program):
    program.read_update(first_wait=0.2)
    before = program.status_field("voluntary_ctxt_switches")
    time.sleep(IDLE_SECONDS)
    after = program.status_field("voluntary_ctxt_switches")
    return (after - before) / IDLE_SECONDS


def cpu_per_key(program, keys):
    before = program.cpu_seconds()
    for data in keys:
        program.child.send(data)
        program.read_update(first_wait=1.0)
    return (program.cpu_seconds() - before) / len(keys) * 1e6


class Report:
    def __init__(self):
        self.rows = []

    def add(self, what, value, target, unit, ok):
        self.rows.append((what, value, target, unit, ok))

    def print(self):
        print(f"{'figure':40} {'measured':>12} {'target':>16}")
        for what, value, target, unit, ok in self.rows:
            shown = f"{value:,.0f}" if isinstance(value, (int, float)) and value >= 100 \
                else f"{value:.2f}" if isinstance(value, float) else str(value)
            print(f"{what:40} {shown:>9} {unit:<3}{target:>16}  {'ok' if ok else 'MISSED'}")


def picture(report, name, program, data_before, bytes_written):
    floor = cells_with_rep(data_before, program.snapshot())
    ratio = bytes_written / floor if floor else float("inf")
    report.add(f"{name}: bytes", bytes_written, f"<= {1.15 * floor:,.0f} B", "B",
               ratio <= 1.15)
    report.add(f"  / changed cells and colours ({floor:,} B)", ratio, "<= 1.15", "x",
               ratio <= 1.15)


def main(binary):
    report = Report()
    program = Program(binary)
    try:
        before = program.snapshot()
        title = program.read_update()
        starts = [(program.last_byte_at - program.started) * 1000]
        starts += [first_output_ms(binary) for _ in range(STARTS - 1)]
        startup_ms = statistics.median(starts)
        report.add(f"exec to first picture (median of {STARTS})", startup_ms, "<= 10 ms", "ms",
                   startup_ms <= 10)
        echo_ms = statistics.median(first_output_ms("/bin/echo", ["x"]) for _ in range(STARTS))
        report.add("  /bin/echo started the same way", echo_ms, "(no target)", "ms", True)
        picture(report, "title picture", program, before, len(title))

        # The second title picture follows after a few seconds and waits for a key.
        before = program.snapshot()
        second = program.read_update(first_wait=10)
        picture(report, "second title picture", program, before, len(second))

        before = program.snapshot()
        menu = program.key(b"x")
        while MENU_TITLE not in "\n".join(program.screen.display):
            menu += program.read_update()
        picture(report, "menu picture", program, before, len(menu))

        idle = wakeups_per_second(program)
        report.add("wake-ups idle at the menu", idle, "0 /s", "/s", idle == 0)

        down = key_bytes("down", TERM)
        up = key_bytes("up", TERM)
        moves = [len(program.key(down if n % 8 < 4 else up)) for n in range(16)]
        move = statistics.median(moves)
        report.add("menu move (Down/Up)", move, "<= 95 B", "B", move <= 95)

        before = program.snapshot()
        horse_bytes = 0
        form = program.key(b"1")
        horse_bytes += len(form)
        picture(report, "horse form picture", program, before, len(form))

        idle = wakeups_per_second(program)
        report.add("wake-ups idle in a form", idle, "0 /s", "/s", idle == 0)

        letters = [len(program.key(c.encode())) for c in " alpha"]
        horse_bytes += sum(letters)
        letter = statistics.median(letters[1:])
        report.add("letter typed in a text field", letter, "<= 2 B", "B", letter <= 2)
        horse_bytes += len(program.key(b"\r"))
        digits = []
        for keys in HORSE[1:]:
            for c in keys:
                written = len(program.key(c.encode()))
                horse_bytes += written
                if c.isdigit():
                    digits.append(written)
        digit = statistics.median(digits)
        report.add("digit typed in a number field", digit, "<= 10 B", "B", digit <= 10)
        for c in (b"\x1b", b"y", b"y"):
            horse_bytes += len(program.key(c))
        while "The rating of this horse is" not in "\n".join(program.screen.display):
            horse_bytes += len(program.read_update(first_wait=5))
        report.add("whole horse (form to rating)", horse_bytes, "<= 4,500 B", "B",
                   horse_bytes <= 4500)

        # Another horse, to time keys in its name field: a letter, then Backspace.
        program.key(b"y")
        keys = [b"a" if n % 2 == 0 else key_bytes("backspace", TERM) for n in range(CPU_KEYS)]
        per_key = cpu_per_key(program, keys)
        report.add("CPU per key", per_key, "<= 100 us", "us", per_key <= 100)
        floor = echo_cpu_per_key(keys)
        report.add("  the same keys echoed by cat (no target)", floor, "this machine's", "us",
                   True)
        for name in ("dialog", "whiptail"):
            others = input_box_cpu_per_key(name, keys)
            if others is not None:
                report.add(f"  the same keys in {name} --inputbox", others, "(no target)", "us",
                           True)

        peak = program.status_field("VmHWM") / 1024
        report.add("peak RSS (VmHWM)", peak, "<= 5.3 MB", "MB", peak <= 5.3)
    finally:
        program.close()
    order_form(binary, report)
    report.print()


def first_output_ms(binary, arguments=()):
    """From starting a program in a pseudo-terminal to the end of its first output."""
    program = Program(binary, arguments)
    try:
        program.read_update()
        return (program.last_byte_at - program.started) * 1000
    finally:
        program.close()


def echo_cpu_per_key(keys):
    """What the machine charges any program for a key: cat in raw mode reads each key and
    writes it back (one read, one write, one sleep), in the same kind of pseudo-terminal."""
    program = Program("/bin/sh", ["-c", "stty raw -echo && exec cat"])
    try:
        program.child.expect_exact(b"", timeout=1)
        time.sleep(0.2)
        return cpu_per_key(program, keys)
    finally:
        program.close()


def input_box_cpu_per_key(name, keys):
    """The same keys typed into another full-screen program's entry field, where it is
    installed: what the target was set against, measured on this machine in this run."""
    path = shutil.which(name)
    if path is None:
        return None
    program = Program(path, ["--inputbox", "Name", "10", "40"])
    try:
        program.read_update(first_wait=2.0)
        time.sleep(0.3)
        program.read_update(first_wait=0.3)
        return cpu_per_key(program, keys)
    finally:
        program.close()


def order_form(binary, report):
    """The order form, drawn whole over the menu, in a run of its own."""
    program = Program(binary)
    try:
        program.child.send("x")
        while MENU_TITLE not in "\n".join(program.screen.display):
            program.read_update(first_wait=10)
        before = program.snapshot()
        order = program.key(b"4")
        picture(report, "order form picture", program, before, len(order))
    finally:
        program.close()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} path/to/brantwood", file=sys.stderr)
        sys.exit(2)
    main(sys.argv[1])
