#!/usr/bin/env python3
"""Writes the house-furnishing scene: its furniture models (content/meshes/furniture/), one prefab
per model and the furniture list entry (content/prefabs/housebuilding/), and the scene itself
(content/scenes/BuildHouse.json).

The models reuse the shapes of make-meshes.py in other colours and proportions, so each spot
offers a few clearly different pieces. Run it after changing a spot or a model; the output is
the same on every run.
"""

import importlib.util
import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"


def _load(name, file):
    spec = importlib.util.spec_from_file_location(name, Path(__file__).with_name(file))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


meshes = _load("make_meshes", "make-meshes.py")
ui = _load("gen_menu_scene", "gen_menu_scene.py")
M = meshes


def recoloured(shapes, mapping):
    """The shapes with some palette colours swapped for others."""
    out = []
    for shape in shapes:
        copy = shape.moved()
        copy.colour = mapping.get(shape.colour, shape.colour)
        out.append(copy)
    return out


def on_floor(shapes, height):
    """The shapes lifted so that a model of this height stands on its origin."""
    return [shape.moved((0, height / 2, 0)) for shape in shapes]


def lamp(size, shade):
    return recoloured(M.floor_lamp(size), {M.WARM_LIGHT: shade})


def plant(size, pot, leaf):
    sx, sy, _ = size
    parts = [M.lathe(pot, [(sx * 0.3, -sy / 2), (sx * 0.4, -sy / 2 + sy * 0.35)], close_top=True)]
    for k in range(5):
        angle = 2 * math.pi * k / 5
        parts.append(M.ellipsoid(leaf, (sx * 0.18, sy * 0.3, sx * 0.1),
                                 (math.cos(angle) * sx * 0.18, sy * 0.05, math.sin(angle) * sx * 0.18)))
    parts.append(M.ellipsoid(leaf, (sx * 0.2, sy * 0.35, sx * 0.2), (0, sy * 0.15, 0)))
    return parts


# Each spot: its name, where it is in the house, how it faces, and its models with their
# prices (coins, diamonds, or "video" for a rewarded advert).
SPOTS = [
    ("Sofa", (-4.5, 0, 2.5), 0, [
        ("SofaPurple", (3, 0.8, 1), lambda s: M.sofa(s), {"NumCoins": 300}),
        ("SofaBlue", (3, 0.8, 1), lambda s: recoloured(M.sofa(s), {M.FABRIC: M.BLUE, M.FABRIC_LIGHT: M.SKY}),
         {"NumCoins": 800}),
        ("SofaRed", (2.4, 0.8, 1), lambda s: recoloured(M.sofa(s), {M.FABRIC: M.RED, M.FABRIC_LIGHT: M.PINK}),
         {"VideoUnlock": True}),
    ]),
    ("Television", (-4.5, 0, -2.5), 180, [
        ("TvSmall", (1.2, 0.8, 0.3), M.television, {"NumCoins": 400}),
        ("TvWide", (2.0, 1.1, 0.3), M.television, {"NumDiamonds": 4}),
        ("TvRetro", (1.0, 0.9, 0.6), lambda s: recoloured(M.television(s), {M.DARK: M.WOOD}),
         {"VideoUnlock": True}),
    ]),
    ("Bed", (4.5, 0, 2.5), 180, [
        ("BedWood", (2.2, 0.9, 3), lambda s: M.bed_frame(s) + [
            b.moved((0, 0.05, 0.1)) for b in M.mattress((2.0, 0.25, 2.6))], {"NumCoins": 500}),
        ("BedBlue", (2.2, 0.9, 3), lambda s: recoloured(M.bed_frame(s), {M.WOOD: M.BLUE}) + [
            b.moved((0, 0.05, 0.1)) for b in M.mattress((2.0, 0.25, 2.6))], {"NumDiamonds": 3}),
        ("BedPink", (1.6, 0.9, 2.4), lambda s: recoloured(M.bed_frame(s), {M.WOOD: M.PINK}) + [
            b.moved((0, 0.05, 0.1)) for b in recoloured(M.mattress((1.4, 0.25, 2.0)),
                                                         {M.BLANKET: M.PINK})], {"VideoUnlock": True}),
    ]),
    ("Cupboard", (4.5, 0, -2.5), 0, [
        ("CupboardWhite", (1.6, 1.8, 0.6), lambda s: M.cabinet(s, 1, M.WHITE, 2), {"NumCoins": 250}),
        ("CupboardWood", (2.0, 2.0, 0.6), lambda s: M.cabinet(s, 1, M.WOOD, 3), {"NumCoins": 700}),
        ("CupboardGreen", (1.2, 1.4, 0.6), lambda s: M.cabinet(s, 1, M.GREEN, 2), {"NumDiamonds": 2}),
    ]),
    ("Table", (0, 0, 0), 0, [
        ("TableOak", (2.0, 0.8, 1.2), M.table, {"NumCoins": 200}),
        ("TableWhite", (1.4, 0.8, 1.4), lambda s: M.table(s, M.WHITE, M.METAL), {"NumCoins": 600}),
        ("TableDark", (2.4, 0.75, 1.0), lambda s: M.table(s, M.WOOD_DARK, M.DARK), {"NumDiamonds": 2}),
    ]),
    ("Lamp", (-1.8, 0, 3.2), 0, [
        ("LampCream", (0.5, 1.7, 0.5), lambda s: lamp(s, M.WARM_LIGHT), {"NumCoins": 100}),
        ("LampGold", (0.6, 1.9, 0.6), lambda s: lamp(s, M.GOLD), {"NumDiamonds": 1}),
        ("LampGreen", (0.5, 1.5, 0.5), lambda s: lamp(s, M.GREEN), {"VideoUnlock": True}),
    ]),
    ("Plant", (1.8, 0, 3.2), 0, [
        ("PlantFern", (0.7, 1.0, 0.7), lambda s: plant(s, M.TERRACOTTA, M.LEAF), {"NumCoins": 150}),
        ("PlantTall", (0.6, 1.6, 0.6), lambda s: plant(s, M.WHITE, M.LEAF_DARK), {"NumCoins": 450}),
        ("PlantBlossom", (0.8, 1.0, 0.8), lambda s: plant(s, M.BLUE, M.PINK), {"VideoUnlock": True}),
    ]),
]

