"""Arrays of any kind, refusals, threads, and the exact methods beside pyproj."""

import ctypes
import ctypes.util

import numpy as np
import pytest

import geosuite as gs

# (call, the index refused first, the program and options that refuse the
# same input, that input's row, the reason, as the line filter gives it)
REFUSALS = [
    (lambda e: gs.to_grid([45, 95, 91], [9, 9, 9], errors=e), 1,
     "lat out of range: 95 (from -90 to 90)"),
    (lambda e: gs.to_grid([45, 0], [9, 99.5], errors=e), 1,
     "long is too far from the central meridian 9° E: 90° or more (89.7° at the equator)"),
    (lambda e: gs.from_grid([1500000, 4500000], [5e6, 5e6], errors=e), 1,
     "E is more than 1000000 m from the false easting 1500000"),
    (lambda e: gs.from_grid([1500000, 1500000], [5e6, 2e7], errors=e), 1,
     "N lies beyond the pole: more than 9998287.389 m from the false northing 0"),
    (lambda e: gs.from_cartesian([4e6, 1], [0, 1], [4e6, 1], errors=e), 1,
     "the point lies so near the centre that it has no one latitude"),
    (lambda e: gs.azimuth_transport([45, 90], 1000, 3, errors=e), 1,
     "lat at a pole, where the series divide by cos lat = 0"),
    (lambda e: gs.azimuth_transport([45, 89.99], [1000, 10000], 3, errors=e), 1,
     "the arc may reach a pole, where the series mean nothing"),
    (lambda e: gs.transport([45, -90], 9, 1000, 3, errors=e), 1,
     "lat0 at a pole, where the series divide by cos lat0 = 0"),
    (lambda e: gs.transport([45, 89.999], 9, 1000, 3, errors=e), 1,
     "a step may reach a pole, where the series mean nothing"),
    (lambda e: gs.transport(45, 9, [1000, 100001], 3, errors=e), 1,
     "sigma out of range: 100001 (from -100000 to 100000)"),
    (lambda e: gs.inverse([45, 45], [9, 181], 46, 10, errors=e), 1,
     "lon1 out of range: 181 (from -180 to 180)"),
    (lambda e: gs.distance([45, np.nan], 9, 46, 10, errors=e), 1, "lat1 is not a finite number"),
    (lambda e: gs.temperature([1.0, 1e39], "C", "F", errors=e), 1,
     "t is beyond the range of numbers"),
]


@pytest.mark.parametrize("call,index,reason", REFUSALS, ids=[r[2][:40] for r in REFUSALS])
def test_refusals_raise_or_give_nan(call, index, reason):
    with pytest.raises(ValueError) as caught:
        call("raise")
    assert caught.value.index == index
    assert caught.value.reason == reason
    assert str(caught.value) == f"element {index}: {reason}"
    results = call("nan")
    results = results if isinstance(results, tuple) else (results,)
    for r in results:
        assert np.isnan(r[index]) and np.isfinite(r[0])


def test_refusal_in_a_grid_names_its_place():
    lat = np.full((2, 3), 45.0)
    lat[1, 2] = -91
    with pytest.raises(gs.Refused) as caught:
        gs.to_grid(lat, 9)
    assert caught.value.index == (1, 2)


def test_arithmetic_fault_is_refused_not_raised_from_the_flags_numpy_left():
    # Guards against a flag NumPy left raised reading as a fault of the first point.
    # Kelvin to Rankine beyond the singles: the filter's overflow.
    with pytest.raises(gs.Refused, match=r"^element 1: arithmetic fault: overflow \(error 6\)$"):
        gs.temperature([300.0, 3e38], "K", "Ra")
    with np.errstate(all="ignore"):
        np.array([1.0]) / 0  # leaves the division flag raised on this thread
    assert gs.temperature(300.0, "K", "Ra") == 540.0


