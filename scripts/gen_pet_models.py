#!/usr/bin/env python3
"""Generates the pets and accessories: one glTF 2.0 mesh per coloured part of each model
(content/meshes/pets/<Pet>/, content/meshes/accessories/), the pet prefabs
(content/prefabs/pets/), the accessory prefabs (content/Accessories/) and the pet list of the
place's pet root (content/prefabs/CharController.json). Python standard library only.

Run from the repository root:  python3 scripts/gen_pet_models.py
"""

import base64
import json
import math
import os
import struct

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# The pet's animation controller, shared by every pet model.
ANIMATOR = json.loads(r"""{"type":"Animator","parameters":[{"name":"move_speed","type":"Float"},{"name":"trigger_idle","type":"Trigger"},{"name":"trigger_scratch","type":"Trigger"},{"name":"trigger_eat","type":"Trigger"},{"name":"trigger_sleep","type":"Trigger"},{"name":"trigger_punch","type":"Trigger"},{"name":"jumping","type":"Bool"},{"name":"dead","type":"Bool"}],"states":[{"name":"idle","length":2},{"name":"walk","length":0.8},{"name":"jump","length":0.6,"loop":false},{"name":"scratch","length":1.5,"loop":false},{"name":"eat","length":2,"loop":false},{"name":"sleep","length":4,"loop":false},{"name":"punch","length":0.5,"loop":false},{"name":"dead","length":1,"loop":false}],"transitions":[{"from":"Any","to":"dead","conditions":[{"parameter":"dead","mode":"If"}]},{"from":"Any","to":"jump","conditions":[{"parameter":"jumping","mode":"If"}],"duration":0.1},{"from":"jump","to":"idle","conditions":[{"parameter":"jumping","mode":"IfNot"}],"duration":0.1},{"from":"Any","to":"idle","conditions":[{"parameter":"trigger_idle"}],"duration":0.1},{"from":"Any","to":"scratch","conditions":[{"parameter":"trigger_scratch"}],"duration":0.1},{"from":"scratch","to":"idle","hasExitTime":true,"exitTime":1,"duration":0.2},{"from":"Any","to":"eat","conditions":[{"parameter":"trigger_eat"}],"duration":0.1},{"from":"eat","to":"idle","hasExitTime":true,"exitTime":1,"duration":0.2},{"from":"Any","to":"sleep","conditions":[{"parameter":"trigger_sleep"}],"duration":0.1},{"from":"sleep","to":"idle","hasExitTime":true,"exitTime":1,"duration":0.2},{"from":"Any","to":"punch","conditions":[{"parameter":"trigger_punch"}],"duration":0.1},{"from":"punch","to":"idle","hasExitTime":true,"exitTime":1,"duration":0.2},{"from":"idle","to":"walk","conditions":[{"parameter":"move_speed","mode":"Greater","threshold":0.1}]},{"from":"idle","to":"walk","conditions":[{"parameter":"move_speed","mode":"Less","threshold":-0.1}]},{"from":"walk","to":"idle","conditions":[{"parameter":"move_speed","mode":"Less","threshold":0.1},{"parameter":"move_speed","mode":"Greater","threshold":-0.1}],"duration":0.2}]}""")

# ---------------------------------------------------------------------------------------------
# Mesh building: each shape adds triangles with flat or smooth normals to one part.


