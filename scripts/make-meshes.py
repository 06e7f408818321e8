#!/usr/bin/env python3
"""Makes the stand-in art of the house as glTF 2.0 files in content/meshes/ (the pets and their
accessories come from gen_pet_models.py).

Each model is a few simple shapes (ellipsoids, lathed profiles, tubes, rounded and plain boxes),
each shape one glTF primitive with a material colour from one shared palette, and smooth normals
wherever the surface is round. Run `scripts/make-meshes.py` after changing a model; only the
standard library is used and the output is the same on every run.

Furniture is modelled at its size in the house and then divided by the scale that its object has
in content/prefabs/house/HouseLayout.json, so the scene's positions, scales and colliders stay as they are and
the object's scale brings the model back to its designed size.
"""

import base64
import json
import math
import random
import struct
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "meshes"
LAYOUT = ROOT / "content" / "prefabs" / "house" / "HouseLayout.json"

# The palette: warm woods, soft fabrics, white ceramics and trim, a few bright accents.
WOOD = (0.62, 0.42, 0.26, 1)
WOOD_DARK = (0.40, 0.26, 0.16, 1)
WOOD_LIGHT = (0.82, 0.66, 0.46, 1)
FABRIC = (0.45, 0.35, 0.62, 1)
FABRIC_LIGHT = (0.62, 0.50, 0.78, 1)
BLANKET = (0.36, 0.50, 0.72, 1)
SHEET = (0.95, 0.92, 0.96, 1)
WHITE = (0.95, 0.94, 0.91, 1)
CERAMIC = (0.98, 0.98, 0.98, 1)
METAL = (0.72, 0.74, 0.78, 1)
DARK = (0.14, 0.14, 0.16, 1)
SCREEN = (0.08, 0.11, 0.20, 1)
GLASS_BLUE = (0.62, 0.80, 0.92, 1)
WATER = (0.35, 0.62, 0.90, 1)
LEAF = (0.26, 0.60, 0.30, 1)
LEAF_DARK = (0.18, 0.45, 0.22, 1)
TERRACOTTA = (0.78, 0.42, 0.26, 1)
RED = (0.80, 0.20, 0.20, 1)
YELLOW = (0.98, 0.82, 0.30, 1)
ORANGE = (0.95, 0.55, 0.20, 1)
PINK = (0.93, 0.62, 0.74, 1)
GREEN = (0.45, 0.72, 0.45, 1)
BLUE = (0.30, 0.45, 0.78, 1)
GOLD = (1.00, 0.78, 0.22, 1)
GOLD_DARK = (0.85, 0.58, 0.12, 1)
GEM = (0.55, 0.90, 1.00, 1)
WARM_LIGHT = (1.00, 0.95, 0.75, 1)
SKY = (0.72, 0.86, 0.98, 1)


# ---- geometry --------------------------------------------------------------------------------

class Shape:
    """Triangles with per-vertex normals, in one colour."""

    def __init__(self, colour, positions=None, normals=None, indices=None, shades=None):
        self.colour = colour
        self.positions = positions or []
        self.normals = normals or []
        self.indices = indices or []
        self.shades = shades  # optional per-vertex colours, multiplied with the colour

    def moved(self, offset=(0, 0, 0), scale=(1, 1, 1), turn=None):
        """A copy scaled, turned (a function on vectors) and then moved."""
        def place(p):
            p = (p[0] * scale[0], p[1] * scale[1], p[2] * scale[2])
            if turn:
                p = turn(p)
            return (p[0] + offset[0], p[1] + offset[1], p[2] + offset[2])

        def orient(n):
            n = (n[0] / scale[0], n[1] / scale[1], n[2] / scale[2])
            if turn:
                n = turn(n)
            return unit(n)

        return Shape(self.colour, [place(p) for p in self.positions],
                     [orient(n) for n in self.normals], list(self.indices), self.shades)


