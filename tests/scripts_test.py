"""The sound builder, the checks of the floors and the docs, and the sanitized runner."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent / "scripts"
TUNE = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n"


class ScriptTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def run_script(self, *command):
        return subprocess.run([sys.executable, "-B", *command], cwd=self.root, capture_output=True, text=True)


class SoundsTest(ScriptTest):
    def build(self):
        return self.run_script(SCRIPTS / "content/sounds.py", "sounds", "out", "record.json")

    def lengths(self):
        self.assertEqual(self.build().stderr, "")
        lines = (self.root / "out/sounds.txt").read_text().splitlines()
        return {file: round(float(seconds), 2) for seconds, file in map(str.split, lines)}

    def test_builds_and_rebuilds_only_what_an_instrument_touches(self):
        self.write("sounds/shared.sox", "instrument beep pitch length=0.1\n  synth {length} sine {pitch}")
        self.write("sounds/board/a.sox", "sound pop\n  beep A4\n  at 0.2 beep A4*2\nsound hiss\n  synth 0.5 noise")
        self.write("sounds/general/tune.abc", TUNE + "CEGc | [CEG]2 z2 |]")
        expected = {"tilvamp3/tilvapop.wav": 0.3, "tilvamp3/tilvahiss.wav": 0.5, "tilvasound3/tune.ogg": 4}
        self.assertEqual(self.lengths(), expected)

        hiss = self.root / "out/tilvamp3/tilvahiss.wav"
        made = hiss.stat().st_mtime_ns
        self.write("sounds/shared.sox", "instrument beep pitch length=0.2\n  synth {length} sine {pitch}")
        self.assertEqual(self.lengths(), expected | {"tilvamp3/tilvapop.wav": 0.4})
        self.assertEqual(hiss.stat().st_mtime_ns, made)

    def test_a_bad_source_fails_with_its_place(self):
        for name, text, complaint in [
            ("a.sox", "sound a\n  synth 0.1 sine 440 | gain 30", ":2: it clips"),
            ("a.sox", "sound a peak 0\n  synth 0.1 sine 440", ":1: it clips"),
            ("a.sox", "sound a\n  tuba 3", ":2: there is no instrument named tuba"),
            ("a.sox", "sound a\n  synth 0.1 sine {H9}", ":2: cannot work out H9"),
            ("a.sox", "instrument b\n  b\nsound a\n  b", ":1: b is made of itself"),
            ("a.abc", TUNE + "CEGc | CEG | CEGc |]", ": Warning"),
        ]:
            with self.subTest(text):
                shutil.rmtree(self.root / "sounds", ignore_errors=True)
                self.write(f"sounds/board/{name}", text)
                result = self.build()
                self.assertEqual(result.returncode, 1)
                self.assertIn(name + complaint, result.stderr)


class FloorsTest(ScriptTest):
    def test_finds_includes_that_go_up_sideways_or_to_the_platforms_libraries(self):
        self.write("scripts/check-floors", (SCRIPTS / "check-floors").read_text())
        headers = ['"engine/a.h"', "<vector>", '"meta/a.h"', '"board/a.h"', "<SDL.h>", '"home/../meta/a.h"']
        self.write("src/home/a.cpp", "".join(f"#include {header}\n" for header in headers))
        result = self.run_script("scripts/check-floors")
        self.assertEqual(result.returncode, 1)
        self.assertEqual([line.split(":")[1] for line in result.stderr.splitlines()], ["3", "4", "5", "6"])

    def test_keeps_the_folders_of_a_floor_in_their_order(self):
        self.write("scripts/check-floors", (SCRIPTS / "check-floors").read_text())
        headers = ["geometry/g.h", "screen/s.h", "fx/f.h", "legacy_level.h", "core/b.h"]
        self.write("src/legacy_board/core/a.cpp", "".join(f'#include "legacy_board/{h}"\n' for h in headers))
        self.write("src/legacy_board/screen/s.h", '#include "legacy_board/core/b.h"\n')
        self.write("src/legacy_board/legacy_level.h", '#include "legacy_board/core/b.h"\n')
        self.write("src/legacy_board/extra/e.cpp", '#include "legacy_board/core/b.h"\n')
        result = self.run_script("scripts/check-floors", "--pairs")
        self.assertEqual(result.returncode, 1)
        faults = [line.split(": ")[0] for line in result.stderr.splitlines()]
        self.assertEqual(faults, ["src/legacy_board/core/a.cpp:2", "src/legacy_board/core/a.cpp:3",
                                  "src/legacy_board/extra/e.cpp:1", "src/legacy_board/legacy_level.h:1"])
        self.assertEqual(result.stdout, "core and screen include each other\n")

class DocNamesTest(ScriptTest):
    def test_finds_names_and_paths_that_the_tree_does_not_have(self):
        self.write("scripts/check-doc-names", (SCRIPTS / "check-doc-names").read_text())
        self.write("src/board/cell.h", "struct CellMatrix { void FindFall(); };\n")
        self.write("README.md", "Run `./check`.\n")
        self.write("docs/a.md", "\n".join([
            "`CellMatrix::FindFall` in `src/board/cell.h`, `board/cell.h` and `content/levels/N.level`",
            "`CellMatrix::FindFell` and `board/cells.h`, a `DropManager`",
            "```", "`NotInTree` in a block of code", "```",
            "`tilva-drive --seed 3`, a \"Text\", a word `cell` and a key `lvN.txt`",
            "<<<<<<< HEAD", "=======", ">>>>>>> main"]))
        self.write("docs/glossary.md", "| `Fall`, `Rise` | what it does |\n")
        self.write("content/levels/1.level", "")
        result = self.run_script("scripts/check-doc-names")
        self.assertEqual(result.returncode, 1)
        named = [line.split(": ")[0] + (" " + line.split("`")[1] if "`" in line else "")
                 for line in result.stderr.splitlines()]
        self.assertEqual(named, ["docs/a.md:2 FindFell", "docs/a.md:2 board/cells.h", "docs/a.md:2 DropManager",
                                 "docs/a.md:6 lvN.txt", "docs/a.md:7", "docs/a.md:8", "docs/a.md:9",
                                 "docs/glossary.md:1 Rise"])


class RunSanitizedTest(ScriptTest):
    # Fails with the line that a run's crash prints, until it has run `runs` times.
    PROGRAM = """#!/usr/bin/env bash
