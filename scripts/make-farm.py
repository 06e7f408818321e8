#!/usr/bin/env python3
"""Writes the farm's layout prefab, content/prefabs/farm/FarmLayout.json.

The farm is built from primitives: a barn, fields of corn, a pond and a trough, fences, pens for
the animals the pet leads home, a tractor to park and a combine to drive through the corn.
Run it from the repository root after changing the layout here; the JSON is committed.
"""
import json
import os

ROOT = "FarmLayout"
OUT = os.path.join(os.path.dirname(__file__), "..", "content", "prefabs", "farm", "FarmLayout.json")


def renderer(mesh, color):
    """A one-colour primitive mesh."""
    return {"type": "MeshRenderer", "mesh": "primitive:" + mesh, "materials": [{"color": color}]}


def part(name, pos, scale, color, mesh="box", rot=None, collider=False):
    """A visual piece; with collider it also blocks the pet."""
    obj = {"name": name, "position": pos, "scale": scale, "components": [renderer(mesh, color)]}
    if rot:
        obj["rotation"] = rot
    if collider:
        obj["components"].append({"type": "BoxCollider"})
    return obj


def marker(name, pos):
    """An empty point: a seat, a camera spot, a coin spot or a place to walk to."""
    return {"name": name, "position": pos}


def twinkle(height=0.9):
    """The sparkle that shows an object can be used."""
    return {"name": "InteractionStarTwinkle", "position": [0, height, 0], "components": [{
        "type": "ParticleSystem", "loop": True, "emissionRate": 4, "startLifetime": 1,
        "startSpeed": 0.3, "startSize": 0.08, "startColor": "#FFF2A0", "maxParticles": 8}]}


def particles(name, pos, color, speed=0.6):
    """An effect that stays off until an interaction turns it on."""
    return {"name": name, "position": pos, "active": False, "components": [{
        "type": "ParticleSystem", "loop": True, "emissionRate": 20, "startLifetime": 1.2,
        "startSpeed": speed, "startSize": 0.1, "startColor": color, "maxParticles": 40}]}


def prop(name, tag, pos, size, parts, comps, item=None, mission=None,
         sparkle=0.9, extra_children=(), trigger=False):
    """An action object: an unscaled root with a collider of the given size and visual children."""
    collider = {"type": "BoxCollider", "Size": size, "Center": [0, size[1] / 2, 0]}
    if trigger:
        collider["IsTrigger"] = True
    components = [collider]
    if item:
        components.append({"type": "ItemInteract", "ItemName": item})
    if mission:
        components.append({"type": "AchievementHandler", "AchivementName": mission})
    components += comps
    obj = {"name": name, "position": pos, "components": components,
           "children": list(parts) + list(extra_children) + ([twinkle(sparkle)] if sparkle else [])}
    if tag:
        obj["tag"] = tag
    return obj


def path(*names):
    """The scene path of an object inside the layout."""
    return "/".join((ROOT,) + names)


def sound(name):
    """One of the shared sound files."""
    return "sounds/" + name + ".wav"


# ---------------------------------------------------------------- the grounds

def grounds():
    children = [
        {"name": "Grass", "tag": "Floor", "position": [0, -0.1, 0], "scale": [42, 0.2, 34],
         "components": [renderer("box", "#7DB547"), {"type": "BoxCollider", "Walkable": True}]},
        part("FarmTrack", [0, 0.005, -7.5], [40, 0.01, 1.6], "#C8A86B"),
        part("YardTrack", [0, 0.005, -2.5], [40, 0.01, 1.2], "#C8A86B"),
        part("Pond", [-13, 0.01, 4], [6, 0.02, 4.5], "#3E8EC4", mesh="cylinder"),
        part("PondBank", [-13, 0.004, 4], [7, 0.01, 5.5], "#8C6D46", mesh="cylinder"),
        {"name": "PondEdge", "position": [-13, 0.4, 4],
         "components": [{"type": "BoxCollider", "Size": [5.2, 0.8, 3.6]}]},
        {"name": "PondShore", "position": [-13, 0.5, 4],
         "components": [{"type": "BoxCollider", "IsTrigger": True, "Size": [6.4, 1.0, 4.8]},
                        {"type": "StopFollowingCollider"}]},
        part("CornSoil", [14.5, 0.01, 9], [8, 0.02, 9], "#6B4A2B"),
        part("Hills", [0, 2, 26], [90, 4, 8], "#5E9A3A", mesh="sphere"),
    ]
    fence = "#A0784C"
    for name, pos, scale in (("FenceSouth", [0, 0.5, -16.5], [42, 1, 0.15]),
                             ("FenceNorth", [0, 0.5, 16.5], [42, 1, 0.15]),
                             ("FenceWest", [-20.5, 0.5, 0], [0.15, 1, 34]),
                             ("FenceEast", [20.5, 0.5, 0], [0.15, 1, 34])):
        children.append(part(name, pos, scale, fence, collider=True))
    for i in range(15):
        x = -19.5 + i * 2.8
        children.append(part("FencePost%02d" % i, [x, 0.6, -16.5], [0.2, 1.2, 0.2], "#7A5A36"))
    return {"name": "Grounds", "components": [{"type": "MeshBatcher", "batchOnStart": True}],
            "children": children}


