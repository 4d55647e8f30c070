#!/usr/bin/env python3
"""Writes sheets.kzm, a two-storey house for the printed joint sheets, independently of the
program's own writer.

Storey 1: floor -13650..13650 x 0..5460 mm; storey 2: floor -13650..0 x 0..5460.
Axis line Y1 (y = 0) carries 30 posts on storey 1 at x = -13650 + 910 k (k = 0..29), joined by
29 bearing walls of 910 mm; storey 2 has walls on Y1 from -13650 to 0. Y2 (y = 2730) carries no
wall; Y3 (y = 5460) carries a few. X lines at x = -13650, 0 and 12740; X3 carries ten walls of
546 mm. A through column stands at
(-13650, 0), corner-column marks at (12740, 0) on storey 1 and (-13650, 5460) on storey 2.
Diagonal 1 runs from (0, 2730) to (3640, 5460) with a storey-1 wall on it; diagonal 2 has both
ends at (5000, 1000) and is no line at all.
"""
import os
import struct

SLOTS = 36001
HERE = os.path.dirname(os.path.abspath(__file__))


def empty():
    return struct.pack('<H', 0)


def text(s):
    b = s.encode('cp932')
    return struct.pack('<HH', 8, len(b)) + b


def integer(v):
    return struct.pack('<Hh', 2, v)


def double(v):
    return struct.pack('<Hd', 5, v)


def boolean(v):
    return struct.pack('<HH', 11, 0xFFFF if v else 0)


def record(values):
    out = bytearray()
    for slot in range(SLOTS):
        out += values.get(slot, empty())
    return bytes(out)


body = {}
header = {
    0: text('KenmoraⅢ'),
    1: text('Ver 1.42'),
    100: integer(0),
    101: integer(1),      # KaisuNO: two storeys
    102: integer(0),
    103: double(1.0),
    104: double(1.0),
    105: integer(1),      # ordinary snow area
    106: double(0.0),
    107: integer(0),
    110: integer(1),
    111: integer(1),
    112: integer(1),
    113: integer(1),
    114: double(1.0),
    115: integer(2),
    117: integer(1), 118: integer(1), 119: integer(1),
    170: double(1.0),
    202: double(910.0),
    204: double(0.3),
    205: boolean(False),
    207: boolean(True),
    210: integer(1),
    235: boolean(True),
}

rows = []


def zumen(values):
    rows.append(values)


def floor(x1, y1, x2, y2, storey, group):
    for (a, b, c, d) in [(x1, y1, x2, y1), (x2, y1, x2, y2), (x2, y2, x1, y2), (x1, y2, x1, y1)]:
        zumen({0: integer(2), 1: double(a), 2: double(b), 3: double(c), 4: double(d), 5: text(''),
               8: integer(storey), 9: integer(group), 15: integer(0)})


floor(-13650, 0, 13650, 5460, 1, 1)
floor(-13650, 0, 0, 5460, 2, 2)

# Wall specifications: multiplier, brace code.
SPECS = [(2.0, 1), (1.5, 4), (4.0, 2), (2.5, 3), (1.0, 0), (5.0, 7)]
for spec, (mult, brace) in enumerate(SPECS):
    body[35400 + spec] = double(mult)
    body[35440 + spec] = integer({2: 1, 5: 4, 8: 7}.get(brace, brace))
    header[300 + 11 * spec + 6] = text('%.2f' % (1.96 * mult))

WALLS = []  # storey, x1, y1, x2, y2, spec, joint, opening
for k in range(29):
    x = -13650 + 910 * k
    WALLS.append((1, x, 0, x + 910, 0, k % 6, 1 + k % 4, 1 if k == 10 else 0))
for k in range(0, 13650, 1820):
    WALLS.append((2, -13650 + k, 0, -13650 + k + 1820, 0, 3, 1, 0))
WALLS += [
    (1, -13650, 5460, -9100, 5460, 3, 3, 0),
    (1, 0, 5460, 3640, 5460, 0, 1, 0),
    (1, -13650, 0, -13650, 2730, 5, 1, 0),
    (1, -13650, 2730, -13650, 5460, 2, 1, 0),
    (1, 0, 0, 0, 2730, 0, 2, 0),
    (1, 0, 2730, 3640, 5460, 0, 1, 0),        # on diagonal 1
    (2, -13650, 0, -13650, 5460, 0, 1, 0),
    (2, 0, 0, 0, 5460, 2, 1, 0),
    (2, -13650, 5460, -10010, 5460, 1, 1, 0),
]
# X3 carries ten short walls: eleven Y positions, so the joint list's two blocks of X positions
# no longer share a page.
for k in range(10):
    WALLS.append((1, 12740, 546 * k, 12740, 546 * (k + 1), 1, 4, 0))
number = 0
for (storey, x1, y1, x2, y2, spec, joint, opening) in WALLS:
    number += 1
    mult, brace = SPECS[spec]
    hoko = 1 if y1 == y2 else 2 if x1 == x2 else 3 if abs(x2 - x1) >= abs(y2 - y1) else 4
    zumen({0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(storey),
           9: integer(spec + 1), 10: double(mult), 11: integer(number), 12: integer(hoko), 13: integer(brace),
           16: integer(joint), 18: integer(1), 20: integer(opening), 21: integer(1), 23: integer(0),
           32: double(2.73)})

for (kind, x, y, storey) in [(8, -13650, 0, 1), (9, 12740, 0, 1), (9, -13650, 5460, 2)]:
    zumen({0: integer(kind), 1: double(x), 2: double(y), 3: double(x), 4: double(y), 8: integer(storey)})

header[200] = integer(len(rows))  # ZumenDataSu
header[201] = integer(2)          # SikakuYukaSu
header[208] = integer(number)     # KabeBangoSu
for r, values in enumerate(rows, start=1):
    for c, v in values.items():
        header[1000 + 40 * r + c] = v

AXES = [(2, 0, 1, 2), (2, 2730, 2, 9), (2, 5460, 3, 2), (1, -13650, 1, 2), (1, 0, 2, 2), (1, 12740, 3, 2)]
for r, (kind, at, no, iro) in enumerate(AXES, start=1):
    ends = (-100000, at, 100000, at) if kind == 2 else (at, -100000, at, 100000)
    fields = {0: integer(kind), 1: double(ends[0]), 2: double(ends[1]), 3: double(ends[2]), 4: double(ends[3]),
              7: integer(iro), 9: integer(no), 18: integer(0)}
    for c, v in fields.items():
        body[33000 + 20 * r + c] = v
body[35330] = integer(len(AXES))   # TorisinSu
body[35331] = integer(3)           # TorisinSuX
body[35332] = integer(3)           # TorisinSuY
DIAGONALS = [(3, 0, 2730, 3640, 5460), (3, 5000, 1000, 5000, 1000)]
body[35099] = integer(len(DIAGONALS))  # NanameTorisinSu
for r, d in enumerate(DIAGONALS, start=1):
    for c, v in enumerate(d):
        body[35100 + 10 * r + c] = integer(v) if c == 0 else double(v)
body[35324] = integer(1)           # SetugoKeisanUMU: joint calculation on
body[35323] = boolean(True)        # L1HasiraSitei

with open(os.path.join(HERE, 'sheets.kzm'), 'wb') as f:
    f.write(record(header) + record(body))
