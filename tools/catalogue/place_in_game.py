#!/usr/bin/env python3
"""Puts the item managers and the delivery spots into the game scene (assets/scenes/game.json).

It loads the scene, replaces (or appends) only its own objects, and writes the file back at once:
  Cafe/DeliverySpot1..4, Cafe/ThiefBoxSpot                  where delivery boxes land
  Managers/ItemMove, ItemSpawnerManager, SetSpecialSpawnPoint, CoolingSystem, ArcadeNameSetter
  Managers/ItemSaverManager                                 an instance of the itemSaverManager template

The hold points and the interaction ray belong to the player object. While the scene has no object
named "Player", those references stay empty; run this again once the player is in the scene.

Run from anywhere:  python3 tools/catalogue/place_in_game.py
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SCENE = ROOT / "assets" / "scenes" / "game.json"
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_templates  # noqa: E402  (the one table of the catalogue)

HOLD_POINTS = ["case1SpawnPoint", "table1SpawnPoint", "table2SpawnPoint", "keyboardSpawnPoint", "mouseSpawnPoint",
               "notebookSpawnPoint", "screenSpawnPoint", "arcadeSpawnPoint", "chairSpawnPoint", "chairSpawnPoint2",
               "fanSpawnPoint", "ceilingFanSpawnPoint", "gameconsoleSpawnPoint", "controllerSpawnPoint",
               "tvSpawnPoint", "headsetSpawnPoint", "foodSetSpawnPoint", "posterSetSpawnPoint",
               "minerSetSpawnPoint", "tvTableSetSpawnPoint"]
HOLD_POINT_PATH = "Player/CameraRoot/Camera/HoldPoints/"

# Inside the front wall (z = 5), either side of the door, and one spot by the side wall for loot.
SPOTS = [("DeliverySpot1", [-2.6, 0.4, 3.8]), ("DeliverySpot2", [-1.8, 0.4, 3.8]),
         ("DeliverySpot3", [1.8, 0.4, 3.8]), ("DeliverySpot4", [2.6, 0.4, 3.8]),
         ("ThiefBoxSpot", [-4.8, 0.4, 2.5])]


def spot(name, pos):
    # A floor mat so that the player sees where deliveries land; it has no collider.
    return {"name": name, "position": pos, "components": [
        {"type": "MeshRenderer", "mesh": "box", "size": [0.7, 0.01, 0.7], "offset": [0, -0.395, 0],
         "color": [0.25, 0.35, 0.25, 1], "castShadows": False}]}


def managers(has_player):
    fields = [name for name, _ in template_fields()]
    item_move = {"type": "ItemMove", "smokeFx": {"template": "smokeFx"}}
    if has_player:
        item_move["playerRay"] = {"ref": "Player", "component": "PlayerRaycast"}
    for field in fields:
        item_move[field] = {"template": field}
    special = {"type": "SetSpecialSpawnPoint", "dropSFX": ["bDrop1", "bDrop2", "impact5"]}
    if has_player:
        for point in HOLD_POINTS:
            special[point] = {"ref": HOLD_POINT_PATH + point}
    spawner = {"type": "ItemSpawnerManager", "cardboardBox": {"template": "cardboardBox"},
               "orderSpawnPosition1": {"ref": "Cafe/DeliverySpot1"},
               "orderSpawnPosition2": {"ref": "Cafe/DeliverySpot2"},
               "orderSpawnPosition3": {"ref": "Cafe/DeliverySpot3"},
               "orderSpawnPosition4": {"ref": "Cafe/DeliverySpot4"},
               "thiefBoxSpawnPositions": {"ref": "Cafe/ThiefBoxSpot"}}
    # The first room's anchor; the other rooms are not built yet and share it (ties go to ROOM1).
    cooling = {"type": "CoolingSystem", **{f"room{k}Pos": [0, 1.5, 0] for k in range(1, 10)}}
    return [
        {"name": "ItemMove", "components": [item_move]},
        {"name": "ItemSpawnerManager", "components": [spawner]},
        {"name": "SetSpecialSpawnPoint", "components": [special]},
        {"name": "CoolingSystem", "components": [cooling]},
        {"name": "ArcadeNameSetter", "components": [{"type": "ArcadeNameSetter"}]},
        {"template": "itemSaverManager", "name": "ItemSaverManager"},
    ]


def template_fields():
    """The ItemMove fields in catalogue order, as the templates are named."""
    out = []
    for family in make_templates.FAMILIES:
        for name, obj in family():
            out.append((name, obj))
    order = {name: i for i, name in enumerate(CATALOGUE_ORDER)}
    return sorted(out, key=lambda e: order[e[0]])


CATALOGUE_ORDER = ([f"case{i}" for i in range(1, 7)] + [f"table{i}" for i in range(1, 10)] +
                   [f"keyboard{i}" for i in range(1, 5)] + [f"mouse{i}" for i in range(1, 5)] +
                   [f"notebook{i}" for i in range(1, 5)] + [f"screen{i}" for i in range(1, 7)] +
                   ["ac1", "ac2"] + [f"arcade{i}" for i in range(1, 9)] + [f"chair{i}" for i in range(1, 9)] +
                   ["fan1", "fan2"] + [f"cfan{i}" for i in range(1, 4)] +
                   [f"gameconsole{i}" for i in range(1, 5)] + ["controller1", "controller2"] +
                   [f"tv{i}" for i in range(1, 6)] + [f"headset{i}" for i in range(1, 6)] +
                   ["foodBottleWater", "foodCola", "foodHotDog", "foodHamburger", "foodEnergy", "foodChocolate",
                    "poster", "tvTable", "btcMiner"])


def name_of(obj):
    return obj.get("name", obj.get("template"))


def replace_children(parent, new):
    """Our objects take the places they had (new ones go last); everything else stays as it is."""
    children = parent.setdefault("children", [])
    for obj in new:
        at = next((i for i, c in enumerate(children) if name_of(c) == name_of(obj)), None)
        if at is None:
            children.append(obj)
        else:
            children[at] = obj


def main():
    scene = json.loads(SCENE.read_text(encoding="utf-8"))
    roots = {name_of(o): o for o in scene["objects"]}
    has_player = "Player" in roots
    replace_children(roots["Cafe"], [make_templates.tidy(spot(n, p)) for n, p in SPOTS])
    replace_children(roots["Managers"], make_templates.tidy(managers(has_player)))
    # Others' objects are written back as they were read.
    SCENE.write_text(make_templates.dump(scene, rounded=False), encoding="utf-8")
    if not has_player:
        print("no Player in the scene yet: hold points and playerRay left empty; run again once it is there")
    print(f"placed the item managers and delivery spots in {SCENE.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
