#!/usr/bin/env python3
"""Writes long_lists.kzm, a three-storey house of the general method whose X-direction wall lists
hold 201 (storey 1), 135 (storey 2) and 68 (storey 3) walls, independently of the program's own
writer: walls of 910 mm on lines 455 mm apart with 910 mm gaps between them, each its own element.
The Y direction has two walls per storey. Everything else as house.kzm.
"""
import os
import struct

from make_house import SLOTS, boolean, double, integer, record, text  # noqa: F401

HERE = os.path.dirname(os.path.abspath(__file__))

header = {
    0: text('KenmoraⅢ'),
    1: text('Ver 1.42'),
    100: integer(0),      # TatemonoSiyoNO: light
    101: integer(2),      # KaisuNO: three storeys
    102: integer(0),      # JibanSyubetuNO
    103: double(1.0),     # NanjakuJibanKeisu
    104: double(1.0),     # TiikiKeisu
    105: integer(1),      # SekisetuTiikiNO
    106: double(0.0),     # SaisinSekisetu
    107: integer(0),      # TiikiKeisuNO
    110: integer(1),      # SindanHohoNO: general method
    111: integer(1),      # KohoNO
    112: integer(1),      # YukaSiyoNO
    113: integer(1),
    114: double(1.0),     # HimokuzoWarimasi
    115: integer(2),      # HituyoTairyokuHohoNO: simplified, eccentricity
    117: integer(1), 118: integer(1), 119: integer(1),  # SetugoSiyoKai
    170: double(1.0),     # KozotaiKeisu
    202: double(910.0),   # ModuleSunpo
    204: double(0.3),     # KyoyoHensinRitu
    205: boolean(False),  # TanKabeSanteiChk
    207: boolean(True),   # RenKabeSanteiChk
    210: integer(1),      # HokokusyoNO
    235: boolean(True),   # KiriageChk
    551: text('1.00'),    # Label5(5): dK
}
header[300 + 6] = text('2.5')  # specification (1)

rows = []
W, H = 12740, 16380
for kai in (1, 2, 3):
    for (x1, y1, x2, y2) in [(0, 0, W, 0), (W, 0, W, H), (W, H, 0, H), (0, H, 0, 0)]:
        rows.append({0: integer(2), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 5: text(''),
                     8: integer(kai), 9: integer(kai), 15: integer(0)})

number = 0


def wall(kai, x1, y1, x2, y2):
    global number
    number += 1
    rows.append({0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(kai),
                 9: integer(1), 11: integer(number), 12: integer(1 if y1 == y2 else 2), 16: integer(1),
                 18: integer(1), 20: integer(0), 21: integer(1), 23: integer(0), 32: double(2.73)})


for kai, count in ((1, 201), (2, 135), (3, 68)):
    for i in range(count):
        line, k = divmod(i, 7)
        x = 1820 * k
        y = 455 * line
        wall(kai, x, y, x + 910, y)
    wall(kai, 0, 0, 0, 2730)
    wall(kai, W, 0, W, 2730)

header[200] = integer(len(rows))  # ZumenDataSu
header[201] = integer(3)          # SikakuYukaSu
header[208] = integer(number)     # KabeBangoSu
for r, values in enumerate(rows, start=1):
    for c, v in values.items():
        header[1000 + 40 * r + c] = v

with open(os.path.join(HERE, 'long_lists.kzm'), 'wb') as f:
    f.write(record(header) + record({}))
