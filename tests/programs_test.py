"""The command lines of the programs in the folder TILVA_PROGRAMS."""

import json
import os
import shutil
import sqlite3
import subprocess
import tempfile
import unittest
from pathlib import Path

PROGRAMS = Path(os.environ["TILVA_PROGRAMS"])
CONTENT = PROGRAMS.parent / "content"


def with_table_text(data, change):
    """A packaged table whose text is `change`d, with the text's length mended."""
    for start in range(len(data) - 6):
        length, shift, end = 0, 0, start + 5
        while data[start] == 6 and end < len(data) and shift < 35:
            length |= (data[end] & 0x7F) << shift
            shift, end = shift + 7, end + 1
            if data[end - 1] < 0x80:
                break
        if data[start] == 6 and end + length == len(data) - 1:
            text = change(data[end:-1])
            prefix, rest = bytearray(), len(text)
            while True:
                prefix.append((rest & 0x7F) | (0x80 if rest > 0x7F else 0))
                rest >>= 7
                if not rest:
                    break
            return data[: start + 5] + bytes(prefix) + text + data[-1:]
    raise ValueError("not a table file")


def damaged_table(data):
    """With a row of one cell in the middle, which only the table's reader can see."""
    return with_table_text(data, damaged_text)


def damaged_text(data):
    """With a line in the middle that is nothing that the file can hold."""
    lines = data.split(b"\n")
    lines.insert(max(len(lines) // 2, 2), b"%% damaged %%")
    return b"\n".join(lines)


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
        ]:
            with self.subTest(command):
                result = self.run_program(*command)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\A{command[0]}: .*{complaint}.*\n\Z")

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

    def test_a_data_folder_that_is_a_file_is_refused(self):
        (self.home / "file").write_text("")
        for path in (self.home / "file", self.home / "file/below"):
            for program, *rest in (("tilva",), ("tilva-drive",), ("tilva-timed-game", "splash")):
                with self.subTest(program, path=path):
                    result = self.run_program(program, "--data-dir", path, *rest, lines="get a\n")
                    self.assertEqual(result.returncode, 1)
                    self.assertRegex(result.stderr, rf"\A{program}: {path} [^\n]*a file[^\n]*\n\Z")

    def test_damaged_packaged_content_is_refused_at_start(self):
        # A game of its own, whose packaged files are links to the real ones but for the one damaged.
        (self.home / "bin").mkdir()
        shutil.copy(PROGRAMS / "tilva", self.home / "bin")
        farm = self.home / "content"
        for source in CONTENT.rglob("*"):
            target = farm / source.relative_to(CONTENT)
            if not source.is_dir():
                target.parent.mkdir(parents=True, exist_ok=True)
                target.symlink_to(source)
        damaged = [(path, damaged_table) for path in sorted(CONTENT.glob("tilvadb/*.data"))]
        lists = [CONTENT / "art/index.txt", CONTENT / "sounds.txt", *sorted(CONTENT.rglob("*.anim"))]
        damaged += [(path, damaged_text) for path in lists]
        self.assertGreater(len(damaged), 100)
        for path, damage in damaged:
            name = str(path.relative_to(CONTENT))
            target = farm / name
            target.unlink()
            target.write_bytes(damage(path.read_bytes()))
            for command in [[self.home / "bin/tilva"], [PROGRAMS / "tilva-drive", "--content", farm]]:
                with self.subTest(name, program=command[0].name):
                    result = self.run_program(*command, lines="get tilvaCoin\n")
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stdout, "")
                    self.assertRegex(result.stderr, rf"\A{command[0].name}: [^\n]*{name}[^\n]*\n\Z")
            target.unlink()
            target.symlink_to(path)

    def test_times_after_2038_are_stored_whole(self):
        start = 4102444800  # 2100-01-01, in seconds since 1970
        flags = ["--data-dir", self.home, "--clock", "2100-01-01T00:00:00+00:00"]
        lines = "set tilvaQelLoveCount 3\nwait 5\nautoplay\nwait 3\npress WINUIPanel/continue\nwait 10\n"
        result = self.run_program("tilva-drive", *flags, lines=lines)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with sqlite3.connect(self.home / "progress.sqlite") as store:
            values = dict(store.execute("SELECT key, value FROM settings"))
        self.assertEqual(values["tilvainitime"], start)
        # The next life is half an hour after the home counted the lives, in the first minute.
        self.assertGreaterEqual(values["tilvaResidueTime"], start + 1800)
        self.assertLess(values["tilvaResidueTime"], start + 1800 + 60)
        for key in ("tilvaquenbrol_Pass_EndTime", "tilvaquenbrol_Book_EndTime"):
            self.assertGreater(int(values[key]), 66_000_000_000)

    def test_a_table_that_ends_in_a_line_feed_is_whole(self):
        (self.home / "tilvadb").mkdir()
        table = (CONTENT / "tilvadb/tilvaDatajieri.data").read_bytes()
        (self.home / "tilvadb/tilvaDatajieri.data").write_bytes(with_table_text(table, lambda text: text + b"\n"))
        flags = ["--content", self.home, "--scene", "fishmap"]
        result = self.run_program("tilva-drive", *flags, lines="wait 3\nstate\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("fishmap", result.stdout)


if __name__ == "__main__":
    unittest.main()
