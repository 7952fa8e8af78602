#!/usr/bin/env python3
"""Writes the seed corpus in fuzz/seeds/ from the worked examples of the
library and the programs. Run it again after changing the examples."""
import os
import shutil
import struct

here = os.path.dirname(os.path.abspath(__file__))
seeds = os.path.join(here, "seeds")

# answer_fuzz: one byte choosing the question's spec (high bit: the input
# ends inside the line), then the answer line.
# "lf/" is the question of a length, which reads fractions too.
SPECS = ["lf", "f", "le", "lg", "F", "d", "u", "ld", "lu", "hd", "hu", "c", "s", "lf/"]
answers = {
    "lf": ["", "abc", "3/4", "0.5 extra words", "0x10", "nan", "-.5", ".75", "1e-3", "100ergs",
           "1,234.5", "2.5\r", "1e999", "-0", "1" + "0" * 400],
    "f": ["0.2", "1e39"],
    "d": ["5.9", ".5", "70000", "-70000", "+12"],
    "u": ["-1", "65536"],
    "ld": ["-2147483649", "99999999999999999999"],
    "lu": ["-1"],
    "hd": ["200", "-1"],
    "hu": ["300"],
    "c": ["no", " x", ""],
    "s": ["xyz", "", "a" * 300],
    "lf/": ["1/8", "1 9/16", "1-9/16", "-3/8", "1/0", "1.5/2", "3,175", "1" + "0" * 400 + "/3",
            "1/1" + "0" * 330, "9007199254740993/1",
            # blanks around the stroke, a unit before punctuation, thou and
            # cm, and UTF-8 spaces (written here byte for byte)
            "9 / 32", "1 9 / 16 in", "1 in.", "3/8\").", "25.4 mm,", "3 thou", "2.5CM", "3 thous",
            "25.4\xc2\xa0mm", "1\xe2\x80\xaf9/16", "\xe3\x80\x801/8\xe2\x80\x8ain", "2\xe2\x80\x8bmm",
            # lists of shims, which every line is also read as
            "3/8 in; 1/4\"; 25 thou; 0.5 mm", ";1-9/16  0,5;;1 9/16 2mm;", "0.1-0.2 0.3", "0.01 " * 65],
}

# display_fuzz: the spec, a NUL, then the value's bytes.
def double(v): return struct.pack("<d", v)
def single(v): return struct.pack("<f", v)
def integer(fmt, v): return struct.pack("<" + fmt, v)
displays = [
    ("lf", double(0.125)), ("lf", double(1.0)), ("lf", double(1e-9)), ("lf", double(1234.5)),
    ("lf", double(1.7976931348623157e308)), ("8.3lf", double(2.5)), ("%8.3lf", double(2.5)),
    ("\nlf", double(2.0)), ("lf\n", double(2.0)), ("le", double(12345)), ("le", double(0.012345)),
    ("le", double(5e-324)), ("le", double(0.0)), ("lg", double(1234567)), ("lE", double(999.9999999999999)),
    ("le mm", double(12345)), ("%.3le\n", double(1.2345e-6)), ("f", single(1 / 3)), ("e", single(12345)),
    ("c", b"A"), ("hd", b"\xff"), ("hu", b"\xff"), ("5d", integer("h", 42)), ("d", integer("h", -1000)),
    ("%d mm", integer("h", 12345)), ("7d", integer("h", 1234)), ("ld", integer("i", -2147483648)),
    ("lu", integer("I", 4294967295)), ("s", b"abc"), ("x", b""), ("h", b""), ("%d %d", integer("h", 1)),
    ("%n d", integer("h", 1)), ("%*d", integer("h", 1)), ("%500d", integer("h", 1)), ("ls", b"abc"),
]

