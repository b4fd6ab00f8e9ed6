"""The command lines of the programs in the folder TILVA_PROGRAMS."""

import functools
import http.server
import json
import os
import re
import shutil
import sqlite3
import subprocess
import tempfile
import threading
import time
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

    def start_drive(self, *flags):
        """A tilva-drive to converse with: `ask` gives it a line and answers its answer."""
        command = [PROGRAMS / "tilva-drive", *flags]
        environment = {"HOME": self.home, "LSAN_OPTIONS": os.environ.get("LSAN_OPTIONS", "")}
        drive = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=environment)

        def finish():
            drive.stdin.close()
            self.assertEqual(drive.wait(timeout=120), 0)
            drive.stdout.close()

        self.addCleanup(finish)

        def ask(line):
            drive.stdin.write(line + "\n")
            drive.stdin.flush()
            answer = json.loads(drive.stdout.readline())
            self.assertTrue(answer["ok"], f"{line}: {answer}")
            return answer

        return ask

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
            *[("--seed: expected a whole number", *program, "--seed", seed)
              for program in (["tilva-drive"], ["tilva-levels", "generate", "1", "1"])
              for seed in ("-1", "1" * 40, "", "1.5")],
            ("--first-seed: expected a whole number", "tilva-levels", "check", "1", "1", "--first-seed", "-1"),
            ("not a time", "tilva-drive", "--clock", "2027-03-02T10:00:00+99:00"),
            ("not a time", "tilva-drive", "--clock", "2027-03-02T10:00:00-13:00"),
            *[("not in range 1 to", "tilva-timed-game", "--data-dir", str(self.home), scene, number)
              for scene in ("level", "editor") for number in ("0", "-3")],
            ("no scene named nosuch", "tilva-drive", "--scene", "nosuch"),
            ("no scene named nosuch", "tilva", "--debug", "--scene", "nosuch"),
            ("Klingon is not a language", "tilva-drive", "--language", "Klingon"),
            *[("/nonexistent", "tilva-pack", kind, "/nonexistent", str(self.home / "out"))
              for kind in ("levels", "tables", "texts")],
            ("--benchmark_format=bogus", "tilva-bench", "--benchmark_format=bogus"),
            ("--benchmark_out_format=bogus", "tilva-bench", "--benchmark_out_format=bogus"),
            ("--benchmark_time_unit=parsecs", "tilva-bench", "--benchmark_time_unit=parsecs"),
            ("--benchmark_repetitions=-1", "tilva-bench", "--benchmark_repetitions=-1"),
            (r"--gtest_filter=\(: no test", "tilva-tests", "--gtest_filter=("),
        ]:
            with self.subTest(command):
                result = self.run_program(*command)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, rf"\A{command[0]}: .*{complaint}.*\n\Z")
        # A bad word of any length is quoted in part.
        result = self.run_program("tilva-drive", "x" * 100_000)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"\Atilva-drive: .*x{80}\.\.\.\n\Z")
        self.assertLess(len(result.stderr), 300)
        # A window's driver may say more before it; the program's own line is last.
        result = self.run_program("tilva-bare-loop", "a.png", "b.png")
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"(\A|\n)tilva-bare-loop: (a\.png|cannot open a window): [^\n]*\n\Z")

    def test_every_program_answers_a_bad_word_and_help(self):
        # The words before a stray one, for programs that take words of their own.
        words_before = {"tilva-clips": ["a", "b"], "tilva-language-names": ["a"], "tilva-bare-loop": ["a.png", "b.png"]}
        for program in ["tilva", "tilva-drive", "tilva-endurance", "tilva-sampler", "tilva-pack", "tilva-clips",
                        "tilva-language-names", "tilva-levels", "tilva-tests", "tilva-bench", "tilva-timed-game", "tilva-bare-loop"]:
            for bad in ["--bogus-flag", "bogus-word"]:
                with self.subTest(program=program, word=bad):
                    result = self.run_program(program, *words_before.get(program, []), bad)
                    self.assertNotEqual(result.returncode, 0)
                    self.assertRegex(result.stderr, rf"\A{program}: .*{bad}.*\n\Z")
            with self.subTest(program=program, word="--help"):
                result = self.run_program(program, "--help")
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                self.assertNotEqual(result.stdout, "")

    def drive(self, *flags, lines):
        """The answers of tilva-drive to `lines`, which must all succeed."""
        result = self.run_program("tilva-drive", "--size", "108x192", *flags, lines="\n".join(lines) + "\n")
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        return [json.loads(answer) for answer in result.stdout.splitlines()]

    def test_drive_replays_a_level_from_the_level_map(self):
        answers = self.drive("--home", "map", lines=[
            "set tilvafishgame 1", "set tilvaPassLevel 14", "set tilvaUI_Map_MoveLevel 14", "level 14", "autoplay",
            "wait 3", "press WINUIPanel/continue", "wait 10", "state", "get tilvaUI_Map_MoveLevel",
            "press PlayPanel/close", "press 14", "press PlayPanel/play", "settle", "state"])
        self.assertTrue(answers[4]["won"])
        self.assertEqual((answers[8]["scene"], answers[8]["panels"]), ("Scroll", ["PlayPanel"]))
        self.assertEqual(answers[9]["value"], 15)
        self.assertEqual(answers[-1]["scene"], "tilvamatch3")
        self.assertIn("Level 14", answers[-1]["texts"])

    def test_drive_opens_nothing_for_a_locked_level_on_the_map(self):
        answers = self.drive("--home", "map", "--scene", "Scroll", lines=[
            "set tilvafishgame 1", "set tilvaPassLevel 15", "set tilvaUI_Map_MoveLevel 15", "wait 4",
            "press PlayPanel/close", "wait 1", "press 16", "wait 1", "state"])
        self.assertEqual(answers[-1]["panels"], [])

    def test_drive_builds_a_part_of_the_castle(self):
        lines = ["scene castle", "wait 1", "press build", "wait 0.5", "press buy_left_tower"]
        lines += ["wait 0.1", "state", *["wait 0.2", "state"] * 3, "wait 2", "press build", "wait 0.3", "state"]
        answers = self.drive(lines=lines)
        stars = [next(text for text in answer["texts"] if text.isdigit() and int(text) > 20)
                 for answer in answers if "texts" in answer][:4]
        self.assertEqual(stars, ["24", "23", "22", "22"])
        self.assertIn("2/6", answers[-1]["texts"])
        self.assertNotIn("buy_left_tower", answers[-1]["buttons"])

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

    def test_drive_returns_from_a_level_to_the_home_that_it_is_given(self):
        lines = "level 1\nautoplay\nwait 2\npress WINUIPanel/continue\nwait 6\nstate\n"
        for flags, scene in [([], "fishmap"), (["--home", "hub"], "HomeMap"), (["--home", "hub", "--team-mode"], "HomeMap")]:
            with self.subTest(flags):
                result = self.run_program("tilva-drive", "--size", "108x192", *flags, lines=lines)
                self.assertEqual(result.returncode, 0, result.stderr[-2000:])
                self.assertEqual(json.loads(result.stdout.splitlines()[-1])["scene"], scene)

    def test_drive_plays_an_older_fixture_to_its_end(self):
        ask = self.start_drive("--size", "108x192")
        ask("legacy 2")
        played = ask("autoplay")
        self.assertNotEqual(played["stopped"], "shuffle failed")
        shown = ask("state")["legacy"]
        self.assertTrue(shown["won"] or shown["moves"] == 0, shown)
        self.assertEqual(shown["won"], played["won"])

    def test_drive_details_the_older_boards_grids(self):
        ask = self.start_drive("--size", "108x192")
        ask("legacy 2")
        shown = ask("state")["legacy"]
        detail = ask("detail")
        keys = [[piece["name"] if piece else None for piece in row] for row in detail["pieces"]]
        self.assertEqual(keys, shown["pieces"])
        self.assertEqual(detail["moves"], shown["moves"])
        holes = [square["hole"] for row in detail["squares"] for square in row]
        self.assertTrue(any(holes) and not all(holes))

    def test_drive_details_the_board_and_traces_it_frame_by_frame(self):
        ask = self.start_drive("--size", "108x192")
        ask("level 7")
        detail = ask("detail")
        self.assertEqual(len(detail["pieces"]), len(detail["squares"]))
        self.assertEqual(detail["squares"][0][0], {"occupancy": 0, "hole": True, "pass": False, "generator": False})
        pieces = [piece for row in detail["pieces"] for piece in row if piece]
        self.assertTrue(all(piece["colour"] == piece["name"] for piece in pieces if piece["kind"] <= 5))
        unders = [under["name"] for row in detail["unders"] for under in row if under]
        self.assertIn("grass", unders)
        self.assertEqual([detail["moves"], detail["locks"]], [ask("state")["board"]["moves"], 0])

        first = ask("frames 1")["frame"]
        self.assertEqual(ask("frames 7")["frame"], first + 7)

        trace = self.home / "trace.jsonl"
        ask(f"trace {trace}")
        ask("autoplay")
        ask("untrace")
        last = ask("frames 5")["frame"] - 5
        lines = [json.loads(line) for line in trace.read_text().splitlines()]
        frames = [line["frame"] for line in lines]
        self.assertEqual(frames, list(range(first + 8, last + 1)))
        self.assertEqual(len(lines[0]["squares"]), sum(len(row) for row in detail["squares"]))
        self.assertEqual(lines[-1]["panels"], ["WINUIPanel"])
        self.assertTrue(any("moves" in line for line in lines[1:]))
        self.assertTrue(any("goals" in line for line in lines[1:]))

    def test_drive_tells_the_sounds_and_the_phone_side(self):
        for flags, video_ready in [((), 1), (("--no-video",), 0)]:
            with self.subTest(flags):
                ask = self.start_drive("--size", "108x192", "--scene", "fishmap", *flags)
                ask("frames 30")
                heard = ask("sounds")["sounds"]
                self.assertTrue(any(sound["music"] for sound in heard), heard)
                self.assertEqual(ask("sounds")["sounds"], [])
                ask("set tilvaPassLevel 12")
                ask("open PlayPanel")
                ask("frames 2")
                calls = ask("phone")["calls"]
                self.assertIn({"ask": "CheckTilvaVideo", "words": [video_ready]},
                              [{key: value for key, value in call.items() if key != "frame"} for call in calls])
                self.assertEqual("PlayPanel/video" in ask("state")["buttons"], bool(video_ready))
                self.assertEqual(ask("phone")["calls"], [])

    def test_drive_reaches_debug_mode_its_panel_and_the_level_bar(self):
        home = ["set tilvaPassLevel 2", "set tilvaquenbrol_Main_Guide_1 1", "set tilvafishgame 1", "scene fishmap",
                "wait 1"]
        plain = self.start_drive("--size", "108x192")
        for line in [*home, "key U", "key A"]:
            plain(line)
        self.assertEqual([plain("get tilvaPassLevel")["value"], plain("get tilvaNewStar")["value"]], [2, None])
        plain("level 7")
        self.assertNotIn("debugbar", plain("state")["buttons"])

        ask = self.start_drive("--size", "108x192", "--debug")
        for line in [*home, "press menu_settings", "wait 1", *["tap 540 1840"] * 15, "press menu_tank", "wait 1",
                     "press debug", "wait 1"]:
            ask(line)
        self.assertEqual(ask("state")["panels"], ["DebugPanel"])
        ask("press DebugPanel/ClickOpenBox1")
        ask("wait 1")
        self.assertIn("StarBoxPanel", ask("state")["panels"])

        ask("level 7")
        ask("press debugbar")
        ask("wait 0.5")
        self.assertIn("FPS 60", ask("state")["texts"])
        ask("press clickMoveSet1")
        ask("wait 0.5")
        self.assertEqual(ask("state")["board"]["moves"], 2)
        ask("press Next")
        ask("wait 0.5")
        ask("settle")
        self.assertEqual(ask("get tilvaSelectLevel")["value"], 8)

    def test_editor_paints_a_level_that_plays_from_its_folder(self):
        content = self.home / "content"
        levels = content / "tilvalevel"
        ask = self.start_drive("--size", "1920x1080", "--debug", "--editor-levels", str(levels))
        ask("level 7")
        ask("press debugbar")
        ask("wait 0.5")
        ask("press clickgoedit")
        ask("wait 3")
        self.assertEqual(ask("state")["scene"], "fishedit")

        # A shipped level, as it lays itself out before the fill.
        levels.mkdir(parents=True)
        shutil.copy(CONTENT / "tilvalevel" / "tilva12.t", levels)
        for line in ["press setLevel", "key End", "key Backspace", "type 12", "key Enter", "press ApplyLevel", "wait 0.3"]:
            ask(line)
        state = ask("state")
        self.assertEqual([state["editor"]["level"], state["editor"]["size"]], [12, [9, 9]])
        self.assertEqual(state["board"]["goals"], [[6, 28]])
        self.assertEqual(state["board"]["pieces"][0], [None, 6, 6, 6, 6, 6, 6, 6, None])
        self.assertEqual(state["board"]["pieces"][8], [None] * 9)

        def square(column, row, size=6):
            # The editor's camera looks at (9, 2), 8.64 squares either way of it.
            x, y = column - size / 2 + 0.5, row - size / 2
            return f"{round((x - 9) * 62.5 + 960)} {round((y - 2) * 62.5 + 540)}"

        def choose(field, text):
            for line in [f"press {field}", "key End", *["key Backspace"] * 4, f"type {text}", "key Enter"]:
                ask(line)

        choose("setWidth", 6)
        choose("setHeight", 6)
        ask("press ApplySize")
        for line in ["press cellGenerator", "wait 0.2", f"drag {square(0, 5)} {square(6, 5)}",
                     "press wood", "wait 0.2", *[f"tap {square(column, 0)}" for column in range(6)],
                     "press honey", "wait 0.2", f"tap {square(1, 2)}", f"tap {square(2, 2)}",
                     "press grass", "wait 0.2", *[f"tap {square(column, 1)}" for column in (3, 4, 5)]]:
            ask(line)
        choose("blockLength", 3)
        ask("press drillred")
        ask("wait 0.2")
        ask(f"tap {square(0, 3)}")
        # The right button takes a crate away, and the left puts it back.
        for line in ["press wood", "wait 0.2", f"tap {square(5, 0)} right"]:
            ask(line)
        self.assertIsNone(ask("state")["board"]["pieces"][0][5])
        ask(f"tap {square(5, 0)}")
        choose("controlCount", 30)
        ask("press DefaultGenerte")
        choose("setLevel", 1)
        ask("wait 0.2")
        ask("key A")
        ask("wait 0.1")
        ask("key S")
        ask("wait 0.2")
        editor = ask("state")["editor"]
        self.assertEqual(editor["size"], [6, 6])
        self.assertIn("保存成功", editor["log"])
        for line in [f"point {square(2, 2)}", "wheel 3", "wait 1", f"drag {square(0, 0)} {square(3, 3)} middle"]:
            ask(line)

        play = self.start_drive("--content", str(content))
        play("level 1")
        self.assertTrue(play("autoplay")["won"])
        unpacked = self.run_program("tilva-pack", "unpack", str(levels / "tilva1.t"))
        self.assertEqual(unpacked.returncode, 0, unpacked.stderr)
        self.assertEqual(unpacked.stdout, """moves 30
goals wood=6 grass=3 honey=2
weights red=1 green=1 blue=1 yellow=1 purple=1

cells   pieces  covers  unders
vvvvvv  ......  ......  ......
......  ......  ......  ......
......  d.....  ......  ......
......  ......  .hh...  ......
......  ......  ......  ...ggg
......  wwwwww  ......  ......

w wood form=1
d drillred form=1 l=3
h honey
g grass form=1
""")

    def test_drive_points_the_servers_at_a_test_server(self):
        served = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (served / "netconfig0601.txt").write_text("movecountconfig:5,17\n")
        handler = functools.partial(QuietHandler, directory=served)
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)

        ask = self.start_drive("--size", "108x192", "--scene", "fishmap")
        ask(f"server http://127.0.0.1:{server.server_address[1]}/")
        for _ in range(100):
            ask("frames 6")
            if ask("get tilvakey_movecount_5")["value"] is not None:
                break
            time.sleep(0.05)
        self.assertEqual(ask("get tilvakey_movecount_5")["value"], 17)

    def content_farm(self):
        """A game of its own, whose packaged files are links to the real ones: unlink one to damage it."""
        (self.home / "bin").mkdir()
        for program in ("tilva", "tilva-drive"):
            shutil.copy(PROGRAMS / program, self.home / "bin")
        farm = self.home / "content"
        for source in CONTENT.rglob("*"):
            target = farm / source.relative_to(CONTENT)
            if not source.is_dir():
                target.parent.mkdir(parents=True, exist_ok=True)
                target.symlink_to(source)
        return farm

    def test_damaged_packaged_content_is_refused_at_start(self):
        farm = self.content_farm()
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

    def test_coins_at_their_limit_take_a_purchase_without_wrapping(self):
        lines = ["set tilvaCoin 2147483647", "set tilvafishgame 1", "wait 4", "open BuyGoldPanel", "wait 1",
                 "press BuyGoldPanel/Shop_Gold1", "wait 1", "press buy", "wait 5", "get tilvaCoin"]
        result = self.run_program("tilva-drive", "--scene", "fishmap", "--size", "108x192", lines="\n".join(lines))
        answers = [json.loads(line) for line in result.stdout.splitlines()]
        self.assertEqual(result.returncode, 0, result.stderr[-2000:])
        self.assertEqual(len(answers), len(lines))
        self.assertEqual(answers[-1], {"ok": True, "value": 2147483647})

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

    def test_packaged_content_is_read_whole_at_start(self):
        farm = self.content_farm()
        propeller = (CONTENT / "animation/effects/propeller.anim").read_bytes()
        piece = (CONTENT / "animation/elements/piece.anim").read_bytes()
        piece_lines = piece.splitlines(keepends=True)
        sign = (CONTENT / "tilvadb/tilvaDataSign.data").read_bytes()
        collect = (CONTENT / "tilvadb/tilvaDataGameCollect.data").read_bytes()
        tables = {name: (CONTENT / f"tilvadb/tilva{name}.data").read_bytes()
                  for name in ("DataShopProduct", "DataPropsCoin", "DataProductS", "DataCatTask")}

        def heading_only(text):
            return b"\n".join(text.split(b"\n")[:2])

        def table_case(case, name, change):
            return (case, f"tilvadb/tilva{name}.data", with_table_text(tables.get(name, sign), change),
                    f"tilva{name}.data")
        cases = [
            *[(f"{path.name} deleted", str(path.relative_to(CONTENT)), None, path.name)
              for path in sorted(CONTENT.glob("tilvadb/*.data"))],
            ("piece cut", "animation/elements/piece.anim", piece[: len(piece) // 3], "piece.anim"),
            ("piece cut at a line", "animation/elements/piece.anim", b"".join(piece_lines[:-1]), "piece.anim"),
            ("piece emptied", "animation/elements/piece.anim", b"", "piece.anim"),
            ("piece deleted", "animation/elements/piece.anim", None, "piece.anim"),
            ("piece with a line added", "animation/elements/piece.anim",
             piece + b"  sprite alpha 0: 0\n", "piece.anim"),
            ("piece with a line repeated", "animation/elements/piece.anim",
             b"".join(piece_lines[:9] + piece_lines[8:]), "piece.anim"),
            ("piece of random bytes", "animation/elements/piece.anim", os.urandom(3000), "piece.anim"),
            ("propeller cut in half", "animation/effects/propeller.anim", propeller[: len(propeller) // 2],
             "effects/propeller.anim"),
            ("propeller emptied", "animation/effects/propeller.anim", b"", "effects/propeller.anim"),
            ("list of sets deleted", "animation/sets.txt", None, "animation/sets.txt"),
            ("list of sets cut", "animation/sets.txt",
             b"".join((CONTENT / "animation/sets.txt").read_bytes().splitlines(keepends=True)[:-3]), ".anim"),
            ("index emptied", "art/index.txt", b"", "art/index.txt"),
            ("sounds emptied", "sounds.txt", b"", "sounds.txt"),
            ("a count that is text", "tilvadb/tilvaDataSign.data",
             with_table_text(sign, lambda text: text.replace(b"|100|", b"|lots|", 1)), "tilvaDataSign.data"),
            *[table_case(f"{name} with its heading only", name, heading_only)
              for name in ("DataShopProduct", "DataPropsCoin", "DataSign")],
            table_case("a sign-in day missing", "DataSign", lambda text: text.replace(b"\nDay3|", b"\nDay9|", 1)),
            table_case("a product on sale missing", "DataShopProduct",
                       lambda text: text.replace(b"\nShop_Gold5|", b"\nShop_Gold9|", 1)),
            table_case("a price below 0", "DataPropsCoin", lambda text: text.replace(b"|900|", b"|-900|", 1)),
            table_case("a quantity below 0", "DataProductS",
                       lambda text: text.replace(b"|Shop_box1|14|2500", b"|Shop_box1|14|-2500", 1)),
            table_case("a count below 0 in a list", "DataSign", lambda text: text.replace(b"|100|", b"|-100|", 1)),
            table_case("a reward id that no reward has", "DataProductS",
                       lambda text: text.replace(b"|Shop_box1|14|2500", b"|Shop_box1|9999|2500", 1)),
            ("a sound that is no key", "tilvadb/tilvaDataGameCollect.data",
             with_table_text(collect, lambda text: text.replace(b"obj_animal_out", b"obj_nothing", 1)),
             "tilvaDataGameCollect.data"),
        ]
        for case, path, damaged, named in cases:
            target = farm / path
            target.unlink()
            if damaged is not None:
                target.write_bytes(damaged)
            for command in [[self.home / "bin/tilva"], [self.home / "bin/tilva-drive"]]:
                with self.subTest(case, program=command[0].name):
                    result = self.run_program(*command, lines="get tilvaCoin\n")
                    self.assertEqual((result.returncode, result.stdout), (1, ""))
                    self.assertRegex(result.stderr, rf"\A{command[0].name}: [ -~]*{re.escape(named)}[ -~]*\n\Z")
                    self.assertNotIn("carrier", result.stderr)
            target.unlink(missing_ok=True)
            target.symlink_to(CONTENT / path)

    def test_a_table_that_ends_in_a_line_feed_is_whole(self):
        (self.home / "tilvadb").mkdir()
        table = (CONTENT / "tilvadb/tilvaDatajieri.data").read_bytes()
        (self.home / "tilvadb/tilvaDatajieri.data").write_bytes(with_table_text(table, lambda text: text + b"\n"))
        flags = ["--content", self.home, "--scene", "fishmap"]
        result = self.run_program("tilva-drive", *flags, lines="wait 3\nstate\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("fishmap", result.stdout)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


if __name__ == "__main__":
    unittest.main()
