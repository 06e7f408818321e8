#!/usr/bin/env python3
"""Writes the start menu scene (content/scenes/DavIruStart.json), its achievement row prefab
(content/prefabs/menu/AchievementItem.json), the daily reward window and reward chest that the
menu instances (content/prefabs/menu/Rewards.json), the small side scenes the menu opens by name
("Chat", "Menu", "mainGame", "Quorin"), each with a way back, and the icon tool's scene
"PetIcons". Python standard library only;
the pets and accessories come from gen_pet_models.py.

Run from the repository root:  python3 scripts/gen_menu_scene.py
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

# name, cat, coins, diamonds, hit, jump, run, accessories allowed
PETS = [
    ("Sammy", True, 0, 0, 60, 60, 60, True),
    ("Panda", True, 300, 0, 70, 50, 55, True),
    ("Oreo", True, 500, 0, 65, 70, 65, True),
    ("Ginger", True, 800, 0, 70, 65, 75, True),
    ("Ducky", True, 0, 10, 55, 85, 60, True),
    ("Tiger", True, 1500, 0, 90, 70, 80, True),
    ("Ziggy", True, 2000, 0, 70, 90, 85, True),
    ("SpookyCat", True, 0, 25, 80, 85, 90, True),
    ("Panther", True, 3000, 0, 95, 80, 100, True),
    ("Rex", False, 1000, 0, 90, 60, 80, True),
    ("Bunny", False, 1200, 0, 50, 100, 85, False),
    ("Piggy", False, 0, 15, 85, 45, 55, True),
]

# name, tag, coins, diamonds
ACCESSORIES = [
    ("none", "Untagged", 0, 0),
    ("TopHat", "WearItemHat", 200, 0),
    ("NerdGlasses", "WearItemGlasses", 250, 0),
    ("Moustache", "WearItemMoustache", 150, 0),
    ("Crown", "WearItemHat", 0, 5),
    ("Toon Glasses Pink", "WearItemGlasses", 400, 0),
]

# sign object, label, position on the map
SIGNS = [
    ("HouseSign", "House", (-360, 120)), ("GardenSign", "Garden", (-120, 120)),
    ("SchoolSign", "School", (120, 120)), ("FarmSign", "Farm", (360, 120)),
    ("PlaygroundSign", "Playground", (-360, 20)), ("BeachSign", "Beach", (-120, 20)),
    ("SupermarketSign", "Supermarket", (120, 20)), ("FastFoodSign", "Fast Food", (360, 20)),
    ("ForestSign", "Forest", (-120, -80)), ("TutorialPlaySign", "Tutorial", (120, -80)),
]

WHITE = [1, 1, 1, 1]
DARK = [0.12, 0.12, 0.16, 1]


def rect(position, size, anchor=(0.5, 0.5)):
    return {"type": "UiRect", "AnchorMin": list(anchor), "AnchorMax": list(anchor),
            "Position": list(position), "Size": list(size)}


def text(value, size=22, colour=DARK, align=None):
    component = {"type": "Text", "text": value, "fontSize": size, "color": colour}
    if align:
        component["alignment"] = align
    return component


def call(target, operation, argument=None):
    action = {"target": target, "operation": operation}
    if argument is not None:
        action["argument"] = argument
    return action


def widget(name, position, size, components, anchor=(0.5, 0.5), active=True, children=None):
    node = {"name": name, "components": [rect(position, size, anchor)] + components}
    if not active:
        node["active"] = False
    if children:
        node["children"] = children
    return node


def button(name, label, position, size, actions, anchor=(0.5, 0.5), extra=None, children=None,
           active=True):
    return widget(name, position, size,
                  (extra or []) + [{"type": "Button", "onClick": actions}, text(label)],
                  anchor, active, children)


def menu(operation, argument=None):
    return [call("Systems", operation, argument)]


def panel(name, position, size, colour, children, anchor=(0.5, 0.5), active=True, extra=None):
    return widget(name, position, size, [{"type": "Panel", "color": colour}] + (extra or []),
                  anchor, active, children)


def label(name, value, position, size=(300, 40), font=22, anchor=(0.5, 0.5), colour=DARK,
          active=True):
    return widget(name, position, size, [text(value, font, colour)], anchor, active)


def stats_bar(name, caption, y):
    return widget(name + "Caption", (120, y), (220, 24), [text(caption, 18, DARK, "Left")],
                  (0, 0), children=[
                      widget(name, (60, 0), (120, 16),
                             [{"type": "Image", "color": [0.3, 0.75, 0.3, 1], "fillAmount": 0}])])


def pet_stage():
    pets_by_parent = {"Cats": [], "Pets": []}
    for name, cat, *_ in PETS:
        pets_by_parent["Cats" if cat else "Pets"].append(
            {"name": name, "prefab": "prefabs/pets/" + name, "active": False,
             "position": [10, 0.7, -8.806], "rotation": [0, 35, 0]})
    accessories = [{"name": name, "tag": tag, "active": False, "position": [-1000, 0, 0]}
                   if name == "none" else
                   {"name": name, "prefab": "Accessories/" + name, "active": False,
                    "position": [-1000, 0, 0]}
                   for name, tag, *_ in ACCESSORIES]
    return [
        {"name": "Sun", "rotation": [50, -150, 0], "components": [{"type": "Light"}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.85, -5.4],
         "rotation": [12, 180, 0],
         "components": [{"type": "Camera", "fieldOfView": 40,
                         "backgroundColor": [0.55, 0.78, 0.95, 1]}]},
        {"name": "Pedestal", "position": [0, 0.35, -8.806], "scale": [1.1, 0.35, 1.1],
         "components": [{"type": "MeshRenderer", "mesh": "primitive:cylinder",
                         "materials": [{"color": "#F2E2C4"}]}]},
        {"name": "Lawn", "position": [0, -0.05, -10], "scale": [30, 0.1, 20],
         "components": [{"type": "MeshRenderer", "mesh": "primitive:box",
                         "materials": [{"color": "#8CC868"}]}]},
        {"name": "Cats", "children": pets_by_parent["Cats"]},
        {"name": "Pets", "children": pets_by_parent["Pets"]},
        {"name": "Accessories", "children": accessories},
    ]


def start_ui():
    return {
        "type": "StartUI",
        "PetIAPInfo": [{"Pet": ("Cats/" if cat else "Pets/") + name, "NumCoins": coins,
                        "NumDiamonds": diamonds, "HitMod": hit, "JumpMod": jump, "RunMod": run,
                        "AllowAccessories": allow}
                       for name, cat, coins, diamonds, hit, jump, run, allow in PETS],
        "AccessoryIAPInfo": [{"Accessory": "Accessories/" + name, "NumCoins": coins,
                              "NumDiamonds": diamonds}
                             for name, _, coins, diamonds in ACCESSORIES],
        "PetNameTitle": "{1}",
        "PetChoosePanel": "Canvas/PetChoosePanel",
        "AccChoosePanel": "Canvas/AccChoosePanel",
        "ChoosePetButton": "Canvas/ChoosePetButton",
        "ChooseAccsButton": "Canvas/ChooseAccsButton",
        "ChoosePetButtonOutline": "Canvas/ChoosePetButton/Outline",
        "ChooseAccButtonOutline": "Canvas/ChooseAccsButton/Outline",
        "ChoosePetTitleText": "Canvas/ChoosePetButton",
        "ChooseAccsTitleText": "Canvas/ChooseAccsButton",
        "PetNameText": "Canvas/PetChoosePanel/PetNameText",
        "PetCountTitle": "Canvas/PetChoosePanel/PetCountTitle",
        "AccNameText": "Canvas/AccChoosePanel/AccNameText",
        "CoinsText": "Canvas/CoinsCanvas/CoinsText",
        "DiamondsText": "Canvas/CoinsCanvas/DiamondsText",
        "HitProgressRadial": "Canvas/PetChoosePanel/HitCaption/Hit",
        "JumpProgressRadial": "Canvas/PetChoosePanel/JumpCaption/Jump",
        "RunProgressRadial": "Canvas/PetChoosePanel/RunCaption/Run",
        "IAPPUnlockPanel": "Canvas/IAPPUnlockPanel",
        "PriceCoinsImage": "Canvas/IAPPUnlockPanel/PriceCoinsImage",
        "PriceDiamondsImage": "Canvas/IAPPUnlockPanel/PriceDiamondsImage",
        "PriceText": "Canvas/IAPPUnlockPanel/PriceText",
        "BuyPanel": "Canvas/BuyPanel",
        "BuyPanelTitleText": "Canvas/BuyPanel/BuyPanelTitleText",
        "BuyButtonPetsAccs": "Canvas/BuyPanel/BuyButtonPetsAccs",
        "BuyButtonPlaces": "Canvas/BuyPanel/BuyButtonPlaces",
        "ShopCanvas": "Canvas/ShopCanvas",
        "CoinsCanvas": "Canvas/CoinsCanvas",
        "SingleMultiPanel": "Canvas/SingleMultiPanel",
        "PlayTimeModeButton": "Canvas/SingleMultiPanel/PlayTimeModeButton",
        "PlaceChoosePanel": "Canvas/PlaceChoosePanel",
        "MapItems": "Canvas/MapItems",
        "PlacesPanelSinglePlayer": "Canvas/PlaceChoosePanel/PlacesPanelSinglePlayer",
        "PlacesPanelMultiplayerPlayer": "Canvas/PlaceChoosePanel/PlacesPanelMultiplayerPlayer",
        "MultiplayerStartPanel": "Canvas/MultiplayerStartPanel",
        "MultiplayerNameInput": "Canvas/MultiplayerStartPanel/MultiplayerNameInput",
        "JoinCustomRoomName": "Canvas/MultiplayerStartPanel/JoinCustomRoomName",
        "CreateCustomRoomName": "Canvas/MultiplayerStartPanel/MultiplayerCreateRoom/CreateCustomRoomName",
        "MultiplayerScoreboardToggle": "Canvas/MultiplayerStartPanel/MultiplayerScoreboardToggle",
        "LoadLevelText": "Canvas/LoadLevelText",
        "ComingSoonLabel": "Canvas/ComingSoonLabel",
        "PopupMessage": "Canvas/PopupMessage",
        "PopupMessageText": "Canvas/PopupMessage",
        "PhotoPanel": "Canvas/PhotoPanel",
        "FacebookPhotoButton": "Canvas/PhotoPanel/FacebookPhotoButton",
        "PhotoSavedLabel": "Canvas/PhotoPanel/PhotoSavedLabel",
        "PetNameTitleText": "Canvas/PhotoPanel/PetNameTitleText",
        "AchievementsPanel": "Canvas/AchievementsPanel",
        "AchievementItemPrefab": "prefabs/menu/AchievementItem",
        "AchievementsScrollContent": "Canvas/AchievementsPanel/List/Content",
        "HDQualityText": "Canvas/BottomBar/HDButton",
        "SDQualityText": "Canvas/BottomBar/SDButton",
        "DailyRewardIcon": "Rewards/DailyRewardButton",
    }


def canvas():
    top_left, top_right, bottom = (0, 1), (1, 1), (0.5, 0)
    children = [
        button("ChoosePetButton", "Pets", (100, -40), (170, 56), menu("SwitchToPetPanel"),
               top_left, children=[widget("Outline", (0, 0), (180, 66),
                                          [{"type": "Image", "color": [0, 0.65, 0.03, 0.35]}])]),
        button("ChooseAccsButton", "Accessories", (330, -40), (270, 56),
               menu("SwitchToAccessoryPanel"), top_left,
               children=[widget("Outline", (0, 0), (280, 66),
                                [{"type": "Image", "color": [0, 0.65, 0.03, 0.35],
                                  "enabled": False}])]),
        panel("CoinsCanvas", (-170, -45), (320, 60), [1, 1, 1, 0.8], [
            label("CoinsLabel", "Coins", (-110, 0), (80, 40), 18),
            label("CoinsText", "0", (-40, 0), (80, 40), 24),
            label("DiamondsLabel", "Diamonds", (40, 0), (90, 40), 18),
            label("DiamondsText", "0", (100, 0), (50, 40), 24),
            button("ShopButton", "+", (140, 0), (36, 36), menu("ShowShopPanel")),
        ], top_right),
        panel("PetChoosePanel", (0, 0), (1280, 720), [0, 0, 0, 0], [
            label("PetNameText", "Sammy", (0, -110), (400, 50), 34, (0.5, 1)),
            label("PetCountTitle", "(1/12)", (0, -150), (200, 30), 20, (0.5, 1)),
            button("PetPrevButton", "<", (90, 0), (80, 80), menu("PetSelectPrev"), (0, 0.5)),
            button("PetNextButton", ">", (-90, 0), (80, 80), menu("PetSelectNext"), (1, 0.5)),
            stats_bar("Hit", "Hit", 200),
            stats_bar("Jump", "Jump", 170),
            stats_bar("Run", "Run", 140),
        ]),
        panel("AccChoosePanel", (0, 0), (1280, 720), [0, 0, 0, 0], [
            label("AccNameText", "None", (0, -110), (400, 50), 34, (0.5, 1)),
            button("AccPrevButton", "<", (90, 0), (80, 80), menu("AccSelectPrev"), (0, 0.5)),
            button("AccNextButton", ">", (-90, 0), (80, 80), menu("AccSelectNext"), (1, 0.5)),
        ], active=False),
        panel("IAPPUnlockPanel", (0, 190), (260, 56), [1, 1, 1, 0.85], [
            label("PriceCoinsImage", "Coins", (-70, 0), (90, 40), 18),
            label("PriceDiamondsImage", "Diamonds", (-70, 0), (90, 40), 18, active=False),
            label("PriceText", "0", (40, 0), (100, 40), 26),
        ], (0.5, 0), active=False),
        widget("BottomBar", (0, 55), (1280, 100), [], bottom, children=[
            button("PlayButton", "Play", (0, 0), (200, 70), menu("SwitchToPlacesPanel")),
            button("PhotoButton", "Photo", (-420, 0), (110, 50), menu("ShowPhotoPanel")),
            button("HouseBuildingButton", "Build house", (-555, 0), (130, 50),
                   [call("Canvas/BottomBar/HouseBuildingButton", "OnClick")],
                   extra=[{"type": "LoadHouseBuildingButton"}]),
            button("AchievementsButton", "Missions", (-300, 0), (120, 50),
                   menu("ShowAchievements")),
            button("ShareButton", "Share", (-180, 0), (100, 50),
                   [call("Canvas/BottomBar/ShareButton", "OnClick")],
                   extra=[{"type": "ShareButton"}]),
            button("MoreGamesButton", "More games", (180, 0), (130, 50),
                   [call("Canvas/BottomBar/MoreGamesButton", "OnClick")],
                   extra=[{"type": "MoreGamesButton"}]),
            button("RateButton", "Rate", (300, 0), (90, 50),
                   [call("Canvas/BottomBar/RateButton", "OnClick")],
                   extra=[{"type": "RateButton"}]),
            button("HDButton", "HD", (390, 0), (60, 40), menu("SetHDQuality"),
                   extra=[{"type": "Image", "color": [0.25, 0.3, 0.4, 1]}]),
            button("SDButton", "SD", (460, 0), (60, 40), menu("SetSDQuality"),
                   extra=[{"type": "Image", "color": [0.25, 0.3, 0.4, 1]}]),
            button("ChatButton", "Chat", (560, 20), (90, 36), menu("LoadChatScene")),
            button("HalloweenButton", "Halloween", (560, -22), (110, 36),
                   menu("StartHalloweenLevel")),
        ]),
        widget("ExtrasBar", (-70, 0), (140, 260), [], (1, 0.5), children=[
            button("EasterButton", "Easter", (0, 100), (120, 40), menu("StartEasterLevel")),
            button("QuorinButton", "Quorin", (0, 50), (120, 40),
                   [call("Canvas/ExtrasBar/QuorinButton", "OnClick")],
                   extra=[{"type": "LoadQuorinButton"}]),
            button("MultiplayerLinkButton", "Multiplayer app", (0, 0), (120, 40),
                   menu("ShowMultiplayerLink")),
            button("TalkingPetButton", "Talking pet", (0, -50), (120, 40),
                   menu("LoadTalkingDogApp")),
        ], active=False),
        panel("BuyPanel", (0, 0), (520, 260), [1, 1, 1, 0.95], [
            label("BuyPanelTitleText", "Unlock?", (0, 70), (480, 50), 30),
            button("BuyButtonPetsAccs", "Buy", (-110, -40), (180, 60), menu("TryToBuy", True)),
            button("BuyButtonPlaces", "Buy and play", (110, -40), (180, 60),
                   menu("TryToBuy", False)),
            button("CloseBuyPanelButton", "X", (230, 100), (40, 40), menu("CloseBuyPanel")),
        ], active=False),
        panel("ShopCanvas", (0, 0), (600, 380), [1, 0.97, 0.85, 0.97], [
            label("ShopTitle", "Get coins", (0, 140), (400, 50), 32),
            button("RewardedVideoButton", "Watch a video", (0, 60), (360, 60),
                   menu("ShowRewardedVideo"), children=[
                       label("RewardedVideoText", "", (0, -24), (300, 24), 16)]),
            button("RateRewardButton", "Rate the game", (0, -20), (360, 60),
                   menu("ShowRateRewarded"), children=[
                       label("RateRewardText", "", (0, -24), (300, 24), 16)]),
            label("SurveyText", "", (0, -90), (300, 30), 18),
            button("CloseShopButton", "X", (270, 160), (40, 40), menu("HideShopPanel")),
        ], active=False, extra=[{
            "type": "Shop",
            "RewardedVideoText": "Canvas/ShopCanvas/RewardedVideoButton/RewardedVideoText",
            "RateRewardText": "Canvas/ShopCanvas/RateRewardButton/RateRewardText",
            "SurveyText": "Canvas/ShopCanvas/SurveyText"}]),
        panel("SingleMultiPanel", (0, 0), (640, 420), [1, 1, 1, 0.92], [
            label("ModeTitle", "How do you want to play?", (0, 170), (560, 50), 30),
            button("SinglePlayerButton", "Single player", (-150, 90), (260, 60),
                   menu("ShowPlacePanel", True)),
            button("MultiplayerButton", "Multiplayer", (150, 90), (260, 60),
                   menu("ShowPlacePanel", False)),
            button("SurvivalButton", "Survival", (-150, 15), (260, 60), menu("StartSurvival")),
            button("PlayTimeModeButton", "Play time", (150, 15), (260, 60),
                   menu("ShowPlayTimeLevel")),
            button("TutorialButton", "Tutorial", (-150, -60), (260, 60),
                   menu("LoadTutorialLevel")),
            button("QuickStartButton", "Quick start", (150, -60), (260, 60),
                   menu("QuickGameStart")),
            button("HoplithButton", "Dog jump", (-150, -135), (260, 60), menu("LoadHoplith")),
            button("RopaloButton", "Cat swing", (150, -135), (260, 60), menu("LoadRopalo")),
        ], active=False),
        panel("PlaceChoosePanel", (0, -60), (1280, 120), [0, 0, 0, 0], [
            label("PlacesPanelSinglePlayer", "Choose a place", (0, 0), (600, 60), 36),
            label("PlacesPanelMultiplayerPlayer", "Choose a multiplayer place", (0, 0),
                  (600, 60), 36, active=False),
        ], (0.5, 1), active=False),
        panel("MapItems", (0, -20), (1000, 360), [0.95, 0.9, 0.75, 0.9], [
            button(sign, caption, position, (200, 70),
                   [call("Canvas/MapItems/" + sign, "StartLevel", sign)],
                   extra=[{"type": "MapItemClick"}])
            for sign, caption, position in SIGNS
        ], active=False),
        panel("MultiplayerStartPanel", (0, 0), (640, 420), [1, 1, 1, 0.95], [
            label("MultiplayerTitle", "Multiplayer", (0, 170), (400, 50), 32),
            widget("MultiplayerNameInput", (0, 100), (360, 50),
                   [{"type": "InputField", "characterLimit": 20,
                     "onEndEdit": [call("Systems", "SetMultiplayerName")]}]),
            widget("MultiplayerScoreboardToggle", (0, 40), (260, 40),
                   [{"type": "Toggle", "isOn": False}, text("Show scores")]),
            button("StartMultiplayerButton", "Play", (0, -20), (220, 60),
                   menu("StartMultiplayerGame")),
            widget("JoinCustomRoomName", (-90, -90), (240, 46),
                   [{"type": "InputField", "characterLimit": 24}]),
            button("JoinRoomButton", "Join room", (150, -90), (180, 46),
                   menu("JoinCustomMultiplayerGame")),
            widget("MultiplayerCreateRoom", (0, -150), (600, 50), [], children=[
                widget("CreateCustomRoomName", (-90, 0), (240, 46),
                       [{"type": "InputField", "characterLimit": 24}]),
                button("CreateRoomButton", "Create room", (150, 0), (180, 46),
                       menu("CreateCustomMultiplayerRoom")),
            ]),
        ], active=False),
        panel("PhotoPanel", (0, 20), (560, 460), [1, 1, 1, 0.15], [
            label("PetNameTitleText", "", (0, 200), (400, 40), 28),
            button("TakePhotoButton", "Take photo", (-110, -200), (180, 50), menu("TakePhoto")),
            button("ClosePhotoButton", "Close", (110, -200), (180, 50), menu("ClosePhoto")),
            button("FacebookPhotoButton", "Share", (0, -140), (160, 44),
                   [call("Canvas/PhotoPanel/FacebookPhotoButton", "Share")],
                   extra=[{"type": "FacebookShare"}], active=False),
            label("PhotoSavedLabel", "Photo saved!", (0, 160), (300, 36), 22, active=False),
        ], active=False),
        panel("AchievementsPanel", (0, 0), (760, 560), [1, 1, 1, 0.96], [
            label("AchievementsTitle", "Missions", (0, 245), (400, 50), 32),
            widget("List", (0, -20), (700, 460),
                   [{"type": "ScrollList", "content": "Canvas/AchievementsPanel/List/Content",
                     "rowHeight": 36}],
                   children=[{"name": "Content"}]),
            button("CloseAchievementsButton", "X", (350, 250), (40, 40),
                   menu("CloseAchievements")),
        ], active=False),
        label("LoadLevelText", "", (0, 0), (500, 60), 34, active=False),
        label("ComingSoonLabel", "", (0, -200), (700, 50), 30, colour=[0.8, 0.2, 0.1, 1],
              active=False),
        widget("PopupMessage", (0, 140), (500, 40),
               [{"type": "Animator", "parameters": [{"name": "trigger_popup",
                                                     "type": "Trigger"}]},
                text("", 22, [0.1, 0.35, 0.1, 1])]),
    ]
    return {"name": "Canvas", "components": [{"type": "Canvas"}], "children": children}


# Every tile of the daily reward window, in calendar order: the day and what it gives.
REWARD_TILES = [
    (0, "Sammy"), (1, "Nerd Glasses"), (2, "5000 coins"), (3, "25 diamonds"), (4, "Panda"),
    (5, "Crown"), (6, "Oreo"), (7, "Pink glasses"), (8, "Ginger"), (9, "Top hat"), (11, "Ducky"),
    (13, "Tiger"), (15, "Ziggy"), (17, "Spooky cat"), (20, "Panther"),
]


def reward_tile(index, day, caption):
    column, row = index % 5, index // 5
    return widget("Day%d" % index, (-320 + 160 * column, 110 - 120 * row), (140, 105), [],
                  children=[
                      widget("BG", (0, 0), (140, 105), [{"type": "Image",
                                                         "color": [1, 0.93, 0.75, 1],
                                                         "cornerRadius": 10}]),
                      label("DayText", "Day %d" % (day + 1), (0, 32), (130, 28), 18),
                      label("RewardText", caption, (0, 0), (130, 28), 16),
                      label("TitleText", "", (0, -32), (130, 30), 24, colour=[0.1, 0.55, 0.1, 1]),
                  ])


def rewards():
    """The daily reward window and the reward chest: their icons in the menu and their dialogs."""
    root = "Rewards/"
    window = panel("DailyRewardPanel", (0, 0), (860, 480), [1, 1, 1, 0.97], [
        label("DailyRewardTitle", "Daily rewards", (0, 205), (500, 50), 32),
        widget("Tiles", (0, -20), (820, 380), [], children=[
            reward_tile(i, day, caption) for i, (day, caption) in enumerate(REWARD_TILES)]),
        button("CloseDailyRewardButton", "X", (410, 220), (40, 40),
               [call("Rewards", "HideRewardsPanel")]),
    ], active=False)
    chest_dialog = panel("ChestDialog", (0, 0), (520, 400), [1, 0.97, 0.85, 0.98], [
        label("ChestTitle", "Reward chest", (0, 165), (400, 50), 30),
        widget("ChestPage", (0, 70), (120, 100),
               [{"type": "Image", "icon": "Star", "color": [0.85, 0.6, 0.2, 1]},
                {"type": "Animator", "states": [{"name": "idle"}, {"name": "excited"},
                                                {"name": "clicked"}]}]),
        label("DisplayTimerText", "00:01:00", (0, -10), (200, 40), 28),
        label("UnlockText", "Ready to open!", (0, -50), (300, 30), 20,
              colour=[0.1, 0.55, 0.1, 1], active=False),
        button("ClaimRewardButton", "Open", (0, -100), (200, 56),
               [call("Rewards", "ClaimPlayerReward")]),
        widget("RewardImage", (-70, -160), (40, 40), [{"type": "Image", "icon": "Coin"}],
               active=False),
        label("RewardNameText", "", (40, -160), (200, 36), 22),
        widget("Confetti", (0, 0), (10, 10), [{"type": "ParticleSystem", "loop": False}],
               active=False),
        button("CloseChestButton", "X", (240, 180), (40, 40),
               [call("Rewards", "ShowHideDialog", False)]),
    ], active=False)
    icons = [
        button("DailyRewardButton", "Daily", (70, 140), (110, 50),
               [call("Rewards", "ShowRewardsPanel")], (0, 0.5)),
        button("ChestButton", "Chest", (70, 80), (110, 50),
               [call("Rewards", "ShowHideDialog", True)], (0, 0.5), children=[
                   widget("ChestIcon", (-70, 0), (30, 30),
                          [{"type": "Image", "icon": "Star", "color": [0.85, 0.6, 0.2, 1]},
                           {"type": "Animator", "states": [{"name": "idle"},
                                                           {"name": "excited"},
                                                           {"name": "clicked"}]}]),
                   label("ChestTimerText", "00:01:00", (0, -32), (110, 24), 16),
                   widget("ChestProgress", (0, -48), (100, 8),
                          [{"type": "Image", "color": [0.3, 0.75, 0.3, 1], "fillAmount": 0}]),
               ]),
    ]
    chest = "Rewards/ChestDialog/"
    return {"name": "Rewards", "components": [
        {"type": "Canvas"},
        {"type": "DailyRewardsHandler", "DailyRewardPanel": root + "DailyRewardPanel",
         "RewardPanels": [root + "DailyRewardPanel/Tiles/Day%d" % i
                          for i in range(len(REWARD_TILES))],
         "ParticleEffect": root + "Celebration"},
        {"type": "HourlyReward", "rewardTimeInMinutes": 60,
         "progressBar": root + "ChestButton/ChestProgress",
         "timerText": root + "ChestButton/ChestTimerText",
         "displayTimerText": chest + "DisplayTimerText",
         "chestAnimMain": root + "ChestButton/ChestIcon", "chestAnimPage": chest + "ChestPage",
         "claimRewardBtn": chest + "ClaimRewardButton", "chestUIDialog": root + "ChestDialog",
         "confettiParticle": chest + "Confetti", "UnlockText": chest + "UnlockText",
         "RewardImage": chest + "RewardImage", "RewardNameText": chest + "RewardNameText",
         "Coins": [100, 200, 300, 500], "Diamonds": [2, 3, 5]},
    ], "children": icons + [
        window, chest_dialog,
        widget("Celebration", (0, 0), (10, 10), [{"type": "ParticleSystem", "loop": False}],
               active=False),
    ]}


def write_json(path, document):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


def write_menu():
    objects = pet_stage() + [
        {"name": "Systems", "components": [start_ui(), {"type": "Quit"}]},
        canvas(),
        {"name": "Rewards", "prefab": "prefabs/menu/Rewards"},
    ]
    write_json(os.path.join(ROOT, "prefabs", "menu", "Rewards.json"), rewards())
    write_json(os.path.join(ROOT, "scenes", "DavIruStart.json"), {
        "settings": {"description": "The start menu: choose and buy pets and accessories, "
                                    "then a mode and a place."},
        "objects": objects})
    write_json(os.path.join(ROOT, "prefabs", "menu", "AchievementItem.json"), {
        "name": "AchievementItem",
        "components": [rect((0, 0), (680, 34))],
        "children": [
            widget("Title", (-30, 0), (600, 34), [text("", 18, DARK, "Left")]),
            widget("TickImage", (320, 0), (28, 28), [{"type": "Image",
                                                       "color": [0.2, 0.7, 0.2, 1]}]),
        ]})


SIDE_SCENES = [
    ("Chat", "Chat with other pets", "#B8D8F0"),
    ("Menu", "Halloween", "#3A2A48"),
    ("mainGame", "Easter", "#E8F0B8"),
    ("Quorin", "Quorin", "#F0D0B8"),
]


def write_side_scenes():
    for scene, title, colour in SIDE_SCENES:
        write_json(os.path.join(ROOT, "scenes", scene + ".json"), {
            "settings": {"description": title + ": a small scene of the start menu, "
                                                "with a way back."},
            "objects": [
                {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -5],
                 "components": [{"type": "Camera", "backgroundColor": _rgba(colour)}]},
                {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                    label("Title", title, (0, -80), (600, 60), 40, (0.5, 1)),
                    label("ComingSoon", "More to come here soon!", (0, 0), (600, 50), 28),
                    label("LoadingLabel", "", (0, -80), (400, 50), 26, active=False),
                    button("HomeButton", "Back", (0, 70), (200, 60),
                           [call("Canvas/HomeButton", "GoHome")], (0.5, 0),
                           extra=[{"type": "HomeButton"}]),
                ]},
            ]})


def write_icon_tool():
    """The authoring scene of the icon tool: run it in the desktop client to write every pet's
    icons (one per accessory) under OfflineAssets/chat_icons."""
    pets = [{"name": name, "prefab": "prefabs/pets/" + name, "position": [100, 100, 100]}
            for name, *_ in PETS]
    accessories = [{"name": name, "tag": tag, "position": [100, 100, 100]} if name == "none" else
                   {"name": name, "prefab": "Accessories/" + name, "position": [100, 100, 100]}
                   for name, tag, *_ in ACCESSORIES]
    write_json(os.path.join(ROOT, "scenes", "PetIcons.json"), {
        "settings": {"description": "Authoring: writes each pet's icons with every accessory."},
        "objects": [
            {"name": "Sun", "rotation": [50, -150, 0], "components": [{"type": "Light"}]},
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0.75, 1.6],
             "rotation": [8, 180, 0],
             "components": [{"type": "Camera", "fieldOfView": 30,
                             "backgroundColor": [0.55, 0.78, 0.95, 1]}]},
            {"name": "PetSitPoint", "rotation": [0, 30, 0]},
            {"name": "Pets", "children": pets},
            {"name": "Accessories", "children": accessories},
            {"name": "IconTool", "components": [{
                "type": "PetScreenshotCreator",
                "Pets": ["Pets/" + name for name, *_ in PETS],
                "Accessories": ["Accessories/" + name for name, *_ in ACCESSORIES],
                "PetSitPoint": "PetSitPoint"}]},
        ]})


def _rgba(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)] + [1]


if __name__ == "__main__":
    write_menu()
    write_side_scenes()
    write_icon_tool()