def unit(v):
    length = math.sqrt(v[0] ** 2 + v[1] ** 2 + v[2] ** 2)
    return (v[0] / length, v[1] / length, v[2] / length) if length > 1e-12 else (0.0, 1.0, 0.0)


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def turn_x(degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda p: (p[0], c * p[1] - s * p[2], s * p[1] + c * p[2])


def turn_y(degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda p: (c * p[0] + s * p[2], p[1], -s * p[0] + c * p[2])


def turn_z(degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    return lambda p: (c * p[0] - s * p[1], s * p[0] + c * p[1], p[2])


def smooth_normals(positions, indices):
    sums = [(0.0, 0.0, 0.0)] * len(positions)
    for t in range(0, len(indices), 3):
        a, b, c = indices[t:t + 3]
        face = cross(sub(positions[b], positions[a]), sub(positions[c], positions[a]))
        for v in (a, b, c):
            s = sums[v]
            sums[v] = (s[0] + face[0], s[1] + face[1], s[2] + face[2])
    return [unit(s) for s in sums]


def grid_surface(colour, point, rings, segments, cap_bottom=None, cap_top=None):
    """A closed surface from point(ring, segment): rings run bottom to top, segments wrap around.
    Poles (cap points) close the ends; normals are the smooth mean of the faces around a vertex,
    with no seam, since the wrap shares its vertices."""
    positions, indices = [], []
    for r in range(rings):
        for s in range(segments):
            positions.append(point(r, s))

    def at(r, s):
        return r * segments + s % segments

    for r in range(rings - 1):
        for s in range(segments):
            a, b, c, d = at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)
            indices += [a, c, b, a, d, c]
    for cap, ring, flip in ((cap_bottom, 0, False), (cap_top, rings - 1, True)):
        if cap is None:
            continue
        pole = len(positions)
        positions.append(cap)
        for s in range(segments):
            a, b = at(ring, s), at(ring, s + 1)
            indices += [pole, b, a] if not flip else [pole, a, b]
    return Shape(colour, positions, smooth_normals(positions, indices), indices)


def ellipsoid(colour, radii, centre=(0, 0, 0), rings=12, segments=20):
    def point(r, s):
        lat = -math.pi / 2 + math.pi * (r + 1) / (rings + 1)
        lon = 2 * math.pi * s / segments
        return (centre[0] + radii[0] * math.cos(lat) * math.sin(lon),
                centre[1] + radii[1] * math.sin(lat),
                centre[2] + radii[2] * math.cos(lat) * math.cos(lon))

    return grid_surface(colour, point, rings, segments,
                        (centre[0], centre[1] - radii[1], centre[2]),
                        (centre[0], centre[1] + radii[1], centre[2]))


def rounded_box(colour, size, centre=(0, 0, 0), roundness=0.25, rings=10, segments=24):
    """A box with softly rounded edges (a superellipsoid): roundness 0 is sharp, 1 a sphere."""
    e = max(0.05, roundness)

    def signed_power(v, p):
        return math.copysign(abs(v) ** p, v)

    def point(r, s):
        lat = -math.pi / 2 + math.pi * (r + 1) / (rings + 1)
        lon = 2 * math.pi * s / segments
        return (centre[0] + size[0] / 2 * signed_power(math.cos(lat), e) *
                signed_power(math.sin(lon), e),
                centre[1] + size[1] / 2 * signed_power(math.sin(lat), e),
                centre[2] + size[2] / 2 * signed_power(math.cos(lat), e) *
                signed_power(math.cos(lon), e))

    return grid_surface(colour, point, rings, segments,
                        (centre[0], centre[1] - size[1] / 2, centre[2]),
                        (centre[0], centre[1] + size[1] / 2, centre[2]))


def lathe(colour, profile, centre=(0, 0, 0), segments=24, close_bottom=True, close_top=True):
    """A round shape from a profile of (radius, height) points, bottom to top."""
    def point(r, s):
        a = 2 * math.pi * s / segments
        radius, height = profile[r]
        return (centre[0] + radius * math.sin(a), centre[1] + height, centre[2] + radius * math.cos(a))

    bottom = (centre[0], centre[1] + profile[0][1], centre[2]) if close_bottom else None
    top = (centre[0], centre[1] + profile[-1][1], centre[2]) if close_top else None
    return grid_surface(colour, point, len(profile), segments, bottom, top)


def cylinder(colour, radius, height, centre=(0, 0, 0), segments=24):
    """A straight cylinder standing on Y with a sharp rim: flat ends, round side."""
    y0, y1 = -height / 2, height / 2
    side = lathe(colour, [(radius, y0), (radius, y1)], centre, segments, False, False)
    side.normals = [unit((p[0] - centre[0], 0, p[2] - centre[2])) for p in side.positions]
    shapes = [side]
    for y, facing in ((y0, -1), (y1, 1)):
        disc = Shape(colour)
        disc.positions.append((centre[0], centre[1] + y, centre[2]))
        for s in range(segments):
            a = 2 * math.pi * s / segments
            disc.positions.append((centre[0] + radius * math.sin(a), centre[1] + y,
                                   centre[2] + radius * math.cos(a)))
        disc.normals = [(0, facing, 0)] * len(disc.positions)
        for s in range(segments):
            a, b = 1 + s, 1 + (s + 1) % segments
            disc.indices += [0, a, b] if facing > 0 else [0, b, a]
        shapes.append(disc)
    return merge(shapes)


def dial(colour, radius, depth, centre, segments=24):
    """A flat round thing facing along Z (a knob, a dial, a porthole, a coin)."""
    return cylinder(colour, radius, depth, (0, 0, 0), segments).moved(centre, turn=turn_x(90))


def box(colour, size, centre=(0, 0, 0)):
    """A sharp box with flat faces."""
    shape = Shape(colour)
    hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
    faces = [((1, 0, 0), (0, 0, -1)), ((-1, 0, 0), (0, 0, 1)), ((0, 1, 0), (1, 0, 0)),
             ((0, -1, 0), (1, 0, 0)), ((0, 0, 1), (1, 0, 0)), ((0, 0, -1), (-1, 0, 0))]
    for normal, right in faces:
        up = cross(normal, right)
        base = len(shape.positions)
        for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
            p = tuple(normal[i] + u * right[i] + v * up[i] for i in range(3))
            shape.positions.append((centre[0] + p[0] * hx, centre[1] + p[1] * hy,
                                    centre[2] + p[2] * hz))
            shape.normals.append(normal)
        shape.indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return shape


def tube(colour, path, radii, sides=12):
    """A round tube along a path of points with a radius at each, closed at both ends."""
    frames = []
    previous_side = (1.0, 0.0, 0.0)
    for i, p in enumerate(path):
        ahead = unit(sub(path[min(i + 1, len(path) - 1)], path[max(i - 1, 0)]))
        side = cross(ahead, (0, 1, 0)) if abs(ahead[1]) < 0.95 else previous_side
        side = unit(side)
        up = unit(cross(side, ahead))
        previous_side = side
        frames.append((p, side, up))

    def point(r, s):
        p, side, up = frames[r]
        a = 2 * math.pi * s / sides
        return tuple(p[k] + radii[r] * (math.cos(a) * side[k] + math.sin(a) * up[k])
                     for k in range(3))

    return grid_surface(colour, point, len(path), sides, path[0], path[-1])


def merge(shapes):
    """One shape of many in the same colour."""
    out = Shape(shapes[0].colour)
    for s in shapes:
        base = len(out.positions)
        out.positions += s.positions
        out.normals += s.normals
        out.indices += [base + i for i in s.indices]
    return out


# ---- glTF ------------------------------------------------------------------------------------

def write_gltf(name, shapes, fit_scale=(1, 1, 1)):
    """Writes shapes as one mesh, one primitive per shape, divided by an object's scale."""
    blob = bytearray()
    doc = {"asset": {"version": "2.0", "generator": "scripts/make-meshes.py"},
           "scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
           "meshes": [{"primitives": []}], "materials": [], "bufferViews": [], "accessors": []}
    colours = {}

    def view(data, target):
        while len(blob) % 4:
            blob.append(0)
        doc["bufferViews"].append({"buffer": 0, "byteOffset": len(blob), "byteLength": len(data),
                                   "target": target})
        blob.extend(data)
        return len(doc["bufferViews"]) - 1

    for raw in shapes:
        shape = raw.moved(scale=tuple(1 / s for s in fit_scale))
        if shape.colour not in colours:
            colours[shape.colour] = len(doc["materials"])
            doc["materials"].append({"pbrMetallicRoughness": {
                "baseColorFactor": [round(c, 4) for c in shape.colour],
                "metallicFactor": 0.0, "roughnessFactor": 0.8}})
        positions = [round(c, 5) for p in shape.positions for c in p]
        normals = [round(c, 4) for n in shape.normals for c in n]
        low = [min(p[k] for p in shape.positions) for k in range(3)]
        high = [max(p[k] for p in shape.positions) for k in range(3)]
        count = len(shape.positions)
        pos_view = view(struct.pack("<%df" % len(positions), *positions), 34962)
        nor_view = view(struct.pack("<%df" % len(normals), *normals), 34962)
        idx_view = view(struct.pack("<%dH" % len(shape.indices), *shape.indices), 34963)
        attributes = {"POSITION": len(doc["accessors"]), "NORMAL": len(doc["accessors"]) + 1}
        base = len(doc["accessors"])
        doc["accessors"] += [
            {"bufferView": pos_view, "componentType": 5126, "count": count, "type": "VEC3",
             "min": [round(v, 5) for v in low], "max": [round(v, 5) for v in high]},
            {"bufferView": nor_view, "componentType": 5126, "count": count, "type": "VEC3"},
            {"bufferView": idx_view, "componentType": 5123, "count": len(shape.indices),
             "type": "SCALAR"}]
        if shape.shades:
            shades = [round(c, 4) for v in shape.shades for c in v]
            attributes["COLOR_0"] = len(doc["accessors"])
            doc["accessors"].append({"bufferView": view(struct.pack("<%df" % len(shades), *shades), 34962),
                                     "componentType": 5126, "count": count, "type": "VEC4"})
        doc["meshes"][0]["primitives"].append({
            "attributes": attributes, "indices": base + 2, "material": colours[shape.colour]})
    doc["buffers"] = [{"byteLength": len(blob), "uri": "data:application/octet-stream;base64," +
                       base64.b64encode(bytes(blob)).decode("ascii")}]
    path = OUT / (name + ".gltf")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, separators=(",", ":")) + "\n")


