"""What the content builders share: doing only the work that has changed, on every core."""

import hashlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A fault in a source file, which fails the build."""

    def __init__(self, source, message):
        super().__init__(f"{source}: {message}")


@dataclass
class Job:
    """One packaged file. `recipe` holds everything that its bytes depend on."""

    source: Path
    output: str
    recipe: bytes
    make: Callable[[Path], None]
    # Whether it is made from the other files, and so after them.
    reads_others: bool = False

    def digest(self):
        return hashlib.sha1(self.recipe).hexdigest()


def text_job(source, output, text):
    return Job(source, output, text.encode(), lambda path: path.write_text(text))


def run_tool(source, command, stdin=b""):
    """Runs a converter and returns what it printed; a failure is blamed on `source`."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    if result.returncode != 0:
        raise SourceError(source, result.stderr.decode(errors="replace").strip())
    return result


def build(jobs, content, record):
    """Brings `content` up to date. `record` remembers the recipe of each file made."""
    wanted = {}
    for job in jobs:
        if job.output in wanted:
            raise SourceError(job.source, f"{job.output} is made twice")
        wanted[job.output] = job.digest()

    built = json.loads(record.read_text()) if record.exists() else {}
    for stale in built.keys() - wanted.keys():
        (content / stale).unlink(missing_ok=True)

    def make(job):
        path = content / job.output
        if built.get(job.output) != wanted[job.output] or not path.exists():
            # Should the build stop half way, no file is left that the old record would vouch for.
            path.unlink(missing_ok=True)
            path.parent.mkdir(parents=True, exist_ok=True)
            job.make(path)

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(make, [job for job in jobs if not job.reads_others]))
        list(pool.map(make, [job for job in jobs if job.reads_others]))
    record.write_text(json.dumps(wanted))


def main(list_jobs):
    """The command line of every builder: SOURCE_FOLDER CONTENT_FOLDER RECORD_FILE."""
    if len(sys.argv) != 4:
        sys.exit(f"usage: {sys.argv[0]} SOURCE_FOLDER CONTENT_FOLDER RECORD_FILE")
    sources, content, record = map(Path, sys.argv[1:])
    try:
        build(list(list_jobs(sources)), content, record)
    except SourceError as error:
        sys.exit(str(error))
