#!/usr/bin/env python3
"""Writes diaphragm.kzm, a two-storey house of the precise method with 40 floor-stiffness regions,
independently of the program's own writer.

Both storeys: floor 10920 x 9100 mm centred on the origin, bearing walls of specification (1)
round it, a single column in the middle, four horizontal angle braces (one parallel to x), and
20 regions of 2184 x 2275 mm (area 4.96 m2) in a 5 x 4 grid. The regions run through the surface
specifications 1..16, none (17) and the special ones 31 and 33 (stored as 18 and 20), with brace
kinds 17..25 on every other region; region 17 of storey 1 has neither, so its performance is 0.
The special specifications: 31 "特殊床Ａ" 1.50, 33 "特殊床Ｃ" 0.75. Joint calculation on, five X
and four Y axis lines named in the default style.
"""
import os

from make_house import boolean, double, integer, record, text

HERE = os.path.dirname(os.path.abspath(__file__))

header = {
    0: text('KenmoraⅢ'),
    1: text('Ver 1.42'),
    100: integer(0),      # TatemonoSiyoNO: light
    101: integer(1),      # KaisuNO: two storeys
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
    115: integer(1),      # HituyoTairyokuHohoNO: building code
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
# Specification (1): base strength 2.5 kN/m, stiffness 500 kN/rad/m.
header[300 + 6] = text('2.5')
header[300 + 10] = text('500')

body = {
    35320: integer(0),    # XJikumeiSyubetu
    35321: integer(0),    # YJikumeiSyubetu
    35324: integer(1),    # SetugoKeisanUMU
}
for j, (name, bairitu) in enumerate([('特殊床Ａ', '1.50'), ('', ''), ('特殊床Ｃ', '0.75'), ('', ''), ('', '')]):
    body[35800 + 2 * j] = text(name)
    body[35801 + 2 * j] = text(bairitu)

W, H = 10920, 9100
X0, Y0 = -W // 2, -H // 2
rows = []

for kai in (1, 2):
    corners = [(X0, Y0), (X0 + W, Y0), (X0 + W, Y0 + H), (X0, Y0 + H)]
    for i in range(4):
        (x1, y1), (x2, y2) = corners[i], corners[(i + 1) % 4]
        rows.append({0: integer(2), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 5: text(''),
                     8: integer(kai), 9: integer(kai), 15: integer(0)})

number = 0
for kai in (1, 2):
    corners = [(X0, Y0), (X0 + W, Y0), (X0 + W, Y0 + H), (X0, Y0 + H)]
    for i in range(4):
        (x1, y1), (x2, y2) = corners[i], corners[(i + 1) % 4]
        number += 1
        rows.append({0: integer(4), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 8: integer(kai),
                     9: integer(1), 11: integer(number), 12: integer(1 if y1 == y2 else 2), 14: double(2.5),
                     15: double(500), 16: integer(1), 18: integer(1), 20: integer(0), 21: integer(1),
                     23: integer(0), 32: double(2.73)})
    rows.append({0: integer(6), 1: double(0), 2: double(0), 3: double(0), 4: double(0), 8: integer(kai)})
    for (x1, y1, x2, y2) in [(X0 + 300, Y0 + 700, X0 + 700, Y0 + 300), (X0 + W - 700, Y0 + 300, X0 + W - 300, Y0 + 700),
                             (X0 + W - 300, Y0 + H - 700, X0 + W - 700, Y0 + H - 300),
                             (X0 + 300, Y0 + H - 500, X0 + 900, Y0 + H - 500)]:
        rows.append({0: integer(12), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2), 7: integer(12),
                     8: integer(kai)})

SURFACE = [2.00, 1.60, 1.00, 1.40, 1.12, 0.70, 3.00, 1.20, 0.39, 0.30, 0.26, 0.24, 0.70, 0.50, 0.20, 0.10]
BRACE = [0.80, 0.60, 0.50, 0.48, 0.36, 0.30, 0.24, 0.18, 0.15]
SPECIAL = {18: 1.50, 20: 0.75}
# Per storey: the surface choice of each of the 20 regions (column 10).
CHOICES = {1: list(range(1, 17)) + [17, 18, 20, 3],
           2: [16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 17, 18, 20, 1]}
region = 0
cw, ch = W // 5, H // 4
for kai in (1, 2):
    for k, choice in enumerate(CHOICES[kai]):
        region += 1
        gx, gy = k % 5, k // 5
        x, y = X0 + gx * cw, Y0 + gy * ch
        surface = SURFACE[choice - 1] if choice <= 16 else SPECIAL.get(choice, 0.0)
        # Every other region carries braces; region 17 of storey 1 (choice 17) none, so nothing at all.
        brace = 17 + (k // 2) % 9 if k % 2 == 1 or choice == 17 and kai == 2 else 26
        bb = BRACE[brace - 17] if brace <= 25 else 0.0
        edges = [(x, y, x + cw, y), (x + cw, y, x + cw, y + ch), (x + cw, y + ch, x, y + ch), (x, y + ch, x, y)]
        for (x1, y1, x2, y2) in edges:
            rows.append({0: integer(13), 1: double(x1), 2: double(y1), 3: double(x2), 4: double(y2),
                         6: double(surface), 7: integer(13), 8: integer(kai), 9: integer(region),
                         10: integer(choice), 11: double(4.96), 12: integer(brace), 13: double(bb)})

header[200] = integer(len(rows))  # ZumenDataSu
header[201] = integer(2)          # SikakuYukaSu
header[203] = integer(region)     # YukaGouseiSu
header[208] = integer(number)     # KabeBangoSu
for r, values in enumerate(rows, start=1):
    for c, v in values.items():
        header[1000 + 40 * r + c] = v

axes = [(1, X0 + i * 2730, 0) for i in range(5)] + [(2, 0, Y0 + i * 3033) for i in range(4)]
counts = {1: 0, 2: 0}
for r, (kind, x, y) in enumerate(axes, start=1):
    counts[kind] += 1
    for c, v in {0: integer(kind), 1: double(x), 2: double(y), 3: double(x if kind == 1 else X0 + W),
                 4: double(Y0 + H if kind == 1 else y), 9: integer(counts[kind])}.items():
        body[33000 + 20 * r + c] = v
body[35330] = integer(len(axes))  # TorisinSu
body[35331] = integer(counts[1])  # TorisinSuX
body[35332] = integer(counts[2])  # TorisinSuY

with open(os.path.join(HERE, 'diaphragm.kzm'), 'wb') as f:
    f.write(record(header) + record(body))
