"""Handicapping horses through the real program in a pseudo-terminal: the form, a check
that refuses a figure, the review's questions and the result line of each horse."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, expect_equal, run_tests  # noqa: E402

MENU_TITLE = " THE HANDICAPPER MENU "
FINISHED = " Are you finished handicapping this horse? (Y/N) "
CORRECT = "Is this information correct? (Y/N)"
ANOTHER = "Do you want to handicap another horse? (Y/N)"
NEW_HORSE_TIMES = "00:0    final 0:00:0"

# The worked examples, typed field by field; "\r" leaves a field that was not typed full.
EXAMPLE_A = [" alpha\r", "5\r", "4\r", "82\r", "19\r", "471", "1123", "m", "n", "3\r",
             "118", "114", "n", "y", "6\r", "n", "d"]
EXAMPLE_B = [" bravo\r", "10", "2\r", "40\r", "5\r", "493", "1484", "f", "n", "12",
             "112", "120", "y", "n", "9\r", "y", "u"]


def at(session, row, column, length):
    return session.row(row)[column - 1:column - 1 + length]


def result_line(session):
    return session.row(19)[1:60].strip()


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


def test_two_horses_rated_in_turn(binary):
    with Session(binary, files={"cap.cfg": "C\r\n"}) as s:
        to_form(s)
        type_horse(s, EXAMPLE_A)
        expect_equal(result_line(s), "The rating of this horse is 289-256", "first horse")
        expect_equal(at(s, 19, 12, 35), "The rating of this horse is 289-256", "its column")
        expect_equal(s.colour(19, 12), ("white", "blue", True), "normal colours")

        s.text("Y", settle=False)
        s.wait_until(lambda s: at(s, 2, 50, 6) == "      ", "the defaults of a new horse")
        expect_equal(at(s, 10, 31, 3), "100", "weight back at its default")
        type_horse(s, EXAMPLE_B)
        expect_equal(result_line(s), "The rating of this horse is 114-102", "second horse")

        # Two horses make a race: its summary comes up before the menu.
        s.text("n", settle=False)
        s.wait_for("RACE SUMMARY")
        s.esc()
        s.wait_for(MENU_TITLE)
        s.text("5")
        s.text("y", settle=False)
        expect_equal(s.wait_for_exit(), 0, "exit status")


def test_a_refused_figure_and_a_question_on_the_way(binary):
    with Session(binary) as s:
        to_form(s)
        for keys in EXAMPLE_A[:3]:
            s.text(keys)
        s.text("19\r")
        message = " Must be between 20 and 150"
        s.wait_for(message)
        expect_equal(at(s, 25, 26, len(message)), message, "speed message, centred")
        expect_equal(s.cursor(), (4, 71), "cursor back in the speed rating")
        expect_equal(at(s, 19, 12, 36), "Enter the horse's SPEED RATING here.", "its help")

        s.text("82\r")
        for keys in EXAMPLE_A[4:]:
            s.text(keys)
        expect_equal(at(s, 25, 1, 78).strip(), "", "the message is gone")
        # Back up to the last race's weight and make it light: the review questions it.
        for _ in range(7):
            s.up()
        s.text("100")
        s.esc()
        s.wait_for(" Jockeys look pretty skinny. Want to go back? (Y/N) ")
        s.text("y", settle=False)
        s.wait_until(lambda s: s.cursor() == (2, 50), "the form again")
        expect_equal(at(s, 10, 31, 3), "100", "the values stay")
        expect_equal(at(s, 2, 50, 6), " ALPHA", "the name stays")


run_tests(globals())