def scene_objects():
    """Every object of the house's layout by name, with its scale."""
    found = {}

    def walk(o):
        found.setdefault(o.get("name"), o)
        for child in o.get("children", []):
            walk(child)

    walk(json.loads(LAYOUT.read_text()))
    return found


# ---- the house's furniture and things ----------------------------------------------------
# Each is modelled in metres around its object's position; size is the object's box.

def legs(colour, size, height, thickness, inset=0.06):
    sx, sy, sz = size
    y = -sy / 2 + height / 2
    return [box(colour, (thickness, height, thickness), (x * (sx / 2 - inset), y, z * (sz / 2 - inset)))
            for x in (-1, 1) for z in (-1, 1)]


def sofa(size):
    sx, sy, sz = size
    parts = legs(WOOD_DARK, size, 0.1, 0.08, 0.12)
    parts.append(rounded_box(FABRIC, (sx, 0.5, sz), (0, -sy / 2 + 0.35, 0), 0.2))
    parts.append(rounded_box(FABRIC, (sx, 0.75, 0.3), (0, -sy / 2 + 0.6, sz / 2 - 0.15), 0.2))
    for x in (-1, 1):
        parts.append(rounded_box(FABRIC_LIGHT, (0.3, 0.65, sz), (x * (sx / 2 - 0.15), -sy / 2 + 0.5, 0), 0.3))
    for x in (-0.65, 0.65):
        parts.append(rounded_box(FABRIC_LIGHT, (1.1, 0.45, 0.16), (x, sy / 2 - 0.02, sz / 2 - 0.32), 0.35))
    return parts


def bed_frame(size):
    sx, sy, sz = size
    parts = legs(WOOD_DARK, size, 0.12, 0.1)
    parts.append(rounded_box(WOOD, (sx, 0.3, sz), (0, -sy / 2 + 0.27, 0), 0.12))
    parts.append(rounded_box(WOOD, (sx + 0.05, 1.0, 0.1), (0, -sy / 2 + 0.5, -sz / 2 + 0.05), 0.15))
    parts.append(rounded_box(WOOD_LIGHT, (sx - 0.3, 0.55, 0.11), (0, -sy / 2 + 0.68, -sz / 2 + 0.05), 0.25))
    parts.append(rounded_box(WOOD, (sx + 0.05, 0.55, 0.08), (0, -sy / 2 + 0.28, sz / 2 - 0.04), 0.15))
    return parts


def mattress(size):
    sx, sy, sz = size
    return [rounded_box(SHEET, (sx, sy, sz), (0, 0, 0), 0.2),
            rounded_box(BLANKET, (sx + 0.04, sy + 0.03, sz * 0.62), (0, 0.01, sz * 0.19), 0.2),
            rounded_box(WHITE, (sx + 0.05, sy + 0.035, 0.12), (0, 0.012, -sz * 0.12), 0.3)]


def floor_lamp(size):
    sx, sy, _ = size
    return [cylinder(DARK, sx * 0.45, 0.04, (0, -sy / 2 + 0.02, 0)),
            cylinder(METAL, 0.02, sy * 0.8, (0, -sy / 2 + sy * 0.4, 0), 10),
            lathe(WARM_LIGHT, [(sx * 0.5, sy / 2 - 0.42), (sx * 0.3, sy / 2)], close_top=False,
                  close_bottom=False),
            ellipsoid(YELLOW, (0.06, 0.08, 0.06), (0, sy / 2 - 0.3, 0))]


def pet_bowl(size):
    sx, sy, _ = size
    r = sx / 2
    h = sy
    return [lathe(ORANGE, [(r * 0.7, -h / 2), (r, -h / 2 + h * 0.35), (r, h / 2)], close_top=False),
            lathe((0.55, 0.33, 0.18, 1), [(r * 0.9, h * 0.15), (r * 0.3, h * 0.3)],
                  close_bottom=True, close_top=True)]


def cabinet(size, front, colour, doors=2, handle=METAL, top=None):
    """A cupboard whose doors face front (+1 or -1 on Z, or 'x+' / 'x-')."""
    sx, sy, sz = size
    parts = [box(colour, (sx, sy, sz))]
    if top:
        parts.append(box(top, (sx + 0.04, 0.05, sz + 0.04), (0, sy / 2 + 0.0, 0)))
    if isinstance(front, str):
        axis_size, depth = sz, sx
    else:
        axis_size, depth = sx, sz
    width = axis_size / doors
    for d in range(doors):
        across = -axis_size / 2 + width * (d + 0.5)
        door = [box(WHITE if colour == WHITE else WOOD_LIGHT, (width - 0.05, sy - 0.1, 0.02)),
                box(handle, (0.03, 0.14, 0.03), (width * 0.35 * (1 if d % 2 == 0 else -1), 0.05, 0.03))]
        for part in door:
            if front == "x+":
                parts.append(part.moved((depth / 2 + 0.01, 0, across), turn=turn_y(90)))
            elif front == "x-":
                parts.append(part.moved((-depth / 2 - 0.01, 0, across), turn=turn_y(-90)))
            else:
                parts.append(part.moved((across, 0, front * (depth / 2 + 0.01)),
                                        turn=None if front > 0 else turn_y(180)))
    return parts


