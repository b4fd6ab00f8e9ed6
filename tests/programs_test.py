"""The command lines of the programs in the folder TILVA_PROGRAMS."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(os.environ["TILVA_PROGRAMS"])


class ProgramsTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def run_program(self, name, *flags, lines=""):
        """With a home of its own, and no display."""
        command = [PROGRAMS / name, *flags]
        environment = {"HOME": self.home, "LSAN_OPTIONS": os.environ.get("LSAN_OPTIONS", "")}
        return subprocess.run(command, input=lines, env=environment, capture_output=True, text=True, timeout=120)

    def test_bad_input_is_told_in_one_line(self):
        for complaint, *command in [
            ("no display", "tilva"),
            ("--wide", "tilva", "--wide"),
            ("WxH", "tilva", "--size", "540"),
            ("WxH", "tilva-drive", "--size", "0x0"),
            ("not a time", "tilva-drive", "--clock", "2027-02-30T10:00:00+00:00"),
            ("expected one of", "tilva-drive", "--home", "attic"),
            ("requires --debug", "tilva", "--home", "hub"),
            ("requires --debug", "tilva", "--team-mode"),
            ("requires --debug", "tilva", "--scene", "castle"),
        ]:
            with self.subTest(command):
                result = self.run_program(*command)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\A{command[0]}: .*{complaint}.*\n\Z")

    def drive(self, *flags, lines):
        """The answers of tilva-drive to `lines`, which must all succeed."""
        result = self.run_program("tilva-drive", "--size", "108x192", *flags, lines="\n".join(lines) + "\n")
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        return [json.loads(answer) for answer in result.stdout.splitlines()]

    def test_drive_replays_a_level_from_the_level_map(self):
        answers = self.drive("--home", "map", lines=[
            "set tilvafishgame 1", "set tilvaPassLevel 14", "set tilvaUI_Map_MoveLevel 14", "level 14", "autoplay",
            "wait 3", "press WINUIPanel/continue", "wait 10", "state", "get tilvaUI_Map_MoveLevel",
            "press PlayPanel/close", "wait 1", "press 14", "wait 1", "state", "press PlayPanel/play", "wait 3",
            "settle", "state"])
        self.assertTrue(answers[4]["won"])
        self.assertEqual((answers[8]["scene"], answers[8]["panels"]), ("Scroll", ["PlayPanel"]))
        self.assertEqual(answers[9]["value"], 15)
        self.assertIn("Level 14", answers[14]["texts"])
        self.assertEqual(answers[-1]["scene"], "tilvamatch3")
        self.assertIn("Level 14", answers[-1]["texts"])

    def test_drive_opens_nothing_for_a_locked_level_on_the_map(self):
        answers = self.drive("--home", "map", "--scene", "Scroll", lines=[
            "set tilvafishgame 1", "set tilvaPassLevel 15", "set tilvaUI_Map_MoveLevel 15", "wait 4",
            "press PlayPanel/close", "wait 1", "press 16", "wait 1", "state"])
        self.assertEqual(answers[-1]["panels"], [])

    def test_drive_keeps_its_store_and_exits_by_what_happened(self):
        flags = ["--data-dir", self.home, "--scene", "sampler", "--size", "108x192"]
        first = self.run_program("tilva-drive", *flags, lines=f"set coins 7\n\nshot {self.home}/a.png\n")
        self.assertEqual(first.returncode, 0, first.stderr)
        self.assertEqual((self.home / "a.png").read_bytes()[1:4], b"PNG")

        second = self.run_program("tilva-drive", *flags, lines="dance\nget coins\n")
        self.assertEqual(second.returncode, 1)
        answers = [json.loads(line) for line in second.stdout.splitlines()]
        self.assertEqual(answers[1:], [{"ok": True, "value": 7}])

    def test_drive_fails_when_the_game_logs_an_error(self):
        (self.home / "art/pieces").mkdir(parents=True)
        for size in ("bomb.png", "bomb.half.png"):
            (self.home / "art/pieces" / size).write_text("damaged")
        flags = ["--content", self.home, "--scene", "sampler", "--size", "108x192"]
        result = self.run_program("tilva-drive", *flags, lines=f"shot {self.home}/a.png\n")
        self.assertTrue(json.loads(result.stdout)["ok"])
        self.assertIn("pieces/bomb", result.stderr)
        self.assertEqual(result.returncode, 1)

    def test_drive_returns_from_a_level_to_the_home_that_it_is_given(self):
        lines = "level 1\nautoplay\nwait 2\npress WINUIPanel/continue\nwait 6\nstate\n"
        for flags, scene in [([], "fishmap"), (["--home", "hub"], "HomeMap"), (["--home", "hub", "--team-mode"], "HomeMap")]:
            with self.subTest(flags):
                result = self.run_program("tilva-drive", "--size", "108x192", *flags, lines=lines)
                self.assertEqual(result.returncode, 0, result.stderr[-2000:])
                self.assertEqual(json.loads(result.stdout.splitlines()[-1])["scene"], scene)


if __name__ == "__main__":
    unittest.main()
