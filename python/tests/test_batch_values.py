"""Each function's values equal, as doubles, what its line filter prints
with --full for the same input."""

import numpy as np
import pytest

import geosuite as gs
from conftest import columns

# Points about Italy, some far outside it, a few more than 90° from either
# central meridian (refused), and the meridians themselves.
_rng = np.random.default_rng(11)
LAT = np.concatenate([[36.5, 38.1, 40.7, 42.3, 44.9, 46.6, 47.1, 45.0, 0.0, -45.0, 89.9, 10.0],
                      _rng.uniform(-80, 85, 300)])
LON = np.concatenate([[6.6, 8.9, 11.2, 12.0, 13.5, 15.3, 18.4, 9.0, 15.0, 9.0, 100.0, -85.0],
                      _rng.uniform(-20, 45, 300)])

# (python keywords, gaussconv options, whether zone is chosen point by point)
GRIDS = [
    (dict(grid="boaga", zone=1), ["--grid", "boaga", "-z", "1"]),
    (dict(grid="boaga", zone=2), ["--grid", "boaga", "-z", "2"]),
    (dict(grid="boaga", zone="auto"), ["--grid", "boaga", "-z", "auto"]),
    (dict(grid="utm", zone=1), ["--grid", "utm", "-z", "1"]),
    (dict(grid="utm-ed50", zone="auto"), ["--grid", "utm-ed50", "-z", "auto"]),
    (dict(grid="utm-rdn2008", zone="auto"), ["--grid", "utm-rdn2008", "-z", "auto"]),
    (dict(grid="utm-wgs84", zone=2), ["--grid", "utm-wgs84", "-z", "2"]),
    (dict(grid="italia", zone=None), ["--grid", "italia"]),
    (dict(grid=7791, zone=None), ["--epsg", "7791"]),
    (dict(grid=3004, zone=None), ["--epsg", "3004"]),
    (dict(grid="boaga", zone=1, exact=True), ["--grid", "boaga", "-z", "1", "--exact"]),
    (dict(grid="utm-rdn2008", zone=1, exact=True), ["--grid", "utm-rdn2008", "-z", "1", "--exact"]),
    (dict(grid="boaga", zone="auto", datum="wgs84"),
     ["--grid", "boaga", "-z", "auto", "--datum", "wgs84"]),
    (dict(grid="utm", zone=1, datum="rdn2008"), ["--grid", "utm", "-z", "1", "--datum", "rdn2008"]),
]


def _picked(kw, result_count):
    """The batch columns of the results: E, N (or lat, long), the exact ones
    after them with --exact, the zone last with auto."""
    first = [2, 3] if kw.get("exact") else [0, 1]
    return first + ([result_count - 1] if kw.get("zone") == "auto" else [])


@pytest.mark.parametrize("kw,options", GRIDS, ids=[" ".join(map(str, o)) for _, o in GRIDS])
def test_grid_both_ways(batch, kw, options):
    rows = batch("gaussconv", options, np.column_stack([LAT, LON]))
    got = gs.to_grid(LAT, LON, **kw, errors="nan")
    want = columns(rows, _picked(kw, len(rows[0])))
    for g, w in zip(got, want):
        np.testing.assert_array_equal(g, w)
    if kw.get("zone") == "auto" and kw["grid"] != "boaga":
        return  # a UTM easting does not tell its zone
    rows = batch("gaussconv", options + ["-r"], np.column_stack(got[:2]))
    back = gs.from_grid(got[0], got[1], **kw, errors="nan")
    computed = next(r for r in rows if isinstance(r, list))
    for g, w in zip(back, columns(rows, _picked(kw, len(computed)))):
        np.testing.assert_array_equal(g, w)

P1 = np.array([[45.0, 9.0], [0.0, 0.0], [-33.9, 18.4], [89.0, 10.0], [10.0, -179.5], [0.0, 0.0],
               [40.0, 5.0]])
P2 = np.array([[46.0, 10.0], [0.0, 0.0], [51.5, -0.1], [-89.0, -170.0], [-10.0, 179.5],
               [0.5, 179.7], [40.0, 5.0]])
P1 = np.vstack([P1, np.column_stack([_rng.uniform(-90, 90, 200), _rng.uniform(-180, 180, 200)])])
P2 = np.vstack([P2, np.column_stack([_rng.uniform(-90, 90, 200), _rng.uniform(-180, 180, 200)])])
ELLIPSOIDS = [("WGS84", []), ("a", ["-e", "a"]), ("GRS80", ["-e", "GRS80"]),
              ((6378000.0, 0.0034), ["-a", "6378000", "-s", "0.0034"]),
              ((6378137, 298.257223563), ["-a", "6378137", "-s", "298.257223563"])]


@pytest.mark.parametrize("ellipsoid,options", ELLIPSOIDS, ids=[o[-1] if o else "default"
                                                              for _, o in ELLIPSOIDS])
def test_distances_and_inverse(batch, ellipsoid, options):
    rows = batch("pointdistance", options + ["--exact"], np.hstack([P1, P2]))
    sphere, andoyer, s12, az1, az2 = columns(rows, [0, 1, 2, 3, 4])
    args = (P1[:, 0], P1[:, 1], P2[:, 0], P2[:, 1])
    np.testing.assert_array_equal(gs.distance(*args, ellipsoid=ellipsoid), andoyer)
    np.testing.assert_array_equal(gs.distance(*args, method="haversine"), sphere)
    for g, w in zip(gs.inverse(*args, ellipsoid=ellipsoid), (s12, az1, az2)):
        np.testing.assert_array_equal(g, w)