def barn():
    red, white, roof = "#B23A2E", "#F2EEE6", "#5B3A29"
    return {"name": "Barn", "position": [-7, 0, 12.5], "children": [
        part("Walls", [0, 2, 0], [7, 4, 5], red, collider=True),
        part("RoofLeft", [-1.9, 4.6, 0], [4.2, 0.25, 5.4], roof, rot=[0, 0, 32]),
        part("RoofRight", [1.9, 4.6, 0], [4.2, 0.25, 5.4], roof, rot=[0, 0, -32]),
        part("DoorFrame", [0, 1.5, -2.52], [3.2, 3.0, 0.04], white),
        part("DoorLeft", [-0.75, 1.4, -2.56], [1.4, 2.8, 0.05], "#8E2A22"),
        part("DoorRight", [0.75, 1.4, -2.56], [1.4, 2.8, 0.05], "#8E2A22"),
        part("BraceA", [-0.75, 1.4, -2.6], [0.12, 3.0, 0.03], white, rot=[0, 0, 28]),
        part("BraceB", [0.75, 1.4, -2.6], [0.12, 3.0, 0.03], white, rot=[0, 0, -28]),
        part("LoftWindow", [0, 3.4, -2.54], [1.0, 0.8, 0.04], "#F5D76E"),
        part("Silo", [5, 3, 1], [2.2, 6, 2.2], "#C9CCD1", mesh="cylinder", collider=True),
        part("SiloCap", [5, 6.1, 1], [2.3, 1.0, 2.3], "#8D99AE", mesh="sphere"),
    ]}


def corn_field():
    stalks = []
    for row in range(6):
        for col in range(7):
            x, z = 11.5 + col * 1.0, 5.5 + row * 1.3
            stalks.append({"name": "Corn%d%d" % (row, col), "position": [x, 0, z],
                           "components": [{"type": "BoxCollider", "Size": [0.3, 1.8, 0.3],
                                           "Center": [0, 0.9, 0]}, {"type": "CornCollider"}],
                           "children": [part("Stalk", [0, 0.9, 0], [0.12, 1.8, 0.12], "#5C8D2E",
                                             mesh="cylinder"),
                                        part("Cob", [0.08, 1.2, 0], [0.14, 0.35, 0.14], "#F2C94C",
                                             mesh="cylinder"),
                                        part("Leaves", [0, 1.5, 0], [0.5, 0.06, 0.2], "#6FA53A")]})
    # The combine stops at the headland beyond the last row.
    stalks.append({"name": "Headland", "position": [14.5, 0.6, 14.3], "components": [
        {"type": "BoxCollider", "IsTrigger": True, "Size": [8, 1.2, 0.8]}, {"type": "DisembarkCollider"}]})
    return {"name": "CornField", "children": stalks}


def pen(name, center, tag):
    """A three-sided pen: the gate side (south) stays open; its trigger knows the animal."""
    x, z = center
    wood = "#9C7A4E"
    return {"name": name, "position": [x, 0, z], "children": [
        part("RailNorth", [0, 0.45, 1.6], [3.6, 0.9, 0.12], wood, collider=True),
        part("RailWest", [-1.8, 0.45, 0], [0.12, 0.9, 3.2], wood, collider=True),
        part("RailEast", [1.8, 0.45, 0], [0.12, 0.9, 3.2], wood, collider=True),
        part("RailSouthWest", [-1.25, 0.45, -1.6], [1.1, 0.9, 0.12], wood, collider=True),
        part("RailSouthEast", [1.25, 0.45, -1.6], [1.1, 0.9, 0.12], wood, collider=True),
        part("Straw", [0, 0.01, 0], [3.4, 0.02, 3.0], "#E3C16F"),
        {"name": name + "Inside", "tag": tag, "position": [0, 0.5, 0.2],
         "components": [{"type": "BoxCollider", "IsTrigger": True, "Size": [3.2, 1.0, 2.6]}]},
        marker(name + "Spot", [0, 0, 0.9]),
    ]}


# ---------------------------------------------------------------- scoring objects

