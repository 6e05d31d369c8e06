"""The registration form on a real (pseudo-)terminal: filling it in, its warnings, the
prompts after it, and the order sheet the program leaves in its directory.

The spooler's programs are stand-ins first on PATH, so that no real printer is touched:
lpstat reports a default printer or none, and lp keeps the page it is given and answers
with the exit status the test asks for.
"""

import contextlib
import os
import stat
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, expect_equal, run_tests  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
GOLDEN_VISA_SHEET = os.path.join(HERE, "..", "golden", "order_sheet_visa.txt")

MENU_TITLE = " THE HANDICAPPER MENU "
FORM_TITLE = "Registration and Order Form"
CONFIRM = "Is this information correct? (Y/N)"
PRINT = "Print the registration form now? (Y/N)"
PREPARE = "Prepare printer and strike any key to continue"
RETURN = "Return to Main Menu? (Y/N)"
EITHER_PAYMENT = " You may choose either check OR credit card "
BAD_EXPIRY = " Can't seem to make sense out of this date. Use MM/DD "
SHEET = "order-sheet.txt"


@contextlib.contextmanager
def spooler(default_printer=None, lp_status=0):
    """A PATH whose lpstat names the default printer (or none) and whose lp writes its
    arguments and the page it reads beside itself. Yields the environment and the
    directory of the stand-ins."""
    with tempfile.TemporaryDirectory(prefix="brantwood-spooler-") as programs:
        report = (f"system default destination: {default_printer}" if default_printer
                  else "no system default destination")
        scripts = {
            "lpstat": f"#!/bin/sh\necho '{report}'\n",
            "lp": (f"#!/bin/sh\nprintf '%s\\n' \"$@\" > '{programs}/lp-arguments'\n"
                   f"cat > '{programs}/lp-page'\nexit {lp_status}\n"),
        }
        for name, body in scripts.items():
            path = os.path.join(programs, name)
            with open(path, "w") as file:
                file.write(body)
            os.chmod(path, stat.S_IRWXU)
        path = programs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")
        yield {"PATH": path}, programs


def at(session, row, column, length):
    return session.row(row)[column - 1:column - 1 + length]


def to_order_form(session):
    session.text("x", settle=False)
    session.wait_for(MENU_TITLE)
    session.text("4")
    return session.wait_for(FORM_TITLE)


def type_name_and_address(session):
    """Fills fields 1 to 6, leaving the second address line blank; the cursor ends on 7."""
    for text in ("Jane Q. Public", "12 Elm Street", "", "Springfield", "il", "62704"):
        session.text(text, settle=False)
        session.enter()


def golden_visa_sheet():
    with open(GOLDEN_VISA_SHEET, "rb") as file:
        return file.read()


def fill_visa_order_and_print(session):
    """The order of the checked-in VISA sheet, typed without mistakes, then printed."""
    to_order_form(session)
    type_name_and_address(session)
    session.text("nyv4111111111111111")
    session.enter()
    session.text("1295")
    session.esc()
    session.wait_for(CONFIRM)
    session.text("yy")
    session.wait_for(PREPARE)
    session.text("x")


def bells(session):
    return session.output.count(b"\x07")


