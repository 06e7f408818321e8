#!/usr/bin/env python3
"""Writes the playground: its layout prefab content/prefabs/playground/PlaygroundLayout.json and
its two scenes, Playground and PlaygroundMultiplayer, whose rigs (pet, camera, interface,
multiplayer setup) are taken from the beach's scenes with the layout swapped.

Run from anywhere: python3 scripts/make-playground.py. It also lists pairs of action objects that
stand so close that the action button could offer the wrong one."""
import json, os

ROOT = "PlaygroundLayout"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

def mr(mesh, color):
    return {"type": "MeshRenderer", "mesh": "primitive:" + mesh, "materials": [{"color": color}]}

def part(name, pos, scale, color, mesh="box", rot=None, collider=False, extra=None, tag=None, active=None):
    o = {"name": name, "position": list(pos), "scale": list(scale), "components": [mr(mesh, color)]}
    if rot: o["rotation"] = list(rot)
    if collider: o["components"].append({"type": "BoxCollider"})
    if extra: o["components"] += extra
    if tag: o["tag"] = tag
    if active is not None: o["active"] = active
    return o

def twinkle(y):
    return {"name": "InteractionStarTwinkle", "position": [0, y, 0], "components": [
        {"type": "ParticleSystem", "loop": True, "emissionRate": 4, "startLifetime": 1, "startSpeed": 0.3,
         "startSize": 0.08, "startColor": "#FFF2A0", "maxParticles": 8}]}

def particles(name, pos, color, active=False):
    return {"name": name, "position": list(pos), "active": active, "components": [
        {"type": "ParticleSystem", "loop": True, "emissionRate": 20, "startLifetime": 1.2, "startSpeed": 0.6,
         "startSize": 0.1, "startColor": color, "maxParticles": 40}]}

def P(*names):
    return "/".join((ROOT,) + names)

def I(*names):
    return P("Interactive", *names)

def item(name, tag, pos, size, center, label, interaction, children, mission=None, score=None, extra=None):
    """A scoring object: an unscaled root with its collider, its parts as children."""
    # at least a unit wide, so that a pet beside it is within reach of the action button
    reach_size = [max(size[0], 1.0), size[1], max(size[2], 1.0)]
    comps = [{"type": "BoxCollider", "Size": reach_size, "Center": list(center)}]
    ii = {"type": "ItemInteract", "ItemName": label}
    if score: ii["CollisionScore"] = score
    comps.append(ii)
    if mission: comps.append({"type": "AchievementHandler", "AchivementName": mission})
    comps += interaction if isinstance(interaction, list) else [interaction]
    if extra: comps += extra
    o = {"name": name, "position": list(pos), "components": comps,
         "children": children + [twinkle(max(size[1], 0.6) + 0.3)]}
    if tag: o["tag"] = tag
    return o

def frame_posts(name, x0, x1, z, height, color):
    """An A-frame: two legs at each end and a top bar."""
    kids = []
    for i, x in enumerate((x0, x1)):
        kids.append(part(f"{name}Leg{i}A", (x, height / 2, z - 0.35), (0.1, height + 0.1, 0.1), color, rot=(-12, 0, 0)))
        kids.append(part(f"{name}Leg{i}B", (x, height / 2, z + 0.35), (0.1, height + 0.1, 0.1), color, rot=(12, 0, 0)))
    kids.append(part(f"{name}Bar", ((x0 + x1) / 2, height, z), (abs(x1 - x0) + 0.2, 0.1, 0.1), color))
    return kids

# ---------------------------------------------------------------- scenery
scenery = []
scenery.append(part("Lawn", (0, -0.1, 0), (30, 0.2, 22), "#8CCB5E", collider=True, tag="Floor"))
scenery[-1]["components"][1]["Walkable"] = True
scenery += [
    part("Path", (0, 0.005, -6), (3, 0.01, 10), "#D8C9A8"),
    part("SwingMat", (-11, 0.006, 8), (7.2, 0.01, 3.4), "#3F88C5"),
    part("RoundaboutMat", (0, 0.006, 4.5), (4.4, 0.01, 4.4), "#D1495B", mesh="cylinder"),
    part("SlideMat", (-11, 0.006, -1.5), (7, 0.01, 2.6), "#EDAE49"),
    part("SandPit", (8, 0.01, -4.5), (7, 0.02, 5), "#EED9A4"),
    part("SandPitEdgeN", (8, 0.08, -1.95), (7.2, 0.16, 0.12), "#8B5A2B"),
    part("SandPitEdgeS", (8, 0.08, -7.05), (7.2, 0.16, 0.12), "#8B5A2B"),
    part("SandPitEdgeW", (4.45, 0.08, -4.5), (0.12, 0.16, 5.2), "#8B5A2B"),
    part("SandPitEdgeE", (11.55, 0.08, -4.5), (0.12, 0.16, 5.2), "#8B5A2B"),
    part("SkatePad", (10.75, 0.006, 5), (6.5, 0.01, 3.2), "#9AA5B1"),
]
for name, pos, scale in (("FenceNorth", (0, 0.4, 11), (30, 0.8, 0.12)), ("FenceSouthW", (-8, 0.4, -11), (14, 0.8, 0.12)),
                         ("FenceSouthE", (9.5, 0.4, -11), (11, 0.8, 0.12)), ("FenceWest", (-15, 0.4, 0), (0.12, 0.8, 22)),
                         ("FenceEast", (15, 0.4, 0), (0.12, 0.8, 22))):
    scenery.append(part(name, pos, scale, "#2E86AB", collider=True))
