#!/usr/bin/python3
"""The yardstick for the curve benchmark: one 4096-point peak curve in dB with numpy, the
delay terms z^-1 and z^-2 of the grid computed beforehand. Prints the median in microseconds."""
import math
import sys
import timeit

try:
    import numpy as np
except ImportError:
    sys.exit("numpy is missing (scripts/setup installs python3-numpy)")

POINTS = 4096
TOP_HZ = 48000.0
omega = np.pi * 10.0 ** (np.arange(POINTS) * math.log10(TOP_HZ) / POINTS) / TOP_HZ
z1 = np.exp(-1j * omega)
z2 = np.exp(-2j * omega)

# The same peak as the C++ benchmark: +6 dB at 1 kHz, Q 1.4, at 96 kHz.
k = math.tan(math.pi * 1000 / 96000)
v = 10 ** (6 / 20)
q = 1.4
d = 1 + k / q + k * k
b = ((1 + v * k / q + k * k) / d, 2 * (k * k - 1) / d, (1 - v * k / q + k * k) / d)
a = (1.0, 2 * (k * k - 1) / d, (1 - k / q + k * k) / d)


def curve():
    numerator = b[0] + b[1] * z1 + b[2] * z2
    denominator = a[0] + a[1] * z1 + a[2] * z2
    return 10 * np.log10((numerator.real ** 2 + numerator.imag ** 2) /
                         (denominator.real ** 2 + denominator.imag ** 2))


runs = timeit.repeat(curve, number=200, repeat=15)
print(f"{sorted(runs)[len(runs) // 2] / 200 * 1e6:.2f}")
