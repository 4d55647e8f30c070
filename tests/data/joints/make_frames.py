#!/usr/bin/env python3
"""Writes frames.kzm, a data file of a two-storey house with axis lines and the joint calculation
switched on, independently of the program's own writer.

Storey 1: floor 7280 x 5460 mm; storey 2: floor 3640 x 5460 mm over its left half.
Axis lines, Y (horizontal on the plan): Y1 y = 0, Y2 y = 2730 (no wall on it), Y3 y = 5460;
X (vertical): X1 x = 0, X2 x = 3640, X3 x = 7280. One diagonal line from (3640, 2730) to
(7280, 5460) carries a storey-1 wall. A through column stands at (0, 0), corner-column marks at
(7280, 0) on storey 1 and (3640, 5460) on storey 2.
Walls (storey, ends, multiplier, brace code, joint specification, opening):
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
    100: integer(0),      # TatemonoSiyoNO: light
    101: integer(1),      # KaisuNO: two storeys
    102: integer(0),
    103: double(1.0),
    104: double(1.0),
    105: integer(1),      # SekisetuTiikiNO: ordinary
    106: double(0.0),
    107: integer(0),
    110: integer(1),      # general method
    111: integer(1),
    112: integer(1),
    113: integer(1),
    114: double(1.0),
    115: integer(2),
    117: integer(1), 118: integer(1), 119: integer(1),
    170: double(1.0),
    202: double(910.0),
    204: double(0.3),
    205: boolean(False),  # TanKabeSanteiChk
    207: boolean(True),   # RenKabeSanteiChk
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


floor(0, 0, 7280, 5460, 1, 1)
floor(0, 0, 3640, 5460, 2, 2)

WALLS = [
    # storey, x1, y1, x2, y2, multiplier, brace, joint, opening
    (1, 0, 0, 1820, 0, 2.0, 1, 1, 0),
    (1, 1820, 0, 3640, 0, 1.5, 4, 2, 0),
    (1, 5460, 0, 7280, 0, 4.0, 2, 1, 0),
    (1, 0, 5460, 3640, 5460, 2.5, 3, 3, 0),
    (1, 3640, 5460, 5460, 5460, 1.0, 0, 1, 1),
    (1, 0, 0, 0, 2730, 4.0, 1, 1, 0),
    (1, 0, 2730, 0, 5460, 2.0, 2, 1, 0),
    (1, 7280, 0, 7280, 2730, 5.0, 7, 4, 0),
    (1, 3640, 0, 3640, 1820, 1.0, 0, 1, 0),
    (1, 3640, 2730, 5460, 4095, 2.0, 1, 1, 0),   # on the diagonal line
    (2, 0, 0, 3640, 0, 2.0, 2, 1, 0),
    (2, 0, 5460, 1820, 5460, 1.0, 5, 1, 0),
    (2, 0, 0, 0, 5460, 2.0, 1, 2, 0),
    (2, 3640, 0, 3640, 5460, 4.0, 8, 1, 0),
]
__doc__ += ''.join('  %d  (%d, %d)-(%d, %d)  %.1f  %d  %d  %d\n' % w for w in WALLS)
number = 0
for (storey, x1, y1, x2, y2, mult, brace, joint, opening) in WALLS:
    number += 1
    hoko = 1 if y1 == y2 else 2 if x1 == x2 else 3 if abs(x2 - x1) >= abs(y2 - y1) else 4
    zumen({0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(storey),
           9: integer(number), 10: double(mult), 11: integer(number), 12: integer(hoko), 13: integer(brace),
           16: integer(joint), 18: integer(1), 20: integer(opening), 21: integer(1), 23: integer(0),
           32: double(2.73)})
    # Each wall has a specification of its own: its multiplier, its brace kind (the single brace
    # rising to the right stands for both directions) and a base strength of 1.96 kN/m a unit.
    spec = number - 1
    body[35400 + spec] = double(mult)
    body[35440 + spec] = integer({2: 1, 5: 4, 8: 7}.get(brace, brace))
    if spec < 10:
        header[300 + 11 * spec + 6] = text('%.2f' % (1.96 * mult))

for (kind, x, y, storey) in [(8, 0, 0, 1), (9, 7280, 0, 1), (9, 3640, 5460, 2)]:
    zumen({0: integer(kind), 1: double(x), 2: double(y), 3: double(x), 4: double(y), 8: integer(storey)})

header[200] = integer(len(rows))  # ZumenDataSu
header[201] = integer(2)          # SikakuYukaSu
header[208] = integer(number)     # KabeBangoSu
for r, values in enumerate(rows, start=1):
    for c, v in values.items():
        header[1000 + 40 * r + c] = v

# Axis lines: kind (1 X vertical, 2 Y horizontal), ends, colour 2 with a wall on it, number.
AXES = [(2, 0, 1, 2), (2, 2730, 2, 9), (2, 5460, 3, 2), (1, 0, 1, 2), (1, 3640, 2, 2), (1, 7280, 3, 2)]
for r, (kind, at, no, iro) in enumerate(AXES, start=1):
    if kind == 2:
        ends = (-100000, at, 100000, at)
    else:
        ends = (at, -100000, at, 100000)
    fields = {0: integer(kind), 1: double(ends[0]), 2: double(ends[1]), 3: double(ends[2]), 4: double(ends[3]),
              7: integer(iro), 9: integer(no), 18: integer(0)}
    for c, v in fields.items():
        body[33000 + 20 * r + c] = v
body[35330] = integer(len(AXES))   # TorisinSu
body[35331] = integer(3)           # TorisinSuX
body[35332] = integer(3)           # TorisinSuY
body[35099] = integer(1)           # NanameTorisinSu
for c, v in {0: integer(3), 1: double(3640), 2: double(2730), 3: double(7280), 4: double(5460)}.items():
    body[35100 + 10 * 1 + c] = v
body[35324] = integer(1)           # SetugoKeisanUMU: joint calculation on
body[35323] = boolean(True)        # L1HasiraSitei: L1 = 1.0, as the default settings

with open(os.path.join(HERE, 'frames.kzm'), 'wb') as f:
    f.write(record(header) + record(body))
