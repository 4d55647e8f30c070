#!/usr/bin/env python3
"""Writes report_sheet.kzm: the one-storey house of house.kzm with every kind of report-sheet slot
filled, for printing the survey pages of the report: texts, numbers, check states stored as the
number 1, the text "1", 0 and 2 (greyed), option states stored as a Boolean and as the texts
"True"/"False", remarks with line breaks and remarks longer than their printed lines.

The house's own record is read from house.kzm and kept; only the report sheet (slots 13000 + i of
the second record) is written here.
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


SIZES = {0: 0, 2: 2, 5: 8, 11: 2}


def first_record(data):
    """The bytes of the first record of a file written with empty, text, integer, double and
    Boolean slots only."""
    pos = 0
    for _ in range(SLOTS):
        tag = struct.unpack_from('<H', data, pos)[0]
        pos += 2
        if tag == 8:
            n = struct.unpack_from('<H', data, pos)[0]
            pos += 2 + n
        else:
            pos += SIZES[tag]
    return data[:pos]


sheet = {
    0: text('6'), 1: text('4'), 2: text('15'), 3: text('山田　太郎'),
    4: text('東京都青葉区緑町１－２－３'), 5: text('123-4567'), 6: text('03-1234-5678'),
    7: text('山田邸（建築主：山田太郎）'), 8: text('東京都青葉区緑町１－２－３'),
    9: text('91'), 10: text('10.5'), 11: text('55'), 12: text('44'), 13: text('1'), 14: text(''),
    15: text('１階南面の開口が大きい。\r\n北面に増築部分があり、母屋との接合部を確認した。\r\n'
             + '土台の一部に腐朽が見られるため、補修を推奨する。これは一行に収まらない長い特記事項の例である。'),
    16: text('0'), 17: double(39.75), 18: text('abc'), 19: text('39.75'), 20: text('5.46'),
    21: text('増築'), 22: text('平成10年'), 23: text('北側に台所を増築'),
    24: text('改修'), 25: text('平成20年'), 26: text('浴室の改修'),
    27: text(''), 28: text(''), 29: text(''), 30: text(''), 31: text(''), 32: text(''),
    33: text('増築部の基礎は無筋コンクリート。' * 6 + '\r\n二行目の備考'),
    37: text('0'), 38: double(2.5),
    40: double(3.64), 41: text('2.73'),
    42: text('火打ち梁は２階床のみ確認。' * 8),
    45: text('1'),
    50: text('4.5'), 51: text('9'), 52: text('6'), 53: text('13.5'), 54: text('  押入れの床  '),
    60: text('北面の外壁に雨染み。'), 61: text('\r\n手すり壁の笠木に割れ'), 62: text('一\r\n二\r\n三\r\n四'),
    70: text(' 2024 年'), 71: text(' 1980 年'), 72: text('令和'),
    110: text('銅板'), 480: text('天然スレート'), 481: text('漆喰'), 482: text('4'),
    485: text(''), 486: text(''),
    454: text('青葉市'), 455: text('R6-0012'), 459: text('6'),
}
# Check states in every stored form: the number 1, the text "1", 0 and 2 (greyed).
for i, slot in enumerate(range(80, 110)):
    sheet[slot] = [integer(1), text('1'), integer(0), integer(2)][i % 4]
for i, slot in enumerate(range(120, 128)):
    sheet[slot] = [integer(1), integer(0)][i % 2]
sheet[130] = integer(1)
sheet[131] = text('1')
for i, slot in enumerate(range(140, 252)):
    sheet[slot] = [integer(1), integer(0), text('1'), integer(2), integer(0)][i % 5]
for i, slot in enumerate(range(260, 267)):
    sheet[slot] = [integer(1), integer(0)][i % 2]
sheet[266] = integer(1)
# Option states: one answer per group chosen, alternately a Boolean and the text "True"; the
# others False or empty.
groups = [(280, 281), (282, 283, 284), (285, 286, 287, 288, 310), (289, 290), (291, 292, 293),
          (294, 295), (296, 297), (298, 299), (300, 301), (302, 303), (304, 305, 306, 307, 308),
          (320, 321, 322), (323, 324, 325), (326, 327, 328), (329, 330, 331, 332), (333, 334, 335),
          (336, 337, 338), (339, 340, 341), (342, 343), (344, 345, 346), (347, 348), (349, 350, 351),
          (352, 353, 354), (370, 371, 372), (373, 374, 375), (376, 377, 378, 379),
          (380, 381, 382, 383, 384), (385, 386, 387, 388), (389, 390, 391, 392),
          (410, 411, 412, 413, 414, 415, 416, 417, 422, 423), (418, 419, 420, 421)]
for g, group in enumerate(groups):
    chosen = group[(g * 2 + 1) % len(group)]
    for slot in group:
        if slot == chosen:
            sheet[slot] = boolean(True) if g % 2 else text('True')
        elif g % 3:
            sheet[slot] = boolean(False) if g % 2 else text('False')
sheet[326] = text('True')  # joint hardware present, so the chosen joint class counts
sheet[339] = boolean(True)  # corner braces present, so their hardware answer counts

with open(os.path.join(HERE, 'house.kzm'), 'rb') as f:
    head = first_record(f.read())
body = bytearray()
for slot in range(SLOTS):
    body += sheet[slot - 13000] if 13000 <= slot <= 13500 and (slot - 13000) in sheet else empty()
with open(os.path.join(HERE, 'report_sheet.kzm'), 'wb') as f:
    f.write(head + bytes(body))
