# Writes the sample DXF files of the host's DXFIN tests with ezdxf, and reads one back.
#   SampleDxf.py write VERSION PATH [entities]   every common entity kind on named layers,
#                                                a line in paper space (entities: only
#                                                the model's, in an ENTITIES section)
#   SampleDxf.py read PATH                       recover and audit; prints what is compared
# Exit status 1 when the audit found errors, 2 when the file could not be read.
import sys

import ezdxf
from ezdxf import recover

LAYERS = ["L\u00fcftung_\u00d8200", "Pipes"]


def write(version, path, entities_only):
    doc = ezdxf.new(version)
    doc.layers.add(LAYERS[0], color=3, linetype="DASHED")
    doc.layers.add(LAYERS[1], color=5)
    symbol = doc.blocks.new("Symbol")
    symbol.add_line((0, 0), (1, 1))
    symbol.add_attdef("TAG", (0, 0), dxfattribs={"height": 0.5})
    msp = doc.modelspace()
    on = {"layer": LAYERS[0]}
    msp.add_line((0, 0), (10, 0), dxfattribs=on)
    msp.add_circle((5, 5), 2.5, dxfattribs=on)
    msp.add_arc((0, 0), 3, 0, 90, dxfattribs=on)
    msp.add_polyline2d([(0, 0), (1, 0), (1, 1)], dxfattribs=on)
    msp.add_polyline3d([(0, 0, 0), (1, 0, 1), (1, 1, 2)], dxfattribs=on)
    msp.add_point((2, 2), dxfattribs=on)
    msp.add_text("DN 100 \u00fc", dxfattribs={"layer": LAYERS[1], "height": 2.5})
    msp.add_blockref("Symbol", (3, 3), dxfattribs={"layer": LAYERS[1]}).add_attrib("TAG", "V1", (3, 3))
    if version != "R12":
        msp.add_lwpolyline([(0, 0), (0, 1), (1, 1)], dxfattribs=on)
        msp.add_mtext("Zuluft\\Pzweite Zeile", dxfattribs={"layer": LAYERS[1]})
        msp.add_spline([(0, 0), (1, 2), (3, 1), (4, 4)], dxfattribs=on)
        msp.add_ellipse((0, 0), major_axis=(2, 0), ratio=0.5, dxfattribs=on)
        hatch = msp.add_hatch(color=2, dxfattribs=on)
        hatch.paths.add_polyline_path([(0, 0), (1, 0), (1, 1)], is_closed=True)
    # Paper space, which R12 keeps in ENTITIES with a mark on each entity.
    doc.layouts.active_layout().add_line((0, 0), (100, 100), dxfattribs={"layer": LAYERS[1]})
    if not entities_only:
        doc.saveas(path)
        return
    # Only an ENTITIES section, as some programs write for exchange.
    with open(path, "wt", encoding="cp1252") as out:
        out.write("0\nSECTION\n2\nENTITIES\n")
        for entity in msp:
            if entity.dxftype() in ("LINE", "CIRCLE", "ARC", "POINT"):
                tags = ezdxf.lldxf.tagwriter.TagCollector(dxfversion=doc.dxfversion)
                entity.export_dxf(tags)
                for tag in tags.tags:
                    out.write("%d\n%s\n" % (tag[0], tag[1]))
        out.write("0\nENDSEC\n0\nEOF\n")


def read(path):
    try:
        doc, auditor = recover.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as error:
        print("unreadable", error)
        sys.exit(2)
    for error in auditor.errors:
        print("error", error.code, error.message)
    msp = doc.modelspace()
    print("errors", len(auditor.errors))
    print("version", doc.dxfversion)
    print("entities", len(msp))
    print("types", ",".join(sorted(entity.dxftype() for entity in msp)))
    print("layers", ",".join(sorted(layer.dxf.name for layer in doc.layers)))
    print("paper", ",".join(sorted(entity.dxftype() for entity in doc.layouts.active_layout())))
    sys.exit(1 if auditor.has_errors else 0)


if sys.argv[1] == "write":
    write(sys.argv[2], sys.argv[3], len(sys.argv) > 4)
else:
    read(sys.argv[2])