def front_row():
    """The yard along the farm track: small mischief a few steps apart."""
    z = -10
    items = [
        prop("Mailbox", "HitWithPawObject", [-15, 0, z], [0.5, 1.3, 0.5],
             [part("Post", [0, 0.5, 0], [0.1, 1.0, 0.1], "#6B4F34"),
              part("Box", [0, 1.1, 0], [0.4, 0.3, 0.6], "#3A6EA5"),
              part("Flag", [0.22, 1.2, 0], [0.03, 0.25, 0.08], "#D62828")],
             [{"type": "TurnObjectInteraction", "OpenItem": path("Yard", "Mailbox", "Flag"),
               "OpenDoorFromPoint": [0, 0, 1], "OpenDoorAngle": 80, "OpenDoorSpeed": 0.8,
               "FollowOnWaitTime": 1, "RemoveInteraction": True,
               "InteractionAudio": sound("Click")}],
             item="Mailbox", mission="achievementYouGotMail", sparkle=1.6),
        prop("FarmSign", "HitWithPawObject", [-12, 0, z], [1.4, 1.4, 0.3],
             [part("Board", [0, 1.0, 0], [1.4, 0.7, 0.08], "#F4E4C1"),
              part("LegL", [-0.5, 0.4, 0], [0.08, 0.8, 0.08], "#6B4F34"),
              part("LegR", [0.5, 0.4, 0], [0.08, 0.8, 0.08], "#6B4F34")],
             [{"type": "ChangeTextInteraction", "TextToChange": path("Yard", "FarmSign", "Words"),
               "NewText": "CAT FARM", "InteractionAudio": sound("Click")}],
             item="Farm Sign", sparkle=1.6,
             extra_children=[{"name": "Words", "position": [0, 1.0, -0.06],
                              "components": [{"type": "Text", "text": "FRESH EGGS"}]}]),
        {"name": "MilkChurn", "tag": "HitObject", "position": [-9, 0.4, z],
         "components": [{"type": "Rigidbody", "Mass": 0.6, "IsKinematic": True},
                        {"type": "BoxCollider", "Size": [0.45, 0.8, 0.45]},
                        {"type": "ItemInteract", "ItemName": "Milk Churn"},
                        {"type": "RandomForceInteraction", "Item": path("Yard", "MilkChurn"),
                         "GeneralForceDirection": [0, 1.2, 2], "maxRandom": 0.3,
                         "RemoveKinematic": True, "InteractionAudio": sound("Tin")}],
         "children": [part("Can", [0, 0, 0], [0.45, 0.8, 0.45], "#C0C6CC", mesh="cylinder"),
                      part("Lid", [0, 0.45, 0], [0.3, 0.1, 0.3], "#8D99AE", mesh="cylinder"),
                      twinkle(0.8)]},
        prop("WaterTrough", "EatDrinkObject", [-6, 0, z], [1.6, 0.6, 0.6],
             [part("Tub", [0, 0.3, 0], [1.6, 0.6, 0.6], "#7D8B97"),
              part("Water", [0, 0.58, 0], [1.5, 0.03, 0.5], "#4BA3D9")],
             [{"type": "SimpleInteraction", "InteractionAudio": sound("Water")}],
             item="Water Trough", mission="achievementRehydrate"),
        prop("FeedSack", "HitObject", [-3, 0, z], [0.6, 0.8, 0.5],
             [part("Sack", [0, 0.4, 0], [0.6, 0.8, 0.45], "#D9C28F")],
             [{"type": "EnableObjectInteraction", "Object": path("Yard", "FeedSack", "Grain"),
               "DisableOnStart": True, "Timer": 0.3, "RemoveOnComplete": True,
               "InteractionAudio": sound("Rustle")}],
             item="Feed Sack", mission="achievementFeedBirds",
             extra_children=[part("Grain", [0.1, 0.02, -0.6], [0.9, 0.03, 0.6], "#F0D98C")]),
        prop("DinnerBell", "SwitchOnObject", [0, 0, z], [0.6, 1.8, 0.4],
             [part("Post", [0, 0.8, 0], [0.12, 1.6, 0.12], "#6B4F34"),
              part("Bell", [0, 1.55, 0], [0.35, 0.35, 0.35], "#D4A017", mesh="sphere")],
             [{"type": "EmoteInteraction", "Delay": 0.2, "RemoveAfterShow": True,
               "InteractionAudio": sound("AlarmRing")},
              {"type": "EmotionTrigger", "CharactersToEmote": [path("Farmer")]}],
             item="Dinner Bell", sparkle=2.0),
        prop("Rooster", "HitObject", [3, 0, z], [0.5, 0.7, 0.5],
             [part("Body", [0, 0.3, 0], [0.35, 0.35, 0.45], "#C1440E", mesh="sphere"),
              part("Head", [0, 0.58, 0.18], [0.18, 0.2, 0.18], "#E76F51", mesh="sphere"),
              part("Comb", [0, 0.7, 0.18], [0.05, 0.1, 0.12], "#D00000")],
             [{"type": "SpeechInteraction", "MessageText": "Cock-a-doodle-doo!",
               "MessageTime": 3, "InteractionAudio": sound("Whistle")}],
             item="Rooster"),
        prop("Beehive", "HitObject", [6, 0, z], [0.6, 1.0, 0.6],
             [part("Stand", [0, 0.25, 0], [0.5, 0.5, 0.5], "#6B4F34"),
              part("Hive", [0, 0.75, 0], [0.55, 0.5, 0.55], "#F4C430", mesh="sphere")],
             [{"type": "ParticleInteraction", "Particles": path("Yard", "Beehive", "Bees"),
               "InteractionAudio": sound("Rustle")}],
             item="Beehive",
             extra_children=[particles("Bees", [0, 1.0, 0], "#2B2B2B", speed=0.9)]),
        prop("Sprinkler", "SwitchOnObject", [9, 0, z], [0.4, 0.5, 0.4],
             [part("Pipe", [0, 0.2, 0], [0.08, 0.4, 0.08], "#5A5A5A", mesh="cylinder"),
              part("Head", [0, 0.42, 0], [0.2, 0.08, 0.2], "#2E86AB", mesh="cylinder")],
             [{"type": "ParticleInteraction", "Particles": path("Yard", "Sprinkler", "Spray"),
               "InteractionAudio": sound("Water")}],
             item="Sprinkler", mission="achievementSprinklersOn",
             extra_children=[particles("Spray", [0, 0.5, 0], "#BFE8FF", speed=1.5)]),
        prop("ApplePie", "EatDrinkObject", [12, 0, z], [0.9, 0.8, 0.6],
             [part("Table", [0, 0.35, 0], [0.9, 0.7, 0.6], "#8B5E3C"),
              part("Pie", [0, 0.75, 0], [0.4, 0.08, 0.4], "#D9A05B", mesh="cylinder")],
             [{"type": "SimpleInteraction", "InteractionAudio": sound("Crunch")}],
             item="Apple Pie", sparkle=1.2),
        prop("Scarecrow", "HitObject", [15, 0, z], [0.8, 1.9, 0.4],
             [part("Pole", [0, 0.9, 0], [0.08, 1.8, 0.08], "#6B4F34"),
              part("Arms", [0, 1.3, 0], [1.2, 0.08, 0.08], "#6B4F34"),
              part("Shirt", [0, 1.15, 0], [0.5, 0.5, 0.2], "#3D5A80"),
              part("Head", [0, 1.6, 0], [0.3, 0.3, 0.3], "#E9C46A", mesh="sphere"),
              part("Hat", [0, 1.8, 0], [0.45, 0.08, 0.45], "#7F5539", mesh="cylinder")],
             [{"type": "ScaleInteraction", "ScaleTo": [1.2, 0.5, 1.2], "Time": 0.6,
               "InteractionAudio": sound("Whoomp")}],
             item="Scarecrow", sparkle=2.1),
    ]
    return items


