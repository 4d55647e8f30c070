#!/usr/bin/env python3
"""Writes every.kzm and every_seimitu.kzm (the same with the precise method, which offers the
floor-stiffness input), the data files the plan board's images are drawn from, from the data file's
layout alone: the two-storey house of ../dxf/make_dxf_fixtures.py (conventional construction,
general method, joint calculation on, axis lines and a diagonal frame line; rectangle floors with
room names, one hidden, a triangle; walls along x, y and diagonal with brace codes, openings;
single, through and corner columns; joint-type and wall-mounted dampers; a hanging wall and a
hanging-and-waist wall) with, on storey 1, the other kinds the board draws:
  a rotated rectangle floor (30 degrees, area only), a balcony-type rectangle (neither counted),
  an attic storage area (h=1.4) and a rotated one (h=2.1), a room-line eraser, two floor-stiffness
  regions (specifications 3 and 12) and a horizontal angle brace, two beams, an auxiliary line.
"""
import math
import os
import struct

SLOTS = 36001
HERE = os.path.dirname(os.path.abspath(__file__))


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
    return b''.join(values.get(slot, struct.pack('<H', 0)) for slot in range(SLOTS))


BLOCK = [0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11]  # specification fields of a block, in slot order

# Specification rows: row -> (outer, frame, inner, outer kN, frame kN, inner kN, total, reduction,
# outer K, frame K, inner K, total K, end-joint class, multiplier, brace code)
SPECS = {
    0: ('モルタル塗', '筋かい45*90 片', '石膏ボード', 1.6, 2.6, 1.1, 5.3, 0.8, '320', '520', '220', '1060', 1, 2.7, 4),
    1: ('', '土塗壁50≦t<70 筋かい45*90タスキ', '', 0, 4.4, 0, 4.4, 0.8, '', '1000', '', '1000', 2, 2.2, 6),
    20: ('構造用合板', '', 'ラスボード', 5.2, 0, 1.0, 6.2, 1.0, '1040', '', '200', '1240', 0, 3.1, 0),
}