def television(size):
    sx, sy, sz = size
    return [rounded_box(DARK, (sx, sy * 0.9, sz * 0.5), (0, sy * 0.05, 0), 0.08),
            box(SCREEN, (sx * 0.92, sy * 0.8, 0.01), (0, sy * 0.05, -sz * 0.26)),
            box(DARK, (0.08, sy * 0.12, 0.08), (0, -sy / 2 + sy * 0.08, 0)),
            box(DARK, (sx * 0.4, 0.03, sz), (0, -sy / 2 + 0.015, 0))]


def table(size, top_colour=WOOD, leg_colour=WOOD_DARK):
    sx, sy, sz = size
    return legs(leg_colour, size, sy - 0.06, 0.07) + [
        rounded_box(top_colour, (sx, 0.07, sz), (0, sy / 2 - 0.035, 0), 0.1)]


def desk(size):
    sx, sy, sz = size
    parts = table(size)
    parts.append(box(WOOD_LIGHT, (sx * 0.35, sy * 0.3, sz * 0.9), (sx * 0.28, sy / 2 - 0.2, 0)))
    parts.append(box(METAL, (0.12, 0.025, 0.03), (sx * 0.28, sy / 2 - 0.2, sz * 0.45 + 0.01)))
    return parts


def bathtub(size):
    sx, sy, sz = size
    return [rounded_box(CERAMIC, (sx, sy, sz), (0, 0, 0), 0.2),
            rounded_box((0.78, 0.88, 0.95, 1), (sx - 0.2, 0.04, sz - 0.2), (0, sy / 2 - 0.02, 0), 0.25),
            box(METAL, (0.04, 0.1, 0.04), (-sx / 2 + 0.06, -sy / 2 + 0.05, -sz / 2 + 0.1)),
            box(METAL, (0.04, 0.1, 0.04), (sx / 2 - 0.06, -sy / 2 + 0.05, -sz / 2 + 0.1))]


def vanity(size):
    sx, sy, sz = size
    parts = cabinet((sx, sy * 0.85, sz), 1, WHITE, 2)
    parts = [p.moved((0, -sy * 0.075, 0)) for p in parts]
    parts.append(box(WOOD_LIGHT, (sx + 0.02, sy * 0.15, sz + 0.02), (0, sy / 2 - sy * 0.075, 0)))
    parts.append(lathe(CERAMIC, [(0.18, sy / 2 - 0.08), (0.25, sy / 2 + 0.01)], close_top=False))
    return parts


def toilet(size):
    sx, sy, sz = size
    return [lathe(CERAMIC, [(0.14, -sy / 2), (0.12, -sy / 2 + 0.2), (0.2, -sy / 2 + 0.38), (0.24, sy / 2 - 0.25)],
                  (-0.05, 0, 0)).moved(scale=(1, 1, 1.2)),
            rounded_box(WHITE, (0.44, 0.05, 0.52), (-0.05, sy / 2 - 0.23, 0), 0.3),
            rounded_box(CERAMIC, (0.18, 0.38, sz * 0.7), (sx / 2 - 0.09, sy / 2 - 0.19, 0), 0.15),
            box(METAL, (0.03, 0.02, 0.1), (sx / 2 - 0.09, sy / 2 + 0.005, 0))]


def fridge(size):
    sx, sy, sz = size
    parts = [rounded_box(CERAMIC, (sx, sy, sz), (0, 0, 0), 0.08),
             box((0.8, 0.8, 0.82, 1), (sx * 0.95, 0.015, 0.01), (0, sy * 0.15, -sz / 2 - 0.005))]
    for y, h in ((sy * 0.32, 0.3), (-sy * 0.05, 0.4)):
        parts.append(box(METAL, (0.035, h, 0.04), (sx * 0.35, y, -sz / 2 - 0.03)))
    return parts


def oven(size):
    sx, sy, sz = size
    parts = [box(METAL, (sx, sy, sz)),
             box(DARK, (sx, 0.03, sz), (0, sy / 2, 0)),
             box((0.12, 0.1, 0.1, 1), (sx * 0.7, sy * 0.45, 0.01), (0, -sy * 0.05, -sz / 2 - 0.005)),
             box(METAL, (sx * 0.6, 0.03, 0.04), (0, sy * 0.23, -sz / 2 - 0.03))]
    for k in range(4):
        parts.append(dial(DARK, 0.03, 0.03, (-sx * 0.3 + k * sx * 0.2, sy * 0.38, -sz / 2 - 0.015), 12))
    for x in (-0.2, 0.2):
        for z in (-0.18, 0.18):
            parts.append(cylinder((0.25, 0.25, 0.28, 1), 0.1, 0.01, (x, sy / 2 + 0.02, z), 16))
    return parts


def washing_machine(size):
    sx, sy, sz = size
    return [rounded_box(CERAMIC, (sx, sy, sz), (0, 0, 0), 0.08),
            dial(METAL, 0.3, 0.04, (0, -0.05, sz / 2 + 0.01)),
            dial(GLASS_BLUE, 0.22, 0.03, (0, -0.05, sz / 2 + 0.03)),
            box((0.8, 0.8, 0.82, 1), (sx * 0.9, 0.12, 0.02), (0, sy / 2 - 0.1, sz / 2))]


def microwave(size):
    sx, sy, sz = size
    return [rounded_box(DARK, (sx, sy, sz), (0, 0, 0), 0.08),
            box((0.2, 0.25, 0.3, 1), (sx * 0.6, sy * 0.7, 0.01), (-sx * 0.12, 0, -sz / 2 - 0.005)),
            box(METAL, (sx * 0.2, sy * 0.7, 0.01), (sx * 0.36, 0, -sz / 2 - 0.005))]


def kettle(size):
    s = size[0]
    r = s / 2
    return [lathe(METAL, [(r * 0.8, -r), (r, -r * 0.4), (r * 0.9, r * 0.3), (r * 0.45, r * 0.7)]),
            ellipsoid(DARK, (r * 0.3, r * 0.15, r * 0.3), (0, r * 0.75, 0)),
            tube(METAL, [(0, -r * 0.3, r * 0.85), (0, r * 0.1, r * 1.05), (0, r * 0.35, r * 1.15)],
                 [r * 0.14, r * 0.12, r * 0.1], 8),
            tube(DARK, [(0, r * 0.45, -r * 0.55), (0, r * 0.95, -r * 0.3), (0, r * 0.95, r * 0.25),
                        (0, r * 0.55, r * 0.45)], [r * 0.08] * 4, 8)]