# the outside world beyond the fence
scenery += [part("Street", (0, -0.12, -16), (60, 0.1, 10), "#7A7A7A"),
            part("FarGrass", (0, -0.13, 18), (60, 0.1, 14), "#6DAF4B")]
for i, (x, z) in enumerate(((-13.5, 9.5), (13.8, 9.8), (-13.8, -9.6), (-4, 10), (13.8, -9.8))):
    scenery.append(part(f"Trunk{i}", (x, 0.9, z), (0.35, 1.8, 0.35), "#7F5539", mesh="cylinder", collider=True))
    scenery.append(part(f"Canopy{i}", (x, 2.4, z), (2.2, 1.8, 2.2), "#2D6A4F", mesh="sphere"))
# swing frame over both swings
scenery += frame_posts("SwingFrame", -14.3, -7.7, 8, 2.2, "#D1495B")
# slide: ladder, platform, chute
scenery += [
    part("SlideLadderL", (-13.3, 0.8, -1.1), (0.08, 1.6, 0.08), "#EDAE49"),
    part("SlideLadderR", (-13.3, 0.8, -1.9), (0.08, 1.6, 0.08), "#EDAE49"),
    part("SlidePlatform", (-12.7, 1.55, -1.5), (1.0, 0.1, 1.0), "#3F88C5"),
    part("SlideChute", (-10.6, 0.85, -1.5), (3.6, 0.08, 0.9), "#EDAE49", rot=(0, 0, -21)),
    part("SlideRailN", (-10.6, 0.98, -1.05), (3.6, 0.14, 0.05), "#D1495B", rot=(0, 0, -21)),
    part("SlideRailS", (-10.6, 0.98, -1.95), (3.6, 0.14, 0.05), "#D1495B", rot=(0, 0, -21)),
    part("SlidePostA", (-12.2, 0.75, -1.1), (0.08, 1.5, 0.08), "#3F88C5"),
    part("SlidePostB", (-12.2, 0.75, -1.9), (0.08, 1.5, 0.08), "#3F88C5"),
]
for i in range(4):
    scenery.append(part(f"SlideRung{i}", (-13.3, 0.3 + i * 0.38, -1.5), (0.06, 0.05, 0.8), "#8B5A2B"))
# skate ramp: a half-pipe either side of the skateboard
scenery += [
    part("RampWest", (8.4, 0.35, 5), (2.0, 0.1, 3.0), "#6C757D", rot=(0, 0, 22), collider=True),
    part("RampEast", (13.1, 0.35, 5), (2.0, 0.1, 3.0), "#6C757D", rot=(0, 0, -22), collider=True),
    part("RampWestDeck", (7.25, 0.72, 5), (0.5, 0.06, 3.0), "#ADB5BD"),
    part("RampEastDeck", (14.25, 0.72, 5), (0.5, 0.06, 3.0), "#ADB5BD"),
    part("RampWestBlock", (7.25, 0.35, 5), (0.5, 0.7, 3.0), "#495057"),
    part("RampEastBlock", (14.25, 0.35, 5), (0.5, 0.7, 3.0), "#495057"),
]
# climbing frame
for i, (dx, dz) in enumerate(((-0.6, -0.6), (0.6, -0.6), (-0.6, 0.6), (0.6, 0.6))):
    scenery.append(part(f"FramePost{i}", (-11.5 + dx, 0.6, -6 + dz), (0.08, 1.2, 0.08), "#00A6A6"))
for i in range(3):
    scenery.append(part(f"FrameBar{i}", (-11.5, 1.2, -6.6 + i * 0.6), (1.3, 0.06, 0.06), "#F4D35E"))

# ---------------------------------------------------------------- interactions
inter = []

def rocking(pivot, trigger, clip, keys):
    """The animator and clips that move a child pivot of a ride once while it is ridden; the
    move ends at rest before the ride does, so the pet is set down from a still seat."""
    length = keys[-1][0]
    still = {"name": "still", "length": 1.0, "wrapMode": "Loop", "tracks": [
        {"path": pivot, "property": "Rotation", "keys": [{"time": 0.0, "value": [0, 0, 0]}, {"time": 1.0, "value": [0, 0, 0]}]}]}
    moving = {"name": clip, "length": length, "wrapMode": "ClampForever", "tracks": [
        {"path": pivot, "property": "Rotation", "keys": [{"time": t, "value": v} for t, v in keys]}]}
    return [
        {"type": "Animator", "defaultState": "still", "parameters": [{"name": trigger, "type": "Trigger"}],
         "states": [{"name": "still", "loop": True, "events": [{"time": 0.001, "operation": "CrossFade", "argument": "still"}]},
                    {"name": clip, "length": length, "loop": False,
                     "events": [{"time": 0.001, "operation": "CrossFade", "argument": clip}]}],
         "transitions": [{"from": "Any", "to": clip, "conditions": [{"parameter": trigger}], "duration": 0.1}]},
        {"type": "Animation", "clips": [still, moving], "playAutomatically": False}]

def about_x(pairs):
    return [(t, [a, 0, 0]) for t, a in pairs]

def swing(name, x, label, mission):
    return item(name, "RideObject", (x, 0, 8), (1.0, 0.6, 0.8), (0, 0.3, 0), label,
        [{"type": "RideObjectInteraction", "RideOnPoint": I(name, "Pivot", "Seat"), "InteractTime": 4,
          "AnimationTrigger": "swing", "AutoCamPoint": P("CameraPoints", "SwingShot"), "InteractionAudio": "sounds/Creak.wav"}] +
        rocking("Pivot", "swing", "swinging", about_x([(0.0, 0), (0.45, 30), (1.15, -30), (1.85, 26), (2.55, -22),
                                                        (3.1, 10), (3.5, 0)])),
        [{"name": "Pivot", "position": [0, 2.2, 0], "children": [
            part("ChainL", (-0.3, -0.9, 0), (0.03, 1.8, 0.03), "#ADB5BD"),
            part("ChainR", (0.3, -0.9, 0), (0.03, 1.8, 0.03), "#ADB5BD"),
            part("SeatBoard", (0, -1.8, 0), (0.75, 0.06, 0.35), "#343A40"),
            {"name": "Seat", "position": [0, -1.75, 0]}]}],
        mission=mission, score=150)

