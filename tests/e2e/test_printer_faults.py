"""The printer on a real (pseudo-)terminal when the spooler hangs, refuses the page or is
interrupted, and what the user is told when it works.

The spooler's programs are stand-in scripts first on PATH. Whatever goes wrong, the page
the user typed must end up in order-sheet.txt, the program must not wait past the spooler's
time limits, and the report after the program names the spooler's reason.
"""

import contextlib
import os
import signal
import stat
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, expect_equal, run_tests  # noqa: E402
from test_order_form import (MENU_TITLE, PREPARE, SHEET, CONFIRM, golden_visa_sheet,  # noqa: E402
                             to_order_form, type_name_and_address)

LPSTAT_LIMIT_SECONDS = 10  # the program's own limit for lpstat
HOOK_LIMIT_MS = 2000       # the test hook's shorter limit for both programs
SLACK_SECONDS = 5          # start-up of the scripts and the program's exit on a loaded machine
NAMES_OFFICE = "echo 'system default destination: office'\n"


@contextlib.contextmanager
def spooler(lpstat, lp):
    """A PATH whose lpstat and lp run the given shell script bodies (None: no such program).
    The scripts find their directory in $PROGRAMS. Yields the environment and the directory."""
    with tempfile.TemporaryDirectory(prefix="brantwood-spooler-") as programs:
        for name, body in (("lpstat", lpstat), ("lp", lp)):
            if body is None:
                continue
            path = os.path.join(programs, name)
            with open(path, "w") as file:
                file.write(f"#!/bin/sh\nPROGRAMS='{programs}'\n{body}")
            os.chmod(path, stat.S_IRWXU)
        yield {"PATH": programs + os.pathsep + "/usr/bin:/bin"}, programs


def up_to_prepare_printer(session):
    """The VISA order of the checked-in sheet, typed and confirmed, up to the last prompt."""
    to_order_form(session)
    type_name_and_address(session)
    session.text("nyv4111111111111111")
    session.enter()
    session.text("1295")
    session.esc()
    session.wait_for(CONFIRM)
    session.text("yy")
    session.wait_for(PREPARE)


def report(session):
    """Everything the program wrote, as text: the report after its end is at the bottom."""
    return session.output.decode("utf-8", errors="replace")


def expect_in_report(session, text):
    if text not in report(session):
        raise AssertionError(f"the report lacks {text!r}:\n" + session.dump())


def expect_page_kept(session, what):
    expect_equal(session.read_file(SHEET, "rb"), golden_visa_sheet(), what)
    expect_equal(stat.S_IMODE(os.stat(session.path(SHEET)).st_mode), 0o600, "sheet file mode")
    expect_in_report(session, "The page was saved to order-sheet.txt in "
                     + os.path.realpath(session.directory) + ".")


def print_and_time_the_end(session):
    """Presses the key that prints; returns the exit status and the seconds it took."""
    started = time.monotonic()
    session.text("x", settle=False)
    status = session.wait_for_exit(deadline=60)
    return status, time.monotonic() - started


def test_a_hung_lpstat_times_out_at_its_limit_and_keeps_the_page(binary):
    with spooler("exec sleep 120\n", "cat > /dev/null\n") as (env, _), \
            Session(binary, env=env) as s:
        up_to_prepare_printer(s)
        status, seconds = print_and_time_the_end(s)
        expect_equal(status, 1, "exit status")
        if not LPSTAT_LIMIT_SECONDS <= seconds < LPSTAT_LIMIT_SECONDS + SLACK_SECONDS:
            raise AssertionError(f"ended after {seconds:.1f} s, not at lpstat's limit")
        expect_in_report(s, "Device timeout (error 24)")
        expect_in_report(s, "The print spooler did not answer: lpstat gave no answer within "
                         f"{LPSTAT_LIMIT_SECONDS} seconds.")
        expect_page_kept(s, "the page after lpstat's time-out")


def test_a_hung_lp_times_out_at_the_limit_and_keeps_the_page(binary):
    lp = "cat > /dev/null\nexec sleep 120\n"
    with spooler(NAMES_OFFICE, lp) as (env, _), \
            Session(binary, env={**env, "BRANTWOOD_SPOOLER_TIME_LIMIT_MS": str(HOOK_LIMIT_MS)}) as s:
        up_to_prepare_printer(s)
        status, seconds = print_and_time_the_end(s)
        expect_equal(status, 1, "exit status")
        limit = HOOK_LIMIT_MS / 1000
        if not limit <= seconds < limit + SLACK_SECONDS:
            raise AssertionError(f"ended after {seconds:.1f} s, not at lp's limit")
        expect_in_report(s, "Device timeout (error 24)")
        expect_in_report(s, "lp did not take the page within 2 seconds.")
        expect_page_kept(s, "the page after lp's time-out")