def yard_row():
    """The second row: the hay, the swing tree, the hen coop, the windmill and the stable."""
    z = -5
    chickens = []
    for i, x in enumerate((-3, 0, 3)):
        chickens.append(prop(
            "Chicken%d" % (i + 1), "HitObject", [x, 0, z], [0.4, 0.5, 0.4],
            [part("Body", [0, 0.22, 0], [0.3, 0.28, 0.38], "#FFFFFF", mesh="sphere"),
             part("Head", [0, 0.42, 0.14], [0.14, 0.16, 0.14], "#FFFFFF", mesh="sphere"),
             part("Comb", [0, 0.52, 0.14], [0.04, 0.07, 0.08], "#D00000")],
            [{"type": "MoveToPointInteraction", "MoveToPoints": [path("Coop", "Hatch")],
              "Speed": 1.2, "DestroyOnArrival": False, "DeactivateOnArrival": True,
              "InteractionAudio": sound("Squeak")}],
            item="Chicken", mission="achievementAttackTheChickens" if i == 2 else None,
            sparkle=0.8))
    return [
        prop("HayBale", "SleepObject", [-15, 0, z], [1.2, 0.7, 0.8],
             [part("Bale", [0, 0.35, 0], [1.2, 0.7, 0.8], "#E2C044"),
              part("Twine", [0, 0.35, 0], [0.05, 0.72, 0.82], "#A47E3B")],
             [{"type": "SimpleInteraction", "InteractionAudio": sound("Purr")}],
             item="Hay Bale", mission="achievementTakeANap", sparkle=1.0),
        {"name": "HayStack", "tag": "ClimbObject", "position": [-12, 0, z],
         "components": [{"type": "BoxCollider", "Size": [1.2, 0.8, 1.2], "Center": [0, 0.4, 0]},
                        {"type": "ItemInteract", "ItemName": "Hay Stack", "CollisionScore": 150},
                        {"type": "ClimbObjectInteraction", "MoveToPoints": [path("Yard", "HayStack", "Top")],
                         "Speed": 1.5, "FaceArrivalPoint": True}],
         "children": [part("Lower", [0, 0.2, 0], [1.2, 0.4, 1.2], "#D9B44A"),
                      part("Upper", [0, 0.6, 0], [0.9, 0.4, 0.9], "#E2C044"),
                      marker("Top", [0, 0.85, 0]), twinkle(1.2)]},
        {"name": "TireSwing", "tag": "RideObject", "position": [-9, 0, z],
         "components": [{"type": "BoxCollider", "Size": [0.8, 0.6, 0.8], "Center": [0, 0.5, 0]},
                        {"type": "ItemInteract", "ItemName": "Tyre Swing", "CollisionScore": 150},
                        {"type": "RideObjectInteraction", "RideOnPoint": path("Yard", "TireSwing", "Seat"),
                         "InteractTime": 4, "RandomShake": True, "InteractionAudio": sound("Creak")}],
         "children": [part("Trunk", [-1.0, 1.6, 0.6], [0.4, 3.2, 0.4], "#6F4E37", mesh="cylinder"),
                      part("Crown", [-1.0, 3.6, 0.6], [2.6, 2.0, 2.6], "#3F7D20", mesh="sphere"),
                      part("Branch", [-0.5, 2.8, 0.3], [1.4, 0.12, 0.12], "#6F4E37"),
                      part("Rope", [0, 1.7, 0], [0.03, 2.0, 0.03], "#E9D8A6"),
                      part("Tyre", [0, 0.55, 0], [0.6, 0.15, 0.6], "#222222", mesh="cylinder",
                           rot=[90, 0, 0]),
                      marker("Seat", [0, 0.6, 0]), twinkle(1.2)]},
        prop("CoopDoor", "HitWithPawObject", [-6, 0, z], [0.8, 0.9, 0.2],
             [part("Hatch", [0, 0.45, 0], [0.7, 0.8, 0.06], "#A44A3F")],
             [{"type": "TurnObjectInteraction", "OpenItem": path("Yard", "CoopDoor", "Hatch"),
               "OpenDoorFromPoint": [0, 1, 0], "OpenDoorAngle": 80, "OpenDoorSpeed": 0.8,
               "FollowOnWaitTime": 1, "RemoveInteraction": True, "InteractionAudio": sound("Creak")}],
             item="Hen Coop", mission="achievementChickensFree", sparkle=1.1),
    ] + chickens + [
        prop("WindPump", "SwitchOnObject", [6, 0, z], [0.6, 0.8, 0.6],
             [part("Lever", [0, 0.4, 0], [0.5, 0.8, 0.5], "#7D8B97")],
             [{"type": "TurnObjectInteraction", "OpenItem": path("Windmill", "Sails"),
               "OpenDoorFromPoint": [0, 0, 1], "OpenDoorAngle": 90, "OpenDoorSpeed": 1.5,
               "FollowOnWaitTime": 1, "RemoveInteraction": True, "InteractionAudio": sound("Creak")}],
             item="Windmill", mission="achievementTurnOnWindmill", sparkle=1.0),
        prop("Cow", None, [9, 0, z], [1.0, 1.0, 1.6],
             [part("Body", [0, 0.75, 0], [0.8, 0.7, 1.4], "#F8F8F8"),
              part("Patch", [0.41, 0.8, 0.1], [0.02, 0.4, 0.5], "#222222"),
              part("Head", [0, 1.0, 0.85], [0.45, 0.45, 0.45], "#F8F8F8"),
              part("Nose", [0, 0.9, 1.1], [0.3, 0.2, 0.1], "#F4A6A6"),
              part("LegFL", [0.3, 0.2, 0.5], [0.15, 0.4, 0.15], "#222222"),
              part("LegFR", [-0.3, 0.2, 0.5], [0.15, 0.4, 0.15], "#222222"),
              part("LegBL", [0.3, 0.2, -0.5], [0.15, 0.4, 0.15], "#222222"),
              part("LegBR", [-0.3, 0.2, -0.5], [0.15, 0.4, 0.15], "#222222")],
             [{"type": "ColliderInteractionTrigger"},
              {"type": "AnimalFriendUnlockInteraction", "UnlockParticles": path("Yard", "Cow", "Hearts"),
               "InteractionAudio": sound("Squeak")}],
             item="Cow", sparkle=1.6, trigger=True,
             extra_children=[particles("Hearts", [0, 1.6, 0], "#FF6B9A")]),
        prop("StableDoor", "HitWithPawObject", [12, 0, -3.6], [1.2, 1.8, 0.2],
             [part("Door", [0, 0.9, 0], [1.1, 1.7, 0.06], "#7F5539")],
             [{"type": "TurnObjectInteraction", "OpenItem": path("Yard", "StableDoor", "Door"),
               "OpenDoorFromPoint": [0, 1, 0], "OpenDoorAngle": 80, "OpenDoorSpeed": 0.8,
               "FollowOnWaitTime": 0.5, "RemoveInteraction": True, "InteractionAudio": sound("Creak"),
               "FollowOnInteraction": path("Horse")}],
             item="Stable Door", mission="achievementFreeHorse", sparkle=2.0),
    ]


