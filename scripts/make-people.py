#!/usr/bin/env python3
"""Generates the townspeople: jointed models of primitive shapes (body, head, arms and legs on
pivots), the shared animator graph whose states the behaviours trigger, the clips that swing the
joints, the props each person holds, and one prefab per person under content/prefabs/people/.
Python standard library only.

Run from the repository root:  python3 scripts/make-people.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "prefabs", "people")

# ---------------------------------------------------------------------------------------------
# The animator graph shared by every person: state name, seconds, loops, and the trigger that
# enters it from any state. Each state plays the clip of its own name on the model's animation.

PERSON_STATES = [
    ("idle", 2.0, True, "idle_trigger"),
    ("walk", 1.0, True, "walk_trigger"),
    ("phone", 2.0, True, "phone_trigger"),
    ("typing", 1.0, True, "typing_trigger"),
    ("putting", 1.5, False, "putter_trigger"),
    ("cheer", 1.5, False, "cheer_trigger"),
    ("dance", 1.0, True, "dance_trigger"),
    ("guitar", 0.5, True, "guitar_trigger"),
    ("reading", 2.0, True, "read_trigger"),
    ("remote", 1.0, True, "rc_trigger"),
    ("cutwood", 1.2, True, "cutwood_trigger"),
    ("skate", 1.2, True, "skate_trigger"),
    ("stand", 1.0, False, "trigger_stand"),
    ("angry", 1.5, False, "angry_trigger"),
    ("surprised", 1.0, False, "surprised_trigger"),
]
# States that end in the standing pose.
RETURNS_TO_IDLE = {"putting", "cheer", "stand", "angry", "surprised"}

ANIMAL_STATES = [
    ("sleep", 3.0, True, "trigger_sleep"),
    ("awake", 1.0, True, None),
    ("walk", 0.6, True, "trigger_walk"),
    ("run", 0.4, True, "trigger_runaway"),
]


def state_entries(states):
    return [
        {
            "name": name,
            "length": length,
            "loop": loop,
            "events": [{"time": 0.001, "operation": "CrossFade", "argument": name}],
        }
        for name, length, loop, _ in states
    ]


def trigger_transitions(states):
    return [
        {"from": "Any", "to": name, "conditions": [{"parameter": trigger}], "duration": 0.1}
        for name, _, _, trigger in states
        if trigger
    ]


def person_animator(default_state):
    transitions = trigger_transitions(PERSON_STATES)
    transitions += [
        {"from": name, "to": "idle", "hasExitTime": True, "exitTime": 1, "duration": 0.2}
        for name in sorted(RETURNS_TO_IDLE)
    ]
    return {
        "type": "Animator",
        "defaultState": default_state,
        "parameters": [{"name": t, "type": "Trigger"} for _, _, _, t in PERSON_STATES],
        "states": state_entries(PERSON_STATES),
        "transitions": transitions,
    }


def animal_animator(default_state):
    transitions = trigger_transitions(ANIMAL_STATES)
    transitions += [
        {"from": "sleep", "to": "awake",
         "conditions": [{"parameter": "IsSleeping", "mode": "IfNot"}], "duration": 0.2},
        {"from": "awake", "to": "sleep",
         "conditions": [{"parameter": "IsSleeping", "mode": "If"}], "duration": 0.2},
    ]
    parameters = [{"name": t, "type": "Trigger"} for _, _, _, t in ANIMAL_STATES if t]
    parameters.append({"name": "IsSleeping", "type": "Bool"})
    return {
        "type": "Animator",
        "defaultState": default_state,
        "parameters": parameters,
        "states": state_entries(ANIMAL_STATES),
        "transitions": transitions,
    }


# ---------------------------------------------------------------------------------------------
# Clips: per joint, the Euler rotations at evenly spread keys over the clip's length.

# Where each joint sits under the model.
JOINT_PATHS = {"ShoulderL": "Body/ShoulderL", "ShoulderR": "Body/ShoulderR", "Head": "Body/Head"}

def clip(name, length, loop, poses, paths=JOINT_PATHS):
    tracks = []
    for joint, values in poses.items():
        step = length / (len(values) - 1) if len(values) > 1 else 0
        tracks.append({
            "path": paths.get(joint, joint),
            "property": "Rotation",
            "keys": [{"time": round(i * step, 4), "value": list(v)} for i, v in enumerate(values)],
        })
    return {"name": name, "length": length, "wrapMode": "Loop" if loop else "ClampForever",
            "tracks": tracks}


REST = (0, 0, 0)


def person_clips():
    down = REST
    return [
        clip("idle", 2.0, True, {"ShoulderL": [(0, 0, 4), (0, 0, 8), (0, 0, 4)],
                                 "ShoulderR": [(0, 0, -4), (0, 0, -8), (0, 0, -4)],
                                 "HipL": [down, down], "HipR": [down, down],
                                 "Head": [REST, (0, 8, 0), REST]}),
        clip("walk", 1.0, True, {"HipL": [(25, 0, 0), (-25, 0, 0), (25, 0, 0)],
                                 "HipR": [(-25, 0, 0), (25, 0, 0), (-25, 0, 0)],
                                 "ShoulderL": [(-20, 0, 0), (20, 0, 0), (-20, 0, 0)],
                                 "ShoulderR": [(20, 0, 0), (-20, 0, 0), (20, 0, 0)]}),
        clip("phone", 2.0, True, {"ShoulderR": [(-140, 0, -25), (-135, 0, -25), (-140, 0, -25)],
                                  "ShoulderL": [(0, 0, 5), (0, 0, 5)],
                                  "Head": [(0, -10, 8), (0, 10, 8), (0, -10, 8)]}),
        clip("typing", 1.0, True, {"ShoulderL": [(-60, 0, 0), (-55, 0, 0), (-60, 0, 0)],
                                   "ShoulderR": [(-55, 0, 0), (-60, 0, 0), (-55, 0, 0)],
                                   "Head": [(20, 0, 0), (20, 0, 0)]}),
        clip("putting", 1.5, False, {"ShoulderL": [(-30, 0, 0), (-30, 0, -25), (-30, 0, 20),
                                                   (-30, 0, 0)],
                                     "ShoulderR": [(-30, 0, 0), (-30, 0, -25), (-30, 0, 20),
                                                   (-30, 0, 0)],
                                     "Head": [(30, 0, 0), (30, 0, 0)]}),
        clip("cheer", 1.5, False, {"ShoulderL": [REST, (-170, 0, 0), (-150, 0, 0), (-170, 0, 0)],
                                   "ShoulderR": [REST, (-170, 0, 0), (-150, 0, 0), (-170, 0, 0)]}),
        clip("dance", 1.0, True, {"ShoulderL": [(-160, 0, 0), (0, 0, 30), (-160, 0, 0)],
                                  "ShoulderR": [(0, 0, -30), (-160, 0, 0), (0, 0, -30)],
                                  "Body": [(0, -20, 0), (0, 20, 0), (0, -20, 0)],
                                  "HipL": [(20, 0, 0), (0, 0, 0), (20, 0, 0)],
                                  "HipR": [(0, 0, 0), (20, 0, 0), (0, 0, 0)]}),
        clip("guitar", 0.5, True, {"ShoulderL": [(-70, 40, 0), (-70, 40, 0)],
                                   "ShoulderR": [(-40, -20, 0), (-30, -20, 0), (-40, -20, 0)],
                                   "Head": [(15, 0, 0), (5, 0, 0), (15, 0, 0)]}),
        clip("reading", 2.0, True, {"ShoulderL": [(-70, 20, 0), (-70, 20, 0)],
                                    "ShoulderR": [(-70, -20, 0), (-70, -20, 0)],
                                    "Head": [(25, -5, 0), (25, 5, 0), (25, -5, 0)]}),
        clip("remote", 1.0, True, {"ShoulderL": [(-50, 10, 0), (-55, 10, 0), (-50, 10, 0)],
                                   "ShoulderR": [(-50, -10, 0), (-45, -10, 0), (-50, -10, 0)],
                                   "Head": [(15, 0, 0), (15, 0, 0)]}),
        clip("cutwood", 1.2, True, {"ShoulderL": [(-160, 0, 0), (-40, 0, 0), (-160, 0, 0)],
                                    "ShoulderR": [(-160, 0, 0), (-40, 0, 0), (-160, 0, 0)],
                                    "Body": [(-10, 0, 0), (25, 0, 0), (-10, 0, 0)]}),
        clip("skate", 1.2, True, {"HipL": [(20, 0, 10), (10, 0, 10), (20, 0, 10)],
                                  "HipR": [(-15, 0, -10), (-5, 0, -10), (-15, 0, -10)],
                                  "ShoulderL": [(0, 0, 60), (0, 0, 50), (0, 0, 60)],
                                  "ShoulderR": [(0, 0, -60), (0, 0, -50), (0, 0, -60)]}),
        clip("stand", 1.0, False, {"Body": [(40, 0, 0), REST], "HipL": [(-60, 0, 0), REST],
                                   "HipR": [(-60, 0, 0), REST]}),
        clip("angry", 1.5, False, {"ShoulderL": [REST, (-20, 0, 45), (-20, 0, 45), REST],
                                   "ShoulderR": [REST, (-20, 0, -45), (-20, 0, -45), REST],
                                   "Head": [REST, (0, 25, 0), (0, -25, 0), (0, 25, 0), REST]}),
        clip("surprised", 1.0, False, {"ShoulderL": [REST, (-120, 0, 30), (-120, 0, 30)],
                                       "ShoulderR": [REST, (-120, 0, -30), (-120, 0, -30)],
                                       "Head": [REST, (-15, 0, 0), (-15, 0, 0)]}),
    ]


def animal_clips():
    return [
        clip("sleep", 3.0, True, {"Head": [(30, 0, 0), (35, 0, 0), (30, 0, 0)],
                                  "Tail": [(0, 10, 0), (0, 10, 0)]}, {}),
        clip("awake", 1.0, True, {"Head": [(-10, 0, 0), (-10, 0, 0)],
                                  "Tail": [(0, -40, 0), (0, 40, 0), (0, -40, 0)]}, {}),
        clip("walk", 0.6, True, {"LegFL": [(25, 0, 0), (-25, 0, 0), (25, 0, 0)],
                                 "LegBR": [(25, 0, 0), (-25, 0, 0), (25, 0, 0)],
                                 "LegFR": [(-25, 0, 0), (25, 0, 0), (-25, 0, 0)],
                                 "LegBL": [(-25, 0, 0), (25, 0, 0), (-25, 0, 0)]}, {}),
        clip("run", 0.4, True, {"LegFL": [(40, 0, 0), (-40, 0, 0), (40, 0, 0)],
                                "LegFR": [(40, 0, 0), (-40, 0, 0), (40, 0, 0)],
                                "LegBL": [(-40, 0, 0), (40, 0, 0), (-40, 0, 0)],
                                "LegBR": [(-40, 0, 0), (40, 0, 0), (-40, 0, 0)],
                                "Tail": [(0, -30, 0), (0, 30, 0), (0, -30, 0)]}, {}),
    ]


# ---------------------------------------------------------------------------------------------
# Shapes.

def shape(name, mesh, position, scale, color, children=None):
    node = {
        "name": name,
        "position": list(position),
        "scale": list(scale),
        "components": [{"type": "MeshRenderer", "mesh": "primitive:" + mesh,
                        "materials": [{"color": color}]}],
    }
    if children:
        node["children"] = children
    return node


def pivot(name, position, children, active=True):
    node = {"name": name, "position": list(position), "children": children}
    if not active:
        node["active"] = False
    return node


def person_model(look, hand_props=(), body_props=(), default_state="idle", height=1.0):
    """A standing person about 1.7 m tall (scaled by height) facing +z."""
    shirt, trousers, skin, hair = look["shirt"], look["trousers"], look["skin"], look["hair"]
    arm = lambda side, x, props: pivot(  # noqa: E731
        "Shoulder" + side, (x, 1.36, 0),
        [shape("Arm" + side, "capsule", (0, -0.3, 0), (0.11, 0.32, 0.11), shirt),
         pivot("Hand" + side, (0, -0.6, 0),
               [shape("Palm" + side, "sphere", (0, 0, 0), (0.09, 0.09, 0.09), skin)] +
               list(props))])
    leg = lambda side, x: pivot(  # noqa: E731
        "Hip" + side, (x, 0.86, 0),
        [shape("Leg" + side, "capsule", (0, -0.42, 0), (0.14, 0.44, 0.14), trousers),
         shape("Shoe" + side, "box", (0, -0.84, 0.05), (0.13, 0.07, 0.24), "#2B2B2B")])
    model = pivot("Model", (0, 0, 0), [
        pivot("Body", (0, 0, 0), [
            shape("Torso", "box", (0, 1.12, 0), (0.42, 0.55, 0.24), shirt),
            pivot("Head", (0, 1.45, 0), [
                shape("Face", "sphere", (0, 0.14, 0), (0.26, 0.28, 0.26), skin),
                shape("Hair", "sphere", (0, 0.22, -0.03), (0.28, 0.2, 0.28), hair),
                shape("EyeL", "sphere", (-0.06, 0.16, 0.12), (0.04, 0.05, 0.03), "#1A1A1A"),
                shape("EyeR", "sphere", (0.06, 0.16, 0.12), (0.04, 0.05, 0.03), "#1A1A1A"),
            ]),
            arm("L", -0.27, ()),
            arm("R", 0.27, hand_props),
        ] + list(body_props)),
        leg("L", -0.1),
        leg("R", 0.1),
    ])
    model["scale"] = [height, height, height]
    model["components"] = [person_animator(default_state),
                           {"type": "Animation", "clips": person_clips()}]
    return model


def animal_model(coat, size, default_state):
    """A four-legged dog facing +z, about size metres long."""
    s = size
    leg = lambda name, x, z: pivot(name, (x * s, 0.28 * s, z * s), [  # noqa: E731
        shape("Paw" + name[-2:], "capsule", (0, -0.14 * s, 0), (0.09 * s, 0.16 * s, 0.09 * s),
              coat)])
    model = pivot("Model", (0, 0, 0), [
        shape("Trunk", "capsule", (0, 0.38 * s, 0), (0.3 * s, 0.45 * s, 0.3 * s), coat),
        pivot("Head", (0, 0.52 * s, 0.42 * s), [
            shape("Skull", "sphere", (0, 0.05 * s, 0.05 * s), (0.26 * s, 0.24 * s, 0.3 * s), coat),
            shape("Nose", "sphere", (0, 0.04 * s, 0.2 * s), (0.06 * s, 0.05 * s, 0.05 * s),
                  "#1A1A1A"),
            shape("EarL", "box", (-0.1 * s, 0.16 * s, 0), (0.06 * s, 0.12 * s, 0.04 * s), "#5A3A22"),
            shape("EarR", "box", (0.1 * s, 0.16 * s, 0), (0.06 * s, 0.12 * s, 0.04 * s), "#5A3A22"),
        ]),
        pivot("Tail", (0, 0.45 * s, -0.42 * s), [
            shape("TailTip", "capsule", (0, 0.08 * s, -0.08 * s), (0.05 * s, 0.14 * s, 0.05 * s),
                  coat)]),
        leg("LegFL", -0.1, 0.25), leg("LegFR", 0.1, 0.25),
        leg("LegBL", -0.1, -0.25), leg("LegBR", 0.1, -0.25),
    ])
    model["children"][0]["rotation"] = [90, 0, 0]
    model["components"] = [animal_animator(default_state),
                           {"type": "Animation", "clips": animal_clips()}]
    return model


def rigged(node):
    """Moves the model's animator and clips onto the person's own object, first among its
    components, so that they are awake before the behaviour sets its first trigger."""
    model = next(child for child in node["children"] if child["name"] == "Model")
    controllers = model.pop("components")
    for animation in controllers[1]["clips"]:
        for track in animation["tracks"]:
            track["path"] = "Model/" + track["path"]
    node["components"] = controllers + node.get("components", [])
    return node


def emotion_handler(trigger="angry_trigger", delay=0.5, **extra):
    handler = {"type": "EmotionHandler", "EmotionTriggerName": trigger,
               "EmotionTriggerDelay": delay, "InteractionAudio": "sounds/Squeak.wav"}
    handler.update(extra)
    return handler


def person(name, look, behaviour, model, children=(), handler=None, components=()):
    return rigged({
        "name": name,
        "components": [handler or emotion_handler()] + list(components) + [behaviour],
        "children": [model] + list(children),
    })


# ---------------------------------------------------------------------------------------------
# The people.

LOOKS = {
    "dad": {"shirt": "#3B6EA5", "trousers": "#4A4A4A", "skin": "#E8B894", "hair": "#5A3A22"},
    "mom": {"shirt": "#C8467A", "trousers": "#2F3E6B", "skin": "#F1C7A5", "hair": "#8C4A1F"},
    "boy": {"shirt": "#3FA34D", "trousers": "#2F3E6B", "skin": "#D9A27E", "hair": "#2B1B10"},
    "girl": {"shirt": "#F2B134", "trousers": "#7A3B8F", "skin": "#F1C7A5", "hair": "#C9772B"},
    "gardener": {"shirt": "#6B8E23", "trousers": "#5C4033", "skin": "#C98E6A", "hair": "#9A9A9A"},
    "skater": {"shirt": "#E4572E", "trousers": "#1F1F1F", "skin": "#8D5A3B", "hair": "#1A1A1A"},
    "walker": {"shirt": "#7F7F7F", "trousers": "#3A3A3A", "skin": "#E8B894", "hair": "#CFCFCF"},
}

PHONE = shape("Phone", "box", (0, -0.05, 0.06), (0.06, 0.12, 0.02), "#111111")
CLUB = pivot("GolfClub", (0, 0, 0), [
    shape("Shaft", "cylinder", (0, -0.45, 0.1), (0.025, 0.45, 0.025), "#C0C0C0"),
    shape("ClubHead", "box", (0.04, -0.9, 0.12), (0.12, 0.05, 0.04), "#505050"),
])
GUITAR = pivot("Guitar", (0, 1.0, 0.2), [
    shape("GuitarBody", "cylinder", (0.05, 0, 0), (0.34, 0.06, 0.4), "#A0522D"),
    shape("Neck", "box", (-0.35, 0.12, 0), (0.5, 0.05, 0.06), "#5C4033"),
])
GUITAR["children"][0]["rotation"] = [90, 0, 0]
GUITAR["rotation"] = [0, 0, 20]


def dad():
    model = person_model(LOOKS["dad"], hand_props=[CLUB])
    behaviour = {"type": "DadBehavior", "GolfBallPrefab": "prefabs/people/GolfBall",
                 "RoomObject": "DadPutting", "GolfClub": "DadPutting/Dad/Model/Body/ShoulderR/HandR/GolfClub",
                 "BallStartPoint": "DadPutting/BallStartPoint"}
    return {
        "name": "DadPutting",
        "children": [
            {"name": "Green", "position": [-1.6, 0.005, 0], "scale": [3.6, 0.01, 0.8],
             "components": [{"type": "MeshRenderer", "mesh": "primitive:box",
                             "materials": [{"color": "#3C9A3C"}]}]},
            {"name": "Cup", "position": [-3.1, 0.012, 0], "scale": [0.14, 0.01, 0.14],
             "components": [{"type": "MeshRenderer", "mesh": "primitive:cylinder",
                             "materials": [{"color": "#101010"}]}]},
            {"name": "golf_cup_collider", "position": [-3.1, 0.05, 0],
             "components": [{"type": "SphereCollider", "IsTrigger": True, "Radius": 0.08}]},
            {"name": "Flag", "position": [-3.1, 0.4, 0], "children": [
                shape("Pole", "cylinder", (0, 0, 0), (0.015, 0.4, 0.015), "#EEEEEE"),
                shape("Pennant", "box", (0.1, 0.3, 0), (0.2, 0.12, 0.01), "#E03A3A")]},
            {"name": "BallStartPoint", "position": [-0.3, 0.05, 0]},
            rigged({"name": "Dad", "position": [0.15, 0, 0.35], "rotation": [0, -90, 0],
                    "components": [emotion_handler("angry_trigger", 0.5), behaviour],
                    "children": [model]}),
        ],
    }


def mom():
    model = person_model(LOOKS["mom"], hand_props=[PHONE], default_state="phone")
    behaviour = {"type": "MomBehavior", "MobilePhone": "Mom/Model/Body/ShoulderR/HandR/Phone"}
    tablet = shape("Tablet", "box", (0, 1.05, 0.35), (0.3, 0.02, 0.22), "#222831")
    return person("Mom", LOOKS["mom"], behaviour, model, children=[tablet],
                  handler=emotion_handler("surprised_trigger", 0.3))


def girl():
    model = person_model(LOOKS["girl"], body_props=[GUITAR], height=0.85)
    behaviour = {"type": "GirlBehavior", "Guitar": "Girl/Model/Body/Guitar"}
    return person("Girl", LOOKS["girl"], behaviour, model,
                  handler=emotion_handler("angry_trigger", 0.4))


def boy():
    remote = shape("RemoteControl", "box", (0, -0.04, 0.05), (0.08, 0.04, 0.12), "#303030")
    book = shape("Book", "box", (0.27, 0.8, 0.35), (0.3, 0.04, 0.22), "#B22222")
    model = person_model(LOOKS["boy"], hand_props=[remote], body_props=[book], height=0.8)
    tank = {"name": "Tank", "position": [0, 0.08, 1.2], "children": [
        shape("Hull", "box", (0, 0, 0), (0.3, 0.12, 0.4), "#556B2F"),
        shape("Turret", "cylinder", (0, 0.1, 0), (0.16, 0.05, 0.16), "#6B8E23"),
        shape("Barrel", "cylinder", (0, 0.1, 0.2), (0.03, 0.15, 0.03), "#3B4A1F")],
        "components": [{"type": "SplineAnimator", "mode": "Loop", "duration": 8,
                        "points": [[0.8, 0.08, 1.2], [0.8, 0.08, 2.2], [-0.8, 0.08, 2.2],
                                   [-0.8, 0.08, 1.2]]}]}
    tank["children"][2]["rotation"] = [90, 0, 0]
    chair = {"name": "Chair", "position": [0, 0, -0.45], "children": [
        shape("Seat", "box", (0, 0.42, 0), (0.45, 0.06, 0.45), "#8B5A2B"),
        shape("Back", "box", (0, 0.7, -0.2), (0.45, 0.5, 0.05), "#8B5A2B")]}
    behaviour = {"type": "BoyBehavior", "RemoteControl": "Boy/Model/Body/ShoulderR/HandR/RemoteControl",
                 "Book": "Boy/Model/Body/Book", "Tank": "Boy/Tank", "Chair": "Boy/Chair",
                 "ChairPosition": [0, 0, -0.3], "ChainAngles": [0, 0, 0]}
    return person("Boy", LOOKS["boy"], behaviour, model, children=[tank, chair])


def classroom_boy():
    model = person_model(LOOKS["boy"], height=0.8)
    return person("ClassroomBoy", LOOKS["boy"], {"type": "BoyClassroomBehavior"}, model,
                  handler=emotion_handler("surprised_trigger", 0.2))


def gardener():
    axe = pivot("Axe", (0, 0, 0), [
        shape("Haft", "cylinder", (0, -0.3, 0.1), (0.03, 0.3, 0.03), "#8B5A2B"),
        shape("Blade", "box", (0, -0.6, 0.18), (0.04, 0.12, 0.14), "#9A9A9A")])
    model = person_model(LOOKS["gardener"], hand_props=[axe], default_state="cutwood")
    block = shape("ChoppingBlock", "cylinder", (0, 0.2, 0.6), (0.4, 0.2, 0.4), "#6B4423")
    return person("Gardener", LOOKS["gardener"], {"type": "GardenerBehavior"}, model,
                  children=[block], handler=emotion_handler("angry_trigger", 0.3))


def skater_girl():
    board = shape("Skateboard", "box", (0, 0.05, 0), (0.25, 0.03, 0.8), "#E4B92E")
    model = person_model(LOOKS["skater"], body_props=[], default_state="skate", height=0.9)
    model["position"] = [0, 0.08, 0]
    node = person("SkaterGirl", LOOKS["skater"], {"type": "SkateGirlBehavior"}, model,
                  children=[board], handler=emotion_handler("surprised_trigger", 0.2))
    node["components"].insert(1, {"type": "SplineAnimator", "mode": "PingPong", "duration": 10,
                                  "points": [[0, 0, 0], [4, 0, 2], [8, 0, 0]]})
    return node


def dog_walker():
    dog = rigged({"name": "Dog", "position": [0.6, 0, 0.9],
                  "components": [{"type": "MoveToPointInteraction",
                                  "MoveToPoints": ["DogWalker/RunPoint"], "Speed": 4,
                                  "DestroyOnArrival": False, "AnimOnArrival": "trigger_walk"}],
                  "children": [animal_model("#C68642", 0.9, "walk")]})
    lead = shape("DogLead", "box", (0.45, 0.6, 0.55), (0.02, 0.02, 0.7), "#B22222")
    lead["rotation"] = [40, 20, 0]
    model = person_model(LOOKS["walker"], default_state="walk")
    node = person("DogWalker", LOOKS["walker"],
                  {"type": "DogWalkBehavior", "DogLead": "DogWalker/DogLead",
                   "WalkSpline": "DogWalker", "Dog": "DogWalker/Dog"},
                  model, children=[lead, dog, {"name": "RunPoint", "position": [6, 0, 6]}],
                  handler=emotion_handler("angry_trigger", 0.3))
    node["components"].insert(1, {"type": "SplineAnimator", "mode": "Loop", "duration": 20,
                                  "points": [[0, 0, 0], [5, 0, 0], [5, 0, 5], [0, 0, 5]]})
    return node


def puppy():
    return rigged({
        "name": "Puppy",
        "components": [
            {"type": "SphereCollider", "IsTrigger": True, "Radius": 1.6},
            {"type": "AudioSource", "clip": "sounds/Squeak.wav", "playOnAwake": False, "loop": True,
             "volume": 0.4},
            {"type": "PuppyFriend"},
        ],
        "children": [animal_model("#F5DEB3", 0.55, "sleep"),
                     shape("Basket", "cylinder", (0, 0.05, 0), (0.7, 0.05, 0.7), "#A0522D")],
    })


def golf_ball():
    return {
        "name": "GolfBall",
        "scale": [0.09, 0.09, 0.09],
        "components": [
            {"type": "MeshRenderer", "mesh": "primitive:sphere", "materials": [{"color": "#FAFAFA"}]},
            {"type": "SphereCollider"},
            {"type": "Rigidbody", "Mass": 15, "Drag": 0.5},
            {"type": "ItemCollision", "ItemName": "Golf Ball", "CollisionScore": 50, "UpForce": 0},
            {"type": "EmotionTrigger", "CharactersToEmote": []},
            {"type": "GolfBall"},
        ],
    }


def write(name, document):
    os.makedirs(ROOT, exist_ok=True)
    with open(os.path.join(ROOT, name + ".json"), "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def main():
    write("Dad", dad())
    write("Mom", mom())
    write("Girl", girl())
    write("Boy", boy())
    write("ClassroomBoy", classroom_boy())
    write("Gardener", gardener())
    write("SkaterGirl", skater_girl())
    write("DogWalker", dog_walker())
    write("Puppy", puppy())
    write("GolfBall", golf_ball())


if __name__ == "__main__":
    main()
