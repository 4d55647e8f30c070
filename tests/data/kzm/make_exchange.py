#!/usr/bin/env python3
"""Writes house2.kzm and house2_dento.kzm, a small two-storey house for the exports, and from the
".wee" layout alone the files the export must write for them: house2.wee and house2_dento.wee.

Module 1820 mm. Storey 1's floor 7280 x 5460, storey 2's 3640 x 5460, both from (0, 0); the
outline lines follow the floor edges. Walls:
  storey 1  y = 0     x 0..1820     (20) codes "2", frame 55 (6W..14W: 55 is 10W), "5"
  storey 1  x = 0     y 0..5460     (1)
  storey 1  y = 5460  x 0..1820     (20) codes "1", "1", "1"
  storey 2  y = 0     x 0..3640     (1)
house2_dento.kzm is the same house built traditionally, with a single column at (1820, 2730) and a
hanging wall at y = 2730, x 0..1820 on storey 1.
"""
import os
import struct

SLOTS = 36001
HERE = os.path.dirname(os.path.abspath(__file__))
MODULE = 1820.0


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


FLOORS = [(1, 0, 0, 7280, 5460), (2, 0, 0, 3640, 5460)]
WALLS = [  # storey, x1, y1, x2, y2, spec, codes
    (1, 0, 0, 1820, 0, 20, ('2', 55, '5')),
    (1, 0, 0, 0, 5460, 1, None),
    (1, 0, 5460, 1820, 5460, 20, ('1', '1', '1')),
    (2, 0, 0, 3640, 0, 1, None),
]
COLUMN = (1, 1820, 2730)
HANGING = (1, 0, 2730, 1820, 2730)
# The base strengths of the codes used, per metre (the table of the element strengths).
KIJUN = {'2': 1.7, '10W': 3.8, '5': 3.9}


def edges(x1, y1, x2, y2):
    return [(x1, y1, x2, y1), (x2, y1, x2, y2), (x2, y2, x1, y2), (x1, y2, x1, y1)]


def house(koho):
    header = {
        0: text('KenmoraⅢ'), 1: text('Ver 1.42'),
        100: integer(0), 101: integer(1), 102: integer(0), 103: double(1.0), 104: double(1.0),
        105: integer(1), 106: double(0.0), 107: integer(0), 110: integer(1), 111: integer(koho),
        112: integer(1), 113: integer(1), 114: double(1.0), 115: integer(2),
        117: integer(1), 118: integer(1), 119: integer(1), 170: double(1.0),
        202: double(MODULE), 204: double(0.3), 205: boolean(False), 207: boolean(True), 210: integer(1),
        235: boolean(True),
    }
    for row, strength in enumerate(['2.5', '2.0', '1.0']):
        header[300 + 11 * row + 6] = text(strength)
    rows = []
    for number, (kai, x1, y1, x2, y2) in enumerate(FLOORS, start=1):
        for e in edges(x1, y1, x2, y2):
            rows.append({0: integer(2), 1: double(e[0]), 2: double(e[1]), 3: double(e[2]), 4: double(e[3]),
                         5: text(''), 8: integer(kai), 9: integer(number), 15: integer(0)})
    for (kai, x1, y1, x2, y2) in FLOORS:
        for e in edges(x1, y1, x2, y2):
            rows.append({0: integer(300), 1: double(e[0]), 2: double(e[1]), 3: double(e[2]), 4: double(e[3]),
                         8: integer(kai)})
    for number, (kai, x1, y1, x2, y2, spec, codes) in enumerate(WALLS, start=1):
        r = {0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(kai),
             9: integer(spec), 11: integer(number), 12: integer(1 if y1 == y2 else 2), 16: integer(1),
             18: integer(1), 20: integer(0), 21: integer(1), 23: integer(0), 32: double(2.73)}
        if codes:
            for i, c in enumerate(codes):
                r[27 + i] = text(c) if isinstance(c, str) else integer(c)
        rows.append(r)
    if koho == 2:
        kai, x, y = COLUMN
        rows.append({0: integer(6), 1: double(x), 2: double(y), 3: double(x), 4: double(y), 8: integer(kai)})
        kai, x1, y1, x2, y2 = HANGING
        rows.append({0: integer(74), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(kai)})
    header[200] = integer(len(rows))
    header[201] = integer(len(FLOORS))
    header[208] = integer(len(WALLS))
    for r, values in enumerate(rows, start=1):
        for c, v in values.items():
            header[1000 + 40 * r + c] = v
    return record(header) + record({})


# ---- the ".wee" file, from its layout ----

XMIN = min(f[1] for f in FLOORS if f[0] == 1)
YMAX = max(f[4] for f in FLOORS if f[0] == 1)


def ux(x):
    return 2400 + int(abs(x - XMIN) * 960 / MODULE + 0.5)


def uy(y):
    return 2400 + int(abs(y - YMAX) * 960 / MODULE + 0.5)


def num(v):
    s = '%.15g' % v
    if s.startswith('0.'):
        s = s[1:]
    elif s.startswith('-0.'):
        s = '-' + s[2:]
    return s + ' ' if v < 0 else ' ' + s + ' '


def code(c):
    return c if isinstance(c, str) else num(c)