inter.append(swing("SwingA", -13, "Swing", "achievementSwingSet"))
inter.append(swing("SwingB", -9, "Baby Swing", None))

inter.append(item("SpringDuck", "RideObject", (-13, 0, 3.0), (0.5, 0.8, 0.9), (0, 0.4, 0), "Spring Duck",
    [{"type": "RideObjectInteraction", "RideOnPoint": I("SpringDuck", "Rocker", "Saddle"), "InteractTime": 4,
      "AnimationTrigger": "bounce", "InteractionAudio": "sounds/Boing.wav"}] +
    rocking("Rocker", "bounce", "bouncing", about_x([(0.0, 0), (0.25, 14), (0.75, -14), (1.25, 12), (1.75, -10),
                                                      (2.25, 7), (2.75, -4), (3.0, 0)])),
    [part("Spring", (0, 0.2, 0), (0.12, 0.4, 0.12), "#ADB5BD", mesh="cylinder"),
     {"name": "Rocker", "position": [0, 0.35, 0], "children": [
         part("Body", (0, 0.2, 0), (0.45, 0.35, 0.75), "#F4D35E", mesh="sphere"),
         part("Head", (0, 0.5, 0.3), (0.28, 0.28, 0.28), "#F4D35E", mesh="sphere"),
         part("Beak", (0, 0.47, 0.48), (0.12, 0.06, 0.14), "#F77F00"),
         {"name": "Saddle", "position": [0, 0.37, -0.05]}]}],
    mission="achievementBounceBounceBounce", score=150))

inter.append(item("Trampoline", "JumpAtObject", (-9.5, 0, 3.5), (1.0, 0.35, 1.0), (0, 0.17, 0), "Trampoline",
    {"type": "JumpInteraction", "InteractionAudio": "sounds/Boing.wav"},
    [part("Frame", (0, 0.2, 0), (1.7, 0.1, 1.7), "#3F88C5", mesh="cylinder"),
     part("Bed", (0, 0.26, 0), (1.4, 0.02, 1.4), "#222222", mesh="cylinder")],
    mission="achivementTrampoline"))

inter.append(item("SlideSled", "RideObject", (-13.9, 0.05, -1.5), (0.6, 0.3, 0.6), (0, 0.15, 0), "Slide",
    [{"type": "PathSplineInteraction", "RideOnPoint": I("SlideSled", "Seat"), "InteractTime": 4.5,
      "AutoCamPoint": P("CameraPoints", "SlideShot"), "InteractionAudio": "sounds/Swish.wav"},
     {"type": "WaypointMover", "waypoints": [P("SlidePath", "Bottom"), P("SlidePath", "Top"), P("SlidePath", "ChuteEnd"),
                                               P("SlidePath", "RunOut")], "speed": 2.6, "playOnStart": False}],
    [part("Mat", (0, 0.03, 0), (0.5, 0.05, 0.6), "#E76F51"),
     {"name": "Seat", "position": [0, 0.08, 0]}],
    mission="achievementSlipAndSlide", score=150))

inter.append(item("ClimbingFrame", "ClimbObject", (-11.5, 0, -6), (1.4, 0.6, 1.4), (0, 0.3, 0), "Climbing Frame",
    {"type": "ClimbObjectInteraction", "MoveToPoints": [I("ClimbingFrame", "Top")], "Speed": 1.5, "FaceArrivalPoint": True},
    [{"name": "Top", "position": [0, 1.3, 0]},
     part("Deck", (0, 1.22, 0), (1.25, 0.04, 1.25), "#00A6A6", collider=True)],
    score=150))

inter.append({"name": "Monkey", "position": [-8.3, 0.45, -7], "scale": [0.45, 0.55, 0.4],
    "components": [mr("sphere", "#8B5A2B"), {"type": "BoxCollider", "IsTrigger": True},
                   {"type": "ItemInteract", "ItemName": "Monkey"}, {"type": "ColliderInteractionTrigger"},
                   {"type": "AnimalFriendUnlockInteraction", "UnlockParticles": I("Monkey", "Hearts"),
                    "InteractionAudio": "sounds/Squeak.wav"}],
    "children": [part("Face", (0, 0.3, 0.35), (0.6, 0.5, 0.4), "#E9C46A", mesh="sphere"),
                 part("EarL", (-0.55, 0.5, 0), (0.3, 0.3, 0.2), "#8B5A2B", mesh="sphere"),
                 part("EarR", (0.55, 0.5, 0), (0.3, 0.3, 0.2), "#8B5A2B", mesh="sphere"),
                 particles("Hearts", (0, 1.5, 0), "#FF6B9A"), twinkle(1.2)]})

inter.append(item("BenchWest", "SleepObject", (-5.5, 0, -9.6), (1.8, 0.5, 0.6), (0, 0.25, 0), "Park Bench",
    {"type": "SimpleInteraction", "InteractionAudio": "sounds/Whoomp.wav"},
    [part("Seat", (0, 0.45, 0), (1.8, 0.08, 0.5), "#A0522D"),
     part("Back", (0, 0.75, -0.25), (1.8, 0.45, 0.06), "#A0522D"),
     part("LegL", (-0.75, 0.22, 0), (0.08, 0.45, 0.45), "#343A40"),
     part("LegR", (0.75, 0.22, 0), (0.08, 0.45, 0.45), "#343A40")],
    mission="achievementTakeANap"))

