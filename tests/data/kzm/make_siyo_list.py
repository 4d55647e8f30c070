#!/usr/bin/env python3
"""Writes siyo_list.kzm, the one-storey house of house.kzm in the precise method with every one of
the 40 wall specifications in use and the joint calculation on, joint-type dampers of both
mountings and 40 wall-type damper products (one of them twice), independently of the program's
own writer. Short brace walls (700 mm under 2.73 m) and walls with face heights give the
height-correction list more than one page.
"""
import os

from make_house import boolean, double, integer, record, text

HERE = os.path.dirname(os.path.abspath(__file__))

header = {
    0: text('KenmoraⅢ'),
    1: text('Ver 1.42'),
    100: integer(0),      # TatemonoSiyoNO: light
    101: integer(0),      # KaisuNO: one storey
    102: integer(0),      # JibanSyubetuNO
    103: double(1.0),     # NanjakuJibanKeisu
    104: double(1.0),     # TiikiKeisu
    105: integer(1),      # SekisetuTiikiNO
    106: double(0.0),     # SaisinSekisetu
    107: integer(0),      # TiikiKeisuNO
    110: integer(2),      # SindanHohoNO: precise method
    111: integer(1),      # KohoNO
    112: integer(1),      # YukaSiyoNO
    113: integer(1),
    114: double(1.0),     # HimokuzoWarimasi
    115: integer(2),      # HituyoTairyokuHohoNO: simplified
    117: integer(1), 118: integer(1), 119: integer(1),  # SetugoSiyoKai
    170: double(1.0),     # KozotaiKeisu
    202: double(910.0),   # ModuleSunpo
    204: double(0.3),     # KyoyoHensinRitu
    205: boolean(False),  # TanKabeSanteiChk
    207: boolean(True),   # RenKabeSanteiChk
    210: integer(1),      # HokokusyoNO
    235: boolean(True),   # KiriageChk
    551: text('1.00'),    # Label5(5): dK
    # Wall-type damper panel (Check3(3), Text3(0..2)) and joint-type damper panel (Check3(6),
    # Text5(8..10)).
    215: integer(1), 216: text('壁ダンパー'), 217: text('5.0'), 218: text('1000'),
    220: integer(1), 221: text('仕口メーカー 制震仕口ＳＤ'), 222: text('3.2'), 223: text('640'),
}
body = {35324: double(1.0)}  # SetugoKeisanUMU: joint calculation on

# The 40 specifications: an outer board, a frame element (plain, brace of end-joint class 1..3,
# earthen wall with brace), an inner board; totals as the editor stores them.
FRAMES = [('面材', 0, 0), ('筋かい 45*90', 1, 0), ('筋かい 30*90', 2, 0), ('筋かい 90*90', 3, 0),
          ('土塗壁40≦t<50 筋かい 45*90', 2, 2.4), ('土塗壁50≦t<70 筋かい 30*90', 1, 2.8),
          ('筋かい 45*90', 4, 0), ('土塗壁90≦t 筋かい 45*90', 3, 3.9)]
RATES = {0: 1.0, 1: 0.9, 2: 0.8, 3: 0.7, 4: 1.0}
BRACES = [1, 3, 4, 6, 7, 9, 0, 2]


