# Reads a DXF file with ezdxf, audits it and prints what the host's tests compare.
# Exit status 1 when the audit found errors, 2 when the file could not be read.
import sys

import ezdxf

try:
    doc = ezdxf.readfile(sys.argv[1])
except (IOError, ezdxf.DXFStructureError) as error:
    print("unreadable", error)
    sys.exit(2)
auditor = doc.audit()
for error in auditor.errors:
    print("error", error.code, error.message)
for fix in auditor.fixes:
    print("fix", fix.code, fix.message)
msp = doc.modelspace()
print("errors", len(auditor.errors))
print("lines", len(msp.query("LINE")))
print("circles", len(msp.query("CIRCLE")))
print("polylines", len(msp.query("LWPOLYLINE")))
print("texts", len(msp.query("TEXT")))
print("hatches", ",".join(f"{h.dxf.pattern_name}:{len(h.paths)}" for h in msp.query("HATCH")))
print("inserts", ",".join(insert.dxf.name for insert in msp.query("INSERT")))
print("layers", ",".join(sorted(layer.dxf.name for layer in doc.layers)))
print("classes", ",".join(sorted(cls.dxf.name for cls in doc.classes)))
print("on layer Ducts", len(msp.query('*[layer=="Ducts"]')))
sys.exit(1 if auditor.has_errors else 0)
