"""What every Python test script shares, with or without a terminal: the comparison that
names what differs, and the loop that runs every test_ function of a script against the
program. Scripts in the folders below import it after putting this folder on sys.path."""

import traceback


def expect_equal(actual, expected, what=""):
    if actual != expected:
        raise AssertionError(f"{what}: expected {expected!r}, got {actual!r}")


def run_test_functions(namespace, binary):
    """Runs every test_ function of the script with the program's path; a failing test does
    not stop the others. Prints each failure and a final "N passed, M failed" line and
    returns the exit status: 1 when any test failed."""
    tests = [(name, function) for name, function in namespace.items()
             if name.startswith("test_") and callable(function)]
    failed = 0
    for name, function in tests:
        try:
            function(binary)
        except Exception:  # a failing test must not stop the others
            failed += 1
            print(f"FAIL {name}", flush=True)
            traceback.print_exc()
        else:
            print(f"ok   {name}", flush=True)
    print(f"{len(tests) - failed} passed, {failed} failed")
    return 1 if failed else 0
