"""The command line with no terminal at all, as a script, a pipe or a cron job runs it:
standard input from /dev/null, standard output and error into pipes.

`python3 test_without_terminal.py path/to/brantwood`, with BRANTWOOD_VERSION set to the
version the build declares; exits non-zero when a test fails.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from script_tests import expect_equal, run_test_functions  # noqa: E402

USAGE_STATUS = 2
TRY_HELP = "Try 'brantwood --help'.\n"


class Run:
    """One run of the program in a fresh, empty directory, without a terminal."""

    def __init__(self, binary, arguments, stdout=subprocess.PIPE):
        directory = tempfile.mkdtemp(prefix="brantwood-cli-")
        try:
            environment = {k: v for k, v in os.environ.items() if k != "TERM"}
            environment["TERM"] = "xterm-256color"  # a terminal type, but no terminal
            done = subprocess.run([os.path.abspath(binary), *arguments], cwd=directory,
                                  stdin=subprocess.DEVNULL, stdout=stdout,
                                  stderr=subprocess.PIPE, env=environment, timeout=20,
                                  check=False)
            self.status = done.returncode
            self.out = done.stdout.decode() if done.stdout is not None else ""
            self.err = done.stderr.decode()
            self.files = sorted(os.listdir(directory))
        finally:
            shutil.rmtree(directory, ignore_errors=True)


def expect_no_file(run, what):
    expect_equal(run.files, [], f"files left by {what}")


def test_help_goes_to_standard_output_with_status_0(binary):
    for flag in ("--help", "-h"):
        run = Run(binary, [flag])
        expect_equal(run.status, 0, f"status of {flag}")
        expect_equal(run.err, "", f"standard error of {flag}")
        for part in ("Usage: brantwood", "Keys:", "cap.cfg", "order-sheet.txt", "Exit status:"):
            if part not in run.out:
                raise AssertionError(f"{flag} lacks {part!r}:\n{run.out}")
        expect_no_file(run, flag)


def test_version_goes_to_standard_output_with_status_0(binary):
    run = Run(binary, ["--version"])
    expect_equal(run.status, 0, "status")
    expect_equal(run.out, f"brantwood {os.environ['BRANTWOOD_VERSION']}\n", "version line")
    expect_equal(run.err, "", "standard error")
    expect_no_file(run, "--version")


def test_a_bad_argument_is_named_on_standard_error_with_status_2(binary):
    for arguments, complaint in ((["--bogus"], "unknown option '--bogus'"),
                                 (["cap.cfg"], "unexpected argument 'cap.cfg'"),
                                 (["--version", "now"], "unexpected argument 'now'")):
        run = Run(binary, arguments)
        expect_equal(run.status, USAGE_STATUS, f"status of {arguments}")
        expect_equal(run.out, "", f"standard output of {arguments}")
        expect_equal(run.err, f"brantwood: {complaint}\n{TRY_HELP}", f"error of {arguments}")
        expect_no_file(run, arguments)


def test_without_arguments_the_full_screen_program_refuses_to_start(binary):
    run = Run(binary, [])
    expect_equal(run.status, 1, "status")
    expect_equal(run.out, "", "standard output")
    expect_equal(run.err, "brantwood: standard input is not a terminal\n", "standard error")
    expect_no_file(run, "the refused start")


def test_help_that_cannot_be_written_is_an_error(binary):
    with open("/dev/full", "wb") as full:
        run = Run(binary, ["--help"], stdout=full)
    expect_equal(run.status, 1, "status when standard output is full")
    expect_equal(run.err, "brantwood: standard output cannot be written\n", "standard error")


def main(argv):
    if len(argv) != 2 or "BRANTWOOD_VERSION" not in os.environ:
        print(f"usage: BRANTWOOD_VERSION=x.y.z {argv[0]} path/to/brantwood", file=sys.stderr)
        return 2
    return run_test_functions(globals(), argv[1])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