inter.append(item("BenchEast", "SleepObject", (7, 0, -9.5), (1.8, 0.5, 0.6), (0, 0.25, 0), "Bench",
    {"type": "SimpleInteraction", "InteractionAudio": "sounds/Whoomp.wav"},
    [part("Seat", (0, 0.45, 0), (1.8, 0.08, 0.5), "#A0522D"),
     part("Back", (0, 0.75, -0.25), (1.8, 0.45, 0.06), "#A0522D"),
     part("LegL", (-0.75, 0.22, 0), (0.08, 0.45, 0.45), "#343A40"),
     part("LegR", (0.75, 0.22, 0), (0.08, 0.45, 0.45), "#343A40")]))

inter.append(item("DrinkingFountain", "SwitchOnObject", (-5, 0, -4.5), (0.5, 0.9, 0.5), (0, 0.45, 0), "Drinking Fountain",
    {"type": "ParticleInteraction", "Particles": I("DrinkingFountain", "Jet"), "InteractionAudio": "sounds/Water.wav"},
    [part("Column", (0, 0.4, 0), (0.35, 0.8, 0.35), "#ADB5BD", mesh="cylinder"),
     part("Basin", (0, 0.85, 0), (0.5, 0.1, 0.5), "#DEE2E6", mesh="cylinder"),
     particles("Jet", (0, 1.0, 0), "#CAF0F8")],
    mission="achievemenWaterFountain"))

inter.append(item("NoticeBoard", "HitWithPawObject", (-2, 0, -7.2), (1.0, 1.2, 0.4), (0, 0.6, 0), "Notice Board",
    {"type": "ChangeTextInteraction", "TextMeshText": I("NoticeBoard", "Words"), "NewText": "PETS PLAY FREE",
     "InteractionAudio": "sounds/Pat.wav"},
    [part("Post", (0, 0.5, 0), (0.08, 1.0, 0.08), "#8B5A2B"),
     part("Board", (0, 1.15, 0), (1.1, 0.55, 0.05), "#F1FAEE"),
     {"name": "Words", "position": [0, 1.15, -0.05], "components": [{"type": "Text", "text": "NO DOGS NO CATS"}]}]))

inter.append({"name": "Football", "position": [-2.5, 0.2, -2.5], "tag": "HitObject", "scale": [0.4, 0.4, 0.4],
    "components": [{"type": "Rigidbody", "Mass": 0.5, "IsKinematic": True}, {"type": "SphereCollider", "Radius": 0.5},
                   {"type": "ItemInteract", "ItemName": "Football"},
                   {"type": "RandomForceInteraction", "Item": I("Football"), "GeneralForceDirection": [0, 1.5, 2],
                    "maxRandom": 0.3, "RemoveKinematic": True, "InteractionAudio": "sounds/Bump1.wav"},
                   mr("sphere", "#FFFFFF")]})

inter.append(item("Hopscotch", "HitObject", (1.5, 0, -6.5), (1.0, 0.3, 2.4), (0, 0.15, 0), "Hopscotch",
    {"type": "ScaleInteraction", "ScaleObjects": [I("Hopscotch", "Chalk")], "ScaleTo": [1.4, 1, 1.1], "Time": 0.6,
     "InteractionAudio": "sounds/Swish.wav"},
    [{"name": "Chalk", "children": [part(f"Square{i}", (0, 0.012, -1.0 + i * 0.5), (0.45, 0.01, 0.45),
                                         ("#FFFFFF", "#FFE066", "#FF8FAB", "#A0C4FF", "#B9FBC0")[i]) for i in range(5)]}]))

inter.append(item("Gate", "HitWithPawObject", (2.5, 0, -10.6), (1.4, 0.8, 0.3), (0, 0.4, 0), "Gate",
    {"type": "TurnObjectInteraction", "OpenItem": I("Gate", "Hinge"), "OpenDoorFromPoint": [0, 1, 0], "OpenDoorAngle": 80,
     "OpenDoorSpeed": 0.8, "FollowOnWaitTime": 1, "RemoveInteraction": True, "InteractionAudio": "sounds/Creak.wav"},
    [part("PostL", (-0.75, 0.5, 0), (0.12, 1.0, 0.12), "#2E86AB"),
     {"name": "Hinge", "position": [-0.7, 0, 0], "children": [
         part("Door", (0.7, 0.45, 0), (1.3, 0.7, 0.06), "#F4D35E")]}]))

inter.append(item("Roundabout", "RideObject", (0, 0, 4.5), (2.6, 0.4, 2.6), (0, 0.2, 0), "Roundabout",
    [{"type": "RideObjectInteraction", "RideOnPoint": I("Roundabout", "Deck", "Seat"), "InteractTime": 5,
      "AnimationTrigger": "spin", "AutoCamPoint": P("CameraPoints", "RoundaboutShot"), "InteractionAudio": "sounds/Churn.wav"}] +
    rocking("Deck", "spin", "spinning", [(0.0, [0, 0, 0]), (0.6, [0, 60, 0]), (1.2, [0, 140, 0]), (1.8, [0, 220, 0]),
                                          (2.5, [0, 290, 0]), (3.3, [0, 340, 0]), (4.2, [0, 360, 0])]),
    [{"name": "Deck", "position": [0, 0.25, 0],
      "children": [part("Disc", (0, 0, 0), (2.6, 0.1, 2.6), "#D1495B", mesh="cylinder"),
                   part("HandleA", (0, 0.35, 0), (2.2, 0.05, 0.05), "#F4D35E"),
                   part("HandleB", (0, 0.35, 0), (0.05, 0.05, 2.2), "#F4D35E"),
                   part("Hub", (0, 0.2, 0), (0.2, 0.4, 0.2), "#ADB5BD", mesh="cylinder"),
                   {"name": "Seat", "position": [0.9, 0.08, 0]}]}],
    mission="achievemenRoundabout", score=150))

