# Renders the model space of a DXF file through ezdxf's drawing frontend into a small
# raster of its own, and prints what the host's tests compare: per entity of an
# application its type and how many primitives its proxy graphics decode to, then the
# number of strokes drawn and of lit pixels, and the drawing's extents.
import logging
import sys

import ezdxf
from ezdxf.addons.drawing.backend import Backend
from ezdxf.addons.drawing.frontend import Frontend
from ezdxf.addons.drawing.properties import RenderContext
from ezdxf.proxygraphic import ProxyGraphic

SIZE = 200


class RasterBackend(Backend):
    def __init__(self):
        super().__init__()
        self.segments = []

    def set_background(self, color):
        pass

    def draw_point(self, pos, properties):
        self.segments.append((pos, pos))

    def draw_line(self, start, end, properties):
        self.segments.append((start, end))

    def draw_filled_polygon(self, points, properties):
        points = list(points)
        for a, b in zip(points, points[1:] + points[:1]):
            self.segments.append((a, b))

    def draw_text(self, text, transform, properties, cap_height):
        pass

    def get_font_measurements(self, cap_height, font=None):
        from ezdxf.tools.fonts import FontMeasurements
        return FontMeasurements(baseline=0, cap_height=cap_height, x_height=cap_height / 2, descender_height=0)

    def get_text_line_width(self, text, cap_height, font=None):
        return len(text) * cap_height

    def clear(self):
        self.segments = []

    def lit_pixels(self):
        xs = [p.x for s in self.segments for p in s]
        ys = [p.y for s in self.segments for p in s]
        if not xs:
            return 0, (0, 0, 0, 0)
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        scale = (SIZE - 1) / max(x1 - x0, y1 - y0, 1e-9)
        lit = set()
        for a, b in self.segments:
            steps = max(1, int(max(abs(b.x - a.x), abs(b.y - a.y)) * scale))
            for i in range(steps + 1):
                t = i / steps
                lit.add((int((a.x + (b.x - a.x) * t - x0) * scale), int((a.y + (b.y - a.y) * t - y0) * scale)))
        return len(lit), (x0, y0, x1, y1)


# ezdxf warns of primitives it has seen few examples of; the counts below tell more.
logging.getLogger("ezdxf").setLevel(logging.ERROR)
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
for entity in msp:
    graphic = getattr(entity, "proxy_graphic", None)
    if graphic:
        print("proxy", entity.dxftype(), len(list(ProxyGraphic(graphic, doc).virtual_entities())))
backend = RasterBackend()
Frontend(RenderContext(doc), backend).draw_layout(msp, finalize=True)
lit, extents = backend.lit_pixels()
print("strokes", len(backend.segments))
print("lit", lit)
print("extents", " ".join("%.0f" % v for v in extents))
