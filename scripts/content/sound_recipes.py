"""Reads the recipe files of content/sounds and renders their sounds with sox.

The format is described in docs/content.md.
"""

import ast
import operator
import re
from dataclasses import dataclass, field, replace

from pipeline import SourceError
from sound_tools import RATE

# Oscillators start this far below full scale, so that layers and resonant filters have room to add up.
HEADROOM = ["gain", "-20"]
DEEPEST_NESTING = 8

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
OPERATORS = {
    ast.Add: operator.add,
    ast.Sub: operator.sub,
    ast.Mult: operator.mul,
    ast.Div: operator.truediv,
    ast.Pow: operator.pow,
}


@dataclass
class Definition:
    """A `sound` or an `instrument` as it is written. A place is "file:line"."""

    kind: str
    name: str
    words: list
    place: str
    lines: list = field(default_factory=list)


@dataclass
class Synth:
    """One run of sox whose first effect is `synth`."""

    place: str
    effects: list

    def render(self, studio):
        return studio.sox(self.place, ["-r", RATE, "-c", 1, "-n"], self.effects)

    def recipe(self):
        return self.effects


@dataclass
class Mix:
    """Sounds that are added up and put through effects."""

    place: str
    parts: list
    effects: list

    def render(self, studio):
        return studio.mix(self.place, [part.render(studio) for part in self.parts], self.effects)

    def recipe(self):
        return [[part.recipe() for part in self.parts], self.effects]


def mixed(place, parts, effects=()):
    """Starting sox takes longer than its work, so a lone part takes the effects into its own run."""
    if len(parts) == 1:
        return replace(parts[0], place=place, effects=[*parts[0].effects, *effects]) if effects else parts[0]
    return Mix(place, parts, list(effects))


def read_definitions(source):
    definitions = []
    for number, line in enumerate(source.read_text().splitlines(), 1):
        place = f"{source}:{number}"
        text = line.split("#")[0]
        words = text.split()
        if not words:
            continue
        if text[0].isspace() and definitions:
            definitions[-1].lines.append((place, text))
        elif words[0] in ("sound", "instrument") and len(words) > 1:
            definitions.append(Definition(words[0], words[1], words[2:], place))
        else:
            raise SourceError(place, "expected `sound NAME`, `instrument NAME` or an indented line under one")
    return definitions


def frequency(note):
    """That of a note such as A4, Fs5 or Bb3; None for any other name."""
    match = re.fullmatch(r"([A-G])([sb]?)(\d)", note)
    if not match:
        return None
    semitone = SEMITONES[match[1]] + {"s": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def calculate(place, expression, variables):
    def value(node):
        match node:
            case ast.Constant(value=int() | float()):
                return node.value
            case ast.Name(id=name) if name in variables or frequency(name):
                return variables.get(name, frequency(name))
            case ast.UnaryOp(op=ast.USub()):
                return -value(node.operand)
            case ast.BinOp() if type(node.op) in OPERATORS:
                return OPERATORS[type(node.op)](value(node.left), value(node.right))
        raise ValueError

    try:
        return value(ast.parse(expression.strip(), mode="eval").body)
    except (ArithmeticError, SyntaxError, ValueError):
        raise SourceError(place, f"cannot work out {expression}") from None


def fill_in(place, text, variables):
    return re.sub(r"\{([^}]*)\}", lambda match: f"{calculate(place, match[1], variables):.6f}", text)


def bind(place, instrument, arguments, variables):
    """The values of an instrument's parameters in one use of it."""
    if len(arguments) > len(instrument.words):
        raise SourceError(place, f"{instrument.name} takes only: {' '.join(instrument.words)}")
    values = {}
    for index, parameter in enumerate(instrument.words):
        name, _, default = parameter.partition("=")
        if index < len(arguments):
            values[name] = calculate(place, arguments[index], variables)
        elif default:
            values[name] = calculate(instrument.place, default, values)
        else:
            raise SourceError(place, f"{instrument.name} needs its {name}")
    return values


def expand_layer(place, text, instruments, variables, depth):
    source, _, effects = text.partition("|")
    words, effects = source.split(), effects.split()
    if words[:1] == ["at"] and len(words) > 2:
        effects += ["pad", f"{calculate(place, words[1], variables):.6f}"]
        words = words[2:]
    name, *arguments = words or [""]
    if name == "synth":
        part = Synth(place, ["synth", *arguments, *HEADROOM])
    elif name in instruments:
        part = expand(instruments[name], instruments, bind(place, instruments[name], arguments, variables), depth + 1)
    else:
        raise SourceError(place, f"there is no instrument named {name}")
    return mixed(place, [part], effects)


def expand(definition, instruments, variables, depth=0):
    """The definition as a tree of mixes, with every instrument and number worked out."""
    if depth > DEEPEST_NESTING:
        raise SourceError(definition.place, f"{definition.name} is made of itself")
    layers = []
    for place, written in definition.lines:
        text = fill_in(place, written, variables)
        first, *rest = text.split()
        if first == "then" and layers:
            layers = [mixed(place, layers, rest)]
        else:
            layers.append(expand_layer(place, text, instruments, variables, depth))
    if not layers:
        raise SourceError(definition.place, f"{definition.name} has no layers")
    return mixed(definition.place, layers)
