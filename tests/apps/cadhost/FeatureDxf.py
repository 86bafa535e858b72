# Writes small DXF files with ezdxf, each with one feature that other programs use, and
# reads one back, printing what the host's round-trip test compares.
#   FeatureDxf.py write FEATURE PATH   the file of the feature
#   FeatureDxf.py read FEATURE PATH    recover and audit; prints the errors, the fixes
#                                      and the feature's value as ezdxf finds it
# Exit status 2 when the file could not be read.
import sys

import ezdxf
from ezdxf import recover


def setup(version):
    def write(doc):
        msp = doc.modelspace()
        msp.add_line((0, 0), (10, 0))
        msp.add_circle((5, 5), 2.5)
        msp.add_text("DN 100", dxfattribs={"height": 2.5})
    return version, True, write, lambda doc: str(len(doc.modelspace()))


def lwpolyline(doc):
    doc.modelspace().add_lwpolyline([(0, 0), (4, 0)], dxfattribs={"const_width": 0.5})


def line_properties(doc):
    doc.modelspace().add_line((0, 0), (1, 1), dxfattribs={
        "lineweight": 50, "true_color": 0x123456, "transparency": 0x02000040})


def xdata(doc):
    doc.appids.new("APP1")
    doc.appids.new("APP2")
    line = doc.modelspace().add_line((0, 0), (1, 1))
    layer = doc.layers.add("Tagged")
    for holder in (line, layer):
        holder.set_xdata("APP1", [(1000, "hello"), (1040, 1.5)])
        holder.set_xdata("APP2", [(1070, 7)])


def xdata_value(doc):
    line = doc.modelspace().query("LINE")[0]
    layer = doc.layers.get("Tagged")
    return ";".join(f"{app}:" + ",".join(f"{tag.code}={tag.value}" for tag in holder.get_xdata(app))
                    for holder in (line, layer) for app in ("APP1", "APP2"))


def xdata_lines(doc):
    lines = [e for e in doc.entitydb.values() if e.dxftype() == "LINE" and e.has_xdata("APP1") and e.has_xdata("APP2")]
    apps = sorted(app.dxf.name for app in doc.appids if app.dxf.name.startswith("APP"))
    return f"{len(lines)} lines with APP1 and APP2; applications {','.join(apps)}"


def minsert(doc):
    block = doc.blocks.new("Cell")
    block.add_line((0, 0), (1, 0))
    doc.modelspace().add_blockref("Cell", (5, 5), dxfattribs={
        "column_count": 3, "row_count": 2, "column_spacing": 2, "row_spacing": 3})


def minsert_value(doc):
    insert = doc.modelspace().query("INSERT")[0]
    d = insert.dxf
    return f"{d.name} {d.column_count}x{d.row_count} {d.column_spacing:g},{d.row_spacing:g}"


def block_polyline(doc):
    block = doc.blocks.new("Outline")
    block.add_polyline2d([(0, 0), (1, 0), (1, 1)])
    doc.modelspace().add_blockref("Outline", (0, 0))


def block_polyline_value(doc):
    polylines = doc.blocks.get("Outline").query("POLYLINE")
    return ",".join(str(len(polyline.vertices)) for polyline in polylines)


def utf8_layer(doc):
    doc.layers.add("L\u00fcftung_\u00d8200_\u4e2d")


def insunits(doc):
    doc.header["$INSUNITS"] = 4


def frozen_layer(doc):
    doc.layers.add("Frozen", lineweight=50).freeze()


def frozen_value(doc):
    layer = doc.layers.get("Frozen")
    return f"frozen {layer.is_frozen()} lineweight {layer.dxf.lineweight}"


def hidden_entities(doc, name):
    # Seen: the line, and the block's circle on layer 0 of the reference on layer 0. On
    # the hidden layer: a circle, the block's line, and the whole second reference.
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    msp.add_circle((5, 5), 2, dxfattribs={"layer": name})
    block = doc.blocks.new("Mixed")
    block.add_line((0, 0), (0, 10), dxfattribs={"layer": name})
    block.add_circle((0, 0), 1)
    msp.add_blockref("Mixed", (20, 0))
    msp.add_blockref("Mixed", (40, 0), dxfattribs={"layer": name})