def test_a_card_order_with_mistakes_is_printed_to_the_sheet_file(binary):
    with spooler() as (env, programs), \
            Session(binary, files={"cap.cfg": "C\r\n"}, env=env) as s:
        to_order_form(s)
        expect_equal(s.cursor(), (11, 15), "the cursor starts on the name")
        type_name_and_address(s)

        s.text("yy")  # both payment fields Y
        expect_equal(at(s, 25, 18, len(EITHER_PAYMENT)), EITHER_PAYMENT, "payment warning")
        expect_equal(s.colour(25, 18), ("blue", "white", True), "warning in reverse colours")
        expect_equal(s.cursor(), (16, 45), "back on the check field")

        s.text("nyv4111111111111111")  # check N, card Y, VISA, a 16-digit number
        expect_equal(s.row(25).strip(), "", "moving on wipes the warning")
        s.enter()
        before = bells(s)
        s.text("1395")
        expect_equal(at(s, 25, 13, len(BAD_EXPIRY)), BAD_EXPIRY, "expiry warning")
        expect_equal(bells(s) - before, 1, "the warning's tone")
        expect_equal(s.cursor(), (18, 70), "back on the expiry")
        s.text("1295")
        expect_equal(at(s, 18, 70, 5), "12/95", "the corrected expiry")

        s.esc()
        s.wait_for(CONFIRM)
        expect_equal(at(s, 25, 23, len(CONFIRM)), CONFIRM, "confirmation in column 23")
        s.text("y")
        expect_equal(at(s, 25, 21, len(PRINT)), PRINT, "print question")
        s.text("y")
        expect_equal(at(s, 25, 17, len(PREPARE)), PREPARE, "prepare the printer")
        expect_equal(os.path.exists(s.path(SHEET)), False, "nothing printed before the key")
        s.f(2)
        s.wait_for(MENU_TITLE)

        expect_equal(s.read_file(SHEET, "rb"), golden_visa_sheet(), "the printed sheet")
        expect_equal(stat.S_IMODE(os.stat(s.path(SHEET)).st_mode), 0o600, "sheet file mode")
        expect_equal(os.path.exists(os.path.join(programs, "lp-page")), False,
                     "lp is not used without a printer")

        s.text("5")
        s.text("y")
        expect_equal(s.wait_for_exit(), 0, "exit status")


def test_correcting_and_returning_to_the_menu_prints_nothing(binary):
    with spooler() as (env, _), Session(binary, env=env) as s:
        to_order_form(s)
        type_name_and_address(s)
        s.esc()
        s.wait_for(CONFIRM)
        s.text("n")
        s.wait_until(lambda s: CONFIRM not in s.text(), "the form to come back")
        expect_equal(at(s, 11, 15, 14), "JANE Q. PUBLIC", "the name is kept")
        expect_equal(s.cursor(), (11, 15), "the cursor is back on field 1")
        s.text("John")
        before = bells(s)
        s.esc()
        s.wait_for(CONFIRM)
        expect_equal(bells(s) - before, 1, "the confirmation's tone again")
        s.text("y")
        s.text("n")
        expect_equal(at(s, 25, 27, len(RETURN)), RETURN, "return question")
        s.text("n")  # not yet: the form once more
        s.wait_until(lambda s: RETURN not in s.text(), "the form to come back")
        expect_equal(at(s, 11, 15, 14), "JOHN Q. PUBLIC", "the change is kept")
        s.esc()
        s.wait_for(CONFIRM)
        s.text("y")
        s.text("n")
        s.text("y")
        s.wait_for(MENU_TITLE)
        expect_equal(os.path.exists(s.path(SHEET)), False, "no sheet without printing")

        s.text("4")  # a new visit starts from the defaults
        s.wait_for(FORM_TITLE)
        expect_equal(at(s, 11, 15, 14), " " * 14, "the name field is empty again")


def test_with_a_default_printer_the_page_goes_to_lp(binary):
    with spooler("office") as (env, programs), Session(binary, env=env) as s:
        fill_visa_order_and_print(s)
        s.wait_for(MENU_TITLE)
        with open(os.path.join(programs, "lp-page"), "rb") as file:
            # The page ends at its form feed: a line end after it is a second, blank page
            # on a queue with a driver.
            expect_equal(file.read(), golden_visa_sheet()[:-1], "the page lp read")
        with open(os.path.join(programs, "lp-arguments")) as file:
            expect_equal(file.read(), "-s\n-t\nBrantwood Handicapper order sheet\n",
                         "lp's arguments")
        expect_equal(os.path.exists(s.path(SHEET)), False, "no sheet file with a printer")


def test_a_printer_that_fails_ends_the_program_through_the_error_handler(binary):
    with spooler("office", lp_status=1) as (env, _), Session(binary, env=env) as s:
        fill_visa_order_and_print(s)
        expect_equal(s.wait_for_exit(), 1, "exit status after a printer error")
        lines = [line.rstrip() for line in s.screen.display]
        if "Device fault (error 25)" not in lines:
            raise AssertionError("no report of the printer error:\n" + s.dump())
        expect_equal(s.read_file(SHEET, "rb"), golden_visa_sheet(), "the page kept in the file")


if __name__ == "__main__":
    run_tests(globals())
