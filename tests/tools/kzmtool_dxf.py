#!/usr/bin/env python3
"""kzmtool dxf as a CAD program sees its files: each export is read back with ezdxf (Debian's
python3-ezdxf), must declare code page 932 and pass ezdxf's audit without an error, and its entity
counts per (type, layer, colour) and its texts must equal the reviewed listing.

usage: kzmtool_dxf.py KZMTOOL DATA OUT LISTING [--update]
Exits 77 (skipped) when the ezdxf module is not installed.
"""
import collections
import os
import subprocess
import sys

try:
    import ezdxf
except ImportError:
    print('python3-ezdxf is not installed: skipped')
    sys.exit(77)

KZMTOOL, DATA, OUT, LISTING = sys.argv[1:5]
UPDATE = '--update' in sys.argv[5:]

CASES = [
    ('house', 'kzm/house.kzm', []),
    ('every-1', 'dxf/every.kzm', ['--joints']),
    ('every-2', 'dxf/every.kzm', ['--joints', '--storey', '2']),
    ('every-special', 'dxf/every.kzm', ['--joints', '--set', 'DxfCADType=0', '--set', 'DxfHasiraHaba=150',
                                        '--set', 'Ykiten=100', '--set', 'HDhyojiChk=0;0;0;0;0;0;']),
    ('seimitu-1', 'dxf/every_seimitu.kzm', ['--joints']),
    ('seimitu-2', 'dxf/every_seimitu.kzm', ['--joints', '--storey', '2']),
    ('waku-1', 'dxf/every_waku.kzm', []),
]

os.makedirs(OUT, exist_ok=True)
failures = []
listing = []


def fail(what):
    failures.append(what)


for name, kzm, args in CASES:
    out = os.path.join(OUT, name + '.dxf')
    if os.path.exists(out):
        os.remove(out)
    run = subprocess.run([KZMTOOL, 'dxf', os.path.join(DATA, kzm), out] + args, capture_output=True)
    err = run.stderr.decode('utf-8', 'replace')
    if run.returncode != 0 or '出力が完了しました。' not in err:
        fail('%s: kzmtool dxf status %d: %s' % (name, run.returncode, err))
        continue
    doc = ezdxf.readfile(out)
    if doc.encoding != 'cp932':
        fail('%s: encoding %s' % (name, doc.encoding))
    if doc.dxfversion != 'AC1009':
        fail('%s: version %s' % (name, doc.dxfversion))
    errors = doc.audit().errors
    if errors:
        fail('%s: %d audit errors: %s' % (name, len(errors), [e.message for e in errors[:5]]))
    listing.append('== %s' % name)
    counts = collections.Counter((e.dxftype(), e.dxf.layer, e.dxf.color) for e in doc.modelspace())
    for (kind, layer, colour), n in sorted(counts.items(), key=lambda k: (k[0][0], int(k[0][1]), k[0][2])):
        listing.append('%s %s %d: %d' % (kind, layer, colour, n))
    for e in doc.modelspace():
        if e.dxftype() == 'TEXT' and e.dxf.text.strip():
            listing.append('T%s %s @ %g,%g r%g' % (e.dxf.layer, e.dxf.text.strip(), round(e.dxf.insert.x, 3),
                                                  round(e.dxf.insert.y, 3), e.dxf.rotation))

# A failed export: the target is a folder; non-zero, and nothing written in its place.
target = os.path.join(OUT, 'folder.dxf')
os.makedirs(target, exist_ok=True)
run = subprocess.run([KZMTOOL, 'dxf', os.path.join(DATA, 'kzm/house.kzm'), target], capture_output=True)
if run.returncode == 0 or not os.path.isdir(target) or '出力が完了しました。' in run.stderr.decode('utf-8', 'replace'):
    fail('an export onto a folder: status %d' % run.returncode)
if [f for f in os.listdir(OUT) if not f.endswith('.dxf')]:
    fail('files left beside the exports: %s' % os.listdir(OUT))

text = '\n'.join(listing) + '\n'
if UPDATE:
    with open(LISTING, 'w', encoding='utf-8') as f:
        f.write(text)
else:
    with open(LISTING, encoding='utf-8') as f:
        want = f.read()
    if text != want:
        got = os.path.join(OUT, 'dxf.listing')
        with open(got, 'w', encoding='utf-8') as f:
            f.write(text)
        a, b = want.splitlines(), text.splitlines()
        for i in range(max(len(a), len(b))):
            if i >= len(a) or i >= len(b) or a[i] != b[i]:
                fail('listing differs from %s at line %d: want %r, got %r (see %s)' %
                     (LISTING, i + 1, a[i] if i < len(a) else None, b[i] if i < len(b) else None, got))
                break

for f in failures:
    print('FAIL', f)
sys.exit(1 if failures else 0)