def frozen_entities(doc):
    doc.layers.add("Frozen").freeze()
    hidden_entities(doc, "Frozen")


def off_entities(doc):
    doc.layers.add("Off").off()
    hidden_entities(doc, "Off")


def text_and_dimension(doc):
    # A line, a text standing five times as high as the line's y, and a dimension under
    # the line; ezdxf gives the model layout a plot rotation of a quarter turn.
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0))
    msp.add_text("T", dxfattribs={"height": 50, "insert": (0, 5)})
    msp.add_linear_dim(base=(50, -30), p1=(0, 0), p2=(100, 0)).render()


# Texts with carets that make no escape, as a user types them: an exponent, a stacked
# fraction, signs; and carets escaped as their writer means a caret ("m^ 2", which ezdxf
# draws "m^2" where it draws "m^2" as "mp"). ezdxf writes them as they are.
CARET_TEXTS = ["E=mc^2", "x^-1 y^+z", "a^jb^`c", "m^ 2", "a^ b", "end^ "]


def caret_texts(doc):
    msp = doc.modelspace()
    for text in CARET_TEXTS:
        msp.add_text(text)
    msp.add_mtext("\\S1^2;")
    msp.add_mtext("\\SA^ B;")


def caret_value(doc):
    return "|".join(e.dxf.text for e in doc.modelspace() if e.dxftype() in ("TEXT", "MTEXT"))


# Each feature: the version, whether ezdxf sets up its standard resources, what it
# writes, and the value the read file is compared by.
FEATURES = {
    "setup-R2000": setup("R2000"),
    "setup-R2007": setup("R2007"),
    "setup-R2013": setup("R2013"),
    "setup-R2018": setup("R2018"),
    "lwpolyline-width": ("R2000", False, lwpolyline,
                         lambda doc: f"{doc.modelspace().query('LWPOLYLINE')[0].dxf.const_width:g}"),
    "line-properties": ("R2018", False, line_properties,
                        lambda doc: "{0.lineweight} {0.true_color:X} {0.transparency:X}".format(
                            doc.modelspace().query("LINE")[0].dxf)),
    "xdata": ("R2018", False, xdata, xdata_value),
    "xdata-lines": ("R2018", False, xdata, xdata_lines),
    "minsert": ("R2018", False, minsert, minsert_value),
    "insunits": ("R2018", False, insunits, lambda doc: str(doc.header.get("$INSUNITS"))),
    "r12-block-polyline": ("R12", False, block_polyline, block_polyline_value),
    "utf8-layer": ("R2018", False, utf8_layer,
                   lambda doc: ",".join(sorted(layer.dxf.name for layer in doc.layers if layer.dxf.name.startswith("L")))),
    "frozen-layer": ("R2018", False, frozen_layer, frozen_value),
    "frozen-entities": ("R2018", False, frozen_entities, lambda doc: str(len(doc.modelspace()))),
    "off-entities": ("R2018", False, off_entities, lambda doc: str(len(doc.modelspace()))),
    "text-and-dimension": ("R2018", True, text_and_dimension, lambda doc: str(len(doc.modelspace()))),
    "caret-texts-R2000": ("R2000", False, caret_texts, caret_value),
    "caret-texts-R2018": ("R2018", False, caret_texts, caret_value),
}


def write(feature, path):
    version, with_setup, make, _ = FEATURES[feature]
    doc = ezdxf.new(version, setup=with_setup)
    make(doc)
    doc.saveas(path)


def read(feature, path):
    try:
        doc, auditor = recover.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as error:
        print("unreadable", error)
        sys.exit(2)
    for error in auditor.errors:
        print("error", error.code, error.message)
    for fix in auditor.fixes:
        print("fix", fix.code, fix.message)
    print("errors", len(auditor.errors))
    print("fixes", len(auditor.fixes))
    print("version", doc.dxfversion)
    print("value", FEATURES[feature][3](doc))


if sys.argv[1] == "write":
    write(sys.argv[2], sys.argv[3])
else:
    read(sys.argv[2], sys.argv[3])