def follower(name, pos, colors, pen_name, pen_tag, message):
    """An animal that follows the pet once asked and, in its pen, hands over its rosette."""
    body, head = colors
    ribbon = path("Animals", pen_name + "Ribbon")
    return {"name": name, "tag": "HitObject", "position": pos, "components": [
        {"type": "Rigidbody", "IsKinematic": True, "UseGravity": False},
        {"type": "SphereCollider", "Radius": 0.45, "Center": [0, 0.4, 0], "IsTrigger": True},
        {"type": "ItemInteract", "ItemName": name},
        {"type": "FollowYouInteraction", "MessageText": message,
         "DisengageMessage": "Too far, I'm going back to grazing.",
         "OutOfBoundsMessage": "I can't swim!",
         "FollowDistance": 1.2, "MoveSpeed": 2.5, "DisengageDistance": 25, "RotationSpeed": 6,
         "PenColliderName": pen_tag, "InteractionAudio": sound("Squeak"),
         "FollowOnInteraction": path("Animals", name, "PenArrival")},
    ], "children": [
        part("Body", [0, 0.45, 0], [0.6, 0.5, 0.9], body, mesh="sphere"),
        part("Head", [0, 0.6, 0.5], [0.32, 0.32, 0.36], head, mesh="sphere"),
        part("LegF", [0, 0.12, 0.25], [0.4, 0.25, 0.1], head),
        part("LegB", [0, 0.12, -0.25], [0.4, 0.25, 0.1], head),
        # In the pen: the rosette at the gate starts to score, then it shows.
        {"name": "PenArrival", "components": [
            {"type": "ActivateScriptInteraction", "Script": {"object": ribbon, "type": "ItemInteract"},
             "FollowOnInteraction": path("Animals", name, "PenArrival", "ShowRosette")}],
         "children": [{"name": "ShowRosette", "components": [
             {"type": "EnableObjectInteraction", "Object": ribbon + "/Rosette", "DisableOnStart": True,
              "InteractionAudio": sound("ToyJingle")}]}]},
        twinkle(1.1)]}


def ribbon(pen_name, pos, mission):
    """The rosette at a pen's gate: it scores only once the animal is inside."""
    return {"name": pen_name + "Ribbon", "position": pos, "components": [
        {"type": "BoxCollider", "IsTrigger": True, "Size": [1.2, 1.0, 0.8], "Center": [0, 0.5, 0]},
        {"type": "ItemInteract", "ItemName": pen_name + " Rosette", "enabled": False},
        {"type": "AchievementHandler", "AchivementName": mission},
        {"type": "ColliderInteractionTrigger"},
    ], "children": [
        {"name": "Rosette", "position": [0, 1.1, 0.2], "children": [
            part("Disc", [0, 0, 0], [0.35, 0.05, 0.35], "#1D4ED8", mesh="cylinder", rot=[90, 0, 0]),
            part("TailL", [-0.08, -0.25, 0], [0.08, 0.3, 0.02], "#1D4ED8"),
            part("TailR", [0.08, -0.25, 0], [0.08, 0.3, 0.02], "#1D4ED8")]}]}