TRANSPORTS = np.array([[45.0, 9.0, 10000, 30, 1], [45.0, 9.0, 100000, 30, 10],
                       [-40.0, 179.9, 50000, 90, 3], [60.0, -10.0, -20000, 200, 0],
                       [0.0, 0.0, 99999, 0, 7]])
# And at random, near the poles too, where some steps are refused.
TRANSPORTS = np.vstack([TRANSPORTS, np.column_stack([
    _rng.uniform(-89.99, 89.99, 200), _rng.uniform(-180, 180, 200),
    _rng.uniform(-100000, 100000, 200), _rng.uniform(-360, 360, 200),
    _rng.integers(0, 30, 200)])])


@pytest.mark.parametrize("ellipsoid,options", ELLIPSOIDS[:3] + ELLIPSOIDS[4:],
                         ids=["default", "a", "GRS80", "inverse flattening"])
@pytest.mark.parametrize("exact", [False, True])
def test_transports(batch, ellipsoid, options, exact):
    extra = ["--exact"] if exact else []
    rows = batch("coordtransport", options + extra, TRANSPORTS)
    got = gs.transport(*TRANSPORTS.T, ellipsoid=ellipsoid, exact=exact, errors="nan")
    for g, w in zip(got, columns(rows, [3, 4, 5] if exact else [0, 1, 2])):
        np.testing.assert_array_equal(g, w)
    arcs = TRANSPORTS[:, [0, 2, 3]]
    rows = batch("azimuthtransport", options + extra, arcs)
    got = gs.azimuth_transport(*arcs.T, ellipsoid=ellipsoid, exact=exact, errors="nan")
    np.testing.assert_array_equal(got, columns(rows, [1 if exact else 0])[0])


GEOGRAPHIC = np.array([[45.0, 9.0, 100.0], [90.0, 0.0, 0.0], [-90.0, 45.0, -10.0],
                       [0.0, 180.0, 9000.0], [41.9, 12.5, 35786000.0], [-12.3, -77.0, 150.0]])


@pytest.mark.parametrize("ellipsoid,options", ELLIPSOIDS, ids=[o[-1] if o else "default"
                                                              for _, o in ELLIPSOIDS])
def test_cartesian_both_ways(batch, ellipsoid, options):
    rows = batch("cartconv", options, GEOGRAPHIC)
    XYZ = gs.to_cartesian(*GEOGRAPHIC.T, ellipsoid=ellipsoid)
    for g, w in zip(XYZ, columns(rows, [0, 1, 2])):
        np.testing.assert_array_equal(g, w)
    points = np.vstack([np.column_stack(XYZ), [[0.0, 0.0, 0.0]]])
    rows = batch("cartconv", options + ["-r"], points)
    for g, w in zip(gs.from_cartesian(*points.T, ellipsoid=ellipsoid), columns(rows, [0, 1, 2])):
        np.testing.assert_array_equal(g, w)


# The batch columns of each unit: sex_d sex_m sex_s dec cent rad hours_h
# hours_m hours_s mils milsconv.
UNIT_COLUMNS = {"sex": [0, 1, 2], "dec": [3], "cent": [4], "rad": [5], "hours": [6, 7, 8],
                "mils": [9], "milsconv": [10]}
VALUES = np.array([0.0, 45.5, -12.345678, 359.99999999999994, 1e-7, 123456.789, 0.1])
PARTS = np.array([[45, 30, 0], [-12, 20, 44.4], [0, 59, 59.99999999999999], [7, 0, 0.001]])


@pytest.mark.parametrize("unit_from", list(UNIT_COLUMNS))
def test_angles(batch, unit_from):
    rows_in = PARTS if unit_from in ("sex", "hours") else VALUES[:, None]
    rows = batch("angleconv", ["-u", unit_from], rows_in)
    value = tuple(rows_in.T) if unit_from in ("sex", "hours") else rows_in[:, 0]
    for unit_to, picked in UNIT_COLUMNS.items():
        got = gs.angle(value, unit_from, unit_to)
        got = got if isinstance(got, tuple) else (got,)
        for g, w in zip(got, columns(rows, picked)):
            np.testing.assert_array_equal(g, w, err_msg=f"{unit_from} to {unit_to}")


def test_slopes(batch):
    incl = np.array([0.0, 10.0, -30.5, 89.9, 45.0])
    rows = batch("slopeconv", ["-v"], incl[:, None])
    for g, w in zip(gs.slope(incl), columns(rows, [0, 1, 2, 3])):
        np.testing.assert_array_equal(g, w)
    pct = np.array([0.0, 12.5, -100.0, 1e6])
    rows = batch("slopeconv", ["-r", "-v"], pct[:, None])
    for g, w in zip(gs.slope(pct, unit="percent"), columns(rows, [0, 1])):
        np.testing.assert_array_equal(g, w)


SCALES = ["C", "Re", "K", "Ra", "F"]


@pytest.mark.parametrize("unit_from", SCALES)
def test_temperatures(batch, unit_from):
    t = np.array([36.6, -273.15, 0.0, 100.0, 1e30, -40.0])
    rows = batch("tempconv", ["-u", unit_from], t[:, None])
    for k, unit_to in enumerate(SCALES):
        np.testing.assert_array_equal(gs.temperature(t, unit_from, unit_to),
                                      columns(rows, [k])[0], err_msg=unit_to)