def mug(size):
    sx, sy, _ = size
    r = sx * 0.4
    return [lathe(WHITE, [(r, -sy / 2), (r, sy / 2)], close_top=False),
            cylinder((0.45, 0.28, 0.15, 1), r * 0.9, 0.01, (0, sy / 2 - 0.03, 0)),
            tube(WHITE, [(r, sy * 0.25, 0), (r * 1.55, sy * 0.15, 0), (r * 1.55, -sy * 0.15, 0),
                         (r, -sy * 0.25, 0)], [sx * 0.06] * 4, 8),
            box(RED, (0.005, sy * 0.3, r * 0.8), (0, 0, r)).moved(turn=turn_y(90))]


def vase(size):
    sx, sy, _ = size
    r = sx / 2
    return [lathe(BLUE, [(r * 0.55, -sy / 2), (r, -sy * 0.2), (r * 0.9, sy * 0.1), (r * 0.4, sy * 0.35),
                         (r * 0.55, sy / 2)], close_top=False),
            lathe(WHITE, [(r * 1.01, -sy * 0.12), (r * 0.97, -sy * 0.02)], close_bottom=False, close_top=False),
            ellipsoid(YELLOW, (0.05, 0.05, 0.05), (0, sy / 2 + 0.02, 0)),
            ellipsoid(PINK, (0.045, 0.045, 0.045), (0.05, sy / 2, 0.03))]


def drinking_glass(size):
    sx, sy, _ = size
    r = sx / 2
    return [lathe((0.85, 0.93, 1.0, 1), [(r * 0.8, -sy / 2), (r, sy / 2)], close_top=False),
            lathe(WATER, [(r * 0.75, -sy / 2 + 0.01), (r * 0.85, sy * 0.1)])]


def tin(size):
    sx, sy, _ = size
    r = sx / 2
    return [cylinder(METAL, r, sy),
            lathe(RED, [(r * 1.01, -sy * 0.3), (r * 1.01, sy * 0.3)], close_bottom=False, close_top=False)]


def cushion(size, colour=PINK):
    return [rounded_box(colour, size, (0, 0, 0), 0.45)]


def bottle(size):
    sx, sy, _ = size
    r = sx / 2
    return [lathe(YELLOW, [(r, -sy / 2), (r, sy * 0.2), (r * 0.4, sy * 0.35)]),
            cylinder(WHITE, r * 0.45, sy * 0.15, (0, sy * 0.42, 0), 12)]


def plant(size):
    sx, sy, _ = size
    r = sx / 2
    parts = [lathe(TERRACOTTA, [(r * 0.65, -sy / 2), (r * 0.85, -sy * 0.05), (r * 0.9, 0.0)]),
             cylinder((0.35, 0.22, 0.12, 1), r * 0.8, 0.02, (0, -0.01, 0))]
    for k in range(7):
        a = 2 * math.pi * k / 7
        leaf = ellipsoid(LEAF if k % 2 else LEAF_DARK, (0.07, 0.2, 0.03))
        parts.append(leaf.moved((math.sin(a) * 0.1, sy * 0.22, math.cos(a) * 0.1),
                                turn=lambda p, a=a: turn_y(math.degrees(a))(turn_x(25)(p))))
    parts.append(ellipsoid(LEAF, (0.06, 0.18, 0.06), (0, sy * 0.25, 0)))
    return parts


def bin_(size):
    sx, sy, _ = size
    r = sx / 2
    return [lathe(GREEN, [(r * 0.8, -sy / 2), (r * 0.9, sy / 2 - 0.06)], close_top=False),
            lathe(METAL, [(r * 0.92, sy / 2 - 0.07), (r * 0.7, sy / 2 - 0.01), (0.0, sy / 2)]),
            box(DARK, (0.1, 0.03, 0.06), (0, -sy / 2 + 0.03, r * 0.85))]


def fish_tank(size):
    sx, sy, sz = size
    parts = [box(DARK, (sx, 0.08, sz), (0, -sy / 2 + 0.04, 0)),
             box(DARK, (sx, 0.05, sz), (0, sy / 2 - 0.025, 0)),
             box(WATER, (sx - 0.04, sy - 0.2, sz - 0.04), (0, -0.02, 0)),
             box((0.85, 0.75, 0.5, 1), (sx - 0.05, 0.06, sz - 0.05), (0, -sy / 2 + 0.11, 0))]
    for x, y, c in ((-0.25, 0.05, ORANGE), (0.2, -0.1, YELLOW), (0.05, 0.18, RED)):
        parts.append(ellipsoid(c, (0.07, 0.04, 0.02), (x, y, -sz / 2 + 0.005)))
        parts.append(ellipsoid(c, (0.025, 0.035, 0.01), (x + 0.08, y, -sz / 2 + 0.005)))
    parts.append(ellipsoid(LEAF, (0.04, 0.2, 0.02), (0.4, -0.15, -sz / 2 + 0.01)))
    return parts


def curtains(size):
    sx, sy, sz = size
    parts = [cylinder(WOOD_DARK, 0.025, sx + 0.2, (0, 0, 0)).moved((0, sy / 2 - 0.03, 0), turn=turn_z(90))]
    for side in (-1, 1):
        width = sx * 0.45
        folds, rows = 10, 8
        sheet = Shape(RED)
        for r in range(rows):
            for f in range(folds + 1):
                x = side * (sx / 2 - width * f / folds)
                y = sy / 2 - 0.06 - (sy - 0.08) * r / (rows - 1)
                sheet.positions.append((x, y, 0.035 * math.sin(f * math.pi * 0.9)))
        for r in range(rows - 1):
            for f in range(folds):
                a, b = r * (folds + 1) + f, r * (folds + 1) + f + 1
                c, d = a + folds + 1, b + folds + 1
                sheet.indices += [a, b, d, a, d, c] if side > 0 else [a, d, b, a, c, d]
        sheet.normals = smooth_normals(sheet.positions, sheet.indices)
        sheet.colour = (0.78, 0.28, 0.40, 1)
        parts.append(sheet)
    return parts


def radio(size):
    sx, sy, sz = size
    return [rounded_box(WOOD, (sx, sy * 0.8, sz), (0, -sy * 0.1, 0), 0.2),
            dial(DARK, sy * 0.25, 0.02, (-sx * 0.18, -sy * 0.1, -sz / 2)),
            box(WOOD_LIGHT, (sx * 0.3, sy * 0.2, 0.02), (sx * 0.22, -sy * 0.05, -sz / 2)),
            cylinder(METAL, 0.008, sy * 0.4, (sx * 0.35, sy * 0.25, 0), 6).moved(turn=turn_z(-20))]


