"""A whole race through the real program in a pseudo-terminal: three horses rated, the
ranked summary before the menu, its order changed, the race saved and the summary
printed through stand-in spooler programs; with one horse the menu comes straight back."""

import contextlib
import glob
import os
import stat
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, expect_equal, run_tests  # noqa: E402

MENU_TITLE = " THE HANDICAPPER MENU "
FINISHED = " Are you finished handicapping this horse? (Y/N) "
CORRECT = "Is this information correct? (Y/N)"
ANOTHER = "Do you want to handicap another horse? (Y/N)"
SUMMARY = "RACE SUMMARY"
KEYS = "W rank with speed  O rank without speed  P print  S save  Esc or Enter menu"

# The horses, typed field by field; "\r" leaves a field that was not typed full.
ALPHA = [" alpha\r", "5\r", "4\r", "82\r", "19\r", "471", "1123", "m", "n", "3\r",
         "118", "114", "n", "y", "6\r", "n", "d"]
ZULU = [" zulu\r", "5\r", "4\r", "150", "60\r", "471", "1123", "m", "n", "3\r",
        "118", "124", "n", "y", "6\r", "n", "d"]
BRAVO = [" bravo\r", "10", "2\r", "40\r", "5\r", "493", "1484", "f", "n", "12",
         "112", "120", "y", "n", "9\r", "y", "u"]


@contextlib.contextmanager
def spooler(default_printer=None):
    """A PATH whose lpstat names the default printer (or none) and whose lp keeps the
    page, so that no real printer is touched."""
    with tempfile.TemporaryDirectory(prefix="brantwood-spooler-") as programs:
        report = (f"system default destination: {default_printer}" if default_printer
                  else "no system default destination")
        scripts = {
            "lpstat": f"#!/bin/sh\necho '{report}'\n",
            "lp": f"#!/bin/sh\ncat > '{programs}/lp-page'\nexit 0\n",
        }
        for name, body in scripts.items():
            path = os.path.join(programs, name)
            with open(path, "w") as file:
                file.write(body)
            os.chmod(path, stat.S_IRWXU)
        yield {"PATH": programs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin")}, programs


def at(session, row, column, length):
    return session.row(row)[column - 1:column - 1 + length]


def name_on_line(session, row):
    return at(session, row, 17, 29).strip()


def to_form(session):
    session.text("x", settle=False)
    session.wait_for(MENU_TITLE)
    session.text("1", settle=False)
    return session.wait_until(lambda s: at(s, 6, 24, 4) == "00:0" and s.cursor() == (2, 50),
                              "a new horse's form")


def type_horse(session, figures):
    for keys in figures:
        session.text(keys)
    session.esc()
    session.wait_for(FINISHED)
    session.text("y", settle=False)
    session.wait_for(CORRECT)
    session.text("y", settle=False)
    return session.wait_for(ANOTHER)


def next_horse(session):
    session.text("y", settle=False)
    return session.wait_until(lambda s: at(s, 2, 50, 6) == "      ", "a new horse")


def test_three_horses_ranked_reordered_saved_and_printed(binary):
    with spooler("LASER") as (env, programs), \
            Session(binary, files={"cap.cfg": "C\r\n"}, env=env) as s:
        to_form(s)
        type_horse(s, ALPHA)
        next_horse(s)
        type_horse(s, ZULU)
        next_horse(s)
        type_horse(s, BRAVO)
        s.text("n", settle=False)
        s.wait_for(SUMMARY)
        expect_equal([name_on_line(s, row) for row in (6, 7, 8)], ["ZULU", "ALPHA", "BRAVO"],
                     "ranked by rating with speed")
        expect_equal(at(s, 6, 3, 59).rstrip(),
                     "   1 *     6  ZULU                            302     236", "the best")
        expect_equal(at(s, 6, 62, 17), "\u2588" * 17, "the best horse's full bar")
        expect_equal(at(s, 22, 3, 33), "Margin 13 points: ZULU over ALPHA", "the margin")
        expect_equal(s.row(25).strip(), KEYS, "the keys")

        s.text("o", settle=False)
        s.wait_for("ranked by rating without speed")
        expect_equal([name_on_line(s, row) for row in (6, 7, 8)], ["ALPHA", "ZULU", "BRAVO"],
                     "ranked by rating without speed")

        s.text("s", settle=False)
        s.wait_for("Race saved as race-")
        saved = glob.glob(os.path.join(s.directory, "race-*.csv"))
        expect_equal(len(saved), 1, "one file saved")
        expect_equal(s.row(25).strip(), "Race saved as " + os.path.basename(saved[0]),
                     "the file named")
        with open(saved[0], newline="") as file:
            lines = file.read().split("\r\n")
        expect_equal(lines[1].split(",")[0], " ALPHA", "saved in the order shown")
        expect_equal(lines[1].split(",")[-3:], ["289", "256", "1"], "ratings and rank")

        s.text("p", settle=False)
        s.wait_for("Race summary sent to printer LASER")
        with open(os.path.join(programs, "lp-page")) as file:
            page = file.read()
        expect_equal(page.splitlines()[0], "The Brantwood Handicapper: race summary", "page")
        expect_equal("   1 *     6  ALPHA" in page, True, "the page ranks as shown")
        expect_equal(os.path.exists(s.path("race-summary.txt")), False, "no file with a printer")

        s.esc()
        s.wait_for(MENU_TITLE)
        s.text("5")
        s.text("y", settle=False)
        expect_equal(s.wait_for_exit(), 0, "exit status")


def test_without_a_printer_the_summary_is_added_to_a_file(binary):
    with spooler() as (env, programs), Session(binary, files={"cap.cfg": "M\r\n"}, env=env) as s:
        to_form(s)
        type_horse(s, ALPHA)
        next_horse(s)
        type_horse(s, BRAVO)
        s.text("n", settle=False)
        s.wait_for(SUMMARY)
        s.text("p", settle=False)
        s.wait_for("Race summary added to race-summary.txt")
        expect_equal("ALPHA" in s.read_file("race-summary.txt"), True, "the page in the file")
        expect_equal(os.path.exists(os.path.join(programs, "lp-page")), False, "lp not used")
        s.enter()
        s.wait_for(MENU_TITLE)


def test_one_horse_brings_the_menu_straight_back(binary):
    with Session(binary, files={"cap.cfg": "C\r\n"}) as s:
        to_form(s)
        type_horse(s, ALPHA)
        s.text("n", settle=False)
        s.wait_for(MENU_TITLE)
        expect_equal(SUMMARY in s.text(), False, "no summary for one horse")


run_tests(globals())
