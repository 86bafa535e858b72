# Small DXF files as other programs leave them, and what ezdxf reads of a file.
#   SmallDxf.py write CASE PATH   the case's file
#   SmallDxf.py resave IN OUT     loads a file and saves it as ezdxf writes it
#   SmallDxf.py read PATH         prints the entities with the names they give (layer,
#                                 linetype, style), the table records, what the audit
#                                 mends; "unreadable" and exit status 2 when ezdxf
#                                 refuses the file
import sys

import ezdxf

# An ENTITIES section alone, as many programs write one: the names it gives have no
# table records.
MISSING_NAMES = """  0
SECTION
  2
ENTITIES
  0
LINE
  8
WALLS
  6
HIDDEN9
 10
0.0
 20
0.0
 30
0.0
 11
10.0
 21
0.0
 31
0.0
  0
TEXT
  8
0
  7
MYSTYLE
 10
0.0
 20
2.0
 30
0.0
 40
2.5
  1
DN 100
  0
ENDSEC
  0
EOF
"""


# The same entities after a LAYER table, as R12 writers give one, whose layer names a
# linetype the file holds no record of; the line takes its layer's linetype.
LAYER_LINETYPE = """  0
SECTION
  2
TABLES
  0
TABLE
  2
LAYER
 70
2
  0
LAYER
  2
0
 70
0
 62
7
  6
Continuous
  0
LAYER
  2
WALLS
 70
0
 62
7
  6
HIDDEN9
  0
ENDTAB
  0
ENDSEC
""" + MISSING_NAMES.replace("  6\nHIDDEN9\n", "")


def lines(count):
    doc = ezdxf.new("R2018")
    for i in range(count):
        doc.modelspace().add_line((0, i), (10, i))
    return doc


def cut(path, into_line):
    # 29 lines, cut after the third: at the fourth's type, or inside its type line.
    name = path + ".whole"
    lines(29).saveas(name)
    with open(name) as whole:
        text = whole.read()
    at = text.index("ENTITIES")
    for _ in range(4):
        at = text.index("\n  0\nLINE\n", at + 1)
    with open(path, "w") as out:
        out.write(text[: at + (8 if into_line else 1)])


def bad_value(path):
    with open(path, "w") as out:
        out.write(MISSING_NAMES.replace(" 40\n2.5\n", " 40\n2,5\n"))


CASES = {
    "missing-names": lambda path: open(path, "w").write(MISSING_NAMES),
    "layer-linetype": lambda path: open(path, "w").write(LAYER_LINETYPE),
    "cut-after-entities": lambda path: cut(path, False),
    "cut-inside-line": lambda path: cut(path, True),
    "binary": lambda path: lines(29).saveas(path, fmt="bin"),
    "bad-value": bad_value,
}


def names(entity):
    style = entity.dxf.get("style", "") if entity.dxftype() == "TEXT" else ""
    return f"{entity.dxftype()}:{entity.dxf.layer}:{entity.dxf.get('linetype', '')}:{style}"


def read(path):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFError) as error:
        print("unreadable", error)
        sys.exit(2)
    print("entities", ",".join(names(e) for e in doc.modelspace()))
    for table in ("layers", "linetypes", "styles"):
        print(table, ",".join(sorted(record.dxf.name for record in getattr(doc, table))))
    print("layer-linetypes", ",".join(sorted(f"{layer.dxf.name}:{layer.dxf.linetype}" for layer in doc.layers)))
    auditor = doc.audit()
    for fix in auditor.fixes:
        print("fix", fix.code, fix.message)
    print("errors", len(auditor.errors))
    print("fixes", len(auditor.fixes))


if sys.argv[1] == "write":
    CASES[sys.argv[2]](sys.argv[3])
elif sys.argv[1] == "resave":
    ezdxf.readfile(sys.argv[2]).saveas(sys.argv[3])
else:
    read(sys.argv[2])