def test_a_refusing_or_missing_spooler_is_reported_in_its_own_words(binary):
    refusing = ("cat > /dev/null\n"
                "echo 'lp: Destination \"office\" is not accepting jobs.' >&2\nexit 1\n")
    cases = [
        (refusing, "Device fault (error 25)",
         'The print spooler refused the page: lp: Destination "office" is not accepting jobs.'),
        (None, "Device I/O error (error 57)", "The print spooler cannot be started"),
    ]
    for lp, standard, reason in cases:
        with spooler(NAMES_OFFICE, lp) as (env, _), Session(binary, env=env) as s:
            up_to_prepare_printer(s)
            status, _ = print_and_time_the_end(s)
            expect_equal(status, 1, "exit status")
            expect_in_report(s, standard)
            expect_in_report(s, reason)
            expect_page_kept(s, f"the page after {standard}")


def test_a_stop_request_while_lp_waits_ends_the_program_at_once_and_keeps_the_page(binary):
    lp = "touch \"$PROGRAMS/lp-started\"\ncat > /dev/null\nexec sleep 120\n"
    stops = [
        ("Ctrl-C", lambda s: s.send(b"\x03", settle=False), 128 + signal.SIGINT),
        ("Ctrl-\\", lambda s: s.send(b"\x1c", settle=False), 128 + signal.SIGQUIT),
        ("SIGTERM", lambda s: s.child.kill(signal.SIGTERM), 128 + signal.SIGTERM),
        ("SIGUSR1", lambda s: s.child.kill(signal.SIGUSR1), 128 + signal.SIGUSR1),
    ]
    for name, stop, exit_status in stops:
        with spooler(NAMES_OFFICE, lp) as (env, programs), Session(binary, env=env) as s:
            up_to_prepare_printer(s)
            s.text("x", settle=False)
            s.wait_until(lambda _: os.path.exists(os.path.join(programs, "lp-started")),
                         "lp to start")
            started = time.monotonic()
            stop(s)
            expect_equal(s.wait_for_exit(), exit_status, f"exit status after {name}")
            seconds = time.monotonic() - started
            if seconds > SLACK_SECONDS:
                raise AssertionError(f"{name} took {seconds:.1f} s to end the program")
            expect_equal(s.read_file(SHEET, "rb"), golden_visa_sheet(), f"the page kept ({name})")


def test_a_printed_page_is_one_page_and_the_message_line_says_where_it_went(binary):
    lp = "cat > \"$PROGRAMS/lp-page\"\n"
    cases = [
        (NAMES_OFFICE, "Order sheet sent to printer office"),
        ("echo 'no system default destination'\n", "Order sheet saved to order-sheet.txt"),
    ]
    for lpstat, message in cases:
        with spooler(lpstat, lp) as (env, programs), Session(binary, env=env) as s:
            up_to_prepare_printer(s)
            s.text("x", settle=False)
            s.wait_for(message)
            shown = time.monotonic()
            column = (80 - len(message)) // 2
            expect_equal(s.row(25)[column - 1:column - 1 + len(message)], message,
                         "the message centred on row 25")
            s.wait_for(MENU_TITLE, deadline=10)  # no key: the message goes by itself
            seconds = time.monotonic() - shown
            if not 1.5 <= seconds < 3 + SLACK_SECONDS:
                raise AssertionError(f"the message stayed {seconds:.1f} s, not about 3")
            if lpstat == NAMES_OFFICE:
                with open(os.path.join(programs, "lp-page"), "rb") as file:
                    page = file.read()
                expect_equal(page.count(b"\f"), 1, "one form feed")
                expect_equal(page.endswith(b"\f"), True, "nothing after the form feed")
            else:
                expect_equal(s.read_file(SHEET, "rb"), golden_visa_sheet(), "the sheet file")


def test_a_key_ends_the_message_after_printing(binary):
    with spooler(NAMES_OFFICE, "cat > /dev/null\n") as (env, _), Session(binary, env=env) as s:
        up_to_prepare_printer(s)
        s.text("x", settle=False)
        s.wait_for("Order sheet sent to printer office")
        started = time.monotonic()
        s.text("q", settle=False)
        s.wait_for(MENU_TITLE)
        seconds = time.monotonic() - started
        if seconds >= 1.5:
            raise AssertionError(f"the menu came {seconds:.1f} s after the key")


if __name__ == "__main__":
    run_tests(globals())
