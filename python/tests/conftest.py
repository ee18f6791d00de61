"""The line filters the module is held against, run from the build."""

import os
import subprocess

import numpy as np
import pytest


def _bin():
    return os.environ.get("GEOSUITE_BIN",
                          os.path.join(os.path.dirname(__file__), "..", "..", "build", "bin"))


def run_batch(program, options, rows):
    """Each row of numbers through `program -b --full OPTIONS`: per row the
    list of its values, or the reason it was refused."""
    text = "".join(" ".join(repr(float(v)) for v in row) + "\n" for row in rows)
    done = subprocess.run([os.path.join(_bin(), program), "-b", "--full", *options],
                          input=text, capture_output=True, text=True,
                          env={**os.environ, "LC_ALL": "C"})
    out = []
    for line in done.stdout.splitlines():
        if line.startswith("error: "):
            out.append(line[len("error: "):])
        else:
            out.append([float(v) for v in line.split()])
    assert len(out) == len(rows), done.stderr
    return out


@pytest.fixture
def batch():
    return run_batch


def columns(rows, picked):
    """The columns `picked` of the rows as arrays, NaN in a refused row."""
    return [np.array([r[k] if isinstance(r, list) else np.nan for r in rows]) for k in picked]