class Part:
    def __init__(self):
        self.positions = []
        self.normals = []
        self.indices = []

    def add(self, positions, normals, indices):
        base = len(self.positions)
        self.positions.extend(positions)
        self.normals.extend(normals)
        self.indices.extend(base + i for i in indices)

    def ellipsoid(self, centre, radii, rings=10, segments=14):
        cx, cy, cz = centre
        rx, ry, rz = radii
        positions, normals, indices = [], [], []
        for r in range(rings + 1):
            theta = math.pi * r / rings
            for s in range(segments + 1):
                phi = 2 * math.pi * s / segments
                nx = math.sin(theta) * math.cos(phi)
                ny = math.cos(theta)
                nz = math.sin(theta) * math.sin(phi)
                positions.append((cx + rx * nx, cy + ry * ny, cz + rz * nz))
                length = math.sqrt((nx / rx) ** 2 + (ny / ry) ** 2 + (nz / rz) ** 2) or 1
                normals.append((nx / rx / length, ny / ry / length, nz / rz / length))
        for r in range(rings):
            for s in range(segments):
                a = r * (segments + 1) + s
                b = a + segments + 1
                indices += [a, a + 1, b, a + 1, b + 1, b]
        self.add(positions, normals, indices)

    def box(self, centre, size):
        cx, cy, cz = centre
        hx, hy, hz = (v / 2 for v in size)
        faces = [((1, 0, 0), (0, 1, 0), (0, 0, 1)), ((-1, 0, 0), (0, 0, 1), (0, 1, 0)),
                 ((0, 1, 0), (0, 0, 1), (1, 0, 0)), ((0, -1, 0), (1, 0, 0), (0, 0, 1)),
                 ((0, 0, 1), (1, 0, 0), (0, 1, 0)), ((0, 0, -1), (0, 1, 0), (1, 0, 0))]
        for n, u, v in faces:
            positions = []
            for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                positions.append(tuple(
                    c + h * (n[i] + su * u[i] + sv * v[i])
                    for i, (c, h) in enumerate(zip((cx, cy, cz), (hx, hy, hz)))))
            self.add(positions, [n] * 4, [0, 1, 2, 0, 2, 3])

    def cone(self, base, tip, radius, segments=12):
        """A cone from a base circle (in the plane across base->tip) to a tip point."""
        bx, by, bz = base
        axis, u, v = _frame(base, tip)
        positions, normals, indices = [], [], []
        for s in range(segments):
            a0 = 2 * math.pi * s / segments
            a1 = 2 * math.pi * (s + 1) / segments
            p0 = [b + radius * (math.cos(a0) * u[i] + math.sin(a0) * v[i]) for i, b in enumerate(base)]
            p1 = [b + radius * (math.cos(a1) * u[i] + math.sin(a1) * v[i]) for i, b in enumerate(base)]
            n = _normalise(_cross([q - p for p, q in zip(p0, p1)], [t - p for p, t in zip(p0, tip)]))
            k = len(positions)
            positions += [tuple(p0), tuple(p1), tuple(tip)]
            normals += [tuple(n)] * 3
            indices += [k, k + 2, k + 1]
            k = len(positions)
            back = tuple(-a for a in axis)
            positions += [tuple(p0), tuple(p1), (bx, by, bz)]
            normals += [back] * 3
            indices += [k, k + 1, k + 2]
        self.add(positions, normals, indices)

    def cylinder(self, bottom, top, radius, segments=12):
        axis, u, v = _frame(bottom, top)
        positions, normals, indices = [], [], []
        for s in range(segments + 1):
            a = 2 * math.pi * s / segments
            n = [math.cos(a) * u[i] + math.sin(a) * v[i] for i in range(3)]
            positions.append(tuple(b + radius * n[i] for i, b in enumerate(bottom)))
            positions.append(tuple(t + radius * n[i] for i, t in enumerate(top)))
            normals += [tuple(n), tuple(n)]
        for s in range(segments):
            a = 2 * s
            indices += [a, a + 2, a + 1, a + 1, a + 2, a + 3]
        self.add(positions, normals, indices)
        for centre, sign in ((bottom, -1), (top, 1)):
            cap_positions = [tuple(centre)]
            for s in range(segments + 1):
                a = 2 * math.pi * s / segments
                cap_positions.append(tuple(
                    c + radius * (math.cos(a) * u[i] + math.sin(a) * v[i]) for i, c in enumerate(centre)))
            cap_indices = []
            for s in range(segments):
                cap_indices += [0, s + 1, s + 2] if sign < 0 else [0, s + 2, s + 1]
            self.add(cap_positions, [tuple(sign * a for a in axis)] * len(cap_positions), cap_indices)

    def torus(self, centre, radius, tube, axis="z", rings=16, sides=8):
        positions, normals, indices = [], [], []
        for r in range(rings + 1):
            a = 2 * math.pi * r / rings
            for s in range(sides + 1):
                b = 2 * math.pi * s / sides
                ring = (math.cos(a), math.sin(a))
                n = (ring[0] * math.cos(b), ring[1] * math.cos(b), math.sin(b))
                p = ((radius + tube * math.cos(b)) * ring[0], (radius + tube * math.cos(b)) * ring[1],
                     tube * math.sin(b))
                if axis == "y":
                    p, n = (p[0], p[2], p[1]), (n[0], n[2], n[1])
                positions.append(tuple(c + q for c, q in zip(centre, p)))
                normals.append(n)
        for r in range(rings):
            for s in range(sides):
                a = r * (sides + 1) + s
                b = a + sides + 1
                indices += [a, b, a + 1, a + 1, b, b + 1]
        self.add(positions, normals, indices)


