"""CPU time of the Python module beside pyproj for the same work, on
1,000,000 points in Italy: to_grid on UTM RDN2008 beside PROJ's
transverse Mercator from RDN2008, and the exact inverse problem beside
pyproj's Geod.inv. Prints one row each: the two times and their ratio."""

import time

import numpy as np
import pyproj

import geosuite

N = 1_000_000


def cpu(work, repeats=3):
    """The least CPU time of `repeats` runs, seconds."""
    best = float("inf")
    for _ in range(repeats):
        start = time.process_time()
        work()
        best = min(best, time.process_time() - start)
    return best


def row(name, ours, theirs, peer):
    print(f"{name:<34} {ours * 1e3:9.1f} ms  {peer:<30} {theirs * 1e3:9.1f} ms"
          f"  ratio {ours / theirs:5.2f}")


def main():
    rng = np.random.default_rng(1)
    lat, lon = rng.uniform(36.5, 47, N), rng.uniform(6.5, 12, N)
    lat2, lon2 = rng.uniform(36.5, 47, N), rng.uniform(6.5, 18.5, N)
    print(f"Python module beside pyproj {pyproj.__version__}: {N} points, CPU time, one thread")
    utm = pyproj.Transformer.from_crs("EPSG:6706", "EPSG:7791")
    ours = cpu(lambda: geosuite.to_grid(lat, lon, grid="utm-rdn2008", zone=1))
    row("to_grid utm-rdn2008 zone 1", ours, cpu(lambda: utm.transform(lat, lon)),
        "Transformer 6706 -> 7791")
    geod = pyproj.Geod(ellps="WGS84")
    row("inverse WGS84", cpu(lambda: geosuite.inverse(lat, lon, lat2, lon2)),
        cpu(lambda: geod.inv(lon, lat, lon2, lat2)), "Geod(ellps=WGS84).inv")


if __name__ == "__main__":
    main()
