"""The program's terminal output builds exactly the picture the program means to show.

With BRANTWOOD_SCREEN_DUMP set, the program writes after every update the terminal frame
it has just sent (its characters, colours, attributes and cursor) to a file. These tests
feed the program's bytes to a terminal emulator and compare its screen with that frame,
cell for cell, after each step of a few recorded runs: however few bytes an update takes,
the picture must be the same. The emulator here tells bright colours from bold (as a
16-colour terminal does), so a wrong shade cannot hide behind the bold flag.
"""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, _Screen, _Stream, expect_equal, run_tests  # noqa: E402

MENU_TITLE = " THE HANDICAPPER MENU "
FINISHED = " Are you finished handicapping this horse? (Y/N) "
CORRECT = "Is this information correct? (Y/N)"
ANOTHER = "Do you want to handicap another horse? (Y/N)"
FORM_TITLE = "Registration and Order Form"
NOTICE = "Please enlarge the terminal to 80x24"
DUMP = "screen-dump.txt"
HORSE = [" alpha\r", "5\r", "4\r", "82\r", "19\r", "471", "1123", "m", "n", "3\r",
         "118", "114", "n", "y", "6\r", "n", "d"]


class ExactScreen(_Screen):
    """Keeps colours as terminal colour numbers 0-15 ("default" where none was set) and
    bold apart from brightness, which pyte's own rendition folds together."""

    def select_graphic_rendition(self, *attrs, private=False):
        attrs = list(attrs) or [0]
        fg, bg = self.cursor.attrs.fg, self.cursor.attrs.bg
        bold, reverse = self.cursor.attrs.bold, self.cursor.attrs.reverse
        while attrs:
            attr = attrs.pop(0)
            if attr == 0:
                fg, bg, bold, reverse = "default", "default", False, False
            elif attr == 1:
                bold = True
            elif attr == 7:
                reverse = True
            elif attr == 22:
                bold = False
            elif attr == 27:
                reverse = False
            elif 30 <= attr <= 37:
                fg = attr - 30
            elif 90 <= attr <= 97:
                fg = attr - 90 + 8
            elif 40 <= attr <= 47:
                bg = attr - 40
            elif 100 <= attr <= 107:
                bg = attr - 100 + 8
            elif attr == 39:
                fg = "default"
            elif attr == 49:
                bg = "default"
            elif attr in (38, 48) and len(attrs) >= 2 and attrs[0] == 5:
                colour = attrs[1]
                attrs = attrs[2:]
                if attr == 38:
                    fg = colour
                else:
                    bg = colour
        self.cursor.attrs = self.cursor.attrs._replace(fg=fg, bg=bg, bold=bold, reverse=reverse)


class ExactSession(Session):
    def __init__(self, binary, **options):
        files = {"cap.cfg": "C\r\n", **options.pop("files", {})}
        super().__init__(binary, files=files, **options)
        # Nothing has been read yet: the emulator can still be exchanged.
        self.screen = ExactScreen(self.columns, self.rows)
        self.stream = _Stream(self.screen)


def start(binary, **options):
    env = {"BRANTWOOD_SCREEN_DUMP": DUMP, **options.pop("env", {})}
    session = ExactSession(binary, env=env, **options)
    return session


def program_frame(session):
    """The frame the program last sent: (rows, columns, cursor, cells), each cell
    (character, foreground, background, bold, reverse)."""
    lines = session.read_file(DUMP).split("\n")
    header = lines[0].split()
    rows, columns = int(header[1]), int(header[2])
    cursor = (int(header[4]), int(header[5]), header[6])
    cells = []
    for row in range(rows):
        text, looks = lines[1 + 2 * row], lines[2 + 2 * row]
        cells.append([(text[x], int(looks[4 * x], 16), int(looks[4 * x + 1], 16),
                       looks[4 * x + 2] == "1", looks[4 * x + 3] == "1")
                      for x in range(columns)])
    return rows, columns, cursor, cells


def plain_blank(cell):
    """A blank that is not in reverse video shows only its background: its foreground and
    boldness are not seen, so the program may leave whichever is in force."""
    return cell[0] == " " and not cell[4]


