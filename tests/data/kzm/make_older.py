#!/usr/bin/env python3
"""Writes files of the older formats the program imports, independently of the program: the
predecessor's ".kzw" (the data file's container and slot map, without the later groups) and the
older plans ".pxb" and ".kzs" (only the header record carries data: storey count, row count,
rectangle count, module and element records of 20 slots).

What each must import to:

older.pxb (".pxb" layout: H22 storeys - 1, H26 rows, H27 rectangles, H31 a quarter of the module,
record r at H180 + 20r):
  two storeys; module 4 x 455 = 1820; 19 rows of which rows 2, 4, 15, 16 and 17 stay empty
  (single column, through column, joint-type damper, kind 41, corner mark are not taken over).
  Every wall becomes specification 1, colour 10, multiplier 0, base strength 0, stiffness 0,
  joint class of storey 1, deterioration 1, foundation 1, clear height 3 m:
    row 1  (1000, 3000)-(1000, 0) storey 1 -> (1000, 0)-(1000, 3000), direction 2, wall number 1
    row 3  (0, 0)-(3000, 1000)    storey 1 -> kept, direction 3, wall number 2
    row 5  (0, 0)-(1000, 3000)    storey 1 -> kept, direction 4, wall number 3
    row 14 (3000, 5000)-(0, 5000) storey 2 -> (0, 5000)-(3000, 5000), direction 1, wall number 4
  triangle edges with old numbers 3, 3, 3, 60, 60, 60 (rows 6..11) -> 1, 1, 1, 2, 2, 2;
  rectangle 1 (its edges in rows 12, 13, 18 and 19) is kept.
  KabeBangoSu 4, SankakuYukaSu 2.
older.kzs (".kzs" layout: H71 storeys - 1, H72 rows, H73 rectangles, H74 module, record r at
H500 + 20r): three storeys, module 910; triangle edges of old number 2 (two edges) and 5 (three
edges) -> numbers 1, 1 and 2, 2, 2 (one new number per old number); one wall (0, 0)-(0, 2000) on
storey 3 -> direction 2, number 1.
bad_rows.pxb: 1200 rows in use -> "読込ファイルの形式が違います。", nothing imported.
bad_storey.pxb: a record on storey 7 -> the same refusal.
older.kzw (KenmoraⅡ, "Ver 1.23", general method, storey-1 joint class 2): the one-storey house of
house.kzm. Walls stored with joint 1 and numbers 7 take joint 2 and the numbers 1..5, KabeBangoSu 5;
specification 1 named "土塗壁 5cm未満 筋かい" with fields 7 = 0.5, 8 = 100, 9 = 1260, 10 = 50 gets
stiffness 910 and keeps its base strength 2.5; the floor-stiffness edge with brace kind 24 gets 26;
the region caption "0.9" gives TiikiKeisu 0.9 although H104 holds 1; YukaKajuData(6) 1.3 gives
building type 1. Notices: the floor-stiffness notice, then the KenmoraⅡ notice.
brisolde.kzw (BrisoldeⅡ, "Ver 2.01"): the same house without a region caption and with H104
empty: TiikiKeisu 1. Notices: BrisoldeⅡ, floor stiffness, KenmoraⅡ.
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


def write(name, header):
    with open(os.path.join(HERE, name), 'wb') as f:
        f.write(record(header) + record({}))


def element(kind, x1, y1, x2, y2, storey, number=0, **extra):
    """An element record: slots 0..15 as the entity columns; extra slots by index."""
    values = {0: integer(kind), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 5: text(''),
              6: integer(2), 7: integer(3), 8: integer(storey), 9: integer(number)}
    for slot, v in extra.items():
        values[int(slot[1:])] = v
    return values


def plan(base, records, storeys, rows, rects, module_slot, module):
    """base: the slot of record 0 (record r at base + 20r); the counts at the layout's slots."""
    header = {}
    for r, values in enumerate(records, start=1):
        for f, v in values.items():
            header[base + 20 * r + f] = v
    header.update(storeys)
    header.update(rows)
    header.update(rects)
    header[module_slot] = module
    return header


# ---- older.pxb ----
junk = dict(s10=double(2.5), s11=integer(9), s12=integer(0), s13=integer(1), s14=double(9.8), s15=double(1960),
            s16=integer(4), s17=text('x'))
