"""The geosuite library's methods on NumPy arrays.

Each function takes array-likes of numbers (scalars too, NumPy's broadcasting
between them) and gives NumPy arrays of doubles of the broadcast shape, or
``numpy.float64`` values (which are Python floats) when every input is a
scalar. The conventions are those of the suite's line filters: latitudes
north and longitudes east positive, in decimal degrees; azimuths clockwise
from north; distances in metres; WGS84 unless an ellipsoid is named. Every
value is, as a double, the one the line filter prints with --full for the
same input.

Refusals: with errors="raise" (the default) a point the method refuses
raises Refused, a ValueError naming its index and the reason; with
errors="nan" its results are NaN and the rest go on. threads=N computes on
N threads, without Python's lock (default 1).

An ellipsoid is a key a-h or a name of the catalogue, any case (IRE24,
WGS60, WGS66, IUGG67, WGS72, IAU76, GRS80, WGS84), or a pair (a, f): the
equatorial radius in metres and the flattening, or above 1 its inverse
(298.257223563), as the line filters' -s reads it.
"""

import operator as _operator

import numpy as _np

from . import _core

__all__ = ["Refused", "to_grid", "from_grid", "distance", "inverse", "transport",
           "azimuth_transport", "to_cartesian", "from_cartesian", "angle", "slope",
           "temperature"]


class Refused(ValueError):
    """A point refused: ``index`` (an int, or a tuple for several dimensions)
    and ``reason``, the line filter's words."""

    def __init__(self, index, reason):
        super().__init__(f"element {index}: {reason}")
        self.index = index
        self.reason = reason


def _column(value, name):
    a = _np.asarray(value)
    if a.dtype.kind not in "iuf":
        raise TypeError(f"{name} must hold numbers, not {a.dtype}")
    return a


def _run(kernel, names, values, errors, threads, *options):
    if errors not in ("raise", "nan"):
        raise ValueError('errors takes "raise" or "nan"')
    if int(threads) < 1:
        raise ValueError("threads must be at least 1")
    arrays = [_column(v, n) for n, v in zip(names, values)]
    shaped = _np.broadcast_arrays(*arrays)
    shape = shaped[0].shape
    columns = [_np.ascontiguousarray(a, dtype=_np.float64).reshape(-1) for a in shaped]
    *outputs, index, reason = kernel(columns, errors == "raise", int(threads), *options)
    if index >= 0 and errors == "raise":
        where = _np.unravel_index(index, shape) if len(shape) > 1 else index
        if len(shape) > 1:
            where = tuple(int(i) for i in where)
        raise Refused(where, reason)
    if not shape:
        return tuple(o[0] for o in outputs)
    return tuple(o.reshape(shape) for o in outputs)


def _one(results):
    return results[0]


def _word_or_number(value):
    """An option that is a word or a whole number, NumPy's integers too."""
    if value is None or isinstance(value, str):
        return value
    return _operator.index(value)


def to_grid(lat, lon, grid="boaga", zone=None, datum=None, exact=False, shift_grid=None,
            errors="raise", threads=1):
    """Latitude and longitude (degrees, east positive) to grid coordinates.

    Returns ``E, N`` in metres, the false easting and northing included;
    with ``zone="auto"`` also the zone of each point (1 west of 12° E, 2 from
    12° E), as floats.

    grid: "utm" (ED50, the 1924 ellipsoid; also "utm-ed50"), "boaga"
    (Gauss-Boaga, Roma40; false eastings 1500000 and 2520000), "utm-rdn2008"
    (GRS80), "utm-wgs84" and "italia" (RDN2008's Italy zone, one zone about
    12° E, scale 0.9985, false easting 7000000, no zone), or an EPSG code
    of one of their zones (3003, 3004, 23032, 23033, 6707, 6708, 7791, 7792,
    25832, 25833, 32632, 32633, 6875, 7794), which chooses the zone too.
    zone: 1 (central meridian 9° E), 2 (15° E) or "auto"; None: 1, or the
    zone of the EPSG code, or the one of "italia".
    datum: the datum of lat and lon when it is not the grid's: "wgs84",
    "etrf2000", "roma40", "ed50", "rdn2008" or "etrs89"; the point is
    shifted by PROJ to the grid's datum first.
    shift_grid: a grid file of shifts from ETRF2000 to Roma40 or ED50, in
    place of datum.
    exact: the exact transverse Mercator in place of Gauss's series.
    """
    return _run(_core.to_grid, ("lat", "lon"), (lat, lon), errors, threads,
                _word_or_number(grid), _word_or_number(zone), datum, exact, shift_grid)


def from_grid(E, N, grid="boaga", zone=None, datum=None, exact=False, shift_grid=None,
              errors="raise", threads=1):
    """Grid coordinates (metres) to latitude and longitude (degrees, east).

    Returns ``lat, lon`` on ``datum`` (the grid's own when None), with
    ``zone="auto"`` also the zone, which Gauss-Boaga's eastings tell (zone 2
    from 2000000 m on); UTM's eastings do not, and "auto" is refused there.
    An easting of 0 stands for a point on the central meridian. The options
    are those of to_grid.
    """
    return _run(_core.from_grid, ("E", "N"), (E, N), errors, threads,
                _word_or_number(grid), _word_or_number(zone), datum, exact, shift_grid)


