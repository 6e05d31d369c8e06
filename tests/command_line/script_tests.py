"""What the command-line test scripts share: the comparison that names what differs, and
the loop that runs every test_ function of a script against the program."""

import traceback


def expect_equal(actual, expected, what):
    if actual != expected:
        raise AssertionError(f"{what}: expected {expected!r}, got {actual!r}")


def run_tests(script_globals, binary):
    """Runs every test_ function of the script with the program's path; a failing test does
    not stop the others. Returns the exit status: 1 when any test failed."""
    failed = 0
    tests = [(name, test) for name, test in script_globals.items() if name.startswith("test_")]
    for name, test in tests:
        try:
            test(binary)
        except Exception:  # a failing test must not stop the others
            failed += 1
            print(f"FAIL {name}", flush=True)
            traceback.print_exc()
        else:
            print(f"ok   {name}", flush=True)
    print(f"{len(tests) - failed} passed, {failed} failed")
    return 1 if failed else 0