def speaker(size):
    sx, sy, sz = size
    return [box(DARK, (sx, sy, sz)),
            dial((0.3, 0.3, 0.32, 1), sx * 0.35, 0.02, (0, -sy * 0.08, -sz / 2)),
            dial((0.3, 0.3, 0.32, 1), sx * 0.12, 0.02, (0, sy * 0.32, -sz / 2))]


def remote(size):
    sx, sy, sz = size
    parts = [rounded_box(DARK, (sx, sy, sz), (0, 0, 0), 0.3),
             ellipsoid(RED, (0.02, 0.01, 0.02), (0, sy / 2, sz * 0.35))]
    for k in range(6):
        parts.append(ellipsoid((0.6, 0.6, 0.65, 1), (0.015, 0.008, 0.015),
                               ((k % 2 - 0.5) * 0.05, sy / 2, sz * 0.1 - (k // 2) * 0.06)))
    return parts


def book(size, cover):
    sx, sy, sz = size
    # The spine faces +X, into the room from the shelf by the west wall.
    return [box(cover, (sx, sy, 0.03), (0, 0, sz / 2 - 0.015)),
            box(cover, (sx, sy, 0.03), (0, 0, -sz / 2 + 0.015)),
            box(cover, (0.03, sy, sz), (sx / 2 - 0.015, 0, 0)),
            box((0.97, 0.95, 0.88, 1), (sx - 0.04, sy - 0.03, sz - 0.06), (-0.01, 0, 0)),
            box(GOLD, (0.035, sy * 0.1, sz * 0.7), (sx / 2 - 0.012, sy * 0.3, 0))]


def tap(size):
    sx, sy, _ = size
    return [cylinder(METAL, sx * 0.3, sy * 0.7, (0, -sy * 0.15, 0), 10),
            tube(METAL, [(0, sy * 0.15, 0), (0, sy * 0.35, 0), (0, sy * 0.35, -sx * 1.2), (0, sy * 0.2, -sx * 1.5)],
                 [sx * 0.22] * 4, 8),
            cylinder(RED, sx * 0.35, 0.03, (0, sy * 0.4, 0), 10)]


def slipper(size):
    sx, sy, sz = size
    return [rounded_box(GREEN, (sx * 0.5, sy * 0.5, sz), (0, -sy / 4, 0), 0.5),
            rounded_box((0.55, 0.82, 0.55, 1), (sx * 0.52, sy * 0.6, sz * 0.5), (0, sy * 0.05, sz * 0.2), 0.6),
            ellipsoid(WHITE, (sx * 0.12, sy * 0.3, sz * 0.1), (0, sy * 0.35, sz * 0.3))]


def toilet_roll(size):
    sx, sy, _ = size
    r = sx / 2
    return [lathe(WHITE, [(r, -sy / 2), (r, sy / 2)], close_bottom=False, close_top=False),
            cylinder((0.75, 0.65, 0.5, 1), r * 0.35, sy * 1.01, (0, 0, 0), 12),
            lathe(WHITE, [(r * 0.35, sy / 2), (r, sy / 2)], close_bottom=False, close_top=False)]


def alarm_clock(size):
    sx, sy, sz = size
    r = min(sx, sy) * 0.4
    face = dial(RED, r, sz * 0.7, (0, -sy * 0.05, 0))
    numbers = dial(WHITE, r * 0.85, 0.01, (0, -sy * 0.05, -sz * 0.36))
    parts = [face, numbers,
             box(DARK, (0.01, r * 0.6, 0.005), (0, -sy * 0.05 + r * 0.28, -sz * 0.37)),
             box(DARK, (r * 0.45, 0.01, 0.005), (r * 0.2, -sy * 0.05, -sz * 0.37))]
    for side in (-1, 1):
        parts.append(ellipsoid(METAL, (r * 0.35, r * 0.25, r * 0.35), (side * r * 0.6, sy / 2 - r * 0.3, 0)))
        parts.append(box(DARK, (0.02, sy * 0.2, 0.02), (side * r * 0.6, -sy / 2 + sy * 0.1, 0)))
    return parts


def toy_box(size):
    sx, sy, sz = size
    parts = [box(ORANGE, (sx, sy * 0.85, sz), (0, -sy * 0.075, 0)),
             rounded_box(RED, (sx + 0.04, sy * 0.15, sz + 0.04), (0, sy / 2 - sy * 0.075, 0), 0.2)]
    for k, c in enumerate((YELLOW, BLUE, GREEN)):
        parts.append(ellipsoid(c, (0.07, 0.07, 0.07)).moved((-sx * 0.3 + k * sx * 0.3, 0.0, -sz / 2 - 0.03),
                                                          (1, 1, 0.3)))
    return parts


def desk_lamp(size):
    sx, sy, _ = size
    return [cylinder(DARK, sx * 0.45, 0.03, (0, -sy / 2 + 0.015, 0), 16),
            cylinder(METAL, 0.012, sy * 0.55, (0, -sy / 2 + sy * 0.3, 0), 8),
            lathe(YELLOW, [(sx * 0.5, sy / 2 - sy * 0.35), (sx * 0.2, sy / 2)], close_bottom=False, close_top=True),
            ellipsoid(WARM_LIGHT, (0.03, 0.03, 0.03), (0, sy / 2 - sy * 0.33, 0))]


def pillow(size):
    return [rounded_box(WHITE, size, (0, 0, 0), 0.5)]


def mirror(size):
    sx, sy, sz = size
    return [rounded_box(WOOD_LIGHT, (sx, sy, sz * 0.6), (0, 0, 0), 0.15),
            box((0.78, 0.9, 0.97, 1), (sx * 0.82, sy * 0.85, 0.01), (0, 0, sz * 0.31))]


def wardrobe(size):
    parts = cabinet(size, "x+", WOOD, 2)
    sx, sy, sz = size
    parts.append(box(WOOD_DARK, (sx + 0.04, 0.06, sz + 0.04), (0, sy / 2 + 0.03, 0)))
    return parts


def counter(size):
    sx, sy, sz = size
    parts = cabinet((sx, sy, sz), -1, WOOD_LIGHT, 6, METAL, (0.85, 0.84, 0.80, 1))
    parts.append(box((0.55, 0.56, 0.6, 1), (0.6, 0.02, 0.4), (1.0, sy / 2 + 0.035, 0)))
    return parts


def tv_stand(size):
    sx, sy, sz = size
    parts = cabinet((sx, sy - 0.08, sz), -1, WOOD, 2)
    parts = [p.moved((0, 0.04, 0)) for p in parts]
    return parts + legs(WOOD_DARK, size, 0.08, 0.06)


def shadow_blob():
    """A round soft shadow in the XY plane facing +Z: dark in the middle, fading to nothing."""
    rings = [(0.0, 1.0), (0.2, 1.0), (0.35, 0.55), (0.5, 0.0)]
    segments = 24
    blob = Shape(WHITE, shades=[])
    for radius, alpha in rings:
        for s in range(segments if radius else 1):
            a = 2 * math.pi * s / segments
            blob.positions.append((radius * math.cos(a), radius * math.sin(a), 0))
            blob.normals.append((0, 0, 1))
            blob.shades.append((1, 1, 1, alpha))
    for s in range(segments):
        blob.indices += [0, 1 + s, 1 + (s + 1) % segments]
    for r in range(1, len(rings) - 1):
        inner, outer = 1 + (r - 1) * segments, 1 + r * segments
        for s in range(segments):
            a, b = inner + s, inner + (s + 1) % segments
            c, d = outer + s, outer + (s + 1) % segments
            blob.indices += [a, c, d, a, d, b]
    return [blob]


def coin():
    return [dial(GOLD_DARK, 0.2, 0.05, (0, 0, 0)), dial(GOLD, 0.16, 0.06, (0, 0, 0)),
            ellipsoid(GOLD_DARK, (0.06, 0.06, 0.035))]


def diamond():
    crown = lathe(GEM, [(0.0, -0.22), (0.2, 0.02), (0.12, 0.12), (0.0, 0.12)], segments=8,
                  close_bottom=False, close_top=False)
    crown.normals = smooth_normals(crown.positions, crown.indices)
    return [crown, ellipsoid((0.85, 0.97, 1.0, 1), (0.05, 0.02, 0.05), (0, 0.12, 0), 6, 8)]


# ---- the house itself ------------------------------------------------------------------------

def tile(size, centre):
    """A flat rectangle facing up (a floor tile or plank)."""
    hx, hz = size[0] / 2, size[1] / 2
    corners = [(-hx, -hz), (hx, -hz), (hx, hz), (-hx, hz)]
    return Shape(None, [(centre[0] + x, centre[1], centre[2] + z) for x, z in corners],
                 [(0, 1, 0)] * 4, [0, 2, 1, 0, 3, 2])


def tiled_floor(size, cell, colours, grout, rng_seed=7, planks=False):
    """A floor slab whose top is laid with tiles or planks in a few colours over grout lines."""
    rng = random.Random(rng_seed)
    sx, sy, sz = size
    gap = 0.012
    by_colour = {c: [] for c in colours}
    rows = int(round(sz / cell[1]))
    for r in range(rows):
        z0 = -sz / 2 + r * cell[1]
        if planks:
            # Planks of uneven length, their joints staggered from row to row.
            x = -sx / 2 - rng.uniform(0, cell[0])
            while x < sx / 2:
                length = cell[0] * rng.uniform(0.6, 1.4)
                x0, x1 = max(x, -sx / 2), min(x + length, sx / 2)
                if x1 - x0 > 2 * gap:
                    by_colour[rng.choice(colours)].append(
                        tile((x1 - x0 - gap, cell[1] - gap), ((x0 + x1) / 2, sy / 2 + 0.002, z0 + cell[1] / 2)))
                x += length
        else:
            for c in range(int(round(sx / cell[0]))):
                x0 = -sx / 2 + c * cell[0]
                by_colour[colours[(r + c) % len(colours)]].append(
                    tile((cell[0] - gap, cell[1] - gap), (x0 + cell[0] / 2, sy / 2 + 0.002, z0 + cell[1] / 2)))
    parts = [box(grout, size)]
    for colour, tiles in by_colour.items():
        if tiles:
            laid = merge(tiles)
            laid.colour = colour
            parts.append(laid)
    return parts


FLOORS = {  # floor object: (cell size, colours, grout, planks)
    "LivingRoomFloor": ((1.2, 0.2), [WOOD_LIGHT, (0.76, 0.60, 0.41, 1), (0.86, 0.70, 0.50, 1)],
                        WOOD_DARK, True),
    "KitchenFloor": ((0.5, 0.5), [(0.93, 0.92, 0.88, 1), (0.55, 0.62, 0.70, 1)], (0.7, 0.7, 0.68, 1), False),
    "BathroomFloor": ((0.3, 0.3), [(0.80, 0.92, 0.93, 1), (0.95, 0.97, 0.97, 1)], (0.75, 0.8, 0.82, 1), False),
}


def wall_boxes(objects):
    walls = []
    for name, o in objects.items():
        if name and name.startswith("Wall") and o.get("scale"):
            walls.append((o["position"], o["scale"]))
    return walls


def inner_wall_faces(walls):
    """Every face of a wall inside the house: (along X?, the face's plane, the side it looks to,
    the wall's centre, size)."""
    for (px, py, pz), (sx, sy, sz) in walls:
        along_x = sx > sz
        half_thick = (sz if along_x else sx) / 2
        for side in (-1, 1):
            face = (pz if along_x else px) + side * half_thick
            if abs(face) > 10.1 and not along_x or abs(face) > 8.1 and along_x:
                continue  # the outside of the house
            yield along_x, face, side, (px, py, pz), (sx, sy, sz)


def board(colour, along_x, face, side, centre, length, height, y, depth):
    """A thin board laid flat against a wall face."""
    if along_x:
        return box(colour, (length, height, depth), (centre, y, face + side * depth / 2))
    return box(colour, (depth, height, length), (face + side * depth / 2, y, centre))


def skirting_and_cornice(walls):
    """White boards along the foot and the top of every wall face inside the house."""
    parts = []
    for along_x, face, side, (px, py, pz), (sx, sy, sz) in inner_wall_faces(walls):
        for height, y in ((0.12, 0.06), (0.08, py + sy / 2 - 0.04)):
            parts.append(board(WHITE, along_x, face, side, px if along_x else pz,
                               sx if along_x else sz, height, y, 0.03))
    return [merge(parts)]


ROOM_PAINT = {  # (side of X, side of Z) of a room: its wall colour
    (-1, 1): (0.97, 0.88, 0.76, 1),   # living room: warm peach
    (1, 1): (0.86, 0.94, 0.86, 1),    # kitchen: pale mint
    (-1, -1): (0.86, 0.87, 0.97, 1),  # bedroom: soft lavender
    (1, -1): (0.82, 0.94, 0.96, 1),   # bathroom: pale aqua
}


def wall_paint(walls):
    """Each room's walls painted in its own colour, split where a wall runs past two rooms."""
    by_colour = {}
    for along_x, face, side, (px, py, pz), (sx, sy, sz) in inner_wall_faces(walls):
        centre, length = (px, sx) if along_x else (pz, sz)
        low, high = centre - length / 2, centre + length / 2
        for a, b in ((low, min(high, 0.0)), (max(low, 0.0), high)):
            if b - a < 0.05:
                continue
            middle = (a + b) / 2
            inside = face + side * 0.5
            room = (1 if middle > 0 else -1, 1 if inside > 0 else -1) if along_x else \
                   (1 if inside > 0 else -1, 1 if middle > 0 else -1)
            colour = ROOM_PAINT[room]
            by_colour.setdefault(colour, []).append(
                board(colour, along_x, face, side, middle, b - a, sy, py, 0.004))
    return [merge(group) for group in by_colour.values()]


WINDOWS = [  # centre on the inner face of an outer wall, and the way the window looks into the room
    ((-7.0, 1.6, 7.99), "-z"), ((6.0, 1.8, 7.99), "-z"), ((-3.5, 1.6, -7.99), "+z"),
    ((6.8, 1.9, -7.99), "+z"), ((-9.99, 1.7, 2.8), "+x"), ((9.99, 1.7, 3.8), "-x")]


def window_frame(width=1.4, height=1.1):
    frame = 0.07
    parts = [box(WHITE, (width + 0.12, 0.05, 0.12), (0, -height / 2 - 0.02, 0.06))]
    for y in (-height / 2 + frame / 2, height / 2 - frame / 2):
        parts.append(box(WHITE, (width, frame, 0.05), (0, y, 0.025)))
    for x in (-width / 2 + frame / 2, width / 2 - frame / 2, 0):
        parts.append(box(WHITE, (frame if x else 0.04, height, 0.05), (x, 0, 0.025)))
    parts.append(box(WHITE, (width, 0.04, 0.05), (0, height * 0.15, 0.025)))
    return parts


def window_pane(width=1.4, height=1.1):
    """The daylight seen through a window: brighter at the top, drawn without shading."""
    pane = box(SKY, (width - 0.04, height - 0.04, 0.01), (0, 0, 0.005))
    return [pane, box((0.88, 0.95, 1.0, 1), (width - 0.04, (height - 0.04) * 0.35, 0.011),
                      (0, height * 0.3, 0.006))]


def windows(model):
    """Every window of the house, one part of the model (frame or pane) at each."""
    turns = {"-z": turn_y(180), "+z": None, "+x": turn_y(90), "-x": turn_y(-90)}
    placed = []
    for centre, facing in WINDOWS:
        placed += [p.moved(centre, turn=turns[facing]) for p in model()]
    by_colour = {}
    for p in placed:
        by_colour.setdefault(p.colour, []).append(p)
    return [merge(group) for group in by_colour.values()]


def ceiling_light():
    """A pendant lamp hanging from its object's position at the ceiling."""
    return [cylinder(WHITE, 0.08, 0.03, (0, -0.015, 0), 16),
            cylinder(DARK, 0.008, 0.22, (0, -0.13, 0), 6),
            lathe(WARM_LIGHT, [(0.26, -0.45), (0.16, -0.33), (0.05, -0.24)], close_bottom=False, close_top=True),
            ellipsoid(YELLOW, (0.07, 0.08, 0.07), (0, -0.38, 0))]


FURNITURE = {  # model name: (object in the house scene, maker)
    "TvStand": ("TvStand", tv_stand), "Television": ("Television", television),
    "CoffeeTable": ("CoffeeTable", table), "KitchenCounter": ("KitchenCounter", counter),
    "KitchenTable": ("KitchenTable", lambda s: table(s, WOOD_LIGHT, WOOD)),
    "Desk": ("Desk", desk), "Bathtub": ("Bathtub", bathtub), "Vanity": ("Vanity", vanity),
    "Toilet": ("Toilet", toilet), "Fridge": ("Fridge", fridge), "Oven": ("Oven", oven),
    "Wardrobe": ("Wardrobe", wardrobe), "WashingMachine": ("WashingMachine", washing_machine),
    "Microwave": ("Microwave", microwave), "Kettle": ("Kettle", kettle), "Mug": ("Mug", mug),
    "Vase": ("Vase", vase), "Glass": ("GlassA", drinking_glass), "Tin": ("TinA", tin),
    "Cushion": ("Cushion", cushion), "Bottle": ("ShampooBottle", bottle),
    "PlantPot": ("PlantPot", plant), "Bin": ("Bin", bin_), "FishTank": ("FishTank", fish_tank),
    "Curtains": ("Curtains", curtains), "Radio": ("Radio", radio), "Speaker": ("Speaker", speaker),
    "Remote": ("Remote", remote), "BookRed": ("BookA", lambda s: book(s, (0.70, 0.20, 0.20, 1))),
    "BookBlue": ("BookB", lambda s: book(s, (0.20, 0.32, 0.70, 1))),
    "BookGreen": ("BookC", lambda s: book(s, (0.20, 0.62, 0.32, 1))),
    "Tap": ("SinkTap", tap), "Slipper": ("Slippers", slipper), "ToiletRoll": ("ToiletRoll", toilet_roll),
    "AlarmClock": ("AlarmClock", alarm_clock), "ToyBox": ("ToyBox", toy_box),
    "DeskLamp": ("DeskLamp", desk_lamp), "Pillow": ("Pillow", pillow), "Mirror": ("Mirror", mirror),
    "Mattress": ("Bed", mattress), "FloorLamp": ("Lamp", floor_lamp), "PetBowl": ("CatBowl", pet_bowl),
    "SofaCushion": ("SofaCushion", lambda s: cushion(s, FABRIC_LIGHT)),
}


def main():
    objects = scene_objects()
    for name, (obj, make) in FURNITURE.items():
        scale = objects[obj].get("scale", [1, 1, 1])
        write_gltf("house/" + name, make(scale), scale)
    for floor, (cell, colours, grout, planks) in FLOORS.items():
        scale = objects[floor]["scale"]
        write_gltf("house/" + floor, tiled_floor(scale, cell, colours, grout, planks=planks), scale)
    write_gltf("house/Sofa", sofa((3, 0.8, 1)))
    write_gltf("house/BedFrame", bed_frame((2.2, 0.5, 3)))
    walls = wall_boxes(objects)
    write_gltf("house/Skirting", skirting_and_cornice(walls))
    write_gltf("house/WallPaint", wall_paint(walls))
    write_gltf("house/Windows", windows(window_frame))
    write_gltf("house/WindowPanes", windows(window_pane))
    write_gltf("house/CeilingLight", ceiling_light())
    write_gltf("Coin", coin())
    write_gltf("ShadowBlob", shadow_blob())
    write_gltf("Diamond", diamond())


if __name__ == "__main__":
    main()