def _cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def _frame(start, end):
    """The unit axis from start to end and two unit vectors across it."""
    axis = _normalise([e - s for e, s in zip(end, start)])
    helper = (1, 0, 0) if abs(axis[0]) < 0.9 else (0, 1, 0)
    u = _normalise(_cross(axis, helper))
    return axis, u, _cross(axis, u)


def _normalise(v):
    length = math.sqrt(sum(x * x for x in v)) or 1
    return [x / length for x in v]


def hex_colour(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)] + [1.0]


def write_gltf(path, part, colour, generator):
    """One mesh, one primitive, the buffer embedded as base64; a material with the part's colour
    so that any reader shows it in colour."""
    count = len(part.positions)
    position_bytes = b"".join(struct.pack("<3f", *p) for p in part.positions)
    normal_bytes = b"".join(struct.pack("<3f", *n) for n in part.normals)
    index_format = "<H" if count < 65536 else "<I"
    index_bytes = b"".join(struct.pack(index_format, i) for i in part.indices)
    while len(index_bytes) % 4:
        index_bytes += b"\0"
    data = position_bytes + normal_bytes + index_bytes
    lows = [min(p[i] for p in part.positions) for i in range(3)]
    highs = [max(p[i] for p in part.positions) for i in range(3)]
    document = {
        "asset": {"version": "2.0", "generator": generator},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}],
        "materials": [{"pbrMetallicRoughness": {"baseColorFactor": hex_colour(colour),
                                                 "metallicFactor": 0, "roughnessFactor": 0.8}}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2,
                                    "material": 0}]}],
        "buffers": [{"byteLength": len(data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}],
        "bufferViews": [
            {"buffer": 0, "byteOffset": 0, "byteLength": len(position_bytes), "target": 34962},
            {"buffer": 0, "byteOffset": len(position_bytes), "byteLength": len(normal_bytes),
             "target": 34962},
            {"buffer": 0, "byteOffset": len(position_bytes) + len(normal_bytes),
             "byteLength": len(part.indices) * (2 if count < 65536 else 4), "target": 34963},
        ],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": count, "type": "VEC3",
             "min": lows, "max": highs},
            {"bufferView": 1, "componentType": 5126, "count": count, "type": "VEC3"},
            {"bufferView": 2, "componentType": 5123 if count < 65536 else 5125,
             "count": len(part.indices), "type": "SCALAR"},
        ],
    }
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(document, out, separators=(",", ":"))
        out.write("\n")