pxb_records = [
    element(4, 1000, 3000, 1000, 0, 1, 5, **junk),     # 1 wall, vertical, stored downwards
    element(6, 1000, 0, 1000, 0, 1),                   # 2 single column: skipped
    element(4, 0, 0, 3000, 1000, 1, 5, **junk),        # 3 oblique wall, |dx| >= |dy|
    element(8, 0, 0, 0, 0, 1),                         # 4 through column: skipped
    element(4, 0, 0, 1000, 3000, 1, 5, **junk),        # 5 oblique wall, |dx| < |dy|
    element(5, 0, 0, 910, 0, 1, 3), element(5, 910, 0, 0, 910, 1, 3), element(5, 0, 910, 0, 0, 1, 3),
    element(5, 2000, 0, 2910, 0, 1, 60), element(5, 2910, 0, 2000, 910, 1, 60),
    element(5, 2000, 910, 2000, 0, 1, 60),             # 6..11 triangles 3 and 60
    element(2, 0, 0, 3640, 0, 1, 1), element(2, 3640, 0, 3640, 2730, 1, 1),  # 12, 13 rectangle edges
    element(4, 3000, 5000, 0, 5000, 2, 5, **junk),     # 14 wall on storey 2, stored leftwards
    element(200, 0, 0, 0, 0, 1),                       # 15 joint-type damper: skipped
    element(41, 0, 0, 100, 0, 1),                      # 16 kind 41: skipped
    element(9, 0, 0, 0, 0, 1),                         # 17 corner mark: skipped
    element(2, 3640, 2730, 0, 2730, 1, 1), element(2, 0, 2730, 0, 0, 1, 1),  # 18, 19 rectangle edges
]
pxb = plan(180, pxb_records, {22: integer(1)}, {26: integer(19)}, {27: integer(1)}, 31, double(455))
write('older.pxb', pxb)

bad = dict(pxb)
bad[26] = integer(1200)
write('bad_rows.pxb', bad)
bad = dict(pxb)
bad[180 + 20 * 3 + 8] = integer(7)
write('bad_storey.pxb', bad)

# ---- older.kzs ----
kzs_records = [
    element(5, 0, 0, 910, 0, 1, 2), element(5, 910, 0, 0, 910, 1, 2),
    element(5, 2000, 0, 2910, 0, 1, 5), element(5, 2910, 0, 2000, 910, 1, 5), element(5, 2000, 910, 2000, 0, 1, 5),
    element(4, 0, 0, 0, 2000, 3, 1),
]
write('older.kzs', plan(500, kzs_records, {71: integer(2)}, {72: integer(6)}, {73: integer(0)}, 74, double(910)))

# ---- older.kzw, brisolde.kzw ----


def house(producer, version, region_caption, region):
    header = {
        0: text(producer),
        1: text(version),
        100: integer(0), 101: integer(0), 102: integer(0), 103: double(1.0),
        105: integer(1), 106: double(0.0), 107: integer(0),
        110: integer(1),      # general method
        111: integer(1), 112: integer(1),
        113: integer(2),      # the single joint class of files older than 1.2
        117: integer(2),      # the storey-1 joint class of later files
        114: double(1.0),
        115: integer(2),      # simplified required strength with eccentricity
        202: double(910.0), 204: double(0.3), 205: boolean(False), 207: boolean(True), 210: integer(1),
        235: boolean(True),
        551: text('0.95'),
        653: text('1.3'),     # YukaKajuData(6)
    }
    if region is not None:
        header[104] = double(region)
    if region_caption is not None:
        header[720] = text(region_caption)  # Label8(18)
    # Specification 1: an earth wall with a brace, reduced by 0.5.
    spec = {1: text('土塗壁 5cm未満 筋かい'), 3: double(0), 4: double(1.26), 5: double(0), 6: double(2.5),
            8: double(100), 9: double(1260), 10: double(50), 11: double(777)}
    order = [0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11]
    for k, field in enumerate(order):
        if field in spec:
            header[300 + k] = spec[field]
    header[410] = double(0.5)
    for row, strength in [(1, 2.0), (2, 1.0)]:
        header[300 + 11 * row + 6] = double(strength)
        header[410 + row] = double(1.0)
    rows = []
    for (x1, y1, x2, y2) in [(0, 0, 7280, 0), (7280, 0, 7280, 5460), (7280, 5460, 0, 5460), (0, 5460, 0, 0)]:
        rows.append({0: integer(2), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 5: text(''),
                     8: integer(1), 9: integer(1), 15: integer(0)})
    for (x1, y1, x2, y2, spec_no) in [(0, 0, 3640, 0, 1), (0, 5460, 1820, 5460, 2), (1820, 5460, 3640, 5460, 3),
                                      (0, 0, 0, 5460, 1), (7280, 0, 7280, 2730, 1)]:
        rows.append({0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(1),
                     9: integer(spec_no), 11: integer(7), 12: integer(1 if y1 == y2 else 2), 16: integer(1),
                     18: integer(1), 20: integer(0), 21: integer(1), 23: integer(0), 32: double(2.73)})
    # One floor-stiffness edge whose brace kind 24 the import turns into 26.
    rows.append({0: integer(13), 1: double(0), 2: double(0), 3: double(3640), 4: double(0), 8: integer(1),
                 9: integer(1), 12: integer(24)})
    header[200] = integer(len(rows))
    header[201] = integer(1)
    header[203] = integer(1)
    header[208] = integer(7)
    for r, values in enumerate(rows, start=1):
        for c, v in values.items():
            header[1000 + 40 * r + c] = v
    return header


write('older.kzw', house('KenmoraⅡ', 'Ver 1.23', '0.9', 1.0))
write('brisolde.kzw', house('BrisoldeⅡ', 'Ver 2.01', None, None))
