"""The program on a real (pseudo-)terminal: start-up, keys, colours, sizes, leaving."""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, expect_equal, run_tests  # noqa: E402

MENU_TITLE = " THE HANDICAPPER MENU "
QUIT_QUESTION = "Do you want to quit? (Y/N)"
MONITOR_QUESTION = "Do you have a (C)olor or (M)onochrome monitor? (C or M)"


def at(session, row, column, length):
    """The text of the program's screen at row, column."""
    return session.row(row)[column - 1:column - 1 + length]


def to_menu(session):
    """Passes the title pictures with a key typed at once: it waits in the keyboard buffer
    through the first picture and ends the second."""
    session.text("x", settle=False)
    return session.wait_for(MENU_TITLE)


def test_first_start_shows_the_menu_and_quits_leaving_the_closing_picture(binary):
    with Session(binary) as s:
        to_menu(s)
        expect_equal(s.read_file("cap.cfg", "rb"), b"M\r\n", "cap.cfg of a first start")
        expect_equal(at(s, 8, 28, 22), MENU_TITLE, "menu title")
        expect_equal(at(s, 11, 20, 35), " 1  HANDICAP A RACE".ljust(35), "entry 1")
        expect_equal(s.colour(11, 21), ("black", "white", True), "highlight bar")
        expect_equal(s.colour(12, 21), ("white", "black", True), "entry 2")
        expect_equal(s.cursor_visible(), False, "cursor at the menu")

        s.text("3")
        s.wait_for("Strike any key to continue")
        expect_equal(at(s, 25, 27, 26), "Strike any key to continue", "information page")
        s.key("f1")
        s.wait_for(MENU_TITLE)
        expect_equal(s.colour(11, 21), ("black", "white", True), "menu back at entry 1")

        s.text("5")
        expect_equal(at(s, 12, 27, len(QUIT_QUESTION)), QUIT_QUESTION, "quit question")
        s.text("y")
        expect_equal(s.wait_for_exit(), 0, "exit status")
        shown = [line for line in s.screen.display if line.strip()]
        if len(shown) < 20 or any(QUIT_QUESTION in line for line in shown):
            raise AssertionError("the closing picture did not stay:\n" + s.dump())


def test_colours_keys_and_margin_in_a_larger_terminal(binary):
    with Session(binary, rows=30, columns=100, files={"cap.cfg": "C\r\n"}) as s:
        to_menu(s)
        expect_equal(s.top, 2, "rows above the screen")
        expect_equal(at(s, 8, 28, 22), MENU_TITLE, "menu title, centred")
        expect_equal(s.screen.buffer[0][0].bg, "blue", "margin in the border colour")
        expect_equal(s.screen.buffer[29][99].bg, "blue", "bottom right margin")
        expect_equal(s.colour(8, 29), ("white", "blue", True), "bright white on blue")

        s.down()
        expect_equal(s.colour(12, 21), ("blue", "white", True), "highlight moved down")
        expect_equal(s.colour(11, 21), ("white", "blue", True), "entry 1 back to normal")
        bells = s.output.count(b"\x07")
        for key in ("f1", "left", "home", "end"):
            s.key(key)
        expect_equal(s.output.count(b"\x07") - bells, 4, "bells for unusable keys")
        expect_equal(s.colour(12, 21), ("blue", "white", True), "highlight stays")
        s.up()
        s.up()
        expect_equal(s.colour(15, 21), ("blue", "white", True), "up from 1 wraps to 5")
        s.down()
        s.down()
        s.enter()
        s.wait_for(MONITOR_QUESTION)
        s.text("m")
        s.wait_for(MENU_TITLE)
        expect_equal(s.read_file("cap.cfg", "rb"), b"M\r\n", "the new monitor type")
        expect_equal(s.colour(8, 29), ("white", "black", True), "monochrome colours")
        expect_equal(s.screen.buffer[0][0].bg, "black", "monochrome border")


def test_the_linux_console_keys_and_eight_colours(binary):
    with Session(binary, term="linux", files={"cap.cfg": "C\r\n"}) as s:
        to_menu(s)
        expect_equal(s.colour(8, 29), ("white", "blue", True), "bright white as bold white")
        s.down()
        expect_equal(s.colour(12, 21), ("blue", "white", False), "bright background dark")
        s.f(1)
        expect_equal(s.colour(12, 21), ("blue", "white", False), "F1 leaves the highlight")
        s.enter()
        s.wait_for(MONITOR_QUESTION)


def test_no_color_shows_the_highlight_in_reverse_video(binary):
    with Session(binary, files={"cap.cfg": "C\r\n"}, env={"NO_COLOR": "1"}) as s:
        to_menu(s)
        title, bar = s.cell(8, 28), s.cell(11, 20)
        expect_equal((title.fg, title.bg, title.bold, title.reverse),
                     ("default", "default", True, False), "bright text in bold")
        expect_equal((bar.fg, bar.bg, bar.reverse), ("default", "default", True), "the bar")


def test_pictures_use_line_drawing_only_where_the_locale_takes_utf8(binary):
    for locale, expect_unicode in (("C.UTF-8", True), ("C", False)):
        with Session(binary, env={"LC_ALL": locale}) as s:
            to_menu(s)
            unicode_shown = any(ord(c) > 0x7F for c in s.text())
            expect_equal(unicode_shown, expect_unicode, f"characters beyond ASCII in {locale}")
            expect_equal(at(s, 8, 28, 22), MENU_TITLE, f"menu title in {locale}")


def test_ctrl_c_ends_the_program_keeping_its_screen(binary):
    with Session(binary) as s:
        to_menu(s)
        s.send(b"\x03", settle=False)
        expect_equal(s.wait_for_exit(), 130, "exit status after Ctrl-C")
        if not any(MENU_TITLE in line for line in s.screen.display):
            raise AssertionError("the menu did not stay on the screen:\n" + s.dump())


def test_an_error_report_stays_readable_after_the_end(binary):
    def make_cap_cfg_a_directory(directory):
        os.mkdir(os.path.join(directory, "cap.cfg"))

    with Session(binary, prepare=make_cap_cfg_a_directory) as s:
        expect_equal(s.wait_for_exit(), 1, "exit status after an error")
        lines = [line.rstrip() for line in s.screen.display]
        explained = "There is a problem finding a file on the disk.   Error code= 75"
        if explained not in lines:
            raise AssertionError("the explanation did not stay:\n" + s.dump())
        below = lines[lines.index(explained) + 1:]
        expect_equal(below[:2], ["(HINT:Check disk for .SCR file)", ""], "the hint, a blank")
        if not below[2].startswith("Path/File access error"):
            raise AssertionError("no standard report below the hint:\n" + s.dump())


def test_a_small_terminal_asks_to_be_enlarged_and_then_carries_on(binary):
    with Session(binary, rows=20, columns=60) as s:
        s.wait_until(lambda s: "Please enlarge the terminal to 80x24" in s.terminal_row(1),
                     "the notice")
        s.resize(25, 80)
        to_menu(s)
        expect_equal(at(s, 8, 28, 22), MENU_TITLE, "menu after enlarging")


def test_without_a_terminal_the_program_explains_and_fails(binary):
    done = subprocess.run([binary], stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=30, check=False)
    expect_equal(done.returncode, 1, "exit status")
    expect_equal(done.stdout, b"", "standard output")
    message = done.stderr.decode()
    if message.count("\n") != 1 or "not a terminal" not in message:
        raise AssertionError(f"expected one line saying why, got {message!r}")


if __name__ == "__main__":
    run_tests(globals())