def check_same_picture(session, what, colours=True, cursor_hides=True):
    """The emulator's screen equals the program's frame, cell for cell (without colours
    on a terminal that has none; without the cursor's visibility where it cannot hide)."""
    session.settle()
    rows, columns, cursor, cells = program_frame(session)
    expect_equal((rows, columns), (session.rows, session.columns), f"{what}: frame size")
    differences = []
    for y in range(rows):
        for x in range(columns):
            char = session.screen.buffer[y][x]
            want = cells[y][x]
            got = (char.data, char.fg, char.bg, char.bold, char.reverse)
            if plain_blank(want) and plain_blank(got):
                want, got = (want[2], got[2]) if colours else (None, None)
            elif not colours:
                want, got = (want[0],) + want[3:], (got[0],) + got[3:]
            if got != want:
                differences.append(f"row {y} column {x}: shown {got}, meant {want}")
    if differences:
        raise AssertionError(f"{what}: {len(differences)} cells differ, first ones:\n"
                             + "\n".join(differences[:10]) + "\n" + session.dump())
    shown_hidden = session.screen.cursor.hidden
    if cursor_hides:
        expect_equal(shown_hidden, cursor[2] == "hidden", f"{what}: cursor visibility")
    if cursor[2] != "hidden":
        expect_equal((session.screen.cursor.y, session.screen.cursor.x), cursor[:2],
                     f"{what}: cursor place")


def to_menu(session):
    session.text("x", settle=False)
    return session.wait_for(MENU_TITLE)


def test_the_menu_and_its_moves(binary):
    with start(binary) as s:
        to_menu(s)
        check_same_picture(s, "menu")
        for key in ["down", "down", "up", "end", "home", "down"]:
            s.key(key)
            check_same_picture(s, f"menu after {key}")


def test_a_whole_horse_key_by_key(binary):
    with start(binary) as s:
        to_menu(s)
        s.text("1")
        check_same_picture(s, "horse form")
        for keys in HORSE:
            for key in keys:
                s.text(key)
                check_same_picture(s, f"horse form after {key!r}")
        s.esc()
        s.wait_for(FINISHED)
        check_same_picture(s, "finished question")
        s.text("y", settle=False)
        s.wait_for(CORRECT)
        s.text("y", settle=False)
        s.wait_for(ANOTHER)
        check_same_picture(s, "rating")


def test_the_order_form_typed_and_corrected(binary):
    with start(binary) as s:
        to_menu(s)
        s.text("4", settle=False)
        s.wait_for(FORM_TITLE)
        check_same_picture(s, "order form")
        for text in ("Jane Q. Public\r", "12 Elm Street\r", "\r", "Springfield\r", "il\r"):
            s.text(text)
            check_same_picture(s, f"order form after {text!r}")
        for key in ["up", "up", "backspace", "end", "home", "down"]:
            s.key(key)
            check_same_picture(s, f"order form after {key}")


def test_resizes_redraw_the_same_picture(binary):
    with start(binary) as s:
        to_menu(s)
        for rows, columns in [(30, 100), (25, 80), (24, 80), (20, 60), (26, 81), (25, 80)]:
            s.resize(rows, columns)
            check_same_picture(s, f"menu in {columns}x{rows}")
        s.key("down")
        check_same_picture(s, "menu move after the resizes")


def test_monochrome_and_eight_colour_terminals(binary):
    for term, env, colours, hides in [("xterm-256color", {"NO_COLOR": "1"}, False, True),
                                      ("linux", {}, True, True), ("vt100", {}, False, False)]:
        with start(binary, term=term, env=env) as s:
            to_menu(s)
            check_same_picture(s, f"menu on {term}", colours, hides)
            s.text("1")
            s.text(" alpha\r5")
            check_same_picture(s, f"horse form on {term}", colours, hides)


def test_an_80x24_terminal_shows_the_screen_without_its_top_row(binary):
    with start(binary) as tall, start(binary, rows=24) as short:
        for s in (tall, short):
            s.text("x", settle=False)
            s.wait_until(lambda s: MENU_TITLE in "".join(s.screen.display), "the menu")
            s.text("1")
            s.text(" alpha\r5\r")
        check_same_picture(short, "horse form on 24 rows")
        expect_equal(short.screen.display, tall.screen.display[1:], "rows 2-25 on 24 rows")
        expect_equal((short.screen.cursor.y, short.screen.cursor.x),
                     (tall.screen.cursor.y - 1, tall.screen.cursor.x), "the cursor")


def test_keys_under_the_notice_are_refused_and_enlarging_shows_the_screen(binary):
    with start(binary, rows=24, columns=79) as s:
        s.wait_until(lambda s: NOTICE in s.terminal_row(1), "the notice")
        time.sleep(3.5)  # past the first title picture: the second one waits for a key
        for key in "x5y":
            s.text(key)
        s.text("\r")
        if s.exit_status is not None:
            raise AssertionError("a key under the notice ended the program")
        expect_equal(s.output.count(b"\x07") >= 4, True, "a bell for each key")
        s.resize(25, 80)
        # The title pictures come as if nothing had been typed.
        s.text("x", settle=False)
        s.wait_for(MENU_TITLE)
        check_same_picture(s, "menu after enlarging")


if __name__ == "__main__":
    run_tests(globals())