count=$(( $(cat runs 2>/dev/null || echo 0) + 1 )); echo "$count" > runs
echo "out $count"
if (( count < $1 )); then echo "$2" >&2; exit 23; fi
echo "done"
"""

    def run_sanitized(self, passes_on, complaint):
        self.write("program", self.PROGRAM)
        (self.root / "program").chmod(0o755)
        result = subprocess.run([SCRIPTS / "run-sanitized", "./program", str(passes_on), complaint], cwd=self.root,
                                capture_output=True, text=True)
        return result, int((self.root / "runs").read_text())

    def test_runs_again_only_when_the_leak_checks_tracer_crashed(self):
        tracer = "Tracer caught signal 11: addr=0x3fb0"
        for passes_on, complaint, status, runs in [
            (2, tracer, 0, 2),
            (9, tracer, 23, 3),
            (2, "ERROR: LeakSanitizer: detected memory leaks", 23, 1),
            (2, "ERROR: AddressSanitizer: heap-use-after-free", 23, 1),
            (1, tracer, 0, 1),
        ]:
            with self.subTest(complaint=complaint, passes_on=passes_on):
                (self.root / "runs").unlink(missing_ok=True)
                result, ran = self.run_sanitized(passes_on, complaint)
                self.assertEqual((result.returncode, ran), (status, runs))
                self.assertEqual(result.stdout.count("out "), runs)
                self.assertEqual(result.stderr.count("running it again"), runs - 1)


if __name__ == "__main__":
    unittest.main()
