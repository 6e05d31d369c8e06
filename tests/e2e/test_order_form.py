"""The registration form on a real (pseudo-)terminal: filling it in, its warnings, the
prompts after it, and the order sheet the program leaves in its directory.

The spooler's programs are stand-ins first on PATH: lpstat reports no default printer, so
the sheet goes to order-sheet.txt, and lp records any call it gets (there should be none).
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
def spooler_without_printer():
    """A PATH whose lpstat names no default printer and whose lp notes that it was run."""
    with tempfile.TemporaryDirectory(prefix="brantwood-spooler-") as programs:
        lp_called = os.path.join(programs, "lp-called")
        scripts = {
            "lpstat": "#!/bin/sh\necho 'no system default destination'\n",
            "lp": f"#!/bin/sh\ntouch '{lp_called}'\ncat > /dev/null\n",
        }
        for name, body in scripts.items():
            path = os.path.join(programs, name)
            with open(path, "w") as file:
                file.write(body)
            os.chmod(path, stat.S_IRWXU)
        path = programs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")
        yield {"PATH": path}, lp_called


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


def bells(session):
    return session.output.count(b"\x07")


def test_a_card_order_with_mistakes_is_printed_to_the_sheet_file(binary):
    with spooler_without_printer() as (env, lp_called), \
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

        with open(GOLDEN_VISA_SHEET, "rb") as file:
            expect_equal(s.read_file(SHEET, "rb"), file.read(), "the printed sheet")
        expect_equal(stat.S_IMODE(os.stat(s.path(SHEET)).st_mode), 0o600, "sheet file mode")
        expect_equal(os.path.exists(lp_called), False, "lp is not used without a printer")

        s.text("5")
        s.text("y")
        expect_equal(s.wait_for_exit(), 0, "exit status")


def test_correcting_and_returning_to_the_menu_prints_nothing(binary):
    with spooler_without_printer() as (env, _), Session(binary, env=env) as s:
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


if __name__ == "__main__":
    run_tests(globals())
