#!/usr/bin/env python3
"""Draws a DXF file to a PNG with ezdxf's drawing add-on (python3-ezdxf, python3-matplotlib), to look
at an export: dxf_png.py IN.dxf OUT.png [--dpi N] [--window X0 Y0 X1 Y1]
The texts are drawn in IPAexGothic (fonts-ipaexfont) so the Japanese labels can be read."""
import sys

import ezdxf
import matplotlib
matplotlib.use('Agg')
import matplotlib.pyplot as plt
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from matplotlib.font_manager import FontProperties

src, out = sys.argv[1], sys.argv[2]
dpi = int(sys.argv[sys.argv.index('--dpi') + 1]) if '--dpi' in sys.argv else 200
doc = ezdxf.readfile(src)
fig = plt.figure(figsize=(16, 7))
ax = fig.add_axes([0, 0, 1, 1])
backend = MatplotlibBackend(ax, font=FontProperties(family='IPAexGothic'))
# Every text in the Japanese face: the file names no style, so the reader's default has no kana.
backend._text_renderer.get_font_properties = lambda font: FontProperties(family='IPAexGothic')
Frontend(RenderContext(doc), backend).draw_layout(doc.modelspace(), finalize=True)
if '--window' in sys.argv:
    i = sys.argv.index('--window')
    x0, y0, x1, y1 = (float(v) for v in sys.argv[i + 1:i + 5])
    ax.set_xlim(x0, x1)
    ax.set_ylim(y0, y1)
    fig.set_size_inches(16, 16 * (y1 - y0) / (x1 - x0))
fig.savefig(out, dpi=dpi)
