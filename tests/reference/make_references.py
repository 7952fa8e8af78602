#!/usr/bin/env python3
"""Writes the tables of exact values that the formula tests check the
programs' packing and tube formulas against, forward and reverse, at scales
from 1e-6 to 1e15. Each value is worked in 80-digit decimal arithmetic from
the double inputs themselves, with the true square root of 3, so that a
table entry is the exact value to the 25 digits it shows.

    python3 tests/reference/make_references.py

writes jawpack/tests/reference_values.h and ecctube/tests/reference_values.h.
The inputs come from a fixed seed, so the files are the same on every run.
"""
import math
import random
from decimal import Decimal, getcontext
from pathlib import Path

getcontext().prec = 80
S3 = Decimal(3).sqrt()
top = Path(__file__).resolve().parents[2]


def log_uniform(rng, low, high):
    return math.exp(rng.uniform(math.log(low), math.log(high)))


def packing(w, d, e):
    """The packing of the Parts' formula, exactly; None past the limit."""
    w, d, e = Decimal(w), Decimal(d), Decimal(e)
    r = d / 2
    if e > (r + w) / S3:
        return None
    if w > S3 * e:
        return Decimal("1.5") * e
    s = S3 * e - w
    return Decimal("1.5") * e - r + (4 * r * r - s * s).sqrt() / 2


def offset(w, d, p):
    """The offset a packing gives, exactly: the inverse of packing()."""
    w, d, p = Decimal(w), Decimal(d), Decimal(p)
    r = d / 2
    e = p / Decimal("1.5")
    if w > S3 * e:
        return e
    u = p + r
    disc = 16 * r * r - (2 * u - S3 * w) ** 2
    return (6 * u + S3 * w - S3 * disc.sqrt()) / 12


def tube(d, e):
    d, e = Decimal(d), Decimal(e)
    r = d / 2
    return 2 * (r * r + 3 * r * e + 3 * e * e).sqrt()


def tube_offset(d, t):
    d, t = Decimal(d), Decimal(t)
    r = d / 2
    return ((3 * (t * t - r * r)).sqrt() - 3 * r) / 6


def exact(x):
    return f"{x:.25e}"


def near_branch(w, e):
    """Inputs within a relative 1e-12 of the faces' edge, where rounding may
    choose either formula, are left out."""
    return abs(Decimal(w) - S3 * Decimal(e)) <= Decimal("1e-12") * abs(Decimal(w))


def jawpack_cases(rng):
    forward = [(0.125, 1e15, 0.28125), (0.0012717520308200756, 9.854191958741874, 0.010147813360889369),
               (0.0, 2.0, 0.001), (0.125, 1.5625, 0.28125), (0.5, 1.0, 0.1)]
    while len(forward) < 80:
        e = log_uniform(rng, 1e-6, 1e15)
        kind = rng.random()
        if kind < 0.6:  # on the edges: W below s3 E, the work at least large enough to hold it
            w = e * math.sqrt(3) * log_uniform(rng, 1e-6, 1.0) if rng.random() < 0.9 else 0.0
            least = 2 * (math.sqrt(3) * e - w)
            if least > 1e15:
                continue
            d = log_uniform(rng, max(least * 1.001, 1e-6), 1e15)
        elif kind < 0.8:  # on the flat faces
            w = log_uniform(rng, 1e-6, 1e15)
            e = w / math.sqrt(3) * log_uniform(rng, 1e-6, 0.999)
            d = log_uniform(rng, 1e-6, 1e15)
        else:  # a negative offset: on the flat faces
            w = log_uniform(rng, 1e-6, 1e15)
            d = log_uniform(rng, 1e-6, 1e15)
            e = -e
        if near_branch(w, e) or packing(w, d, e) is None:
            continue
        forward.append((w, d, e))
    reverse = []
    for w, d, e in forward:
        p = float(packing(w, d, e))
        # the packing at the limit and past it are the reverse's own cases
        limit = (Decimal(d) / 2 + Decimal(w)) / S3
        if near_branch(w, p / 1.5) or offset(w, d, p) > limit * (1 - Decimal("1e-9")):
            continue
        reverse.append((w, d, p))
    return ([(w, d, e, exact(packing(w, d, e))) for w, d, e in forward],
            [(w, d, p, exact(offset(w, d, p))) for w, d, p in reverse])