inter.append(item("Seesaw", "HitWithPawObject", (-5, 0, 7.5), (2.6, 0.6, 0.5), (0, 0.3, 0), "Seesaw",
    {"type": "TurnObjectInteraction", "OpenItem": I("Seesaw", "Beam"), "OpenDoorFromPoint": [0, 0, 1], "OpenDoorAngle": 30,
     "OpenDoorSpeed": 0.6, "FollowOnWaitTime": 1, "InteractionAudio": "sounds/Creak.wav"},
    [part("Pivot", (0, 0.2, 0), (0.2, 0.4, 0.3), "#343A40"),
     {"name": "Beam", "position": [0, 0.42, 0], "rotation": [0, 0, -15], "children": [
         part("Plank", (0, 0, 0), (3.0, 0.08, 0.3), "#3F88C5"),
         part("GripL", (-1.2, 0.15, 0), (0.05, 0.3, 0.3), "#F4D35E"),
         part("GripR", (1.2, 0.15, 0), (0.05, 0.3, 0.3), "#F4D35E")]}]))

def emote(name, pos, size, label, target, mission, children, audio):
    return item(name, "HitObject", pos, size, (0, size[1] / 2, 0), label,
                [{"type": "EmoteInteraction", "Delay": 0.2, "RemoveAfterShow": True, "InteractionAudio": audio},
                 {"type": "EmotionTrigger", "CharactersToEmote": [P("People", target)]}],
                children, mission=mission)

inter.append(emote("BoyBall", (-6, 0, 0.5), (0.5, 0.5, 0.5), "Boy's Ball", "Boy", "achievementAnnoyBoy",
                   [part("Ball", (0, 0.2, 0), (0.4, 0.4, 0.4), "#E63946", mesh="sphere")], "sounds/Bump2.wav"))
inter.append(emote("SkippingRope", (4.5, 0, 0.0), (0.8, 0.3, 0.6), "Skipping Rope", "Girl", "achievementAnnoyGirl",
                   [part("Rope", (0, 0.02, 0), (0.7, 0.02, 0.5), "#FF8FAB", mesh="cylinder"),
                    part("HandleL", (-0.4, 0.05, 0), (0.2, 0.06, 0.06), "#FFFFFF"),
                    part("HandleR", (0.4, 0.05, 0), (0.2, 0.06, 0.06), "#FFFFFF")], "sounds/Swish.wav"))
inter.append(emote("SkaterHelmet", (7.5, 0, 3.0), (0.5, 0.4, 0.5), "Skate Helmet", "SkaterGirl", "achievementShredtilYerDead",
                   [part("Shell", (0, 0.15, 0), (0.4, 0.3, 0.45), "#7B2CBF", mesh="sphere")], "sounds/Pat.wav"))

inter.append(item("BubbleWand", "SwitchOnObject", (-0.5, 0, 9.5), (0.6, 0.6, 0.6), (0, 0.3, 0), "Bubble Wand",
    {"type": "ParticleInteraction", "Particles": I("BubbleWand", "Bubbles"), "InteractionAudio": "sounds/Bubbles.wav"},
    [part("Tub", (0, 0.15, 0), (0.35, 0.3, 0.35), "#72EFDD", mesh="cylinder"),
     part("Wand", (0, 0.45, 0), (0.04, 0.5, 0.04), "#FF8FAB", mesh="cylinder"),
     particles("Bubbles", (0, 1.2, 0), "#E0F4FF")]))

inter.append(item("KiteReel", "HitObject", (3, 0, 9.5), (0.5, 0.4, 0.5), (0, 0.2, 0), "Kite",
    {"type": "EnableObjectInteraction", "Object": I("KiteReel", "Kite"), "DisableOnStart": True, "Timer": 0.3,
     "RemoveOnComplete": True, "AutoCamPoint": P("CameraPoints", "SkyShot"), "InteractionAudio": "sounds/Swish.wav"},
    [part("Reel", (0, 0.15, 0), (0.3, 0.3, 0.3), "#F77F00", mesh="cylinder"),
     {"name": "Kite", "position": [1.5, 5, 3], "children": [
         part("Sail", (0, 0, 0), (1.0, 1.2, 0.04), "#E63946", rot=(0, 0, 45)),
         part("Tail", (0, -1.1, 0), (0.05, 1.2, 0.05), "#FFE066"),
         part("Line", (-0.75, -2.5, -1.5), (0.02, 6.0, 0.02), "#FFFFFF", rot=(25, 0, 14))]}]))

inter.append(item("BalloonStand", "HitWithPawObject", (6, 0, 7.5), (0.6, 1.0, 0.6), (0, 0.5, 0), "Balloon",
    {"type": "ScaleInteraction", "ScaleObjects": [I("BalloonStand", "Balloon")], "ScaleTo": [1.8, 1.8, 1.8], "Time": 0.8,
     "InteractionAudio": "sounds/Poof.wav"},
    [part("Post", (0, 0.5, 0), (0.06, 1.0, 0.06), "#FFFFFF", mesh="cylinder"),
     part("String", (0, 1.25, 0), (0.01, 0.5, 0.01), "#FFFFFF"),
     part("Balloon", (0, 1.7, 0), (0.4, 0.5, 0.4), "#FF006E", mesh="sphere")]))