def animals():
    return {"name": "Animals", "children": [
        pen("SheepPen", [0.5, 11], "SheepPen"),
        pen("PigPen", [5.5, 11], "PigPen"),
        follower("Sheep", [0.5, 0, 5.5], ("#F1F1F1", "#333333"), "SheepPen", "SheepPen", "Baa! Lead the way."),
        follower("Pig", [5.5, 0, 5.5], ("#F4A6B8", "#E58FA5"), "PigPen", "PigPen", "Oink! Where to?"),
        ribbon("SheepPen", [0.5, 0, 8.8], "achievementGuideSheep"),
        ribbon("PigPen", [5.5, 0, 8.8], "achievementMintSauce"),
        prop("Duck", "HitObject", [-9.7, 0, 4], [0.5, 0.5, 0.5],
             [part("Body", [0, 0.22, 0], [0.45, 0.3, 0.3], "#FFFFFF", mesh="sphere"),
              part("Head", [0.2, 0.42, 0], [0.18, 0.18, 0.18], "#2D6A4F", mesh="sphere"),
              part("Beak", [0.32, 0.4, 0], [0.1, 0.05, 0.08], "#F77F00")],
             [{"type": "MoveToPointInteraction", "MoveToPoints": [path("Animals", "DuckIsland")],
               "Speed": 2, "DestroyOnArrival": False, "InteractionAudio": sound("Squeak")}],
             item="Duck", mission="achievementScareDuck", sparkle=0.8),
        marker("DuckIsland", [-14.5, 0, 4.5]),
    ]}


def vehicles():
    stop = path("RideControls", "StopButton")
    tractor = {"name": "Tractor", "tag": "DriveToObject", "position": [-3, 0.05, 0.5],
               "components": [
                   {"type": "Rigidbody", "Mass": 1, "IsKinematic": True,
                    "Constraints": ["FreezeRotationX", "FreezeRotationZ"]},
                   {"type": "BoxCollider", "Size": [1.2, 0.6, 1.8], "Center": [0, 0.3, 0]},
                   {"type": "BoxCollider", "Size": [1.4, 1.2, 2.2], "Center": [0, 0.6, 0],
                    "IsTrigger": True},
                   {"type": "ItemInteract", "ItemName": "Tractor", "CollisionScore": 150},
                   {"type": "DriveToObjectInteraction", "RideOnPoint": path("Vehicles", "Tractor", "Seat"),
                    "DriveController": path("Vehicles", "Tractor"),
                    "DriveToPoint": path("Vehicles", "ParkingSpot"),
                    "DirectionalArrow": path("Vehicles", "Tractor", "Arrow"),
                    "MessageText": "Park the tractor by the barn!", "ActionStopButton": stop,
                    "JumpButton": "/Canvas/JumpButton", "LimitSpeed": 2, "LimitTurnSpeed": 45,
                    "DriveParticles": path("Vehicles", "Tractor", "Smoke"),
                    "InteractionAudio": sound("Churn")}],
               "children": [
                   part("Chassis", [0, 0.45, 0.1], [0.8, 0.4, 1.6], "#2E8B3E"),
                   part("Cab", [0, 1.0, -0.3], [0.8, 0.7, 0.7], "#2E8B3E"),
                   part("Roof", [0, 1.4, -0.3], [0.9, 0.06, 0.8], "#F2C94C"),
                   part("Stack", [0.25, 1.1, 0.5], [0.08, 0.5, 0.08], "#333333", mesh="cylinder"),
                   part("WheelBL", [0.5, 0.4, -0.45], [0.8, 0.25, 0.8], "#222222", mesh="cylinder", rot=[0, 0, 90]),
                   part("WheelBR", [-0.5, 0.4, -0.45], [0.8, 0.25, 0.8], "#222222", mesh="cylinder", rot=[0, 0, 90]),
                   part("WheelFL", [0.45, 0.25, 0.65], [0.5, 0.2, 0.5], "#222222", mesh="cylinder", rot=[0, 0, 90]),
                   part("WheelFR", [-0.45, 0.25, 0.65], [0.5, 0.2, 0.5], "#222222", mesh="cylinder", rot=[0, 0, 90]),
                   marker("Seat", [0, 0.65, -0.3]),
                   part("Arrow", [0, 2.0, 0.6], [0.25, 0.25, 0.6], "#F2C94C"),
                   particles("Smoke", [0.25, 1.4, 0.5], "#9A9A9A"),
                   twinkle(1.8)]}
    spot = {"name": "ParkingSpot", "position": [-3, 0.05, 4.8], "components": [
        {"type": "BoxCollider", "IsTrigger": True, "Size": [1.6, 1.0, 1.2], "Center": [0, 0.5, 0]},
        {"type": "ItemInteract", "ItemName": "Tractor Parked", "CollisionScore": 200},
        {"type": "AchievementHandler", "AchivementName": "achievementParkTractor"}],
        "children": [part("Gravel", [0, -0.04, 0], [1.8, 0.02, 2.2], "#B5A48A"),
                     part("LineL", [-0.9, -0.03, 0], [0.06, 0.02, 2.2], "#FFFFFF"),
                     part("LineR", [0.9, -0.03, 0], [0.06, 0.02, 2.2], "#FFFFFF")]}
    combine = {"name": "Combine", "tag": "DriveObject", "position": [14.5, 0.05, 1.5],
               "components": [
                   {"type": "Rigidbody", "Mass": 2, "IsKinematic": True,
                    "Constraints": ["FreezeRotationX", "FreezeRotationZ"]},
                   {"type": "BoxCollider", "Size": [1.8, 1.4, 2.4], "Center": [0, 0.7, 0]},
                   {"type": "ItemInteract", "ItemName": "Combine Harvester", "CollisionScore": 150},
                   {"type": "AchievementHandler", "AchivementName": "achievementDriveCombineHarevester"},
                   {"type": "DriveObjectInteraction", "RideOnPoint": path("Vehicles", "Combine", "Seat"),
                    "DriveController": path("Vehicles", "Combine"), "ActionStopButton": stop,
                    "JumpButton": "/Canvas/JumpButton", "PunchButton": "/Canvas/PunchButton",
                    "DriveParticles": path("Vehicles", "Combine", "Chaff"), "LimitSpeed": 2,
                    "InteractionAudio": sound("Churn")}],
               "children": [
                   part("Body", [0, 0.8, -0.2], [1.4, 1.0, 1.8], "#D62828"),
                   part("Cab", [0, 1.6, 0.2], [0.8, 0.6, 0.7], "#EDEDED"),
                   part("Header", [0, 0.35, 1.1], [1.8, 0.3, 0.4], "#F2C94C"),
                   part("Reel", [0, 0.55, 1.2], [0.3, 0.9, 0.3], "#B08900", mesh="cylinder", rot=[0, 0, 90]),
                   part("Wheel", [0.75, 0.4, 0.3], [0.8, 0.25, 0.8], "#222222", mesh="cylinder", rot=[0, 0, 90]),
                   part("WheelR", [-0.75, 0.4, 0.3], [0.8, 0.25, 0.8], "#222222", mesh="cylinder", rot=[0, 0, 90]),
                   marker("Seat", [0, 1.4, 0.1]),
                   particles("Chaff", [0, 0.6, 1.3], "#F0D98C"),
                   twinkle(2.2)]}
    return {"name": "Vehicles", "children": [tractor, spot, combine]}


