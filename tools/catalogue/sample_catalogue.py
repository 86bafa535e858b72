#!/usr/bin/env python3
"""Made the first version of the sample catalogues data/Db/SE/products.json and
data/Db/DK/products.json. The JSON files are the source from then on (edit them, not
this script); the build turns each into products.qpd with the catalogue tool, and
`catalogue qpd` then `catalogue json` gives the canonical form back.

Every code, size, length and article number here is made up for this project.
"""
import json
import math
import sys

CIRC = [100, 125, 160, 200, 250, 315, 400, 500, 630]
RECT = [(200, 100), (300, 150), (300, 200), (400, 200), (500, 250), (600, 300), (800, 400),
        (1000, 500)]  # width, height
OVAL = [(100, 200), (150, 300), (200, 400), (250, 500), (300, 600)]  # height, width
GRILLES = [(100, 200), (100, 300), (150, 400), (200, 500)]  # height, width

MEASURES = {
    "VCircStraight": [["diameter", True], ["length", False]],
    "VCircBend": [["diameter1", True], ["angle", False], ["length", False], ["length1", False]],
    "VCircTee": [["diameter1", True], ["diameter2", False], ["diameter3", False],
                 ["length", False], ["length3", False], ["length4", False],
                 ["bootAngle", False], ["angle", False]],
    "VCircReducer": [["diameter1", True], ["diameter2", False], ["length", False]],
    "VCircSocketConnector": [["diameter1", True], ["length", False]],
    "VCircSpigotConnector": [["diameter1", True], ["length", False]],
    "VCircEndCap": [["diameter1", True], ["length", False]],
    "VRectStraight": [["b", True], ["a", False], ["l", False]],
    "VRectBend": [["a", True], ["b", False], ["d", False], ["e", False], ["f", False],
                  ["angle", False], ["r", False]],
    "VFlatOvalStraight": [["height", True], ["width", False], ["length", False]],
    "VFlatOvalBend": [["height", True], ["width", False], ["length", False], ["angle", False]],
    "VCircDiffusorCirc": [["diameter1", True], ["diameter2", False], ["diameter3", False],
                          ["height1", False], ["height2", False], ["height3", False]],
    "VRectDiffusorCirc": [["diameter", True], ["length1", False], ["length2", False],
                          ["width1", False], ["width2", False], ["height1", False],
                          ["height2", False], ["height3", False]],
}

DESCRIPTIONS = {
    "VCircStraight": "Circular straight duct",
    "VCircBend": "Circular bend",
    "VCircTee": "Circular tee",
    "VCircReducer": "Circular reducer",
    "VCircSocketConnector": "Circular socket connector",
    "VCircSpigotConnector": "Circular spigot connector",
    "VCircEndCap": "Circular end cap",
    "VRectStraight": "Rectangular straight duct",
    "VRectBend": "Rectangular bend",
    "VFlatOvalStraight": "Flat-oval straight duct",
    "VFlatOvalBend": "Flat-oval bend",
    "VCircDiffusorCirc": "Circular ceiling diffuser",
    "VRectDiffusorCirc": "Square ceiling diffuser",
}

JOINT_GROUPS = {
    "CircFemale2": ["VCircFemale", "VCircFemale"],
    "CircMale2": ["VCircMale", "VCircMale"],
    "CircMale3": ["VCircMale", "VCircMale", "VCircMale"],
    "CircMale1": ["VCircMale"],
    "RectFlanged2": ["VRectFlanged", "VRectFlanged"],
    "OvalFemale2": ["VFlatOvalFemale", "VFlatOvalFemale"],
    "OvalMale2": ["VFlatOvalMale", "VFlatOvalMale"],
}


class Catalogue:
    def __init__(self):
        self.groups = {}
        self.sizes = {}
        self.priority = {}

    def group(self, pid, cls, set_name, description, joint_group, **extra):
        rank = self.priority.get(cls, 0) + 1
        self.priority[cls] = rank
        record = {"class": cls, "set": set_name, "description": description,
                  "jointGroup": joint_group, "priority": rank, "sizes": []}
        record.update(extra)
        self.groups[pid] = record

    def size(self, pid, did, params, art_nr, insulation=None):
        self.groups[pid]["sizes"].append(did)
        entry = {"params": [float(v) for v in params], "artNr": art_nr}
        if insulation:
            entry["insulation"] = insulation
        self.sizes[did] = entry


