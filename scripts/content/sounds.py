"""Builds content/sounds: a WAV for each effect or jingle, an Ogg for each loop, and their lengths in sounds.txt.

The formats are described in docs/content.md.
"""

import tempfile
from pathlib import Path

from pipeline import Job, SourceError, main
from sound_recipes import expand, read_definitions
from sound_scores import Score
from sound_tools import Studio, run_sox, seconds

# What the clip paths of each source folder begin with.
CLIP_PREFIXES = {"general": "tilvasound3/", "board": "tilvamp3/tilva", "audio": "audio/"}
INDEX = "sounds.txt"

EFFECT_PEAK = -6
MUSIC_PEAK = -10
HIGHEST_PEAK = -1
# A wave that is cut off where it stands clicks.
SOFT_ENDS = ["fade", "h", "0.001", "-0", "0.005"]
# FluidSynth plays on for seconds after the last note has died away.
CUT_SILENT_END = ["reverse", "silence", "1", "0.01", "-60d", "fade", "h", "0.05", "reverse"]

# A change to the builder changes the sounds too.
BUILDER = b"".join(script.read_bytes() for script in sorted(Path(__file__).parent.glob("sound*.py")))


def clip_path(root, source, name):
    folder = source.relative_to(root).parts[0]
    if folder not in CLIP_PREFIXES:
        raise SourceError(source, f"a sound must lie in one of the folders {', '.join(CLIP_PREFIXES)}")
    return CLIP_PREFIXES[folder] + name


def checked_peak(place, written, default):
    try:
        peak = float(written or default)
    except ValueError:
        raise SourceError(place, f"the peak is {written}, not a number of decibels") from None
    if peak > HIGHEST_PEAK:
        raise SourceError(place, f"it clips: a peak may be {HIGHEST_PEAK} dB at most")
    return peak


def clip_job(place, output, sound, last_effects):
    def make(path):
        with tempfile.TemporaryDirectory() as folder:
            studio = Studio(Path(folder))
            finished = studio.new_file(path.suffix)
            encoding = ["-b", 16] if path.suffix == ".wav" else ["-C", 4]
            run_sox(place, [sound.render(studio), *encoding, finished, *last_effects])
            path.write_bytes(finished.read_bytes())

    return Job(place, output, BUILDER + repr([sound.recipe(), last_effects]).encode(), make)


def recipe_jobs(root):
    definitions = [(source, one) for source in sorted(root.rglob("*.sox")) for one in read_definitions(source)]
    instruments = {}
    for _, definition in definitions:
        if definition.kind == "instrument" and instruments.setdefault(definition.name, definition) is not definition:
            raise SourceError(definition.place, f"the instrument {definition.name} is defined twice")
    for source, definition in definitions:
        if definition.kind != "sound":
            continue
        if definition.words and (len(definition.words) != 2 or definition.words[0] != "peak"):
            raise SourceError(definition.place, "expected `sound NAME` or `sound NAME peak DECIBELS`")
        peak = checked_peak(definition.place, "".join(definition.words[1:]), EFFECT_PEAK)
        output = clip_path(root, source, definition.name) + ".wav"
        yield clip_job(definition.place, output, expand(definition, instruments, {}), [*SOFT_ENDS, "norm", peak])


def score_jobs(root):
    for source in sorted(root.rglob("*.abc")):
        score = Score(source)
        peak = checked_peak(source, score.peak(), MUSIC_PEAK if score.loops else EFFECT_PEAK)
        # Music is decoded as it plays, but a jingle all at once, which would hold up a frame.
        ending, last_effects = (".ogg", []) if score.loops else (".wav", CUT_SILENT_END)
        yield clip_job(source, clip_path(root, source, source.stem) + ending, score, ["norm", peak, *last_effects])


def index_job(root, clips):
    def make(path):
        path.write_text("".join(f"{seconds(job.source, path.parent / job.output):.4f} {job.output}\n" for job in clips))

    return Job(root, INDEX, repr([(job.output, job.digest()) for job in clips]).encode(), make, reads_others=True)


def list_jobs(root):
    clips = [*recipe_jobs(root), *score_jobs(root)]
    return [*clips, index_job(root, clips)]


if __name__ == "__main__":
    main(list_jobs)
