"""Keys, signals and flow control on a real (pseudo-)terminal: keys a PC keyboard never had
still reach the program, every signal that would end it gives the terminal back, and
Ctrl-S does not freeze the screen.
"""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, expect_equal, key_bytes, run_tests  # noqa: E402

MENU_TITLE = " THE HANDICAPPER MENU "
ANY_KEY = "Strike any key to continue"
FIRST_ENTRY_ROW = 11
ENTRY_COLUMN = 20

# Keys with no meaning in the program that curses or the terminal used to drop: keys the
# PC has only with a modifier held, keys it never had, control characters, a character
# outside the PC character set. The modified keys are sent as xterm sends them.
KEYS_WITHOUT_A_PC_CODE = {
    "Shift+Tab": key_bytes("shift-tab"),
    "F11": key_bytes("f11"),
    "F12": key_bytes("f12"),
    "Ctrl+Right": b"\x1b[1;5C",
    "Ctrl+Home": b"\x1b[1;5H",
    "Alt+Up": b"\x1b[1;3A",
    "Shift+F3": b"\x1b[1;2R",
    "Ctrl+A": b"\x01",
    "Ctrl+S": b"\x13",
    "Ctrl+Space": b"\x00",
    "a euro sign": "\u20ac".encode(),
}


def bells(session):
    return session.output.count(b"\x07")


def highlighted_entry(session):
    """The menu entry in the highlight's colours (black on white in monochrome)."""
    for entry in range(1, 6):
        if session.colour(FIRST_ENTRY_ROW + entry - 1, ENTRY_COLUMN)[1] == "white":
            return entry
    return 0


def test_keys_without_a_pc_code_end_any_key_waits_and_ring_at_the_menu(binary):
    with Session(binary) as s:
        # Typed at once, the key waits through the first title picture and ends the second.
        s.send(KEYS_WITHOUT_A_PC_CODE["Shift+Tab"], settle=False)
        s.wait_for(MENU_TITLE)
        for name, sequence in KEYS_WITHOUT_A_PC_CODE.items():
            s.text("3")
            s.wait_for(ANY_KEY)
            s.send(sequence, settle=False)
            s.wait_for(MENU_TITLE)
            before = bells(s)
            s.send(sequence)
            expect_equal(bells(s) - before, 1, f"bells for {name} at the menu")
            expect_equal(highlighted_entry(s), 1, f"the highlight after {name}")
        s.text("5")
        s.text("y")
        expect_equal(s.wait_for_exit(), 0, "exit status")


def stty_wrapper():
    """Words that start the program from a shell recording the terminal modes before and
    after it in the files stty.before and stty.after. The shell catches SIGQUIT (which the
    terminal sends to it too) so that it lives on to record; the program gets the signal's
    default handling, as from a login shell."""
    script = ('trap : QUIT; stty -g > stty.before; "$0"; status=$?; '
              'stty -g > stty.after; exit $status')
    return ["/bin/sh", "-c", script]


def program_pid(session):
    """The program's process: the only child of the recording shell."""
    shell = session.child.pid
    with open(f"/proc/{shell}/task/{shell}/children") as children:
        return int(children.read().split()[0])


def expect_terminal_given_back(session, what):
    expect_equal(session.read_file("stty.after"), session.read_file("stty.before"),
                 f"terminal modes after {what}")
    output = bytes(session.output)
    if output.rfind(b"\x1b[?1049l") < output.rfind(b"\x1b[?1049h"):
        raise AssertionError(f"the alternate screen was not left after {what}:\n"
                             + session.dump())
    if not any(MENU_TITLE in line for line in session.screen.display):
        raise AssertionError(f"the last picture did not stay after {what}:\n" + session.dump())


def test_signals_that_would_end_the_program_give_the_terminal_back(binary):
    stops = [
        ("Ctrl-\\", lambda s: s.send(b"\x1c", settle=False), signal.SIGQUIT),
        ("SIGUSR1", lambda s: os.kill(program_pid(s), signal.SIGUSR1), signal.SIGUSR1),
        ("SIGUSR2", lambda s: os.kill(program_pid(s), signal.SIGUSR2), signal.SIGUSR2),
        ("SIGALRM", lambda s: os.kill(program_pid(s), signal.SIGALRM), signal.SIGALRM),
    ]
    for name, stop, signal_number in stops:
        with Session(binary, wrapper=stty_wrapper()) as s:
            s.text("x", settle=False)
            s.wait_for(MENU_TITLE)
            stop(s)
            expect_equal(s.wait_for_exit(), 128 + signal_number, f"exit status after {name}")
            expect_terminal_given_back(s, name)


def test_ctrl_s_does_not_freeze_the_screen(binary):
    with Session(binary) as s:
        s.text("x", settle=False)
        s.wait_for(MENU_TITLE)
        before = bells(s)
        s.send(b"\x13")
        for entry in (2, 3, 4):
            s.down()
            s.wait_until(lambda s, entry=entry: highlighted_entry(s) == entry,
                         f"the highlight on entry {entry} after Ctrl-S", deadline=5)
        expect_equal(bells(s) - before, 1, "Ctrl-S rings the bell as an unusable key")
        started = time.monotonic()
        s.child.kill(signal.SIGTERM)
        expect_equal(s.wait_for_exit(), 128 + signal.SIGTERM, "exit status after SIGTERM")
        if time.monotonic() - started > 5:
            raise AssertionError("SIGTERM waited behind Ctrl-S")


def test_a_suspension_gives_the_terminal_its_modes_and_flow_control_back_for_the_while(binary):
    # A shell with job control, as a user's: it records the modes before the program, while
    # it is suspended (Ctrl-Z), and after it, and resumes it in between.
    script = ('set -m; stty -g > stty.before; "$0"; stty -g > stty.suspended; fg; '
              'status=$?; stty -g > stty.after; exit $status')
    with Session(binary, wrapper=["/bin/bash", "--norc", "--noprofile", "-c", script]) as s:
        s.text("x", settle=False)
        s.wait_for(MENU_TITLE)
        s.send(b"\x1a", settle=False)
        s.wait_until(lambda s: os.path.exists(s.path("stty.suspended")), "the suspension")
        expect_equal(s.read_file("stty.suspended"), s.read_file("stty.before"),
                     "terminal modes while suspended")
        s.wait_until(lambda s: highlighted_entry(s) == 1, "the menu drawn again")
        s.send(b"\x13")
        s.down()
        s.wait_until(lambda s: highlighted_entry(s) == 2, "the highlight moved after Ctrl-S",
                     deadline=5)
        s.text("5")
        s.text("y")
        expect_equal(s.wait_for_exit(), 0, "exit status")
        expect_equal(s.read_file("stty.after"), s.read_file("stty.before"),
                     "terminal modes after the program")


if __name__ == "__main__":
    run_tests(globals())
