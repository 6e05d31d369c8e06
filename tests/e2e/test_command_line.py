"""The command line on a real (pseudo-)terminal: --help, --version and a bad argument print
their text on the right stream and end at once, without taking over the screen and without
creating a file, even though a terminal is there to take over.

Standard input and output are the terminal; standard error is the terminal too, or a pipe
where a test must tell the two streams apart.
"""

import os
import select
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import TERM, expect_equal, run_tests  # noqa: E402

USAGE_STATUS = 2
DEADLINE_SECONDS = 15.0


class TerminalRun:
    """One run of the program on a pseudo-terminal in a fresh, empty directory."""

    def __init__(self, binary, arguments, stderr_on_terminal=False):
        directory = tempfile.mkdtemp(prefix="brantwood-cli-pty-")
        master, slave = os.openpty()
        process = None
        try:
            environment = {k: v for k, v in os.environ.items()
                           if k not in ("LINES", "COLUMNS", "NO_COLOR")}
            environment.update({"TERM": TERM, "LC_ALL": "C.UTF-8"})
            process = subprocess.Popen(
                [os.path.abspath(binary), *arguments], cwd=directory, env=environment,
                stdin=slave, stdout=slave,
                stderr=slave if stderr_on_terminal else subprocess.PIPE)
            os.close(slave)
            slave = None
            self.terminal = self._read_terminal(master)
            self.err = process.stderr.read().decode() if process.stderr else ""
            self.status = process.wait(timeout=DEADLINE_SECONDS)
            self.files = sorted(os.listdir(directory))
        finally:
            if process is not None and process.poll() is None:
                process.kill()  # it kept the terminal: a failed test must not leave it running
                process.wait()
            if slave is not None:
                os.close(slave)
            os.close(master)
            shutil.rmtree(directory, ignore_errors=True)

    @staticmethod
    def _read_terminal(master):
        """Everything the program wrote to the terminal, until it closed its side."""
        output = bytearray()
        while True:
            ready, _, _ = select.select([master], [], [], DEADLINE_SECONDS)
            if not ready:
                raise AssertionError("the program kept the terminal:\n" + output.decode())
            try:
                data = os.read(master, 65536)
            except OSError:  # EIO: every writer of the terminal has gone
                break
            if not data:
                break
            output.extend(data)
        return bytes(output)

    def text(self):
        """The terminal's output as text, with the terminal's line ends made plain."""
        return self.terminal.decode().replace("\r\n", "\n")


def expect_plain_text_and_no_file(run, what):
    if b"\x1b" in run.terminal:  # any control sequence: curses started
        raise AssertionError(f"{what} took over the screen: {run.terminal[:200]!r}")
    expect_equal(run.files, [], f"files left by {what}")


def test_help_is_written_to_the_terminal_as_plain_text(binary):
    for flag in ("--help", "-h"):
        run = TerminalRun(binary, [flag])
        expect_equal(run.status, 0, f"status of {flag}")
        expect_equal(run.err, "", f"standard error of {flag}")
        for part in ("Usage: brantwood", "Keys:", "cap.cfg", "order-sheet.txt", "Exit status:"):
            if part not in run.text():
                raise AssertionError(f"{flag} lacks {part!r}:\n{run.text()}")
        expect_plain_text_and_no_file(run, flag)


def test_version_is_written_to_the_terminal(binary):
    run = TerminalRun(binary, ["--version"])
    expect_equal(run.status, 0, "status")
    expect_equal(run.text(), f"brantwood {os.environ['BRANTWOOD_VERSION']}\n", "version line")
    expect_equal(run.err, "", "standard error")
    expect_plain_text_and_no_file(run, "--version")


def test_a_bad_argument_is_named_on_standard_error(binary):
    run = TerminalRun(binary, ["--colour"])
    expect_equal(run.status, USAGE_STATUS, "status")
    expect_equal(run.text(), "", "standard output")
    expect_equal(run.err, "brantwood: unknown option '--colour'\nTry 'brantwood --help'.\n",
                 "standard error")
    expect_plain_text_and_no_file(run, "--colour")


def test_a_bad_argument_shows_on_the_terminal_when_errors_go_there(binary):
    run = TerminalRun(binary, ["races.csv"], stderr_on_terminal=True)
    expect_equal(run.status, USAGE_STATUS, "status")
    expect_equal(run.text(),
                 "brantwood: unexpected argument 'races.csv'\nTry 'brantwood --help'.\n",
                 "the terminal")
    expect_plain_text_and_no_file(run, "races.csv")


if __name__ == "__main__":
    run_tests(globals())