def test_integers_non_contiguous_and_broadcast_inputs():
    lat = np.arange(36, 48, dtype=np.int64)
    lon = np.linspace(6, 19, 24)[::2]  # every other one: not contiguous
    assert not lon.flags["C_CONTIGUOUS"]
    E, N = gs.to_grid(lat, lon, grid="utm-rdn2008", zone=1)
    E1, N1 = gs.to_grid(lat.astype(float), lon.copy(), grid="utm-rdn2008", zone=1)
    np.testing.assert_array_equal(E, E1)
    np.testing.assert_array_equal(N, N1)
    grid = np.add.outer(np.arange(3.0), np.arange(4.0))
    s = gs.distance(45.0, 9.0, 45.0 + grid, 10.0)
    assert s.shape == (3, 4)
    assert s[2, 1] == gs.distance(45, 9, 48, 10)
    assert gs.distance([[45]], 9, [46, 47], 10).shape == (1, 2)
    with pytest.raises(ValueError):
        gs.distance([45, 46, 47], 9, [46, 47], 10)
    with pytest.raises(TypeError):
        gs.distance(["45"], 9, 46, 10)


def test_numpy_integers_name_codes_and_zones():
    assert gs.to_grid(45, 9, grid=np.int64(7791)) == gs.to_grid(45, 9, grid=7791)
    assert gs.to_grid(45, 9, zone=np.int32(2)) == gs.to_grid(45, 9, zone=2)


def test_scalars_give_floats():
    E, N = gs.to_grid(45, 9)
    assert isinstance(E, float) and isinstance(N, float)
    assert isinstance(gs.distance(45, 9, 46, 10), float)
    assert isinstance(gs.angle((45, 30, 0), "sex", "dec"), float)
    assert gs.to_grid([], [])[0].shape == (0,)


@pytest.mark.parametrize("threads", [2, 3, 16])
def test_threads_give_what_one_thread_gives(threads):
    rng = np.random.default_rng(7)
    lat, lon = rng.uniform(36, 47.5, 5001), rng.uniform(6, 19, 5001)
    lat[[5, 2600, 4999]] = [95, -100, 91]
    one = gs.to_grid(lat, lon, datum="wgs84", zone="auto", errors="nan")
    many = gs.to_grid(lat, lon, datum="wgs84", zone="auto", errors="nan", threads=threads)
    for a, b in zip(one, many):
        np.testing.assert_array_equal(a, b)
    with pytest.raises(gs.Refused) as caught:
        gs.to_grid(lat, lon, threads=threads)
    assert caught.value.index == 5
    args = (lat, lon, lat[::-1], lon[::-1])
    many = gs.inverse(*args, errors="nan", threads=threads)
    for a, b in zip(gs.inverse(*args, errors="nan"), many):
        np.testing.assert_array_equal(a, b)


@pytest.mark.parametrize("call,message", [
    (lambda: gs.to_grid(45, 9, grid="mercator"), "grid takes"),
    (lambda: gs.to_grid(45, 9, zone=3), "zone takes"),
    (lambda: gs.to_grid(45, 9, grid="italia", zone=1), "no zones"),
    (lambda: gs.to_grid(45, 9, grid=7791, zone=1), "EPSG code chooses"),
    (lambda: gs.to_grid(45, 9, datum="nad83"), "datum takes"),
    (lambda: gs.to_grid(45, 9, datum=4326), "datum takes"),
    (lambda: gs.to_grid(45, 9, grid=None), "grid takes"),
    (lambda: gs.distance(45, 9, 46, 10, ellipsoid=7), "ellipsoid takes"),
    (lambda: gs.distance(45, 9, 46, 10, ellipsoid=(6378137, 1.0)), "cannot work"),
    (lambda: gs.from_grid(5e5, 5e6, grid="utm", zone="auto"), "does not tell its zone"),
    (lambda: gs.to_grid(45, 9, datum="wgs84", shift_grid="x.gsb"), "leave out datum"),
    (lambda: gs.distance(45, 9, 46, 10, ellipsoid="Bessel"), "ellipsoid takes"),
    (lambda: gs.distance(45, 9, 46, 10, method="vincenty"), "method takes"),
    (lambda: gs.angle(1, "deg", "rad"), "unit_from takes"),
    (lambda: gs.angle(1, "sex", "rad"), "three parts"),
    (lambda: gs.temperature(1, "C", "X"), "unit_to takes"),
    (lambda: gs.to_grid(45, 9, errors="ignore"), "errors takes"),
    (lambda: gs.to_grid(45, 9, threads=0), "threads"),
])
def test_options_refused_before_any_point(call, message):
    with pytest.raises(ValueError, match=message):
        call()