WALL = (0.93, 0.88, 0.80, 1)
FLOOR = (0.80, 0.66, 0.48, 1)
MARKER = (1.0, 0.78, 0.22, 1)
PLACEHOLDER = (0.85, 0.85, 0.85, 1)
HOUSE_SIZE = (14, 0.1, 9)
WALL_HEIGHT = 1.2


def house_shell():
    sx, sy, sz = HOUSE_SIZE
    parts = [M.box(FLOOR, (sx, sy, sz), (0, -sy / 2, 0))]
    for z in (-1, 1):
        parts.append(M.box(WALL, (sx, WALL_HEIGHT, 0.2), (0, WALL_HEIGHT / 2, z * sz / 2)))
    for x in (-1, 1):
        parts.append(M.box(WALL, (0.2, WALL_HEIGHT, sz), (x * sx / 2, WALL_HEIGHT / 2, 0)))
    parts.append(M.box(WALL, (0.2, WALL_HEIGHT, sz * 0.6), (2.6, WALL_HEIGHT / 2, -sz * 0.2)))
    return parts


def write_json(path, document):
    ui.write_json(str(path), document)


def model_prefab(name):
    return {"name": name, "components": [
        {"type": "MeshRenderer", "mesh": f"meshes/furniture/{name}.gltf",
         "materials": [{"color": "#FFFFFF"}]}]}