inter.append(item("Skateboard", "RideObject", (10.75, 0.05, 5), (0.9, 0.3, 0.5), (0, 0.15, 0), "Skateboard",
    [{"type": "RideObjectInteraction", "RideOnPoint": I("Skateboard", "Deck"), "InteractTime": 5, "AnimateSpline": True,
      "AutoCamPoint": P("CameraPoints", "RampShot"), "InteractionAudio": "sounds/Churn.wav"},
     {"type": "SplineAnimator", "mode": "Once", "duration": 4, "playOnStart": False, "lookForward": False,
      "points": [[10.75, 0.05, 5], [9.3, 0.3, 5], [8.2, 0.65, 5], [9.3, 0.3, 5], [10.75, 0.05, 5],
                 [12.2, 0.3, 5], [13.3, 0.65, 5], [12.2, 0.3, 5], [10.75, 0.05, 5]]}],
    [part("Board", (0, 0.06, 0), (0.8, 0.04, 0.25), "#212529"),
     part("WheelsF", (0.28, 0.02, 0), (0.06, 0.06, 0.26), "#F4D35E"),
     part("WheelsB", (-0.28, 0.02, 0), (0.06, 0.06, 0.26), "#F4D35E"),
     {"name": "Deck", "position": [0, 0.1, 0]}],
    mission="achievementSkateboard", score=150))

inter.append(item("SandCastle", "BuildObject", (9.2, 0, -4.5), (1.2, 0.3, 1.2), (0, 0.15, 0), "Sand Castle",
    {"type": "BuildSandCastleInteraction",
     "SandCastlePieces": [I("SandCastle", n) for n in ("Keep", "TowerA", "TowerB", "Flag")],
     "SandParticles": I("SandCastle", "Sand"), "AutoCamPoint": P("CameraPoints", "CastleShot"),
     "BuildPieceWaitTime": 1, "InteractionAudio": "sounds/Rustle.wav"},
    [part("Mound", (0, 0.05, 0), (1.2, 0.1, 1.2), "#D9B779", mesh="cylinder"),
     part("Keep", (0, 0.35, 0), (0.5, 0.5, 0.5), "#D9B779", active=False),
     part("TowerA", (-0.4, 0.3, -0.4), (0.25, 0.6, 0.25), "#D2AE6E", mesh="cylinder", active=False),
     part("TowerB", (0.4, 0.3, 0.4), (0.25, 0.6, 0.25), "#D2AE6E", mesh="cylinder", active=False),
     part("Flag", (0, 0.8, 0), (0.12, 0.25, 0.02), "#E03A3A", active=False),
     particles("Sand", (0, 0.6, 0), "#E6CB8F")]))

inter.append(item("Spade", "HitObject", (5.4, 0, -3.2), (0.4, 0.3, 0.8), (0, 0.15, 0), "Spade",
    {"type": "EnableObjectInteraction", "Object": I("Spade", "Hole"), "DisableOnStart": True, "Timer": 0.3,
     "RemoveOnComplete": True, "InteractionAudio": "sounds/Rustle.wav"},
    [part("Blade", (0, 0.05, 0.25), (0.2, 0.05, 0.25), "#3A7BD5"),
     part("Handle", (0, 0.05, -0.15), (0.05, 0.05, 0.5), "#FFD166"),
     part("Hole", (0.9, 0.02, 0), (0.8, 0.02, 0.6), "#9C7A40", mesh="cylinder")]))

inter.append(item("Bucket", "HitObject", (5.4, 0, -6.4), (0.4, 0.4, 0.4), (0, 0.2, 0), "Bucket",
    {"type": "EnableObjectInteraction", "Object": I("Bucket", "Spill"), "DisableOnStart": True, "Timer": 0.3,
     "RemoveOnComplete": True, "InteractionAudio": "sounds/PotTip.wav"},
    [part("Pail", (0, 0.15, 0), (0.3, 0.3, 0.3), "#E63946", mesh="cylinder"),
     part("Spill", (0.5, 0.03, 0.3), (0.7, 0.04, 0.5), "#D9B779", mesh="cylinder")]))

inter.append(item("IceCreamVan", "EatDrinkObject", (12, 0, -8.3), (2.6, 1.6, 1.4), (0, 0.8, 0), "Ice Cream",
    {"type": "SimpleInteraction", "InteractionAudio": "sounds/Crunch.wav"},
    [part("Body", (0, 0.9, 0), (2.6, 1.4, 1.3), "#F6D6E8"),
     part("Window", (0, 1.15, 0.66), (1.2, 0.5, 0.02), "#4CC9F0"),
     part("Roof", (0, 1.65, 0), (2.7, 0.1, 1.4), "#FF8FAB"),
     part("Cone", (0.9, 1.95, 0), (0.3, 0.5, 0.3), "#E8B070", mesh="cylinder"),
     part("Scoop", (0.9, 2.3, 0), (0.38, 0.38, 0.38), "#FFF1F5", mesh="sphere"),
     part("WheelF", (0.8, 0.2, 0.66), (0.4, 0.08, 0.4), "#222222", mesh="cylinder", rot=(90, 0, 0)),
     part("WheelB", (-0.8, 0.2, 0.66), (0.4, 0.08, 0.4), "#222222", mesh="cylinder", rot=(90, 0, 0))],
    mission="achievementYouScreamIScreamWeAllScreamForIceCream"))

