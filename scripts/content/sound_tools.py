"""Runs sox for the sound builders, and lets nothing clip."""

from pipeline import SourceError, run_tool

RATE = 44100


def seconds(place, file):
    return float(run_tool(place, ["sox", "--info", "-D", file]).stdout)


def run_sox(place, arguments):
    # -R makes noise and dither the same in every build.
    warnings = run_tool(place, ["sox", "-R", *arguments]).stderr.decode()
    if "clipped" in warnings:
        raise SourceError(place, f"it clips: {warnings.strip()}")


class Studio:
    """The steps towards one clip. Each gives a new file in `folder`."""

    def __init__(self, folder):
        self.folder = folder
        self.takes = 0

    def new_file(self, ending=".wav"):
        self.takes += 1
        return self.folder / f"{self.takes}{ending}"

    def sox(self, place, inputs, effects):
        output = self.new_file()
        run_sox(place, [*inputs, "-b", 32, output, *effects])
        return output

    def mix(self, place, files, effects=()):
        if len(files) == 1:
            return self.sox(place, files, effects) if effects else files[0]
        # Unless told their volumes, sox would divide them by their number.
        return self.sox(place, ["-m", *(word for file in files for word in ("-v", 1, file))], effects)