def put(row, field, value):
    if field in (0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11):
        k = [0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11].index(field)
        if row < 10:
            header[300 + 11 * row + k] = value
        else:
            body[[13700, 13900, 14100][row // 10 - 1] + 11 * (row % 10) + k] = value
    elif field == 7:
        if row < 10:
            header[410 + row] = value
        else:
            body[[13700, 13900, 14100][row // 10 - 1] + 110 + row % 10] = value
    elif field == 12:
        header[440 + row] = value
    elif field in (16, 17):
        body[(35400 if field == 16 else 35440) + row] = value


for row in range(40):
    name, tanbu, earth = FRAMES[row % len(FRAMES)]
    so, si = 0.5 + 0.05 * row, 0.3 + 0.02 * (row % 7)
    sf = round(1.2 + 0.1 * (row % 9) + earth, 2)
    ko, kf, ki = 100 + 5 * row, 200 + 10 * (row % 9) + 100 * earth, 60 + row
    r = RATES[tanbu] if tanbu else 0
    put(row, 0, text('外壁 構造用合板 %d' % (row + 1)))
    put(row, 1, text('%s 仕様%d' % (name, row + 1)))
    put(row, 2, text('石膏ボード %d' % (row + 1)))
    put(row, 3, double(so))
    put(row, 4, double(sf))
    put(row, 5, double(si))
    put(row, 6, double(min(14.0, round(so + sf + si, 2))))
    put(row, 8, double(ko))
    put(row, 9, double(kf))
    put(row, 10, double(ki))
    put(row, 11, double(ko + kf + ki))
    put(row, 7, double(r))
    put(row, 12, integer(tanbu))
    put(row, 16, double(0 if row % 10 == 9 else round(so + sf + si, 2) / 1.96))
    put(row, 17, integer(BRACES[row % len(BRACES)]))

rows = []


def zumen(values):
    rows.append(values)


W, H = 7280, 5460
for (x1, y1, x2, y2) in [(0, 0, W, 0), (W, 0, W, H), (W, H, 0, H), (0, H, 0, 0)]:
    zumen({0: integer(2), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 5: text(''), 8: integer(1),
           9: integer(1), 15: integer(0)})

number = 0


def wall(x1, y1, x2, y2, spec, soto=0.0, uti=0.0, taka=2.73):
    global number
    number += 1
    zumen({0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(1),
           9: integer(spec), 11: integer(number), 12: integer(1 if y1 == y2 else 2), 16: integer(1),
           18: integer(1), 20: integer(0), 21: integer(0), 23: integer(0), 32: double(taka),
           35: double(soto), 36: double(uti)})


# Outer walls of specification ①, and 24 walls of 910 mm with 1010 mm gaps and an inner height of
# 3.4 m: braces of several specifications (height over length 3.74), some with face heights.
wall(0, 0, 0, H, 1)
wall(W, 0, W, H, 1)
for i in range(24):
    line, k = divmod(i, 3)
    x = 910 + 1920 * k
    y = 700 + 600 * line
    spec = [2, 3, 4, 6, 12, 21, 26, 38][i % 8]
    wall(x, y, x + 910, y, spec, soto=2.4 if i % 3 == 0 else 0.0, uti=2.0 if i % 4 == 0 else 0.0, taka=3.4)

# Joint-type dampers on storey 1 in every mounting code.
for i, code in enumerate([0, 1, 2, 3, 4, 5, 6, 7, 1, 5]):
    zumen({0: integer(200), 1: double(910 * (i % 8)), 2: double(H if i < 8 else 0), 5: text(''),
           8: integer(1), 10: integer(code)})

# 40 wall-type damper products (the first twice: one list entry), each on one of the 24 short walls
# (numbers 3..26), placed as the damper tool places one: at the wall's midpoint, naming the wall by
# its number and keeping a copy of its ends.
for i in range(41):
    j = min(i, 39)
    line, k = divmod(i % 24, 3)
    x, y = 910 + 1920 * k, 700 + 600 * line
    zumen({0: integer(201), 1: double(x + 455), 2: double(y), 3: integer(0), 4: integer(0),
           5: text('制震壁 %02d型' % (j + 1)), 8: integer(1), 12: integer(1), 14: double(2.5 + 0.25 * (j % 5)),
           15: double(500 + 10 * j), 25: integer(3 + i % 24), 26: double(x), 27: double(y), 28: double(x + 910),
           29: double(y)})

header[200] = integer(len(rows))  # ZumenDataSu
header[201] = integer(1)          # SikakuYukaSu
header[208] = integer(number)     # KabeBangoSu
for r, values in enumerate(rows, start=1):
    for c, v in values.items():
        header[1000 + 40 * r + c] = v

with open(os.path.join(HERE, 'siyo_list.kzm'), 'wb') as f:
    f.write(record(header) + record(body))