def bend_leg(d, angle):
    # A pressed bend of centre-line radius d with 25 mm straight ends.
    return round(d * math.tan(math.radians(angle) / 2) + 25)


def circular(cat, full):
    cat.group("AXS", "VCircStraight", "Vexa", "Spiral duct", "CircFemale2",
              codePattern="STR(AXS)\u00a7STRID(diameter)", maker="AERODUX SAMPLE")
    for d in CIRC:
        cat.size("AXS", f"AXS {d}", [d, 3000], f"10{d:03d}")
    angles = [90, 45, 30, 15] if full else [90, 45]
    for angle in angles:
        pid = f"AXB{angle}"
        cat.group(pid, "VCircBend", "Vexa", f"Pressed bend {angle} degrees", "CircMale2",
                  codePattern=f"STR(AXB{angle})\u00a7STRID(diameter1)")
        for d in CIRC:
            leg = bend_leg(d, angle)
            cat.size(pid, f"AXB{angle} {d}", [d, angle, leg, leg], f"2{angle:02d}{d:03d}")
    if full:
        cat.group("AXT", "VCircTee", "Vexa", "Tee", "CircMale3")
        for d in CIRC:
            for d3 in CIRC:
                if d3 > d:
                    break
                length = d3 + 100
                cat.size("AXT", f"AXT {d}-{d3}",
                         [d, d, d3, length, d / 2 + 50, length / 2, 0, 90], f"3{d:03d}{d3:03d}")
    cat.group("AXR", "VCircReducer", "Vexa", "Concentric reducer", "CircMale2")
    for i, d1 in enumerate(CIRC):
        for d2 in CIRC[max(0, i - 2):i]:
            cat.size("AXR", f"AXR {d1}-{d2}", [d1, d2, d1 - d2 + 60], f"4{d1:03d}{d2:03d}")
    cat.group("AXCS", "VCircSocketConnector", "Vexa", "Socket connector", "CircFemale2")
    for d in CIRC:
        cat.size("AXCS", f"AXCS {d}", [d, 80], f"50{d:03d}")
    if full:
        cat.group("AXCP", "VCircSpigotConnector", "Vexa", "Spigot connector", "CircMale2")
        for d in CIRC:
            cat.size("AXCP", f"AXCP {d}", [d, 100], f"51{d:03d}")
    cat.group("AXEC", "VCircEndCap", "Vexa", "End cap", "CircMale1")
    for d in CIRC:
        cat.size("AXEC", f"AXEC {d}", [d, 40], f"52{d:03d}")
    # The insulated range: straights with 50 mm of external insulation.
    cat.group("AXSI", "VCircStraight", "Vexa Insulated", "Insulated spiral duct", "CircFemale2")
    for d in CIRC[:6]:
        cat.size("AXSI", f"AXSI {d}", [d, 3000], f"11{d:03d}",
                 insulation={"external": True, "thickness": 50.0})


def rectangular(cat):
    cat.group("AXRS", "VRectStraight", "Rect", "Rectangular duct", "RectFlanged2", artNr="60000")
    for w, h in RECT:
        cat.size("AXRS", f"AXRS {w}x{h}", [h, w, 1500], f"6{w:04d}{h:04d}")
    cat.group("AXRB", "VRectBend", "Rect", "Rectangular bend 90 degrees", "RectFlanged2",
              artNr="61000")
    for w, h in RECT:
        cat.size("AXRB", f"AXRB {w}x{h}", [h, w, w, 100, 100, 90, 100], f"61{w:04d}{h:04d}")


def flat_oval(cat):
    cat.group("AXOS", "VFlatOvalStraight", "FlatOval", "Flat-oval duct", "OvalFemale2",
              artNr="70000")
    for h, w in OVAL:
        cat.size("AXOS", f"AXOS {w}x{h}", [h, w, 3000], f"7{w:04d}{h:04d}")
    cat.group("AXOB", "VFlatOvalBend", "FlatOval", "Flat-oval bend 90 degrees", "OvalMale2",
              artNr="71000")
    for h, w in OVAL:
        cat.size("AXOB", f"AXOB {w}x{h}", [h, w, h / 2 + 51, 90], f"71{w:04d}{h:04d}")


