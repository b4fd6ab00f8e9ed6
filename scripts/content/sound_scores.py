"""Renders the ABC scores of content/sounds through abc2midi and FluidSynth."""

import io
import math
import re
from dataclasses import dataclass
from pathlib import Path

from pipeline import SourceError, run_tool
from sound_tools import RATE, seconds

SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
# Low enough for any chord; the clip is brought up to its peak afterwards.
SYNTH_GAIN = 0.25

META, TEMPO, METRE = 0xFF, 0x51, 0x58
NOTE_OFF, NOTE_ON, PROGRAM, PRESSURE = 0x8, 0x9, 0xC, 0xD


def variable_length(stream):
    number = 0
    while True:
        [byte] = stream.read(1)
        number = number << 7 | byte & 0x7F
        if byte < 0x80:
            return number


def midi_events(midi):
    """(tick, kind, data) of each event of each track. abc2midi repeats every status byte."""
    stream = io.BytesIO(midi[14:])
    while header := stream.read(8):
        end, tick = stream.tell() + int.from_bytes(header[4:], "big"), 0
        while stream.tell() < end:
            tick += variable_length(stream)
            [status] = stream.read(1)
            if status == META:
                [kind] = stream.read(1)
                yield tick, (META, kind), stream.read(variable_length(stream))
            else:
                yield tick, status >> 4, stream.read(1 if status >> 4 in (PROGRAM, PRESSURE) else 2)


def loop_seconds(source, midi):
    """The time to the end of the last bar that has a note."""
    ticks_per_quarter = int.from_bytes(midi[12:14], "big")
    events = list(midi_events(midi))
    tempos = {data for _, kind, data in events if kind == (META, TEMPO)}
    metres = {data[:2] for _, kind, data in events if kind == (META, METRE)}
    notes = [tick for tick, kind, _ in events if kind in (NOTE_ON, NOTE_OFF)]
    if len(tempos) != 1 or len(metres) != 1 or not notes:
        raise SourceError(source, "a loop needs notes, one tempo and one metre")
    beats, halvings = metres.pop()
    bar = ticks_per_quarter * 4 * beats / 2**halvings
    # The notes of a chord end a few ticks apart, some of them beyond the bar line.
    bars = math.ceil((max(notes) - ticks_per_quarter / 8) / bar)
    return bars * bar / ticks_per_quarter * int.from_bytes(tempos.pop(), "big") / 1e6


@dataclass
class Score:
    source: Path

    def __post_init__(self):
        self.text = self.source.read_text()
        self.loops = not re.search(r"^%%once\b", self.text, re.MULTILINE)

    def peak(self):
        """As it is written, or None."""
        match = re.search(r"^%%peak\s+(\S+)", self.text, re.MULTILINE)
        return match and match[1]

    def recipe(self):
        return self.text

    def render(self, studio):
        midi, played = studio.new_file(".mid"), studio.new_file()
        report = run_tool(self.source, ["abc2midi", self.source, "-o", midi]).stdout.decode()
        # abc2midi guesses its way past a wrong bar, and the voices would drift apart.
        complaints = re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE)
        if complaints or not midi.exists():
            raise SourceError(self.source, complaints[0] if complaints else "there is no tune in it")
        if not SOUND_FONT.exists():
            raise SourceError(self.source, f"{SOUND_FONT} is missing")
        options = ["-ni", "-q", "-g", SYNTH_GAIN, "-r", RATE, "-O", "float", "-F", played]
        run_tool(self.source, ["fluidsynth", *options, SOUND_FONT, midi])
        return self.close_loop(studio, played, loop_seconds(self.source, midi.read_bytes())) if self.loops else played

    def close_loop(self, studio, played, length):
        """Lets the last notes ring on into the first bar, so that the join cannot be heard."""
        body = studio.sox(self.source, [played], ["pad", 0, length, "trim", 0, length])
        if seconds(self.source, played) <= length:
            return body
        tail = studio.sox(self.source, [played], ["trim", length, "fade", "h", 0, "-0"])
        return studio.mix(self.source, [body, tail], ["trim", 0, length])
