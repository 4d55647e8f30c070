#!/usr/bin/env python3
"""Writes sample data files of the project container, independently of the program's own codec.

sample.kzm:   header and body records (36001 values each) with values of every tag in named slots
              of the data file, followed by a few stray bytes that readers ignore.
sample.kzmw:  the same two records and a third record (joint grids of the collapse-analysis file).
WorkBack.Dat: one record.
bad_tag.kzm:  a header whose slot 3 carries the unknown tag 9.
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


def record(values):
    out = bytearray()
    for slot in range(SLOTS):
        out += values.get(slot, empty())
    return bytes(out)


header = {
    0: text('KenmoraⅢ'),
    1: text('Ver 1.42'),
    5: text('dorvaine_k_s'),
    20: text('山田邸'),                       # SekeisyaData(0)
    101: struct.pack('<Hh', 2, 1),            # KaisuNO, Integer
    104: struct.pack('<Hd', 5, 0.7),          # TiikiKeisu, Double
    108: struct.pack('<HH', 11, 0xFFFF),      # Fukinuke4mChk, Boolean True
    116: struct.pack('<HH', 11, 0),           # HoseiYukaMensekiChk, Boolean False
    121: struct.pack('<Hd', 5, -12.5),        # HituyoTairyoku(1)
    200: struct.pack('<Hh', 2, 3),            # ZumenDataSu
    202: struct.pack('<Hf', 4, 1.5),          # ModuleSunpo as a Single
    216: text(''),                            # Text3(0): the empty text, not Empty
    550: text('①Ⅲ～Ｘ平成'),                  # Label5(4)
    600: struct.pack('<H', 1),                # Text1(0): Null
    1040: struct.pack('<Hh', 2, 4),           # ZumenData(0, 1): bearing wall
    1041: struct.pack('<Hd', 5, -1234.5),     # ZumenData(1, 1)
    1042: struct.pack('<Hi', 3, -70000),      # ZumenData(2, 1), Long
    1045: text('Bal'),                        # ZumenData(5, 1)
    1047: struct.pack('<HB', 17, 200),        # ZumenData(7, 1), Byte
    29038: struct.pack('<Hq', 6, -12345),     # ZumenData(38, 700), Currency -1.2345
}
body = {
    40: struct.pack('<Hh', 2, -2),            # ZumenData(0, 701)
    13003: text('施主　様'),                  # HokokusyoData(3)
    35323: struct.pack('<HH', 11, 0xFFFF),    # L1HasiraSitei
    35701: text('3'),                         # KaisyuHyojiSitei
    36000: struct.pack('<Hd', 7, 45000.5),    # last slot, a Date
}
third = {
    0: text('X1'),
    60: struct.pack('<Hd', 5, 910.0),
}

h, b = record(header), record(body)
with open(os.path.join(HERE, 'sample.kzm'), 'wb') as f:
    f.write(h + b + b'\x09\x00stray')
with open(os.path.join(HERE, 'sample.kzmw'), 'wb') as f:
    f.write(h + b + record(third))
with open(os.path.join(HERE, 'WorkBack.Dat'), 'wb') as f:
    f.write(record({1: struct.pack('<Hh', 2, 12), 10: struct.pack('<Hd', 5, 1820.25)}))
with open(os.path.join(HERE, 'bad_tag.kzm'), 'wb') as f:
    f.write(record({3: struct.pack('<Hh', 9, 0)}) + b)