def list_entry():
    """One row of the furniture list: the buy button and the lock with the price marks."""
    root = "HouseItemEntry"
    lock = root + "/LockDialog"
    return {
        "name": root,
        "components": [
            ui.rect((0, 0), (300, 64)),
            {"type": "Image", "color": [1, 1, 1, 0.9]},
            {"type": "Button", "onClick": [{"target": root, "operation": "OnClick"}]},
            {"type": "HouseItemUI", "CoinsImage": lock + "/CoinsImage",
             "DiamondImage": lock + "/DiamondImage", "VideoImage": lock + "/VideoImage",
             "PriceLabel": lock + "/PriceLabel", "NameLabel": root + "/Title"},
        ],
        "children": [
            ui.widget("Title", (-60, 0), (160, 40), [ui.text("", 20)]),
            ui.widget("LockDialog", (80, 0), (130, 50), [], children=[
                ui.widget("CoinsImage", (-40, 0), (30, 30), [
                    {"type": "Image", "color": [0.98, 0.78, 0.2, 1]}]),
                ui.widget("DiamondImage", (-40, 0), (30, 30), [
                    {"type": "Image", "color": [0.45, 0.85, 1, 1]}]),
                ui.widget("VideoImage", (-10, 0), (90, 30), [
                    {"type": "Image", "color": [0.85, 0.3, 0.3, 1]},
                    ui.text("Video", 18, [1, 1, 1, 1])]),
                ui.widget("PriceLabel", (20, 0), (80, 40), [ui.text("", 22)]),
            ]),
        ],
    }


def turn(degrees):
    return [0, degrees, 0]


def spot_objects(name, position, facing, models):
    items = [dict({"ItemModel": f"prefabs/housebuilding/{model}"}, **price)
             for model, _, _, price in models]
    x, _, z = position
    spot = f"Spot_{name}"
    return {
        "name": spot, "position": [x, 2.2, z],
        "components": [
            {"type": "MeshRenderer", "mesh": "meshes/furniture/SpotMarker.gltf",
             "materials": [{"color": "#FFFFFF"}]},
            {"type": "BoxCollider", "Size": [1.4, 1.4, 1.4]},
            {"type": "HouseCameraSwitcher", "virtualCamera": f"Cameras/Cam_{name}"},
        ],
        "children": [{
            "name": name, "position": [0, -2.2, 0], "rotation": turn(facing),
            "components": [{"type": "HousePurchaseItem", "Placement": f"Spots/{spot}/{name}/Placement",
                            "HouseItems": items}],
            "children": [
                {"name": "Item", "children": [{
                    "name": "Placeholder", "components": [
                        {"type": "MeshRenderer", "mesh": "meshes/furniture/Placeholder.gltf",
                         "materials": [{"color": "#FFFFFF"}]}]}]},
                {"name": "Placement"},
            ],
        }],
    }


def look_rotation(eye, target):
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = math.degrees(math.atan2(-dy, math.hypot(dx, dz)))
    return [round(pitch, 2), round(yaw, 2), 0]


def camera(name, eye, target, blend):
    return {"name": name, "position": list(eye), "rotation": look_rotation(eye, target),
            "components": [{"type": "VirtualCamera", "blendTime": blend}]}


def canvas():
    game = "Systems"
    call = lambda op, arg=None: [ui.call(game, op, arg)]
    return {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        ui.panel("Wallet", (-170, -45), (320, 60), [1, 1, 1, 0.85], [
            ui.label("CoinsLabel", "Coins", (-110, 0), (80, 40), 18),
            ui.label("CoinsText", "0", (-40, 0), (80, 40), 24),
            ui.label("DiamondsLabel", "Diamonds", (40, 0), (90, 40), 18),
            ui.label("DiamondsText", "0", (100, 0), (50, 40), 24),
            ui.button("ShopButton", "+", (140, 0), (36, 36), call("ShowShopPanel")),
        ], (1, 1)),
        ui.label("Title", "Furnish the house: tap a yellow marker", (0, -40), (640, 50), 28,
                 (0.5, 1)),
        ui.button("HomeButton", "Menu", (90, -40), (140, 56), call("ShowLoadingScene"), (0, 1)),
        ui.button("BackButton", "Back", (90, 50), (160, 60), [ui.call(game, "ShowTopDownView")],
                  (0, 0)),
        ui.panel("ShowItemsPanel", (-180, 0), (330, 420), [1, 0.97, 0.88, 0.95], [
            ui.label("ItemsTitle", "Choose a piece", (0, 180), (300, 40), 24),
            ui.widget("ItemList", (0, -25), (310, 350),
                      [{"type": "ScrollList", "content": "Canvas/ShowItemsPanel/ItemList/Content",
                        "rowHeight": 72}], children=[{"name": "Content", "components": [
                          {"type": "UiRect", "AnchorMin": [0, 0], "AnchorMax": [1, 1],
                           "Size": [0, 0]},
                          {"type": "LayoutGroup", "Spacing": 8, "Padding": 6}]}]),
        ], (1, 0.5)),
        ui.panel("ShopPanel", (0, 0), (520, 300), [1, 0.97, 0.85, 0.97], [
            ui.label("ShopTitle", "Get coins", (0, 100), (400, 50), 32),
            ui.button("RewardedVideoButton", "Watch a video: 2000 coins", (0, 10), (380, 60),
                      call("ShowRewardedVideo")),
            ui.button("CloseShopButton", "X", (230, 120), (40, 40), call("HideShopPanel")),
        ], active=False),
        ui.panel("MoreCoinsPanel", (0, 0), (520, 260), [1, 0.95, 0.9, 0.97], [
            ui.label("MoreCoinsTitle", "Not enough coins or diamonds", (0, 70), (480, 50), 26),
            ui.button("GetCoinsButton", "Get coins", (0, -20), (240, 60),
                      call("ShowShopPanel") + call("HideMoreCoinsPanel")),
            ui.button("CloseMoreCoinsButton", "X", (230, 100), (40, 40),
                      call("HideMoreCoinsPanel")),
        ], active=False),
    ]}


