#!/usr/bin/env python3
"""Writes house.kzm and house_yonbun.kzm, data files of a one-storey house, independently of the
program's own writer.

The house of the general method's hand calculation: floor 7280 x 5460 mm, light roof, foundation I,
floor class I, dK 0.95, required strength by the simplified method with eccentricity; walls of the
specifications (1) 2.5, (2) 2.0 and (3) 1.0 kN/m:
  y = 0     x 0..3640      (1) joint II
  y = 5460  x 0..1820      (2) joint III
  y = 5460  x 1820..3640   (3) window-type opening
  x = 0     y 0..5460      (1)
  x = 7280  y 0..2730      (1)
The file leaves the deterioration answers and the opening-wall switch unset, so the program takes
dK 1.00 from the deterioration page and the other strength as αw·Qr with the default αw 0.1.
house_yonbun.kzm is the same house with the required strength by the four-division method.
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
    551: text('0.95'),    # Label5(5): dK
}

# Wall specifications (1)..(3): the base strength is field 6, the fifth slot of the row's block.
for row, strength in enumerate(['2.5', '2.0', '1.0']):
    header[300 + 11 * row + 6] = text(strength)

rows = []


def zumen(values):
    rows.append(values)


# The floor: four edges of rectangle 1 on storey 1.
for (x1, y1, x2, y2) in [(0, 0, 7280, 0), (7280, 0, 7280, 5460), (7280, 5460, 0, 5460), (0, 5460, 0, 0)]:
    zumen({0: integer(2), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 5: text(''), 8: integer(1),
           9: integer(1), 15: integer(0)})

number = 0
for (x1, y1, x2, y2, spec, joint, opening) in [(0, 0, 3640, 0, 1, 2, 0), (0, 5460, 1820, 5460, 2, 3, 0),
                                               (1820, 5460, 3640, 5460, 3, 1, 1), (0, 0, 0, 5460, 1, 1, 0),
                                               (7280, 0, 7280, 2730, 1, 1, 0)]:
    number += 1
    zumen({0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(1),
           9: integer(spec), 11: integer(number), 12: integer(1 if y1 == y2 else 2), 16: integer(joint),
           18: integer(1), 20: integer(opening), 21: integer(1), 23: integer(0), 32: double(2.73)})

header[200] = integer(len(rows))  # ZumenDataSu
header[201] = integer(1)          # SikakuYukaSu
header[208] = integer(number)     # KabeBangoSu
for r, values in enumerate(rows, start=1):
    for c, v in values.items():
        header[1000 + 40 * r + c] = v

with open(os.path.join(HERE, 'house.kzm'), 'wb') as f:
    f.write(record(header) + record({}))
header[115] = integer(3)  # HituyoTairyokuHohoNO: four-division
with open(os.path.join(HERE, 'house_yonbun.kzm'), 'wb') as f:
    f.write(record(header) + record({}))