def windmill_and_coop():
    return [
        {"name": "Windmill", "position": [6, 0, -2.2], "children": [
            part("Tower", [0, 2.5, 0], [0.9, 5, 0.9], "#B0B7BF", mesh="cylinder", collider=True),
            {"name": "Sails", "position": [0, 5, -0.5], "children": [
                part("BladeA", [0, 0, 0], [0.25, 3.2, 0.05], "#F2EEE6"),
                part("BladeB", [0, 0, 0], [3.2, 0.25, 0.05], "#F2EEE6"),
                part("Hub", [0, 0, -0.05], [0.35, 0.1, 0.35], "#5A5A5A", mesh="cylinder", rot=[90, 0, 0])]}]},
        {"name": "Coop", "position": [-6, 0, -2.6], "children": [
            part("House", [0, 0.6, 0], [1.8, 1.2, 1.2], "#C96A3B", collider=True),
            part("Roof", [0, 1.3, 0], [2.0, 0.2, 1.4], "#5B3A29"),
            marker("Hatch", [0, 0.1, -0.2])]},
        {"name": "Stable", "position": [12, 0, -2], "children": [
            part("Walls", [0, 1.1, 0], [2.8, 2.2, 3.0], "#8C5A3C", collider=True),
            part("Roof", [0, 2.35, 0], [3.1, 0.25, 3.3], "#4A3728")]},
        {"name": "Horse", "position": [12, 0, -3.2], "components": [
            {"type": "MoveToPointInteraction", "MoveToPoints": [path("Paddock")], "Speed": 3,
             "DestroyOnArrival": False, "InteractionAudio": sound("Whoomp")}], "children": [
            part("Body", [0, 0.95, 0], [0.6, 0.6, 1.5], "#7B4B2A"),
            part("Neck", [0, 1.35, 0.7], [0.3, 0.7, 0.3], "#7B4B2A", rot=[30, 0, 0]),
            part("Head", [0, 1.7, 0.95], [0.28, 0.28, 0.55], "#7B4B2A"),
            part("Mane", [0, 1.5, 0.6], [0.08, 0.6, 0.2], "#2B1B10"),
            part("LegFL", [0.2, 0.35, 0.55], [0.12, 0.7, 0.12], "#5A3620"),
            part("LegFR", [-0.2, 0.35, 0.55], [0.12, 0.7, 0.12], "#5A3620"),
            part("LegBL", [0.2, 0.35, -0.55], [0.12, 0.7, 0.12], "#5A3620"),
            part("LegBR", [-0.2, 0.35, -0.55], [0.12, 0.7, 0.12], "#5A3620")]},
        marker("Paddock", [17.5, 0, -6]),
    ]


