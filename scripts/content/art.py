"""Renders the sheets of content/art to one PNG a picture, and lists them in art/index.txt.

Any but the smallest pictures are also rendered at half their size, which is all that a small window has to
load.

The sheet format is described in docs/content.md.
"""

import math
import re
import xml.etree.ElementTree as ElementTree
from dataclasses import dataclass
from pathlib import Path

from pipeline import Job, SourceError, main, run_tool, text_job

SVG = "http://www.w3.org/2000/svg"
PALETTE = "palette.svg"
DEFAULT_DENSITY = 1.25
MOST_PIXELS_WITHOUT_HALF = 64 * 64

ElementTree.register_namespace("", SVG)


@dataclass
class Picture:
    name: str
    source: Path
    width: float
    height: float
    density: float
    slice: list
    document: bytes

    def pixels(self):
        return round(self.width * self.density), round(self.height * self.density)

    def has_half(self):
        return math.prod(self.pixels()) > MOST_PIXELS_WITHOUT_HALF

    def render(self, path, reduction=1):
        width, height = (math.ceil(side / reduction) for side in self.pixels())
        run_tool(self.source, ["rsvg-convert", "-w", width, "-h", height, "-o", path], self.document)

    def render_half(self, path):
        self.render(path, reduction=2)

    def index_line(self):
        numbers = (self.width, self.height, *self.slice, *self.pixels(), self.has_half())
        return " ".join([self.name] + [f"{number:g}" for number in numbers])


def parse(source):
    try:
        return ElementTree.parse(source).getroot()
    except (ElementTree.ParseError, OSError) as error:
        raise SourceError(source, error) from error


def markup(elements):
    return "".join(ElementTree.tostring(element, encoding="unicode") for element in elements)


def numbers(source, element, attribute, count, default=None):
    try:
        values = [float(word) for word in element.get(attribute, default or "").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise SourceError(source, f"{element.get('id', 'the sheet')} needs {count} number(s) in {attribute}")
    return values


def definitions(root, source, seen):
    """Everything that a sheet can refer to: its own elements and those of the sheets that it uses."""
    if source in seen:
        return ""
    seen.add(source)
    sheet = parse(source)
    used = sheet.get("data-uses", "").split() + [PALETTE]
    return markup(sheet) + "".join(definitions(root, root / name, seen) for name in used)


def check_references(source, own, everything):
    """The renderer would silently draw nothing for these faults."""
    if "feDropShadow" in own:
        raise SourceError(source, "feDropShadow is not rendered; use filter=\"url(#drop)\"")
    ids = re.findall(r'\sid="([^"]+)"', everything)
    for name in re.findall(r'\sid="([^"]+)"', own):
        if ids.count(name) > 1:
            raise SourceError(source, f"#{name} is defined twice")
    for name in set(re.findall(r'(?:url\(|href=")#([^)"]+)', own)) - set(ids):
        raise SourceError(source, f"#{name} is not defined")


def pictures_of(root, source):
    sheet = parse(source)
    shared = definitions(root, source, set())
    check_references(source, markup(sheet), shared)
    for symbol in sheet.findall(f"{{{SVG}}}symbol"):
        if not symbol.get("id"):
            raise SourceError(source, "a symbol has no id")
        left, top, width, height = numbers(source, symbol, "viewBox", 4)
        [density] = numbers(source, symbol, "data-density", 1, sheet.get("data-density", str(DEFAULT_DENSITY)))
        document = (
            f'<svg xmlns="{SVG}" viewBox="{left} {top} {width} {height}" preserveAspectRatio="none">'
            f'<defs>{shared}</defs>'
            f'<use href="#{symbol.get("id")}" x="{left}" y="{top}" width="{width}" height="{height}"/></svg>'
        )
        name = (source.parent.relative_to(root) / symbol.get("id")).as_posix()
        edges = numbers(source, symbol, "data-slice", 4, "0 0 0 0")
        yield Picture(name, source, width, height, density, edges, document.encode())


def list_jobs(root):
    pictures = [picture for source in sorted(root.rglob("*.svg")) for picture in pictures_of(root, source)]
    for picture in pictures:
        recipe = picture.document + str(picture.density).encode()
        yield Job(picture.source, f"art/{picture.name}.png", recipe, picture.render)
        if picture.has_half():
            yield Job(picture.source, f"art/{picture.name}.half.png", recipe, picture.render_half)
    yield text_job(root, "art/index.txt", "".join(picture.index_line() + "\n" for picture in pictures))


if __name__ == "__main__":
    main(list_jobs)