def write_json(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


# ---------------------------------------------------------------------------------------------
# Pets. Every pet has the same skeleton of named objects (body, neck with head, tail, the
# accessory points) so the place and the menu treat them alike; the shapes and colours differ.

PETS = [
    # name, cat, main, accent, dark, ears, tail, build (length, height, head), marks
    ("Sammy", True, "#E8A050", "#B86A28", "#3A2418", "pointed", "long", (1.0, 1.0, 1.0), "stripes"),
    ("Panda", True, "#F4F4F0", "#1E1E1E", "#1E1E1E", "round", "stub", (1.05, 1.05, 1.1), "patches"),
    ("Oreo", True, "#26262A", "#F2F2F2", "#F2F2F2", "pointed", "long", (1.0, 1.0, 1.0), "bib"),
    ("Ginger", True, "#D9692A", "#F5C89A", "#4A2A14", "pointed", "fluffy", (1.1, 0.95, 1.0), "stripes"),
    ("Ducky", True, "#F6D84A", "#F08A20", "#2A2A2A", "tufted", "stub", (0.9, 0.95, 1.15), "beak"),
    ("Tiger", True, "#F08C1E", "#1C1C1C", "#1C1C1C", "pointed", "long", (1.2, 1.05, 1.05), "stripes"),
    ("Ziggy", True, "#8C5AC8", "#F2E640", "#2A1A3A", "tall", "zigzag", (1.0, 1.0, 1.0), "zigzag"),
    ("SpookyCat", True, "#3A3A48", "#9AF27A", "#9AF27A", "tall", "curl", (0.95, 1.15, 0.95), "none"),
    ("Panther", True, "#141418", "#2C2C34", "#E8D040", "pointed", "long", (1.3, 1.1, 0.95), "none"),
    ("Rex", False, "#C8A070", "#6A4A30", "#2A1C12", "floppy", "wag", (1.1, 1.1, 1.05), "patches"),
    ("Bunny", False, "#E6E0DA", "#F0A8B8", "#3A2A2A", "long", "puff", (0.85, 0.95, 1.05), "none"),
    ("Piggy", False, "#F4B0B8", "#E08894", "#3A2026", "flap", "curl", (1.05, 0.9, 1.1), "snout"),
]


def pet_parts(ears, tail, build, marks):
    length, height, head = build
    body, markings, skull, head_marks, eyes = Part(), Part(), Part(), Part(), Part()
    # Body and legs (pet space: y up, z forward).
    body.ellipsoid((0, 0.35 * height, 0), (0.17, 0.16 * height, 0.32 * length))
    for x in (-0.11, 0.11):
        for z in (0.2 * length, -0.2 * length):
            body.cylinder((x, 0, z), (x, 0.3 * height, z), 0.05)
    # Tail, from the back of the body.
    back = (0, 0.42 * height, -0.3 * length)
    if tail == "long":
        markings.cylinder(back, (0, 0.75 * height, -0.5 * length), 0.035)
    elif tail == "fluffy":
        markings.ellipsoid((0, 0.6 * height, -0.45 * length), (0.07, 0.2, 0.07))
    elif tail == "stub":
        markings.ellipsoid((0, 0.42 * height, -0.34 * length), (0.06, 0.06, 0.06))
    elif tail == "puff":
        markings.ellipsoid((0, 0.42 * height, -0.34 * length), (0.09, 0.09, 0.09))
    elif tail == "zigzag":
        points = [back, (0.08, 0.55, -0.42 * length), (-0.06, 0.68, -0.46 * length),
                  (0.06, 0.82, -0.5 * length)]
        for a, b in zip(points, points[1:]):
            markings.cylinder(a, b, 0.03)
    elif tail == "curl":
        markings.torus((0, 0.5 * height, -0.38 * length), 0.07, 0.022, axis="z")
    elif tail == "wag":
        markings.cylinder(back, (0, 0.62 * height, -0.5 * length), 0.04)
    # Body markings.
    if marks == "stripes":
        for z in (-0.15, 0.0, 0.15):
            markings.box((0, 0.5 * height, z * length), (0.2, 0.03, 0.05))
    elif marks == "patches":
        markings.ellipsoid((0.1, 0.4 * height, -0.05), (0.08, 0.09, 0.14))
        markings.ellipsoid((-0.09, 0.38 * height, 0.12), (0.08, 0.08, 0.1))
    elif marks == "bib":
        markings.ellipsoid((0, 0.33 * height, 0.24 * length), (0.11, 0.12, 0.08))
    elif marks == "zigzag":
        for i, z in enumerate((-0.2, -0.07, 0.06, 0.19)):
            markings.box((0.04 if i % 2 else -0.04, 0.5 * height, z * length), (0.16, 0.03, 0.07))
    # Head, in neck space (the neck sits above the front of the body).
    skull.ellipsoid((0, 0.02, 0.02), (0.15 * head, 0.14 * head, 0.14 * head))
    snout_z = 0.14 * head
    if marks == "snout":
        skull.cylinder((0, -0.03, snout_z), (0, -0.03, snout_z + 0.06), 0.055)
    else:
        skull.ellipsoid((0, -0.04, snout_z), (0.07, 0.05, 0.05))
    if marks == "beak":
        head_marks.cone((0, -0.04, snout_z + 0.03), (0, -0.05, snout_z + 0.14), 0.045)
    # Ears.
    for side in (-1, 1):
        x = side * 0.09 * head
        top = 0.12 * head
        if ears == "pointed":
            head_marks.cone((x, top, 0), (side * 0.12 * head, top + 0.12, -0.01), 0.05)
        elif ears == "tall":
            head_marks.cone((x, top, 0), (side * 0.14 * head, top + 0.2, -0.02), 0.05)
        elif ears == "tufted":
            head_marks.cone((x, top, 0), (side * 0.1 * head, top + 0.16, 0.02), 0.03)
        elif ears == "round":
            head_marks.ellipsoid((side * 0.11 * head, top + 0.02, -0.01), (0.05, 0.05, 0.025))
        elif ears == "floppy":
            head_marks.box((side * 0.16 * head, 0.0, -0.01), (0.04, 0.18, 0.1))
        elif ears == "long":
            head_marks.ellipsoid((side * 0.05 * head, top + 0.16, -0.02), (0.035, 0.17, 0.02))
        elif ears == "flap":
            head_marks.cone((x, top - 0.02, 0.02), (side * 0.13 * head, top + 0.02, 0.12), 0.045)
        # Eyes.
        eyes.ellipsoid((side * 0.06 * head, 0.05, 0.12 * head), (0.025, 0.03, 0.015))
    # Nose.
    nose_z = snout_z + (0.065 if marks == "snout" else 0.05)
    if marks == "snout":
        for side in (-1, 1):
            eyes.ellipsoid((side * 0.018, -0.03, nose_z), (0.01, 0.014, 0.004))
    elif marks != "beak":
        eyes.ellipsoid((0, -0.02, nose_z), (0.02, 0.015, 0.012))
    return {"Body": body, "Markings": markings, "Head": skull, "HeadMarks": head_marks, "Eyes": eyes}


def renderer(mesh, colour):
    return {"type": "MeshRenderer", "mesh": mesh, "materials": [{"color": colour}]}


def pet_prefab(name, cat, main, accent, dark, build, parts):
    length, height, head = build
    folder = "meshes/pets/" + name + "/"
    colours = {"Body": main, "Markings": accent, "Head": main, "HeadMarks": accent, "Eyes": dark}
    neck_y = 0.58 * height
    neck_z = 0.3 * length
    head_children = [{"name": part, "components": [renderer(folder + part + ".gltf", colours[part])]}
                     for part in ("Head", "HeadMarks", "Eyes") if parts[part].positions]
    children = [
        {"name": "Body", "components": [renderer(folder + "Body.gltf", main)]},
        {"name": "cu_cat_neck1" if cat else "Neck", "position": [0, neck_y, neck_z],
         "children": head_children},
    ]
    if parts["Markings"].positions:
        children.append({"name": "Markings",
                         "components": [renderer(folder + "Markings.gltf", accent)]})
    ratio = round(head, 3)
    children += [
        {"name": "WearItems", "components": [{"type": "WearItems", "HatResizeRatio": ratio,
                                              "GlassesRatio": ratio, "MoustacheRatio": ratio}]},
        {"name": "HatPoint", "position": [0, round(neck_y + 0.15 * head, 3), round(neck_z, 3)]},
        {"name": "GlassesPoint", "position": [0, round(neck_y + 0.05, 3),
                                              round(neck_z + 0.14 * head, 3)]},
        {"name": "MoustachePoint", "position": [0, round(neck_y - 0.05, 3),
                                                round(neck_z + 0.19 * head, 3)]},
    ]
    return {"name": name, "components": [ANIMATOR], "children": children}


def write_pets():
    for name, cat, main, accent, dark, ears, tail, build, marks in PETS:
        parts = pet_parts(ears, tail, build, marks)
        colours = {"Body": main, "Markings": accent, "Head": main, "HeadMarks": accent, "Eyes": dark}
        for part_name, part in parts.items():
            if part.positions:
                write_gltf(os.path.join(ROOT, "meshes", "pets", name, part_name + ".gltf"), part,
                           colours[part_name], "gen_pet_models.py")
        write_json(os.path.join(ROOT, "prefabs", "pets", name + ".json"),
                   pet_prefab(name, cat, main, accent, dark, build, parts))


def write_pet_root():
    path = os.path.join(ROOT, "prefabs", "CharController.json")
    with open(path) as source:
        root = json.load(source)
    root["children"] = [{"name": name, "prefab": "prefabs/pets/" + name, "active": False}
                        for name, *_ in PETS]
    write_json(path, root)


# ---------------------------------------------------------------------------------------------
# Accessories: the origin is where the accessory meets its point on the pet.

def nerd_glasses():
    rims = Part()
    for side in (-1, 1):
        rims.box((side * 0.055, 0, 0), (0.075, 0.012, 0.01))
        rims.box((side * 0.055, -0.05, 0), (0.075, 0.012, 0.01))
        rims.box((side * 0.018, -0.025, 0), (0.012, 0.06, 0.01))
        rims.box((side * 0.092, -0.025, 0), (0.012, 0.06, 0.01))
        rims.box((side * 0.1, -0.005, -0.06), (0.01, 0.01, 0.12))
    rims.box((0, -0.01, 0), (0.03, 0.01, 0.01))
    return rims


def toon_glasses():
    rims = Part()
    for side in (-1, 1):
        rims.torus((side * 0.06, -0.02, 0), 0.045, 0.01, axis="z")
        rims.box((side * 0.105, -0.01, -0.06), (0.01, 0.01, 0.12))
    rims.box((0, -0.01, 0), (0.03, 0.01, 0.01))
    return rims


def top_hat():
    hat = Part()
    hat.cylinder((0, 0, 0), (0, 0.015, 0), 0.16)
    hat.cylinder((0, 0.015, 0), (0, 0.2, 0), 0.1)
    return hat


def crown():
    ring = Part()
    ring.cylinder((0, 0, 0), (0, 0.04, 0), 0.1, segments=16)
    for i in range(6):
        a = 2 * math.pi * i / 6
        ring.cone((0.09 * math.cos(a), 0.04, 0.09 * math.sin(a)),
                  (0.1 * math.cos(a), 0.12, 0.1 * math.sin(a)), 0.025, segments=6)
    return ring


def moustache():
    whiskers = Part()
    for side in (-1, 1):
        whiskers.ellipsoid((side * 0.045, 0, 0), (0.05, 0.018, 0.015))
        whiskers.ellipsoid((side * 0.095, 0.015, 0), (0.02, 0.02, 0.012))
    return whiskers


ACCESSORIES = [
    # object name, mesh file, tag, colour, shape
    ("NerdGlasses", "NerdGlasses", "WearItemGlasses", "#1A1A1A", nerd_glasses),
    ("Crown", "Crown", "WearItemHat", "#F2C230", crown),
    ("Toon Glasses Pink", "ToonGlassesPink", "WearItemGlasses", "#F25CA8", toon_glasses),
    ("TopHat", "TopHat", "WearItemHat", "#202024", top_hat),
    ("Moustache", "Moustache", "WearItemMoustache", "#4A2C18", moustache),
]


def write_accessories():
    for name, mesh_name, tag, colour, shape in ACCESSORIES:
        mesh = "meshes/accessories/" + mesh_name + ".gltf"
        write_gltf(os.path.join(ROOT, mesh), shape(), colour, "gen_pet_models.py")
        write_json(os.path.join(ROOT, "Accessories", name + ".json"),
                   {"name": name, "tag": tag, "components": [renderer(mesh, colour)]})


if __name__ == "__main__":
    write_pets()
    write_pet_root()
    write_accessories()