def edge_cases(rng):
    """Set-ups on the edges within a relative 1e-11 to 1e-1 of the faces'
    edge, W just below s3 E, where the reverse formula once lost more than
    four units in the last place: those found by a search, and more like
    them. Each gives a forward case and a reverse one."""
    reverse = [(3.3949000003592618, 0.0001714437450293131, 2.9401181679273916),
               (27717.427427938444, 24816189970.154125, 24004.2298489991),
               (0.00019878522309975418, 8.318474829356837e-12, 0.0001721530551576748),
               (0.006287928068134863, 2.9519457515914193e-06, 0.005446421703169603),
               (55369.82386631729, 758476497308093.2, 47951.68061963278)]
    forward = []
    while len(forward) < 40:
        e = log_uniform(rng, 1e-6, 1e15)
        w = math.sqrt(3) * e * (1 - log_uniform(rng, 1e-11, 1e-1))
        least = 2 * (math.sqrt(3) * e - w)
        d = log_uniform(rng, max(least * 1.001, 1e-6), 1e15) if rng.random() < 0.7 else least * log_uniform(rng, 1.001, 10)
        if near_branch(w, e) or packing(w, d, e) is None:
            continue
        p = float(packing(w, d, e))
        limit = (Decimal(d) / 2 + Decimal(w)) / S3
        if near_branch(w, p / 1.5) or offset(w, d, p) > limit * (1 - Decimal("1e-9")):
            continue
        forward.append((w, d, e))
        reverse.append((w, d, p))
    return ([(w, d, e, exact(packing(w, d, e))) for w, d, e in forward],
            [(w, d, p, exact(offset(w, d, p))) for w, d, p in reverse])


def ecctube_cases(rng):
    forward = [(0.9246799984255665, -0.24813488611759763), (1.0, 0.1), (2.0, 0.25), (1.0, -0.1)]
    while len(forward) < 60:
        d = log_uniform(rng, 1e-6, 1e15) * rng.choice([1, -1])
        e = log_uniform(rng, 1e-6, 1e15) * rng.choice([1, -1])
        if rng.random() < 0.3:  # near R = -1.5E, where R + 1.5E cancels
            e = -d / 3 * (1 + rng.uniform(-1e-3, 1e-3))
        forward.append((d, e))
    reverse = []
    for d, e in forward:
        if d > 0 and e >= 0:
            reverse.append((d, float(tube(d, e))))
    return ([(d, e, exact(tube(d, e))) for d, e in forward],
            [(d, t, exact(tube_offset(d, t))) for d, t in reverse])


def header(path, guard, comment, tables):
    lines = ["// Written by tests/reference/make_references.py: do not edit.", comment,
             f"#ifndef {guard}", f"#define {guard}", "", "namespace reference {", ""]
    for name, fields, rows in tables:
        lines.append(f"struct {name} {{")
        lines.append(f"  double {', '.join(fields)};")
        lines.append("  const char* exact;")
        lines.append("};")
        lines.append("")
        lines.append(f"constexpr {name} k{name}s[] = {{")
        for row in rows:
            *inputs, value = row
            lines.append("    {" + ", ".join(repr(float(x)) for x in inputs) + f', "{value}"}},')
        lines.append("};")
        lines.append("")
    lines += ["}  // namespace reference", "", f"#endif  // {guard}", ""]
    path.write_text("\n".join(lines))


rng = random.Random(20261222)
forward, reverse = jawpack_cases(rng)
# a generator of their own, so that the cases above and below stay as they were
edge_forward, edge_reverse = edge_cases(random.Random(20261225))
forward += edge_forward
reverse += edge_reverse
header(top / "jawpack/tests/reference_values.h", "JAWPACK_TESTS_REFERENCE_VALUES_H",
       "// The packing for jaw width w, work diameter d and offset e, and the\n"
       "// offset for packing p, exactly, at scales from 1e-6 to 1e15, and near\n"
       "// the faces' edge.",
       [("Packing", ["w", "d", "e"], forward), ("Offset", ["w", "d", "p"], reverse)])
forward, reverse = ecctube_cases(rng)
header(top / "ecctube/tests/reference_values.h", "ECCTUBE_TESTS_REFERENCE_VALUES_H",
       "// The tube for stock diameter d and offset e, and the largest offset\n"
       "// for tube t, exactly, at scales from 1e-6 to 1e15.",
       [("Tube", ["d", "e"], forward), ("TubeOffset", ["d", "t"], reverse)])