def pumpkins():
    """The pumpkin patch: knock over ten for the counted mission."""
    patch = []
    for i in range(10):
        x = 0.5 + i * 1.1
        patch.append({"name": "Pumpkin%d" % (i + 1), "position": [x, 0.2, 2.0], "components": [
            renderer("sphere", "#E67E22"), {"type": "SphereCollider", "Radius": 0.5},
            {"type": "Rigidbody", "Mass": 0.4},
            {"type": "ItemCollision", "ItemName": "Pumpkin", "IsGlassCeramic": False},
            {"type": "AchievementHandler", "AchivementName": "achievementKnockOver10Pumpkins",
             "AchievementGroup": "Pumpkins"}], "scale": [0.4, 0.32, 0.4]})
    return patch


def bumpables():
    bumps = pumpkins() + [
        {"name": "Pitchfork", "position": [-4.5, 0.35, 7.5], "scale": [0.1, 0.7, 0.1], "components": [
            renderer("box", "#8D99AE"), {"type": "BoxCollider"}, {"type": "Rigidbody", "Mass": 0.3},
            {"type": "ItemCollision", "ItemName": "Pitchfork", "IsTin": True},
            {"type": "AchievementHandler", "AchivementName": "achievementAnnoyGardener"},
            {"type": "EmotionTrigger", "CharactersToEmote": [path("Farmer")]}]},
        {"name": "EggBasket", "position": [-8.5, 0.15, -1.2], "scale": [0.45, 0.3, 0.45], "components": [
            renderer("cylinder", "#C8A165"), {"type": "BoxCollider"}, {"type": "Rigidbody", "Mass": 0.3},
            {"type": "ItemCollision", "ItemName": "Egg Basket", "IsGlassCeramic": True},
            {"type": "EmotionTrigger", "CharactersToEmote": [path("FarmersWife")]}]},
        {"name": "MilkBucket", "position": [10.5, 0.15, -7.5], "scale": [0.3, 0.3, 0.3], "components": [
            renderer("cylinder", "#B0B7BF"), {"type": "BoxCollider"}, {"type": "Rigidbody", "Mass": 0.3},
            {"type": "ItemCollision", "ItemName": "Milk Bucket", "IsTin": True}]},
    ]
    return {"name": "Bumpables", "children": bumps}


def time_trial():
    return {"name": "TimeTrialFlag", "tag": "TimeTrialObject", "position": [-17.5, 0, -13],
            "components": [{"type": "BoxCollider", "Size": [0.6, 1.6, 0.6], "Center": [0, 0.8, 0]}],
            "children": [part("Pole", [0, 0.8, 0], [0.06, 1.6, 0.06], "#FFFFFF", mesh="cylinder"),
                         part("Banner", [0.3, 1.4, 0], [0.6, 0.35, 0.03], "#111111"),
                         part("Clock", [0, 0.25, 0], [0.5, 0.5, 0.1], "#F1C40F", mesh="cylinder"),
                         twinkle(0.6)]}


def ride_controls():
    return {"name": "RideControls", "components": [{"type": "Canvas", "ReferenceHeight": 720, "SortOrder": 1}],
            "children": [{"name": "StopButton", "active": False, "components": [
                {"type": "UiRect", "Position": [-96, 96], "Size": [132, 132], "AnchorMin": [1, 0], "AnchorMax": [1, 0]},
                {"type": "Image", "color": [0.86, 0.22, 0.2, 1], "cornerRadius": 22},
                {"type": "Button", "onClick": [{"operation": "Disembark"}]}], "children": [
                {"name": "Label", "components": [
                    {"type": "UiRect", "Position": [0, 0], "Size": [0, 0], "AnchorMin": [0, 0], "AnchorMax": [1, 1]},
                    {"type": "Text", "text": "Stop", "fontSize": 32, "color": [1, 1, 1, 1]}]}]}]}


def points(name, prefix, spots):
    return {"name": name, "children": [marker("%s%d" % (prefix, i + 1), p) for i, p in enumerate(spots)]}


def layout():
    children = [
        {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "shadows": True}]},
        grounds(), barn(), corn_field(),
        {"name": "Yard", "children": front_row() + yard_row()},
    ] + windmill_and_coop() + [
        animals(), vehicles(), bumpables(), time_trial(),
        {"prefab": "prefabs/people/Gardener", "name": "Farmer", "position": [-9.5, 0, 8.5],
         "rotation": [0, 160, 0]},
        {"prefab": "prefabs/people/Mom", "name": "FarmersWife", "position": [-17.5, 0, -1.5],
         "rotation": [0, 120, 0]},
        {"prefab": "prefabs/people/Puppy", "name": "Puppy", "position": [17, 0, -13],
         "rotation": [0, -120, 0]},
        {"name": "CameraPoints", "children": [marker("PenShot", [3, 3, 6]),
                                             marker("FieldShot", [12, 3, -1])]},
        points("CoinPoints", "C", [[-13.5, 0.5, -12.5], [-7.5, 0.5, -7.5], [-1.5, 0.5, -12.5],
                                   [4.5, 0.5, -7.5], [10.5, 0.5, -12.5], [16.5, 0.5, -7.5],
                                   [-16.5, 0.5, -2.5], [1.5, 0.5, -2.5], [8, 0.5, 3.5],
                                   [-6, 0.5, 4.5]]),
        points("DiamondPoints", "D", [[-17.5, 0.5, 12], [18, 0.5, 14], [3, 0.5, 14.8]]),
        ride_controls(),
    ]
    return {"name": ROOT, "children": children}


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w") as out:
        json.dump(layout(), out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