def base(c):
    if isinstance(c, str):
        return 0.0 if float(c) <= 1 else KIJUN[c]
    if c <= 1:
        return 0.0
    return KIJUN['%dW' % (c - 45)] if 51 <= c <= 59 else 0.0


def wee(koho):
    S = 2
    L = ['wee', ' 2 ', ' 0 ', ' 0 ', ' 0 ', ' 2 ' if koho == 2 else ' 1 ', num(MODULE / 2)]
    L += [''] * 14
    L += [' 2 ', num(S), ' 2 ', ' 1 ', ' 1 ', ' 1 '] + [' 1 '] * (S - 1) + [' 0 ', ' 1 ', ' 1 ', ' 1 ']
    L += [' 2 ' if koho == 2 else ' 1 '] + [' 0 '] * 28
    assert len(L) == 59 + S
    for s in range(1, S + 1):
        lines = [e for (kai, *f) in FLOORS if kai == s for e in edges(*f)]
        L.append(num(len(lines)))
        L += [num(ux(e[0])) for e in lines] + [num(uy(e[1])) for e in lines]
        L += [num(ux(e[2])) for e in lines] + [num(uy(e[3])) for e in lines]
    for s in range(1, S + 1):
        walls = [w for w in WALLS if w[0] == s]
        fields = []
        for (_, x1, y1, x2, y2, spec, codes) in walls:
            if spec == 20:
                b = [base(c) for c in codes]
                strength = 1.96 if all(c == '1' for c in codes) else min(b[0] + b[1] + b[2], 9.8)
                fields.append([num(ux(x1)), num(uy(y1)), num(ux(x2)), num(uy(y2)), num(strength)] +
                              [code(c) for c in codes] + [num(v) for v in b])
            else:
                fields.append([num(ux(x1)), num(uy(y1)), num(ux(x2)), num(uy(y2)), num(0)] + [num(-1)] * 3 +
                              [num(0)] * 3)
        L.append(num(len(walls)))
        for k in range(11):
            L += [f[k] for f in fields]
        L += ['0'] * (3 * len(walls))
    if koho == 2:
        for s in range(1, S + 1):
            cols = [COLUMN] if COLUMN[0] == s else []
            L.append(num(len(cols)))
            L += [num(ux(c[1])) for c in cols] + [num(uy(c[2])) for c in cols]
            for _ in cols:
                L += [' 0 ', '0', '0']
        for s in range(1, S + 1):
            hw = [HANGING] if HANGING[0] == s else []
            L.append(num(len(hw)))
            L += [num(ux(h[1])) for h in hw] + [num(uy(h[2])) for h in hw]
            L += [num(ux(h[3])) for h in hw] + [num(uy(h[4])) for h in hw]
            for _ in hw:
                L += [' 0 ', '0']
    else:
        L += [' 0 '] * (2 * S)
    L += [' 0 ', ' 0 ', ' 0 ', ',,,']
    return ''.join(l + '\r\n' for l in L).encode('cp932')


for name, koho in (('house2', 1), ('house2_dento', 2)):
    with open(os.path.join(HERE, name + '.kzm'), 'wb') as f:
        f.write(house(koho))
    with open(os.path.join(HERE, name + '.wee'), 'wb') as f:
        f.write(wee(koho))


# ---- the collapse-analysis file, from the data file of the same moment ----
# house2_ref.kzm is what "kzmtool collapse house2.kzm OUT --joints --kzm house2_ref.kzm" wrote as the
# project's own file at the moment of the export. The export is that file with its producer text,
# the four strength switches, the four-division switch, the end-floor corrections and the
# display-range frame emptied, and a third record of the four joint grids. The house has no column,
# so the joint run leaves in each grid only the fillers 999999 (whole numbers) of its header row
# and column, and the empty text everywhere else.

SIZES = {0: 0, 1: 0, 2: 2, 3: 4, 4: 4, 5: 8, 6: 8, 7: 8, 11: 2, 17: 1}


def values(data, count):
    out, pos = [], 0
    for _ in range(count * SLOTS):
        tag = struct.unpack_from('<H', data, pos)[0]
        n = struct.unpack_from('<H', data, pos + 2)[0] + 2 if tag == 8 else SIZES[tag]
        out.append(data[pos:pos + 2 + n])
        pos += 2 + n
    return out


def longint(v):
    return struct.pack('<Hi', 3, v)


ref = os.path.join(HERE, 'house2_ref.kzm')
if os.path.exists(ref):
    with open(ref, 'rb') as f:
        v = values(f.read(), 2)
    header, body = v[:SLOTS], v[SLOTS:]
    header[0] = text('KenmoraⅢ倒壊解析')
    for s in range(250, 254):
        header[s] = empty()
    body[35539] = empty()
    for i in range(4):
        for j in range(4):
            body[35540 + 10 * i + j] = empty()
    for r in range(5):
        for c in range(5):
            body[35820 + 10 * r + c] = empty()
    grid = {}
    for base in (0, 3200, 6400, 9600):
        for c in range(53):
            for r in range(53):
                filler = (r == 0 and c >= 2) or (c == 0 and r >= 2)
                grid[base + 60 * c + r] = longint(999999) if filler else text('')
    with open(os.path.join(HERE, 'house2.kzmw'), 'wb') as f:
        f.write(b''.join(header) + b''.join(body) + record(grid))