def spec_slots(header, body, hoho):
    for row, v in SPECS.items():
        # The general method's specifications carry no stiffness (else the reader takes them for
        # the precise method's and clears the brace numbers).
        if hoho == 1:
            v = v[:8] + ('', '', '', '') + v[12:]
            if row == 1:
                v = (v[0], '筋かい45*90タスキ') + v[2:]  # a clay wall's name brings its stiffness
        vals = dict(zip(BLOCK, [text(v[0]), text(v[1]), text(v[2]), double(v[3]), double(v[4]), double(v[5]),
                                double(v[6]), text(v[8]), text(v[9]), text(v[10]), text(v[11])]))
        if row < 10:
            for k, f in enumerate(BLOCK):
                header[300 + 11 * row + k] = vals[f]
            header[410 + row] = double(v[7])
        else:
            base = {1: 13700, 2: 13900, 3: 14100}[row // 10]
            i = row % 10
            for k, f in enumerate(BLOCK):
                body[base + 11 * i + k] = vals[f]
            body[base + 110 + i] = double(v[7])
        header[440 + row] = integer(v[12])
        body[35400 + row] = double(v[13])
        body[35440 + row] = integer(v[14])


def edges(x1, y1, x2, y2):
    return [(x1, y1, x2, y1), (x2, y1, x2, y2), (x2, y2, x1, y2), (x1, y2, x1, y1)]


# Floors: storey, x1, y1, x2, y2, room name, hidden
RECTS = [(1, 0, 0, 3640, 3640, '居間', 0), (1, 3640, 0, 7280, 3640, '和室', 1), (2, 0, 0, 3640, 3640, '寝室', 0)]
TRIANGLE = (1, [(0, 3640), (3640, 3640), (0, 5460)], '縁側')
# Walls: storey, x1, y1, x2, y2, spec number (1..40), brace code, opening, opening type
WALLS = [
    (1, 0, 0, 1820, 0, 1, 4, 0, 0),
    (1, 1820, 0, 3640, 0, 21, 0, 0, 0),
    (1, 3640, 0, 5460, 0, 2, 6, 1, 1),        # window
    (1, 5460, 0, 7280, 0, 1, 5, 1, 2),        # sweep-out opening
    (1, 0, 0, 0, 1820, 1, 1, 0, 0),
    (1, 0, 1820, 0, 3640, 2, 3, 0, 0),
    (1, 7280, 0, 7280, 3640, 21, 0, 0, 0),
    (1, 0, 3640, 3640, 3640, 1, 2, 0, 0),
    (1, 3640, 3640, 7280, 3640, 2, 9, 0, 0),
    (1, 3640, 1820, 5460, 2730, 1, 4, 0, 0),  # diagonal, flatter
    (1, 5460, 910, 6370, 3640, 1, 5, 0, 0),   # diagonal, steeper
    (2, 0, 0, 3640, 0, 1, 4, 0, 0),
    (2, 0, 0, 0, 3640, 2, 6, 0, 0),
    (2, 3640, 0, 3640, 3640, 1, 5, 0, 0),
    (2, 0, 3640, 3640, 3640, 21, 0, 0, 0),
]
COLUMNS = [(1, 1820, 1820), (1, 0, 0), (2, 1820, 1820)]
THROUGH = [(1, 3640, 0)]
CORNERS = [(1, 7280, 3640), (2, 3640, 3640)]
JOINT_DAMPERS = [(1, 1820, 0, 1), (1, 0, 1820, 6), (2, 3640, 1820, 4)]
# storey, x, y, wall index (1-based), product, strength, stiffness
WALL_DAMPERS = [(1, 910, 0, 1, 'ダンパーＡ', '4.5', '900'), (1, 0, 910, 5, 'ダンパーＡ', '4.5', '900'),
                (1, 4550, 2275, 10, 'ダンパーＢ', '6', '1200'), (2, 1820, 0, 12, 'ダンパーＡ', '4.5', '900')]
AXES = [(2, 0, 1, 2), (2, 1820, 2, 9), (2, 3640, 3, 2), (1, 0, 1, 2), (1, 1820, 2, 9), (1, 3640, 3, 2),
        (1, 7280, 4, 2)]
HANGING = [(1, 1820, 1820, 3640, 1820)]
HANGING_WAIST = [(1, 0, 2730, 1820, 2730)]

# Storey-1 additions: rotated rectangle (centre, side, angle, room name, attribute), balcony-type
# rectangle, attic areas (x1, y1, x2, y2, height; rotated: centre, side, angle, height), eraser,
# floor-stiffness regions (polygon, specification), horizontal brace, beams, auxiliary line.
ROTATED = ((9600, 1820), 1820, 30, '納戸', 1)
BALCONY = (7280, 3640, 9100, 5460, 'バルコニー', 2)
ATTIC = (3640, 3640, 5460, 5460, 1.4)
ROTATED_ATTIC = ((9600, 4550), 1200, 45, 2.1)
ERASER = (3640, 910, 3640, 2730)
REGIONS = [([(0, 0), (3640, 0), (3640, 3640), (0, 3640)], 3), ([(3640, 0), (7280, 0), (7280, 3640)], 12)]
BRACE = (6580, 700, 7130, 150)
BEAMS = [(1, 0, 1820, 7280, 1820, 3), (1, 1820, 0, 1820, 3640, 2)]
AUX = (-910, -910, 8190, -910)


def rotated(centre, side, angle):
    cx, cy = centre
    a = math.radians(angle)
    h = side / 2
    pts = []
    for dx, dy in ((-h, -h), (h, -h), (h, h), (-h, h)):
        pts.append((round(cx + dx * math.cos(a) - dy * math.sin(a), 1), round(cy + dx * math.sin(a) + dy * math.cos(a), 1)))
    return [(pts[i][0], pts[i][1], pts[(i + 1) % 4][0], pts[(i + 1) % 4][1]) for i in range(4)]


def hoko(x1, y1, x2, y2):
    if y1 == y2:
        return 1
    if x1 == x2:
        return 2
    return 3 if abs(x2 - x1) >= abs(y2 - y1) else 4


def house(koho, hoho):
    header = {
        0: text('KenmoraⅢ'), 1: text('Ver 1.42'),
        100: integer(0), 101: integer(1), 102: integer(0), 103: double(1.0), 104: double(1.0),
        105: integer(1), 106: double(0.0), 107: integer(0), 110: integer(hoho), 111: integer(koho),
        112: integer(1), 113: integer(2), 114: double(1.0), 115: integer(2),
        117: integer(2), 118: integer(3), 119: integer(1), 170: double(1.0),
        202: double(1820.0), 204: double(0.3), 205: boolean(False), 207: boolean(True), 210: integer(1),
        235: boolean(True),
        215: integer(1), 216: text('ダンパーＡ'), 217: text('4.5'), 218: text('900'),
        220: integer(1), 221: text('仕口ダンパー'), 222: text('7.5'), 223: text('1200'),
    }
    body = {35323: boolean(True), 35324: integer(1)}
    spec_slots(header, body, hoho)
    rows = []
    for number, (kai, x1, y1, x2, y2, name, hidden) in enumerate(RECTS, start=1):
        for e in edges(x1, y1, x2, y2):
            rows.append({0: integer(2), 1: double(e[0]), 2: double(e[1]), 3: double(e[2]), 4: double(e[3]),
                         5: text(name), 8: integer(kai), 9: integer(number), 14: integer(hidden), 15: integer(0)})
    kai, pts, name = TRIANGLE
    for i in range(3):
        (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % 3]
        rows.append({0: integer(5), 1: double(xa), 2: double(ya), 3: double(xb), 4: double(yb), 5: text(name),
                     8: integer(kai), 9: integer(1), 14: integer(0), 15: integer(0)})
    for number, (kai, x1, y1, x2, y2, spec, brace, kaiko, syurui) in enumerate(WALLS, start=1):
        # The wall's colour is its specification's, as the wall tools write it.
        rows.append({0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(kai),
                     7: integer(9 + spec if spec <= 10 else 39 + spec if spec <= 20 else 20), 9: integer(spec), 11: integer(number), 12: integer(hoko(x1, y1, x2, y2)),
                     13: integer(brace), 16: integer(0), 18: integer(1), 20: integer(kaiko),
                     21: integer(syurui), 23: integer(0), 32: double(2.73)})
    for kind, pts in ((6, COLUMNS), (8, THROUGH), (9, CORNERS)):
        for kai, x, y in pts:
            rows.append({0: integer(kind), 1: double(x), 2: double(y), 3: double(x), 4: double(y), 8: integer(kai)})
    for kai, x, y, code in JOINT_DAMPERS:
        rows.append({0: integer(200), 1: double(x), 2: double(y), 3: double(x), 4: double(y), 8: integer(kai),
                     10: integer(code)})
    for kai, x, y, w, name, s, k in WALL_DAMPERS:
        _, x1, y1, x2, y2, *_ = WALLS[w - 1]
        rows.append({0: integer(201), 1: double(x), 2: double(y), 3: double(x), 4: double(y), 5: text(name),
                     8: integer(kai), 12: integer(hoko(x1, y1, x2, y2)), 14: text(s), 15: text(k), 25: integer(w),
                     26: double(x1), 27: double(y1), 28: double(x2), 29: double(y2)})
    for kind, walls in ((74, HANGING), (75, HANGING_WAIST)):
        for kai, x1, y1, x2, y2 in walls:
            rows.append({0: integer(kind), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2),
                         8: integer(kai)})
    # Axis lines: kind (1 X vertical, 2 Y horizontal), place, number, colour (2 with a wall on it);
    # one diagonal line along the flatter diagonal wall.
    for r, (kind, at, no, iro) in enumerate(AXES, start=1):
        ends = (-100000, at, 100000, at) if kind == 2 else (at, -100000, at, 100000)
        fields = {0: integer(kind), 1: double(ends[0]), 2: double(ends[1]), 3: double(ends[2]),
                  4: double(ends[3]), 7: integer(iro), 9: integer(no), 18: integer(0)}
        for c, v in fields.items():
            body[33000 + 20 * r + c] = v
    body[35330] = integer(len(AXES))
    body[35331] = integer(sum(1 for a in AXES if a[0] == 1))
    body[35332] = integer(sum(1 for a in AXES if a[0] == 2))
    body[35099] = integer(1)
    for c, v in {0: integer(3), 1: double(3640), 2: double(1820), 3: double(5460), 4: double(2730)}.items():
        body[35100 + 10 * 1 + c] = v
    number = len(RECTS)
    def floor_rows(kind, ends, name, kai, number, attr, angle, extra=None):
        for e in ends:
            row = {0: integer(kind), 1: double(e[0]), 2: double(e[1]), 3: double(e[2]), 4: double(e[3]),
                   5: text(name) if isinstance(name, str) else double(name), 7: integer(7), 8: integer(kai),
                   9: integer(number), 10: integer(8), 11: integer(angle), 15: integer(attr)}
            rows.append(row)
    (c, side, angle, name, attr) = ROTATED
    number += 1
    floor_rows(2, rotated(c, side, angle), name, 1, number, attr, angle)
    x1, y1, x2, y2, name, attr = BALCONY
    number += 1
    floor_rows(21, edges(x1, y1, x2, y2), name, 1, number, attr, 0)
    x1, y1, x2, y2, h = ATTIC
    number += 1
    floor_rows(10, edges(x1, y1, x2, y2), h, 1, number, 0, 0)
    c, side, angle, h = ROTATED_ATTIC
    number += 1
    floor_rows(10, rotated(c, side, angle), h, 1, number, 0, angle)
    x1, y1, x2, y2 = ERASER
    rows.append({0: integer(11), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 7: integer(2),
                 8: integer(1)})
    for no, (pts, spec) in enumerate(REGIONS, start=1):
        for i in range(len(pts)):
            (xa, ya), (xb, yb) = pts[i], pts[(i + 1) % len(pts)]
            rows.append({0: integer(13), 1: double(xa), 2: double(ya), 3: double(xb), 4: double(yb), 7: integer(28),
                         8: integer(1), 9: integer(no), 10: integer(spec)})
    x1, y1, x2, y2 = BRACE
    rows.append({0: integer(12), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 7: integer(25),
                 8: integer(1), 9: integer(6)})
    for kai, x1, y1, x2, y2, w in BEAMS:
        rows.append({0: integer(7), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 6: integer(w),
                     7: integer(31), 8: integer(kai)})
    x1, y1, x2, y2 = AUX
    rows.append({0: integer(1), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 7: integer(6),
                 8: integer(1)})
    # The colour codes the editor's tools write, where a row has none of its own.
    IRO = {1: 6, 2: 7, 5: 7, 21: 7, 10: 7, 11: 2, 6: 26, 8: 27, 9: 28, 200: 200, 201: 46}
    for row in rows:
        kind = struct.unpack('<Hh', row[0])[1]
        if 7 not in row and kind in IRO:
            row[7] = integer(IRO[kind])
    header[203] = integer(len(REGIONS))
    header[200] = integer(len(rows))
    header[201] = integer(number)
    header[208] = integer(len(WALLS))
    for r, values in enumerate(rows, start=1):
        for c, v in values.items():
            header[1000 + 40 * r + c] = v
    return record(header) + record(body)


# The general method, and the precise method, which offers the floor-stiffness input.
for name, hoho in (('every', 1), ('every_seimitu', 2)):
    with open(os.path.join(HERE, name + '.kzm'), 'wb') as f:
        f.write(house(1, hoho))