# formula_fuzz: jaw width, diameter and offset as three doubles.
formulas = [(0.125, 1.5625, 0.28125), (0.5, 1.0, 0.1), (0.125, 1.0, 0.6), (0.125, 1.5625, -0.1),
            (0, 0, 0), (1.7320508075688772, 0, 1), (0.125, 1e155, 0.28125), (0.125, 1.5625, -1.2e308),
            (0.125, 2.0, 0.25), (0.125, 2.7e154, 0.1), (0.125, -1.7e308, 1.7e308),
            (1.7e154, 2e153, 1e154), (1.7e308, 1.7e308, 1.5e308), (0.125, 1.5e154, 0.1),
            (1e-323, float.fromhex("0x1.0000009p+513"), 5e-324),
            # near the faces' edge, where the reverse once lost more than 4 ulps
            (3.3949000003592618, 0.0001714437450293131, 1.9600827694357051),
            (27717.427427938444, 24816189970.154125, 16002.819899332738),
            (0.00019878522309975418, 8.318474829356837e-12, 0.00011476870357942137),
            (0.006287928068134863, 2.9519457515914193e-06, 0.0036310338117228470)]
# With a byte more, the third double places an offset on the jaws' edges:
# wide jaws on narrow work, where the root's argument once cancelled, and
# tiny work whose packing rounds past the one at the fall-through limit.
edges = [(30659.575278982866, 2.8523170470499405e-07, 0.5), (2.212968248381282, 0.0001605968269589986, 0.999),
         (float.fromhex("0x1.9644e2e5e593fp-1019"), float.fromhex("0x0.0000000000017p-1022"),
          0.0)]
# With a fourth double, an angle: the default set-up halfway between two
# jaws past the limit, beyond a turn and below zero, and straight at jaw 3.
angles = [(0.125, 1.5625, 0.9, 60.0), (0.125, 1.5625, 0.28125, 750.0), (0.125, 1.5625, 0.5, -1.59),
          (1.0, 3.0, 0.1, 240.0)]

# layout_fuzz: a byte for the calculator (bit 0), the units (bit 1) and the
# question (the rest), then each field's double.
layouts = [(0, (0.125, 1.5625, 0.28125)), (2, (10, 100, 0.5 / 1.5)), (2, (10, 200, 0.05 / 1.5)),
           (0, (0.125, 1.5625, 0.7)), (12, (0.125, 1.5625, 0.28125, 0.4006, 0.6)),
           (12, (0.5, 1, 0.05, 0.1, 0.3)), (12, (1, 0.1827, 0.25, 0.1, 0.5625)), (16, (0, 0.003, 0.0015)),
           (8, (0.125, 1, 0.05, 0.4, 0.05)), (1, (1, 0.1)), (3, (25, 0.002)), (5, (2, 2.7839)),
           (0, (0.125, 1.5625, 1e-38)), (0, (1e35, 1e35, 1e34)),
           # no eccentric, and sizes below zero
           (1, (2, 1.5)), (3, (25.4, 12.7)), (5, (1, 3)), (0, (-1, 1.5625, 0.1)), (1, (-1, 0.1)),
           (12, (0.125, 1.5625, 0.28125, 0.4006, -0.6)), (8, (0.125, 1, -0.9, 0.3, 0.1)), (9, (1, 0, 0.75, 0.05)),
           # the packings at an angle
           (20, (0.125, 1.5625, 0.28125, 30)), (22, (3.175, 39.6875, 7.14375, 200))]

def write(kind, name, data):
    folder = os.path.join(seeds, kind)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)

shutil.rmtree(seeds, ignore_errors=True)
for spec, lines in answers.items():
    for i, line in enumerate(lines):
        code = SPECS.index(spec)
        name = spec.replace("/", "-fraction")
        write("answer", f"{name}-{i}", bytes([code]) + line.encode("latin-1"))
        write("answer", f"{name}-{i}-end", bytes([code | 0x80]) + line.encode("latin-1"))
for i, (spec, value) in enumerate(displays):
    write("display", f"{i:02d}", spec.encode() + b"\0" + value)
for i, values in enumerate(formulas):
    write("formula", f"{i:02d}", struct.pack("<3d", *values))
for i, (question, values) in enumerate(layouts):
    write("layout", f"{i:02d}", bytes([question]) + struct.pack(f"<{len(values)}d", *values))
for i, values in enumerate(edges):
    write("formula", f"edge-{i:02d}", struct.pack("<3d", *values) + b"\0")
for i, values in enumerate(angles):
    write("formula", f"angle-{i:02d}", struct.pack("<4d", *values))
