"""The program's files on a real (pseudo-)terminal, as a user has set them up: cap.cfg behind
a link, with its own mode, read-only, in a directory the user may not write, or linked to a
file that never ends; order-sheet.txt readable by others or planted as a link.

The cases where file modes decide run as an ordinary user ("nobody" through setpriv when
the tests run as root, whose rights pass over every mode).
"""

import os
import pwd
import stat
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Session, expect_equal, run_tests  # noqa: E402
from test_order_form import MENU_TITLE, SHEET, golden_visa_sheet  # noqa: E402
from test_printer_faults import expect_in_report, spooler, up_to_prepare_printer  # noqa: E402

MONITOR_QUESTION = "Do you have a (C)olor or (M)onochrome monitor? (C or M)"
NO_PRINTER = "echo 'no system default destination'\n"


def ordinary_user():
    """(wrapper, uid, gid) to run the program as a user whose file modes count."""
    if os.geteuid() != 0:
        return [], os.geteuid(), os.getegid()
    nobody = pwd.getpwnam("nobody")
    wrapper = ["setpriv", f"--reuid={nobody.pw_uid}", f"--regid={nobody.pw_gid}",
               "--clear-groups"]
    return wrapper, nobody.pw_uid, nobody.pw_gid


def answer_monitor_question(session, letter):
    session.text("x", settle=False)
    session.wait_for(MENU_TITLE)
    session.text("2")
    session.wait_for(MONITOR_QUESTION)
    session.text(letter, settle=False)


def quit_program(session):
    session.wait_for(MENU_TITLE)
    session.text("5")
    session.text("y")
    expect_equal(session.wait_for_exit(), 0, "exit status")


def colour_of_menu(session):
    return session.colour(8, 30)[1]


def test_the_monitor_question_writes_through_a_link_and_keeps_the_mode(binary):
    def prepare(directory):
        os.mkdir(os.path.join(directory, "settings"))
        real = os.path.join(directory, "settings", "real.cfg")
        with open(real, "w") as file:
            file.write("M\r\n")
        os.chmod(real, 0o640)
        os.symlink("settings/real.cfg", os.path.join(directory, "cap.cfg"))

    with Session(binary, prepare=prepare) as s:
        answer_monitor_question(s, "c")
        s.wait_for(MENU_TITLE)
        expect_equal(colour_of_menu(s), "blue", "the colour display now")
        expect_equal(os.readlink(s.path("cap.cfg")), "settings/real.cfg", "still the link")
        expect_equal(s.read_file("settings/real.cfg", "rb"), b"C\r\n", "the link's target")
        expect_equal(stat.S_IMODE(os.stat(s.path("settings/real.cfg")).st_mode), 0o640, "mode")
        quit_program(s)


def test_a_cap_cfg_that_never_ends_is_read_only_up_to_its_bound(binary):
    def prepare(directory):
        os.symlink("/dev/zero", os.path.join(directory, "cap.cfg"))

    with Session(binary, prepare=prepare) as s:
        s.text("x", settle=False)
        s.wait_for(MENU_TITLE)
        expect_equal(colour_of_menu(s), "black", "monochrome: the item is not C")
        quit_program(s)


def as_ordinary_user(file_mode, directory_mode, cap_cfg="M\r\n"):
    """A prepare function giving the directory and its cap.cfg (None: none) to the ordinary
    user with these modes, and the wrapper that starts the program as that user."""
    wrapper, uid, gid = ordinary_user()

    def prepare(directory):
        if cap_cfg is not None:
            path = os.path.join(directory, "cap.cfg")
            with open(path, "w") as file:
                file.write(cap_cfg)
            os.chown(path, uid, gid)
            os.chmod(path, file_mode)
        os.chown(directory, uid, gid)
        os.chmod(directory, directory_mode)

    return prepare, wrapper


def test_a_read_only_cap_cfg_is_refused_and_left_untouched(binary):
    prepare, wrapper = as_ordinary_user(0o444, 0o755)
    with Session(binary, prepare=prepare, wrapper=wrapper) as s:
        answer_monitor_question(s, "c")
        expect_equal(s.wait_for_exit(), 1, "exit status")
        expect_in_report(s, "Permission denied (error 70)")
        expect_in_report(s, "cap.cfg in " + os.path.realpath(s.directory)
                         + " cannot be written (Permission denied)")
        expect_equal(s.read_file("cap.cfg", "rb"), b"M\r\n", "cap.cfg untouched")
        expect_equal(stat.S_IMODE(os.stat(s.path("cap.cfg")).st_mode), 0o444, "mode")


def test_a_writable_cap_cfg_in_a_locked_directory_is_rewritten_in_place(binary):
    prepare, wrapper = as_ordinary_user(0o644, 0o555)
    with Session(binary, prepare=prepare, wrapper=wrapper) as s:
        answer_monitor_question(s, "c")
        s.wait_for(MENU_TITLE)
        expect_equal(colour_of_menu(s), "blue", "the colour display now")
        expect_equal(s.read_file("cap.cfg", "rb"), b"C\r\n", "cap.cfg rewritten")
        quit_program(s)
        os.chmod(s.directory, 0o755)


def test_a_locked_directory_without_cap_cfg_is_named_in_the_report(binary):
    prepare, wrapper = as_ordinary_user(0, 0o555, cap_cfg=None)
    with Session(binary, prepare=prepare, wrapper=wrapper) as s:
        expect_equal(s.wait_for_exit(), 1, "exit status")
        expect_in_report(s, "Permission denied (error 70)")
        expect_in_report(s, "cap.cfg in " + os.path.realpath(s.directory)
                         + " cannot be created (Permission denied)")
        os.chmod(s.directory, 0o755)


def test_an_open_sheet_file_is_made_private_before_the_page_goes_in(binary):
    def prepare(directory):
        path = os.path.join(directory, SHEET)
        with open(path, "w") as file:
            file.write("earlier page\n")
        os.chmod(path, 0o644)

    with spooler(NO_PRINTER, None) as (env, _), Session(binary, env=env, prepare=prepare) as s:
        up_to_prepare_printer(s)
        s.text("x", settle=False)
        s.wait_for(MENU_TITLE, deadline=10)
        expect_equal(s.read_file(SHEET, "rb"), b"earlier page\n" + golden_visa_sheet(), "sheet")
        expect_equal(stat.S_IMODE(os.stat(s.path(SHEET)).st_mode), 0o600, "sheet file mode")


def test_a_linked_sheet_file_is_refused_and_the_page_not_saved(binary):
    def prepare(directory):
        with open(os.path.join(directory, "elsewhere.txt"), "w") as file:
            file.write("someone's file\n")
        os.symlink("elsewhere.txt", os.path.join(directory, SHEET))

    with spooler(NO_PRINTER, None) as (env, _), Session(binary, env=env, prepare=prepare) as s:
        up_to_prepare_printer(s)
        s.text("x", settle=False)
        expect_equal(s.wait_for_exit(), 1, "exit status")
        expect_in_report(s, "Permission denied (error 70)")
        expect_in_report(s, "order-sheet.txt in " + os.path.realpath(s.directory)
                         + " is a symbolic link, which is not followed")
        expect_in_report(s, "The page was not saved.")
        expect_equal(s.read_file("elsewhere.txt"), "someone's file\n", "the link's target")


if __name__ == "__main__":
    run_tests(globals())