def distance(lat1, lon1, lat2, lon2, ellipsoid="WGS84", method="andoyer",
             radius=6371000.0, errors="raise", threads=1):
    """The distance in metres between two points (degrees).

    method: "andoyer" (Andoyer's formula on the ellipsoid: 13 ppm up to
    5000 km) or "haversine" (on the sphere of ``radius`` metres, the mean
    Earth radius by default). Four zeros are no points: 0.
    Latitudes within ±90, longitudes within ±180.
    """
    return _one(_run(_core.distance, ("lat1", "lon1", "lat2", "lon2"),
                     (lat1, lon1, lat2, lon2), errors, threads, ellipsoid, method,
                     float(radius)))


def inverse(lat1, lon1, lat2, lon2, ellipsoid="WGS84", errors="raise", threads=1):
    """The shortest geodesic between two points (degrees), exactly.

    Returns ``s12`` in metres, ``az1`` the azimuth at point 1 and ``az2``
    the forward azimuth at point 2 (the direction of travel there), both
    clockwise from north within ±180. Latitudes within ±90, longitudes
    within ±180.
    """
    return _run(_core.inverse, ("lat1", "lon1", "lat2", "lon2"),
                (lat1, lon1, lat2, lon2), errors, threads, ellipsoid)


def transport(lat0, lon0, sigma, az0, steps=1, ellipsoid="WGS84", exact=False,
              errors="raise", threads=1):
    """The point ``steps`` × ``sigma`` metres from (lat0, lon0) along the
    geodesic of azimuth ``az0``, by Legendre's series in ``steps`` steps.

    Returns ``lat1, lon1, az1`` (degrees; lon1 within ±180, az1 the azimuth
    of travel at the end). sigma within ±100000 m (backwards when negative);
    steps a whole number, 0 meaning 1. A point at a pole, or a step that
    may reach one, is refused. exact: the exact geodesic over the whole
    distance in place of the series.
    """
    return _run(_core.transport, ("lat0", "lon0", "sigma", "az0", "steps"),
                (lat0, lon0, sigma, az0, steps), errors, threads, ellipsoid, exact)


def azimuth_transport(lat, sigma, az, ellipsoid="WGS84", exact=False, errors="raise",
                      threads=1):
    """The azimuth at the far end of an arc of ``sigma`` metres that leaves
    latitude ``lat`` at azimuth ``az`` (degrees), by Jadanza's series.

    Returns ``az2`` in degrees, not reduced to a turn. A latitude at a pole,
    or an arc that may reach one, is refused. exact: the exact geodesic's.
    """
    return _one(_run(_core.azimuth_transport, ("lat", "sigma", "az"), (lat, sigma, az),
                     errors, threads, ellipsoid, exact))


def to_cartesian(lat, lon, h, ellipsoid="WGS84", errors="raise", threads=1):
    """Latitude, longitude (degrees) and height (metres) to ``X, Y, Z`` in
    metres from the centre, Z along the polar axis. The 1924 ellipsoid
    ("IRE24") is taken with its stored constants."""
    return _run(_core.to_cartesian, ("lat", "lon", "h"), (lat, lon, h), errors,
                threads, ellipsoid)


def from_cartesian(X, Y, Z, ellipsoid="WGS84", errors="raise", threads=1):
    """``X, Y, Z`` (metres) to ``lat, lon, h`` by Bowring's closed form.

    The centre itself gives 0, 0, 0; a point within a² |e²| / b of it
    (some 43 km) has no one latitude and is refused.
    """
    return _run(_core.from_cartesian, ("X", "Y", "Z"), (X, Y, Z), errors, threads,
                ellipsoid)


_PARTS = ("sex", "hours")


def angle(value, unit_from, unit_to, errors="raise", threads=1):
    """An angle from one unit to another: "sex" (degrees, minutes, seconds),
    "dec" (decimal degrees), "cent" (gon), "rad", "hours" (hours, minutes,
    seconds), "mils" (6400/2π exact mils) or "milsconv" (6400 to the turn).

    For "sex" and "hours" ``value`` is a triple (whole, minutes, seconds) of
    array-likes, the parts truncated toward zero; to them the result is such
    a triple, seconds that would show as 60 carried into the minutes.
    """
    values = (value,)
    if unit_from in _PARTS:
        values = tuple(value) if _np.ndim(value) > 0 else ()
        if len(values) != 3:
            raise ValueError(f"unit_from {unit_from} takes three parts: (whole, minutes, seconds)")
    names = ("value", "minutes", "seconds")[:len(values)]
    results = _run(_core.angle, names, values, errors, threads, unit_from, unit_to)
    return results if unit_to in _PARTS else results[0]


def slope(value, unit="degrees", errors="raise", threads=1):
    """A slope from its inclination (unit="degrees") to ``slope, percent,
    per_mille, coef``, or from percent (unit="percent") to ``inclination,
    coef``: the inclination in degrees and coef = √(1 + slope²), from the
    horizontal distance to the sloping one."""
    return _run(_core.slope, ("value",), (value,), errors, threads, unit)


def temperature(value, unit_from, unit_to, errors="raise", threads=1):
    """A temperature from one scale to another: "C" (Celsius), "Re"
    (Réaumur), "K" (Kelvin), "Ra" (Rankine), "F" (Fahrenheit). The value is
    kept in single precision, as the program keeps it; the result is the
    double of its shortest digits (36.6, not 36.59999847)."""
    return _one(_run(_core.temperature, ("value",), (value,), errors, threads,
                     unit_from, unit_to))


_COMMON = """
    errors: "raise" (the default) raises Refused for the first element the
    method refuses, naming its index and the reason; "nan" gives NaN there
    and goes on. threads: the number of threads (default 1), Python's lock
    released while they run.
    """

for _name in __all__[1:]:
    globals()[_name].__doc__ += _COMMON
