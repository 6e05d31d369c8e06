"""`brantwood rate FILE...` as a script or a pipe runs it: race files in, ranked races out,
refused rows and warnings on standard error, no terminal (but for the bars' test, which
gives standard output a pseudo-terminal of its own).

`python3 test_rate.py path/to/brantwood`; exits non-zero when a test fails.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from script_tests import expect_equal, run_test_functions  # noqa: E402

COLUMNS = ("horse_name,last_distance_code,distance_code,speed_rating,track_variant,"
           "half_mile_time,final_time,sex,won_last_race,lengths_behind,weight_last_race,"
           "weight_this_race,jockey_last_race,jockey_this_race,post_position,beaten_favorite,"
           "class_move")

# The worked examples, rated 289-256, 114-102 and -8--14.
ALPHA = "ALPHA,5,4,82,19,47:1,1:12:3,M,N,3,118,114,N,Y,6,N,D"
BRAVO = "BRAVO,10,2,40,5,49:3,1:48:4,F,N,12,112,120,Y,N,9,Y,U"
CHARLIE = "CHARLIE,4,7,20,0,50:4,1:16:4,F,N,25,110,122,Y,N,12,N,U"
# Faster than ALPHA with its speed figures, slower without (302-236).
ZULU = "ZULU,5,4,150,60,47:1,1:12:3,M,N,3,118,124,N,Y,6,N,D"

HEADING = "Rank    Post  Horse                          With Without"


class Run:
    """`brantwood ARGUMENTS` in a fresh directory holding the files given."""

    def __init__(self, binary, arguments, files=None, stdin=b"", stdout=subprocess.PIPE):
        directory = tempfile.mkdtemp(prefix="brantwood-rate-")
        try:
            for name, text in (files or {}).items():
                with open(os.path.join(directory, name), "w", encoding="utf-8") as file:
                    file.write(text)
            done = subprocess.run([os.path.abspath(binary), *arguments], cwd=directory,
                                  input=stdin, stdout=stdout, stderr=subprocess.PIPE,
                                  timeout=20, check=False)
            self.status = done.returncode
            self.out = done.stdout.decode() if done.stdout is not None else ""
            self.err = done.stderr.decode()
            self.new_files = sorted(set(os.listdir(directory)) - set(files or {}))
        finally:
            shutil.rmtree(directory, ignore_errors=True)


def race_file(*rows, columns=COLUMNS):
    return "\r\n".join((columns, *rows)) + "\r\n"


def expect_rated_cleanly(run, what):
    expect_equal(run.err, "", f"standard error of {what}")
    expect_equal(run.status, 0, f"status of {what}")
    expect_equal(run.new_files, [], f"files made by {what}")


def test_refused_rows_are_named_doubtful_ones_rated_with_a_warning(binary):
    files = {"day.csv": race_file(
        CHARLIE,
        "SLOW,5,4,19,19,47:1,1:12:3,M,N,3,118,114,N,Y,6,N,D",     # line 3: speed refused
        "QUICK,5,4,82,19,39:4,1:12:3,M,Y,0,118,114,N,Y,6,Y,D",    # line 4: two doubts
        "WIDE,5,4,82,19,47:1,1:12:3,M,N,3,118,114,N,Y,6,N,SIDE",  # line 5: too long
        ALPHA)}
    run = Run(binary, ["rate", "day.csv"], files)
    expect_equal(run.status, 1, "status with a refused row")
    expect_equal(run.err.splitlines(), [
        "day.csv:3: speed_rating: Must be between 20 and 150",
        "day.csv:4: warning: Invalid time(s) entered",
        "day.csv:4: warning: Conflict between winner-last and beaten favorite",
        "day.csv:5: class_move: The value does not fit into this field",
    ], "standard error")
    lines = run.out.splitlines()
    expect_equal(lines[:2], ["Ranked by rating with speed", HEADING], "title and heading")
    expect_equal([line[14:21].strip() for line in lines[2:5]], ["QUICK", "ALPHA", "CHARLIE"],
                 "the rated horses, best first")
    expect_equal(lines[3], "   2       6  ALPHA                           289     256",
                 "a plain line without a bar when standard output is no terminal")
    expect_equal(run.new_files, [], "files made")


def test_several_races_in_one_file_each_ranked_and_each_format(binary):
    text = race_file("1," + BRAVO, "1," + ALPHA, "2," + CHARLIE, "2," + ZULU,
                     columns="race," + COLUMNS)
    table = Run(binary, ["rate", "races.csv"], {"races.csv": text})
    expect_rated_cleanly(table, "the table")
    expect_equal([line for line in table.out.splitlines() if line.startswith("Race")],
                 ["Race 1, ranked by rating with speed", "Race 2, ranked by rating with speed"],
                 "race titles")
    expect_equal(table.out.count("\n\n"), 1, "one blank line between the races")

    csv = Run(binary, ["rate", "--format", "csv", "races.csv"], {"races.csv": text})
    expect_rated_cleanly(csv, "CSV")
    expect_equal(csv.out.split("\r\n"), [
        "race," + COLUMNS + ",rating_with_speed,rating_without_speed,rank",
        "1," + ALPHA + ",289,256,1",
        "1," + BRAVO + ",114,102,2",
        "2," + ZULU + ",302,236,1",
        "2," + CHARLIE + ",-8,-14,2",
        ""], "CSV lines")

    by = Run(binary, ["rate", "--format=json", "--by=without-speed", "races.csv"],
             {"races.csv": text.replace(CHARLIE, ALPHA.replace("ALPHA", "ALPHA 2"))})
    expect_rated_cleanly(by, "JSON")
    races = json.loads(by.out)
    expect_equal([race["race"] for race in races], ["1", "2"], "JSON races")
    expect_equal(races[1]["ranked_by"], "rating_without_speed", "JSON order")
    expect_equal([(h["rank"], h["horse_name"], h["rating_without_speed"], h["ranks_otherwise"])
                  for h in races[1]["horses"]],
                 [(1, "ALPHA 2", 256, True), (2, "ZULU", 236, True)], "JSON ranking")
    expect_equal(races[1]["margin"], 20, "JSON margin")


def test_a_missing_column_takes_the_forms_default_an_unknown_one_is_an_error(binary):
    # Without the name and the jockeys' columns: no name, and "N" for both jockeys.
    columns = COLUMNS.replace("horse_name,", "").replace(",jockey_last_race,jockey_this_race", "")
    run = Run(binary, ["rate", "--format", "csv", "some.csv"],
              {"some.csv": race_file("5,4,82,19,47:1,1:12:3,M,N,3,118,114,6,N,D",
                                     columns=columns)})
    expect_rated_cleanly(run, "missing columns")
    expect_equal(run.out.split("\r\n")[1], ",5,4,82,19,47:1,1:12:3,M,N,3,118,114,N,N,6,N,D,265,"
                 + "232,1", "the row with the defaults")

    run = Run(binary, ["rate", "odd.csv"], {"odd.csv": race_file(ALPHA + ",BAY",
                                                                 columns=COLUMNS + ",colour")})
    expect_equal(run.status, 2, "status with an unknown column")
    expect_equal(run.err, "brantwood: odd.csv:1: unknown column \"colour\"\n", "its error")
    expect_equal(run.out, "", "nothing rated")


def test_a_file_that_cannot_be_read_is_named_and_the_others_rated(binary):
    run = Run(binary, ["rate", "--format", "csv", "missing.csv", "good.csv", "."],
              {"good.csv": race_file(ALPHA)})
    expect_equal(run.status, 2, "status")
    expect_equal(run.err.splitlines(), ["brantwood: missing.csv: No such file or directory",
                                        "brantwood: .: cannot be read"], "errors")
    expect_equal(run.out.split("\r\n")[1], "," + ALPHA + ",289,256,1",
                 "the readable file still rated, under a race column as files are several")


def test_a_dash_reads_standard_input(binary):
    run = Run(binary, ["rate", "--format", "csv", "-"], stdin=race_file(BRAVO, ALPHA).encode())
    expect_rated_cleanly(run, "standard input")
    expect_equal(run.out.split("\r\n")[1:3], [ALPHA + ",289,256,1", BRAVO + ",114,102,2"],
                 "the ranked rows")
    bad = Run(binary, ["rate", "-"], stdin=race_file("X" * 30 + ALPHA[5:]).encode())
    expect_equal(bad.status, 1, "status of a refused row from standard input")
    expect_equal(bad.err, "(standard input):2: horse_name: The value does not fit into this "
                 "field\n", "standard input named")


def test_usage_errors_point_at_the_rate_help(binary):
    for arguments in (["rate"], ["rate", "--format", "xml", "a.csv"], ["rate", "--by", "x", "-"]):
        run = Run(binary, arguments)
        expect_equal(run.status, 2, f"status of {arguments}")
        expect_equal(run.out, "", f"standard output of {arguments}")
        if not run.err.endswith("\nTry 'brantwood rate --help'.\n"):
            raise AssertionError(f"{arguments}: {run.err!r}")
    run = Run(binary, ["rate", "--help"])
    expect_equal(run.status, 0, "status of rate --help")
    if "Usage: brantwood rate" not in run.out:
        raise AssertionError(run.out)


def test_on_a_terminal_the_table_has_bars(binary):
    for locale, cell in (("C.UTF-8", "\u2588"), ("C", "#")):
        leader, follower = os.openpty()
        try:
            environment = dict(os.environ, LC_ALL=locale)
            with tempfile.TemporaryDirectory() as directory:
                with open(os.path.join(directory, "r.csv"), "w", encoding="utf-8") as file:
                    file.write(race_file(ALPHA, BRAVO))
                done = subprocess.run([os.path.abspath(binary), "rate", "r.csv"],
                                      cwd=directory, stdin=subprocess.DEVNULL, stdout=follower,
                                      stderr=subprocess.PIPE, env=environment, timeout=20,
                                      check=False)
            os.close(follower)
            follower = -1
            shown = b""
            try:
                while chunk := os.read(leader, 4096):
                    shown += chunk
            except OSError:  # the terminal is closed once everything is read
                pass
        finally:
            os.close(leader)
            if follower >= 0:
                os.close(follower)
        expect_equal(done.returncode, 0, f"status in {locale}")
        lines = shown.decode().replace("\r\n", "\n").splitlines()
        expect_equal(lines[1], HEADING + "  Bar, with speed", f"heading in {locale}")
        expect_equal(lines[2][59:], cell * 17, f"the best's bar in {locale}")
        expect_equal(lines[3][59:], cell * 7, f"the second's bar in {locale}")


def main(argv):
    if len(argv) != 2:
        print(f"usage: {argv[0]} path/to/brantwood", file=sys.stderr)
        return 2
    return run_test_functions(globals(), argv[1])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