inter.append({"name": "ToyRocket", "tag": "HitObject", "position": [13, 0.25, -1.5], "rotation": [-90, 0, 0],
    "components": [{"type": "Rigidbody", "Mass": 5, "Drag": 0.5, "IsKinematic": True},
                   {"type": "BoxCollider", "Size": [1.0, 1.0, 0.6]},
                   {"type": "ItemInteract", "ItemName": "Toy Rocket", "CollisionScore": 150},
                   {"type": "AchievementHandler", "AchivementName": "achievmenetOffToSpace"},
                   {"type": "ToyRocketInteraction", "WatchTime": 3, "AutoCamPoint": P("CameraPoints", "RocketShot"),
                    "InteractionAudio": "sounds/Whistle.wav"}],
    "children": [part("Body", (0, 0, 0), (0.18, 0.5, 0.18), "#F8F9FA", mesh="cylinder", rot=(90, 0, 0)),
                 part("Nose", (0, 0, 0.3), (0.16, 0.16, 0.2), "#E63946", mesh="sphere"),
                 part("Fins", (0, 0, -0.22), (0.35, 0.02, 0.12), "#3F88C5")]})

inter.append(item("BreadBag", "HitObject", (10.5, 0, 0.5), (0.5, 0.4, 0.5), (0, 0.2, 0), "Bread Crumbs",
    {"type": "EnableObjectInteraction", "Object": P("Pigeons"), "DisableOnStart": True, "Timer": 0.3,
     "RemoveOnComplete": True, "InteractionAudio": "sounds/Rustle.wav"},
    [part("Bag", (0, 0.15, 0), (0.3, 0.3, 0.2), "#E9D8A6"),
     part("Crumbs", (0.4, 0.01, 0.2), (0.5, 0.01, 0.4), "#C9A227", mesh="cylinder")],
    mission="achievementFeedTheBirds"))

inter.append(item("Pigeon", "HitObject", (1.5, 0, -2.0), (0.5, 0.4, 0.5), (0, 0.2, 0), "Pigeon",
    {"type": "SpeechInteraction", "MessageText": "Coo coo!", "MessageTime": 3, "InteractionAudio": "sounds/Whistle.wav"},
    [part("Body", (0, 0.15, 0), (0.25, 0.22, 0.35), "#8D99AE", mesh="sphere"),
     part("Head", (0, 0.3, 0.15), (0.14, 0.14, 0.14), "#5C677D", mesh="sphere")]))

inter.append(item("Squirrel", "HitObject", (12.6, 0, 9.2), (0.5, 0.5, 0.5), (0, 0.25, 0), "Squirrel",
    {"type": "SpeechInteraction", "MessageText": "Got any nuts?", "MessageTime": 3, "InteractionAudio": "sounds/Squeak.wav"},
    [part("Body", (0, 0.2, 0), (0.22, 0.32, 0.22), "#C1666B", mesh="sphere"),
     part("Tail", (0, 0.3, -0.18), (0.15, 0.4, 0.12), "#D4A373", mesh="sphere", rot=(-20, 0, 0))],
    mission="achievementSquirrelFriend"))

# ---------------------------------------------------------------- bumpables
def bump(name, pos, scale, color, label, mesh="box", targets=None, glass=False):
    comps = [mr(mesh, color), {"type": "SphereCollider"} if mesh == "sphere" else {"type": "BoxCollider"},
             {"type": "Rigidbody", "Mass": 0.4},
             {"type": "ItemCollision", "ItemName": label, "IsGlassCeramic": glass}]
    if targets: comps.append({"type": "EmotionTrigger", "CharactersToEmote": [P("People", t) for t in targets]})
    return {"name": name, "position": list(pos), "scale": list(scale), "components": comps}

bumpables = [
    bump("ConeA", (1.2, 0.2, 1.2), (0.3, 0.4, 0.3), "#F77F00", "Traffic Cone"),
    bump("ConeB", (-1.2, 0.2, 1.2), (0.3, 0.4, 0.3), "#F77F00", "Traffic Cone"),
    bump("WaterBottle", (3.2, 0.15, 1.0), (0.12, 0.3, 0.12), "#4CC9F0", "Water Bottle", targets=["Girl"]),
    bump("LunchBox", (-8, 0.12, -9.6), (0.4, 0.24, 0.3), "#2A9D8F", "Lunch Box", targets=["Boy"]),
    bump("Sandwich", (9.3, 0.08, -9.6), (0.3, 0.1, 0.3), "#F4D35E", "Sandwich"),
    bump("TennisBall", (-6.5, 0.12, 5.5), (0.22, 0.22, 0.22), "#CCFF33", "Tennis Ball", mesh="sphere"),
]

# ---------------------------------------------------------------- people
people = [
    {"name": "Boy", "prefab": "prefabs/people/Boy", "position": [-4.2, 0, 2.8], "rotation": [0, 90, 0],
     "overrides": {"Tank": {"SplineAnimator": {"points": [[-3.0, 0.08, 2.0], [-3.0, 0.08, 3.6], [-1.8, 0.08, 3.6], [-1.8, 0.08, 2.0]]}}}},
    {"name": "Girl", "prefab": "prefabs/people/Girl", "position": [4.5, 0, 2.2], "rotation": [0, -120, 0]},
    {"name": "SkaterGirl", "prefab": "prefabs/people/SkaterGirl", "position": [8, 0, 8.3],
     "overrides": {"": {"SplineAnimator": {"points": [[7.5, 0, 8.3], [10, 0, 8.8], [12.2, 0, 8.3]]}}}},
    {"name": "Puppy", "prefab": "prefabs/people/Puppy", "position": [-6.3, 0, 10.0], "rotation": [0, 160, 0]},
]

