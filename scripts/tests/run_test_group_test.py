#!/usr/bin/env python3
"""Tests of scripts/run-test-group and scripts/list-test-groups on a real
GoogleTest program (RunnerFixture.cpp), whose tests pass, fail once or
always, end their process, hang (one with its output closed), fail the
process at its exit, fail only after another test of their process, are
skipped, print the output of a child run of the
program or start one as a death test.

    run_test_group_test.py FIXTURE_PROGRAM
"""

import os
import subprocess
import sys
import tempfile
import unittest

RUNNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "run-test-group")
LISTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "list-test-groups")
PROGRAM = None


def run(*arguments, timeout=5):
    """The runner's exit status, output and second-runs lines, in a fresh
    fixture folder."""
    with tempfile.TemporaryDirectory() as folder:
        second_runs = os.path.join(folder, "SecondRuns.log")
        env = dict(os.environ, PW_FIXTURE_FOLDER=folder)
        done = subprocess.run([sys.executable, RUNNER, "--timeout", str(timeout), "--second-runs", second_runs,
                               *arguments], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, timeout=120)
        lines = []
        if os.path.exists(second_runs):
            with open(second_runs, encoding="utf-8") as log:
                lines = log.read().split()
        return done.returncode, done.stdout.decode("utf-8", "replace"), lines


class RunTestGroupTest(unittest.TestCase):
    def test_groups(self):
        # (filter, exit status, the tests passed only at their second run,
        # a line the output has)
        cases = [
            ("Passing.*", 0, [], "[       OK ] Passing.Second"),
            ("FailingOnce.*", 0, ["FailingOnce.Fails"], "Once more, alone: FailingOnce.Fails"),
            ("FailingAlways.*", 1, [], "Failed at its second run too: FailingAlways.Fails"),
            ("Passing.*:FailingAlways.*", 1, [], "Once more, after the 2 tests before it: FailingAlways.Fails"),
            ("Leaving.*", 1, [], "Passes alone, fails after the tests before it: Leaving.FindsEmpty"),
            ("Passing.*:FailingOnce.*", 0, ["FailingOnce.Fails"],
             "Once more, after the 2 tests before it: FailingOnce.Fails"),
            ("EndingOnce.*", 0, ["EndingOnce.Ends"], "The test ended the process"),
            ("HangingOnce.*", 0, ["HangingOnce.Hangs"], "Timed out after 2 s: HangingOnce.Hangs"),
            ("ExitFailingOnce.*", 0, ["ExitFailingOnce.*"], "the group runs once more"),
            ("ChildOnly.*", 0, [], "[  SKIPPED ] ChildOnly.Ends"),
            ("Dying.*", 0, ["Dying.EndsOnce"], "The test ended the process (exit status -6): Dying.EndsOnce"),
            ("ClosingOutputOnce.*", 0, ["ClosingOutputOnce.Hangs"], "Timed out after 2 s: ClosingOutputOnce.Hangs"),
        ]
        for group_filter, status, second_runs, line in cases:
            with self.subTest(group_filter):
                got_status, output, got_second_runs = run(PROGRAM, group_filter, timeout=2)
                self.assertEqual(got_status, status, output)
                self.assertEqual(got_second_runs, second_runs, output)
                self.assertIn(line, output)

    def test_a_test_printing_a_childs_test_output_is_the_one_named(self):
        # The child's output ends in the middle of its test ChildOnly.Ends,
        # which is not a test of the group.
        for test in ["PrintingChild.Fails", "PrintingChild.Ends"]:
            with self.subTest(test):
                status, output, second_runs = run(PROGRAM, test)
                self.assertEqual((status, second_runs), (1, []), output)
                self.assertIn(f"Failed at its second run too: {test}", output)
                self.assertEqual(output.count("Once more, alone:"), 1, output)
                self.assertNotIn(": ChildOnly.Ends", output)
                self.assertNotIn("outside its tests", output)

    def test_a_resumed_group_runs_each_test_once(self):
        _, output, _ = run(PROGRAM, "EndingOnce.*")
        self.assertEqual(output.count("[       OK ] EndingOnce.After"), 1, output)

    def test_a_resumed_group_keeps_its_left_out_tests_out(self):
        status, output, second_runs = run(PROGRAM, "EndingOnce.*:Passing.*-EndingOnce.After")
        self.assertEqual((status, second_runs), (0, ["EndingOnce.Ends"]), output)
        self.assertNotIn("[ RUN      ] EndingOnce.After", output)
        # Once, until the failed test runs once more after the tests before it.
        self.assertEqual(output.split("Once more")[0].count("[       OK ] Passing.Second"), 1, output)

    def test_own_display(self):
        env_display = os.environ.get("DISPLAY")
        status, output, _ = run("--own-display", PROGRAM, "Display.*")
        self.assertEqual(status, 0, output)
        shown = [line.split()[1] for line in output.splitlines() if line.startswith("display ")]
        self.assertEqual(len(shown), 1, output)
        self.assertNotEqual(shown[0], env_display)

    def test_once_more(self):
        with tempfile.TemporaryDirectory() as folder:
            mark = os.path.join(folder, "mark")
            flaky = f"test -f {mark} || {{ touch {mark}; exit 1; }}"
            # A command that closes its output and goes on past the timeout
            # is stopped all the same.
            closing = "exec >&- 2>&-; sleep 5"
            cases = [("true", 0, []), (flaky, 0, ["flaky"]), ("false", 1, []), (closing, 1, [])]
            for command, status, second_runs in cases:
                with self.subTest(command):
                    got_status, output, got_second_runs = run("--once-more", "flaky", "--", "sh", "-c", command,
                                                              timeout=1)
                    self.assertEqual(got_status, status, output)
                    self.assertEqual(got_second_runs, second_runs, output)


class ListTestGroupsTest(unittest.TestCase):
    def test_small_suites_are_packed_and_alone_tests_left_out(self):
        with tempfile.TemporaryDirectory() as folder:
            output = os.path.join(folder, "groups.cmake")
            subprocess.run([sys.executable, LISTER, "--program", PROGRAM, "--output", output, "--runner", RUNNER,
                            "--prefix", "fixture/", "--least", "3", "--alone=Passing.Second"],
                           check=True, timeout=60)
            with open(output, encoding="utf-8") as listed:
                lines = listed.read().splitlines()
        tests = {}
        for line in lines:
            name = line.split("[=[", 1)[1].split("]=]", 1)[0]
            tests.setdefault(name, []).append(line)
        # (CTest test, its GoogleTest filter)
        expected = [
            ("fixture/Passing+FailingOnce", "Passing.*:FailingOnce.*-Passing.Second"),
            ("fixture/FailingAlways+EndingOnce", "FailingAlways.*:EndingOnce.*"),
            ("fixture/HangingOnce+ExitFailingOnce+Display", "HangingOnce.*:ExitFailingOnce.*:Display.*"),
            ("fixture/ChildOnly+PrintingChild", "ChildOnly.*:PrintingChild.*"),
            ("fixture/Dying+ClosingOutputOnce", "Dying.*:ClosingOutputOnce.*"),
            ("fixture/Leaving", "Leaving.*"),
            ("fixture/Passing.Second", "Passing.Second"),
        ]
        self.assertEqual(list(tests), [name for name, _ in expected])
        for name, test_filter in expected:
            with self.subTest(name):
                command, properties = tests[name]
                self.assertTrue(command.endswith(f"[=[{test_filter}]=])"), command)
                self.assertIn("--own-display", command)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
