"""shift_grid= with a small NTv2 file written here (a grid from Roma40 to
ETRF2000 over 41° to 43° N, 11° to 14° E, every node shifting 1.5" north and
0.5" east), beside gaussconv --shift-grid on the same file."""

import struct

import numpy as np
import pytest

import geosuite as gs
from conftest import columns


def _record(name, value):
    head = name.ljust(8).encode()
    if isinstance(value, str):
        return head + value.ljust(8).encode()
    if isinstance(value, int):
        return head + struct.pack("<i4x", value)
    return head + struct.pack("<d", value)


@pytest.fixture(scope="module")
def grid_file(tmp_path_factory):
    # Longitudes count west positive in NTv2; seconds of arc throughout.
    records = [("NUM_OREC", 11), ("NUM_SREC", 11), ("NUM_FILE", 1), ("GS_TYPE", "SECONDS"),
               ("VERSION", "NTv2.0"), ("SYSTEM_F", "ROMA40"), ("SYSTEM_T", "ETRF2000"),
               ("MAJOR_F", 6378388.0), ("MINOR_F", 6356911.946), ("MAJOR_T", 6378137.0),
               ("MINOR_T", 6356752.314), ("SUB_NAME", "TEST"), ("PARENT", "NONE"),
               ("CREATED", ""), ("UPDATED", ""), ("S_LAT", 41 * 3600.0), ("N_LAT", 43 * 3600.0),
               ("E_LONG", -14 * 3600.0), ("W_LONG", -11 * 3600.0), ("LAT_INC", 3600.0),
               ("LONG_INC", 3600.0), ("GS_COUNT", 12)]
    data = b"".join(_record(n, v) for n, v in records)
    data += struct.pack("<4f", 1.5, -0.5, 0, 0) * 12 + _record("END", "")
    path = tmp_path_factory.mktemp("grid") / "test.gsb"
    path.write_bytes(data)
    return str(path)


def test_shift_grid_both_ways_as_gaussconv(batch, grid_file):
    lat = np.array([42.5, 41.2, 45.0, 42.9, 40.5])
    lon = np.array([11.5, 13.9, 12.0, 12.2, 11.0])  # the third and last outside the grid
    options = ["--grid", "boaga", "-z", "2", "--shift-grid", grid_file]
    rows = batch("gaussconv", options, np.column_stack([lat, lon]))
    assert rows[2] == rows[4] == "the point lies outside the shift grid"
    for threads in (1, 2):
        E, N = gs.to_grid(lat, lon, grid="boaga", zone=2, shift_grid=grid_file,
                          errors="nan", threads=threads)
        for g, w in zip((E, N), columns(rows, [0, 1])):
            np.testing.assert_array_equal(g, w)
    with pytest.raises(gs.Refused, match="^element 2: the point lies outside the shift grid$"):
        gs.to_grid(lat, lon, grid="boaga", zone=2, shift_grid=grid_file)
    inside = ~np.isnan(E)
    rows = batch("gaussconv", options + ["-r"], np.column_stack([E[inside], N[inside]]))
    back = gs.from_grid(E[inside], N[inside], grid="boaga", zone=2, shift_grid=grid_file)
    for g, w in zip(back, columns(rows, [0, 1])):
        np.testing.assert_array_equal(g, w)


def test_a_file_that_is_no_grid_is_refused(tmp_path):
    not_grid = tmp_path / "not.gsb"
    not_grid.write_text("lat long\n")
    for path in (str(not_grid), str(tmp_path / "missing.gsb")):
        with pytest.raises(ValueError, match="shift|grid"):
            gs.to_grid(42, 12, zone=2, shift_grid=path)
    with pytest.raises(ValueError, match="Roma40 or ED50"):
        gs.to_grid(42, 12, grid="utm-rdn2008", zone=2, shift_grid=str(not_grid))