def scene():
    cameras = [camera("TopDownCamera", (0, 12.5, -6.5), (0, 0, 0.3), 1.5)]
    for name, (x, _, z), _, _ in SPOTS:
        # Each spot is seen from inside the room, from the side of the house's middle.
        into_room = 1 if z <= 0 else -1
        cameras.append(camera(f"Cam_{name}", (x, 3.4, z + into_room * 3.2), (x, 0.5, z), 2))
    return {
        "settings": {"description": "House building: furnish the house from above, spot by spot."},
        "objects": [
            {"name": "Sun", "rotation": [50, -150, 0], "components": [{"type": "Light"}]},
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 15, -7.5],
             "rotation": look_rotation((0, 15, -7.5), (0, 0, 0)),
             "components": [{"type": "Camera", "backgroundColor": [0.72, 0.86, 0.98, 1]},
                            {"type": "CameraBrain"}]},
            {"name": "Cameras", "children": cameras},
            {"name": "House", "components": [
                {"type": "MeshRenderer", "mesh": "meshes/furniture/HouseShell.gltf",
                 "materials": [{"color": "#FFFFFF"}]}]},
            {"name": "Spots", "children": [spot_objects(*spot) for spot in SPOTS]},
            {"name": "Systems", "components": [
                {"type": "BuildHouseGame",
                 "HouseItemScrollContent": "Canvas/ShowItemsPanel/ItemList/Content",
                 "HouseItemScrollPrefab": "prefabs/housebuilding/HouseItemEntry",
                 "ShowItemsPanel": "Canvas/ShowItemsPanel",
                 "CoinsText": "Canvas/Wallet/CoinsText",
                 "DiamondsText": "Canvas/Wallet/DiamondsText",
                 "ShopPanel": "Canvas/ShopPanel", "MoreCoinsPanel": "Canvas/MoreCoinsPanel"},
                {"type": "HouseCameraController", "TopDownCamera": "Cameras/TopDownCamera",
                 "BackButton": "Canvas/BackButton"}]},
            canvas(),
        ],
    }


def main():
    for _, _, _, models in SPOTS:
        for name, size, make, _ in models:
            M.write_gltf("furniture/" + name, on_floor(make(size), size[1]))
            write_json(CONTENT / "prefabs" / "housebuilding" / f"{name}.json", model_prefab(name))
    M.write_gltf("furniture/SpotMarker", [M.rounded_box(MARKER, (0.7, 0.7, 0.7), (0, 0, 0), 0.4),
                                          M.cylinder(MARKER, 0.12, 0.6, (0, -0.55, 0))])
    M.write_gltf("furniture/Placeholder", [M.box(PLACEHOLDER, (1.0, 0.05, 1.0), (0, 0.025, 0))])
    M.write_gltf("furniture/HouseShell", house_shell())
    write_json(CONTENT / "prefabs" / "housebuilding" / "HouseItemEntry.json", list_entry())
    write_json(CONTENT / "scenes" / "BuildHouse.json", scene())


if __name__ == "__main__":
    main()