def terminals(cat):
    cat.group("AXDC", "VCircDiffusorCirc", "Terminal", "Round ceiling diffuser", "CircMale1")
    for d in CIRC[:5]:
        cat.size("AXDC", f"AXDC {d}", [d, d + 100, d + 200, 50, 80, 10], f"80{d:03d}")
    cat.group("AXDR", "VRectDiffusorCirc", "Terminal", "Square ceiling diffuser", "CircMale1")
    for face, d in [(300, 125), (400, 160), (600, 250)]:
        cat.size("AXDR", f"AXDR {face}-{d}",
                 [d, face - 60, face, face - 60, face, 50, 150, 10], f"81{face:03d}{d:03d}")


def document(cat, set_groups, min_lengths, proportions):
    classes = {r["class"] for r in cat.groups.values()}
    joint_groups = {r["jointGroup"] for r in cat.groups.values()}
    doc = {
        "typeDescriptions": {c: DESCRIPTIONS[c] for c in sorted(classes)},
        "setNames": sorted({r["set"] for r in cat.groups.values()}),
        "groups": cat.groups,
        "sizes": cat.sizes,
        "proportions": dict(proportions, circMinLengths=min_lengths),
        "dimensionGroups": {},
        "setGroups": set_groups,
        "jointGroups": {g: JOINT_GROUPS[g] for g in sorted(joint_groups)},
        "classMeasures": {c: MEASURES[c] for c in sorted(classes)},
        "definitions": {},
        "grilles": [],
        "valuePairs": [],
    }
    return doc


def set_group(name, insulation=0.0, lining=0.0):
    return {"firstText": name, "secondText": "", "option": False, "thirdText": "",
            "insulationThickness": insulation, "liningThickness": lining}


# The filed proportions in mm (the table's defaults; Denmark has no straight part in
# rectangular bends).
PROPORTIONS = {
    "spigotAddition": 10.0, "rectBendStraight": 25.0, "rectBendRadius": 100.0,
    "reserved2": 0.3, "reserved1": 10.0, "rectEndCapLength": 10.0, "rectConnectorLength": 10.0,
    "rectConnectorThickness": 10.0, "rectStraightMinLength": 100.0,
    "foSharpBendAddition": 2 * 25.4, "foTeeBranchAddition": 2 * 25.4,
    "foExpTeeBranchAddition": 3 * 25.4, "reserved3": 6 * 25.4, "foYOffset": 6.3,
    "foStraightMinLength": 100 * 25.4, "foConnectorLength": 10.0, "foConnectorThickness": 10.0,
    "foFlangeLimit": 250.0, "reserved4": 215.0, "foFlangeCollar": 3 * 25.4,
    "foFlangeThickness": 0.25 * 25.4,
}
MIN_LENGTHS = [[100.0, 250.0], [160.0, 300.0], [250.0, 400.0], [400.0, 500.0], [630.0, 700.0]]


def sweden():
    cat = Catalogue()
    circular(cat, True)
    rectangular(cat)
    flat_oval(cat)
    terminals(cat)
    doc = document(cat, {
        "Vexa": set_group("Vexa"),
        "Vexa Insulated": set_group("Vexa Insulated", insulation=50.0),
        "Rect": set_group("Rect"),
        "FlatOval": set_group("FlatOval"),
        "Terminal": set_group("Terminal"),
    }, MIN_LENGTHS, PROPORTIONS)
    doc["dimensionGroups"] = {
        "FlatOval": [[float(h) for h, _ in OVAL], [float(w) for _, w in OVAL],
                     [3000.0] * len(OVAL)]}
    doc["grilles"] = [{"name": "AXG", "length1": w + 40.0, "length2": h + 40.0,
                       "height": float(h), "width": float(w), "extra": 0.0, "flag": False}
                      for h, w in GRILLES]
    return doc


def denmark():
    cat = Catalogue()
    circular(cat, False)
    return document(cat, {"Vexa": set_group("Vexa")}, MIN_LENGTHS,
                    dict(PROPORTIONS, rectBendStraight=0.0))


if __name__ == "__main__":
    out = sys.argv[1]
    doc = sweden() if sys.argv[2] == "SE" else denmark()
    with open(out, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