layout = {"name": ROOT, "children": [
    {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "shadows": True}]},
    {"name": "Scenery", "components": [{"type": "MeshBatcher", "batchOnStart": True}], "children": scenery},
    {"name": "SlidePath", "children": [{"name": "Bottom", "position": [-13.9, 0.1, -1.5]},
                                       {"name": "Top", "position": [-12.7, 1.65, -1.5]},
                                       {"name": "ChuteEnd", "position": [-8.9, 0.2, -1.5]},
                                       {"name": "RunOut", "position": [-8.2, 0.08, -1.5]}]},
    {"name": "Pigeons", "children": [part(f"Bird{i}", (10.1 + dx, 0.12, 1.7 + dz), (0.2, 0.18, 0.28), "#8D99AE", mesh="sphere")
                                     for i, (dx, dz) in enumerate(((0, 0), (0.5, 0.3), (-0.4, 0.5)))]},
    {"name": "TimeTrialFlag", "tag": "TimeTrialObject", "position": [13.5, 0, -5],
     "components": [{"type": "BoxCollider", "Size": [0.6, 1.6, 0.6], "Center": [0, 0.8, 0]}],
     "children": [part("Pole", (0, 0.8, 0), (0.06, 1.6, 0.06), "#FFFFFF", mesh="cylinder"),
                  part("Banner", (0.3, 1.4, 0), (0.6, 0.35, 0.03), "#111111"),
                  part("Clock", (0, 0.25, 0), (0.5, 0.5, 0.1), "#F1C40F", mesh="cylinder"), twinkle(0.6)]},
    {"name": "Interactive", "children": inter},
    {"name": "Bumpables", "children": bumpables},
    {"name": "People", "children": people},
    {"name": "CameraPoints", "children": [
        {"name": "SwingShot", "position": [-11, 2.4, 3.8]},
        {"name": "SlideShot", "position": [-10.5, 2.5, -5.5]},
        {"name": "RoundaboutShot", "position": [0, 3, 0]},
        {"name": "RampShot", "position": [10.75, 2.5, 1]},
        {"name": "CastleShot", "position": [9.2, 1.8, -7.5]},
        {"name": "RocketShot", "position": [11, 1.6, -4.5]},
        {"name": "SkyShot", "position": [2, 1.5, 6]}]},
    {"name": "CoinPoints", "children": [{"name": f"C{i + 1}", "position": [x, 0.5, z]} for i, (x, z) in enumerate(
        ((-7.5, -2.5), (-2, -3.5), (2.5, -8), (5, -1), (9.5, -1.5), (-7.5, 5), (-1.5, 6.5), (2.5, 6.5), (7, 10), (-10.5, 9.8)))]},
    {"name": "DiamondPoints", "children": [{"name": f"D{i + 1}", "position": [x, 0.6, z]} for i, (x, z) in enumerate(
        ((-12.7, 1.2), (14, 2.5), (-1, 10.3)))]},
]}

def report_close_pairs(least_gap=2.1):
    """Prints the action objects whose colliders stand closer than the pet's reach needs."""
    boxes = []
    for o in inter:
        c = next(c for c in o["components"] if c["type"] in ("BoxCollider", "SphereCollider"))
        scale = o.get("scale", [1, 1, 1])
        size = c.get("Size", [1, 1, 1]) if c["type"] == "BoxCollider" else [2 * c.get("Radius", 0.5)] * 3
        boxes.append((o["name"], o["position"][0], o["position"][2], size[0] * scale[0] / 2, size[2] * scale[2] / 2))
    for i, a in enumerate(boxes):
        for b in boxes[i + 1:]:
            gap_x = max(abs(a[1] - b[1]) - a[3] - b[3], 0)
            gap_z = max(abs(a[2] - b[2]) - a[4] - b[4], 0)
            gap = (gap_x ** 2 + gap_z ** 2) ** 0.5
            if gap < least_gap:
                print(f"close: {a[0]} and {b[0]}, {gap:.2f} apart")

report_close_pairs()

def dump(path, obj):
    with open(os.path.join(OUT, path), "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")

os.makedirs(os.path.join(OUT, "prefabs/playground"), exist_ok=True)
dump("prefabs/playground/PlaygroundLayout.json", layout)

# ---------------------------------------------------------------- scenes from the beach's
def scene_from(source, dest, description):
    scene = json.load(open(os.path.join(OUT, "scenes", source)))
    scene["settings"]["description"] = description
    for o in scene["objects"]:
        if o.get("name") == "BeachLayout":
            o["name"] = ROOT
            o["prefab"] = "prefabs/playground/PlaygroundLayout"
        for c in o.get("components", []):
            for k, v in list(c.items()):
                if isinstance(v, str) and v.startswith("BeachLayout/"):
                    c[k] = ROOT + v[len("BeachLayout"):]
        # the multiplayer rig's own knock box and coin, moved clear of the playground's things
        for child in o.get("children", []) if o.get("name") == "MultiplayerScoring" else []:
            child["position"] = {"KnockBox": [-1.5, 0.3, -10.2], "Coin": [-1.0, 0.5, -4.5]}[child["name"]]
        if o.get("name") == "Canvas" and "overrides" in o:
            o["overrides"]["TutorialPanel/Title"]["Text"]["text"] = "Welcome to the playground!"
    dump("scenes/" + dest, scene)

scene_from("Beach.json", "Playground.json",
           "The playground: swings, a slide, a roundabout, a skate ramp and a sand pit, with kids at play and the skater girl.")
scene_from("BeachMultiplayer.json", "PlaygroundMultiplayer.json",
           "The playground for up to ten players in one room: the same layout as the single-player playground, with networked pets.")