def test_exact_grid_beside_pyproj():
    pyproj = pytest.importorskip("pyproj")
    rng = np.random.default_rng(3)
    lat, lon = rng.uniform(36, 47.5, 2000), rng.uniform(6, 12, 2000)
    for code in (7791, 6707, 32632, 3003):
        E, N = gs.to_grid(lat, lon, grid=code, exact=True)
        geographic = pyproj.CRS(code).geodetic_crs
        t = pyproj.Transformer.from_crs(geographic, pyproj.CRS(code), always_xy=True)
        pE, pN = t.transform(lon, lat)
        np.testing.assert_allclose(E, pE, rtol=0, atol=1e-6, err_msg=str(code))
        np.testing.assert_allclose(N, pN, rtol=0, atol=1e-6, err_msg=str(code))
        la, lo = gs.from_grid(E, N, grid=code, exact=True)
        np.testing.assert_allclose(la, lat, rtol=0, atol=1e-11)
        np.testing.assert_allclose(lo, lon, rtol=0, atol=1e-11)


def test_inverse_beside_pyproj():
    pyproj = pytest.importorskip("pyproj")
    rng = np.random.default_rng(4)
    lat1, lat2 = rng.uniform(-90, 90, (2, 3000))
    lon1, lon2 = rng.uniform(-180, 180, (2, 3000))
    # The catalogue's flattenings as it stores them, to the decimals shown.
    for a, f in ((6378137, 0.003352810665), (6378137, 0.003352810681), (6378388, 0.003367003367)):
        s12, az1, az2 = gs.inverse(lat1, lon1, lat2, lon2, ellipsoid=(a, f))
        f_az, b_az, dist = pyproj.Geod(a=a, f=f).inv(lon1, lat1, lon2, lat2)
        np.testing.assert_allclose(s12, dist, rtol=0, atol=1e-7)
        turn = lambda d: (d + 180) % 360 - 180
        np.testing.assert_allclose(turn(az1 - f_az), 0, atol=1e-8)
        np.testing.assert_allclose(turn(az2 - (b_az + 180)), 0, atol=1e-8)
        ends = pyproj.Geod(a=a, f=f).fwd(lon1, lat1, az1, s12)
        np.testing.assert_allclose(ends[1], lat2, atol=1e-9)


def test_exact_transport_beside_pyproj():
    pyproj = pytest.importorskip("pyproj")
    rng = np.random.default_rng(5)
    lat0, lon0 = rng.uniform(-80, 80, 2000), rng.uniform(-180, 180, 2000)
    sigma, az0 = rng.uniform(-100000, 100000, 2000), rng.uniform(-180, 180, 2000)
    steps = rng.integers(0, 20, 2000)
    lat1, lon1, az1 = gs.transport(lat0, lon0, sigma, az0, steps, exact=True)
    lon_e, lat_e, back = pyproj.Geod(a=6378137, f=0.003352810665).fwd(
        lon0, lat0, az0, sigma * np.maximum(steps, 1))
    np.testing.assert_allclose(lat1, lat_e, rtol=0, atol=1e-11)
    turn = lambda d: (d + 180) % 360 - 180
    np.testing.assert_allclose(turn(lon1 - lon_e), 0, atol=1e-11)
    np.testing.assert_allclose(turn(az1 - (back + 180)), 0, atol=1e-9)


def test_the_callers_rounding_mode_changes_nothing():
    # Guards against a rounding mode set by the caller changing the digits.
    libm = ctypes.CDLL(ctypes.util.find_library("m"))
    lat, lon = np.linspace(36, 47, 500), np.linspace(6, 12, 500)
    before = gs.to_grid(lat, lon, grid="utm-rdn2008") + gs.transport(lat, lon, 5000, 30)
    upward = 0x800  # FE_UPWARD on x86
    assert libm.fesetround(upward) == 0
    try:
        during = gs.to_grid(lat, lon, grid="utm-rdn2008") + gs.transport(lat, lon, 5000, 30)
        assert libm.fegetround() == upward
    finally:
        libm.fesetround(0)
    for a, b in zip(before, during):
        np.testing.assert_array_equal(a, b)
