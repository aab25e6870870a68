#!/usr/bin/env python3
"""Writes the item templates of the catalogue (assets/catalogue.json), the delivery and thrown boxes,
the smoke puff and the item save slots into assets/templates/: one file per template, all of them
owned by this generator.

Every item is drawn from primitives (boxes, cylinders, spheres) that make it recognisable, carries
one box collider around it, a rigid body, an audio source for its drop sounds, an outline, and an
ItemName with an ItemTranslator that reads its name from the texts under the catalogue's key. A
catalogue entry's "family" picks the recipe below and its "variant" the recipe's model; a variant
past a recipe's list of looks reuses them from the start.

Run from anywhere:  python3 tools/catalogue/make_templates.py [--check]
"""
import catalogue as cat

LANGS = cat.LANGS


def pick(values, variant):
    return values[(variant - 1) % len(values)]


# ---------------------------------------------------------------------------------------------
# Building blocks.

def part(name, mesh, size, pos, color, rotation=None, **extra):
    comp = {"type": "MeshRenderer", "mesh": mesh, "size": size, "color": color}
    comp.update(extra)
    obj = {"name": name, "position": pos, "components": [comp]}
    if rotation:
        obj["rotation"] = rotation
    return obj


def legs(width, depth, height, thick, color, inset=0.04, prefix="Leg"):
    xs = (width / 2 - inset - thick / 2)
    zs = (depth / 2 - inset - thick / 2)
    out = []
    for i, (sx, sz) in enumerate([(-1, -1), (1, -1), (-1, 1), (1, 1)], start=1):
        out.append(part(f"{prefix}{i}", "box", [thick, height, thick], [sx * xs, height / 2, sz * zs], color))
    return out


def video_screen(name, size, pos, base_color, rotation=None):
    """A display surface with its video player: two game videos and the forbidden one, dark at start."""
    w, h, d = size
    face = [w * 0.96, h * 0.94, 0.002]
    z = d / 2 + 0.002
    videos = []
    for video, color in [("Video1", [0.2, 0.55, 0.95, 1]), ("Video2", [0.3, 0.85, 0.35, 1]),
                         ("VideoX", [0.9, 0.25, 0.5, 1])]:
        # The "Video" shader shows a moving picture in the video's colour while it is active.
        v = part(video, "box", face, [0, 0, z], color, emission=True, emissionColor=color, shader="Video")
        v["active"] = False
        videos.append(v)
    obj = {
        "name": name,
        "position": pos,
        "components": [
            {"type": "MeshRenderer", "mesh": "box", "size": size, "color": base_color},
            {"type": "AudioSource", "enabled": False, "volume": 0.6},
            {"type": "VideoManager", "allVideos": [{"ref": "./Video1"}, {"ref": "./Video2"}],
             "videoxxx": {"ref": "./VideoX"}, "mySource": {"ref": "./"}},
        ],
        "children": videos,
    }
    if rotation:
        obj["rotation"] = rotation
    return obj


def box_collider(size, center):
    return {"type": "BoxCollider", "size": size, "center": center}


# Wall sides: the item's back goes against the wall and its front (+z) faces into the room.
WALL_ANGLES = {
    "frontEulerAngles": [0, 180, 0],
    "backEulerAngles": [0, 0, 0],
    "rightEulerAngles": [0, 270, 0],
    "leftEulerAngles": [0, 90, 0],
}


def item(e, parts, collider, mass=1.0, rules=None, extra=None, item_fields=None):
    """The template of one catalogue entry."""
    name_fields = {
        "type": "ItemName",
        "itemName": e["names"]["english"],
        "itemID": e["id"],
        "itemGroup": e["group"],
        "qX": False, "qY": True, "Qz": False,
        "starPoint": e["stars"],
        "rotateSpeed": 1,
        "isSmalable": True,
        "smallCounter": 1.5,
        "verySmallCount": 0.05,
        "originalScale": [1, 1, 1],
        "itemPrices": e["price"],
        "specialPos": True,
        "outline": {"ref": "."},
        "mySource": {"ref": "."},
    }
    name_fields.update(rules or {})
    name_fields.update(item_fields or {})
    components = [
        name_fields,
        {"type": "ItemTranslator", "key": e["name"]},
        {"type": "Rigidbody", "mass": mass},
        box_collider(*collider),
        {"type": "AudioSource", "volume": 1},
        {"type": "Outline", "enabled": False},
    ]
    components += extra or []
    return e["template"], {"name": e["template"], "tag": e["tag"], "components": components, "children": parts}


# Placement rules by kind of surface.
ON_TABLE = {"requiredItemGroup": "table"}
ON_FLOOR = {"requiredTag": True, "requiredItemTag": "floor"}
ON_WALL = dict({"requiredTag": True, "requiredItemTag": "wall", "useRotationClips": True}, **WALL_ANGLES)
ON_CEILING = {"requiredTag": True, "requiredItemTag": "ceiling"}
ON_TVTABLE = {"requiredItemGroup": "tvtable"}
FACING = {"useRotationClips": True, "maxClamps": 60}


# ---------------------------------------------------------------------------------------------
# The families.

def cases(entries):
    colors = [[0.75, 0.75, 0.78, 1], [0.15, 0.15, 0.17, 1], [0.08, 0.08, 0.1, 1], [0.92, 0.92, 0.95, 1],
              [0.2, 0.05, 0.05, 1], [0.05, 0.05, 0.12, 1]]
    glow = [[0.2, 0.8, 1, 1], [1, 0.3, 0.1, 1], [0.6, 0.2, 1, 1], [0.2, 1, 0.5, 1], [1, 0.1, 0.6, 1],
            [0.1, 0.4, 1, 1]]
    for e in entries:
        i = e["variant"]
        w, h, d = 0.2 + 0.01 * i, 0.42 + 0.02 * i, 0.42 + 0.01 * i
        c = pick(colors, i)
        parts = [
            part("Body", "box", [w, h, d], [0, h / 2, 0], c),
            part("FrontPanel", "box", [w * 0.9, h * 0.92, 0.01], [0, h / 2, d / 2 + 0.005],
                 [c[0] * 0.7 + 0.05, c[1] * 0.7 + 0.05, c[2] * 0.7 + 0.05, 1]),
            part("PowerButton", "cylinder", [0.025, 0.01, 0.025], [0, h * 0.88, d / 2 + 0.012],
                 [0.9, 0.9, 0.9, 1], rotation=[90, 0, 0]),
        ]
        if i >= 3:  # the gaming cases have a lit side window
            parts.append(part("SideWindow", "box", [0.005, h * 0.6, d * 0.7], [w / 2 + 0.003, h * 0.55, 0],
                              [0.3, 0.35, 0.4, 0.5], emission=True, emissionColor=pick(glow, i)))
        yield item(e, parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=1.5,
                   rules=dict(ON_TABLE))


def tables(entries):
    tops = [[0.72, 0.55, 0.35, 1], [0.95, 0.95, 0.95, 1], [0.45, 0.3, 0.18, 1], [0.12, 0.12, 0.12, 1],
            [0.1, 0.1, 0.12, 1], [0.85, 0.75, 0.6, 1], [0.3, 0.3, 0.32, 1], [0.6, 0.42, 0.25, 1],
            [0.08, 0.08, 0.08, 1]]
    leg_colors = [[0.3, 0.3, 0.3, 1], [0.85, 0.85, 0.85, 1], [0.35, 0.22, 0.12, 1], [0.8, 0.1, 0.1, 1],
                  [0.1, 0.5, 0.9, 1], [0.2, 0.2, 0.2, 1], [0.1, 0.1, 0.1, 1], [0.3, 0.2, 0.1, 1],
                  [0.9, 0.1, 0.5, 1]]
    for e in entries:
        i = e["variant"]
        wide = e["holdPoint"] == "table2SpawnPoint"  # the wide gaming desks have their own hold point
        w, d, h = (1.8, 0.8, 0.76) if wide else (1.3 + 0.02 * i, 0.65, 0.74)
        thick = 0.04
        parts = [part("Top", "box", [w, thick, d], [0, h - thick / 2, 0], pick(tops, i))]
        parts += legs(w, d, h - thick, 0.05, pick(leg_colors, i))
        if wide:
            parts.append(part("LightStrip", "box", [w * 0.95, 0.01, 0.01], [0, h - thick - 0.01, d / 2 - 0.02],
                              pick(leg_colors, i), emission=True, emissionColor=pick(leg_colors, i)))
        parts += table_seat_parts(w, d, h)
        yield item(e, parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=3,
                   rules=dict(ON_FLOOR), extra=[table_controller()])


# Tables are customers' computer places: these are the parts that make one of a table item.
COMPUTER_CANT_SEE = 10  # the layer of seat volumes, which the view rays ignore
TICK = [0.2, 0.8, 0.3, 1]
CROSS = [0.85, 0.2, 0.2, 1]
SEAT_PARTS = ["Case", "Screen", "Mouse", "Keyboard", "Chair"]


def table_controller():
    return {
        "type": "TableController",
        "objhelperCanvas": {"ref": "HelperCanvas"},
        "itemName": {"ref": "."},
        "helperCanvas": {"ref": "HelperCanvas"},
        "computerName": "desktop",  # the rows of tables on the cafe computer show the computer icon
        "neededImg": {"ref": "Order/Picture"},
        "neededObj": {"ref": "Order"},
    }


def ui(name, widget, active=True, children=None, components=None, **fields):
    comp = dict({"type": widget}, **fields)
    obj = {"name": name, "components": [comp] + (components or [])}
    if not active:
        obj["active"] = False
    if children:
        obj["children"] = children
    return obj


def helper_row(part, index, icon=None):
    """One part's line on the panel: its icon, then a tick or a cross."""
    y = 34 + index * 26
    return ui(part, "Image", sprite=icon or f"{part.lower()}Icon", anchorMin=[0, 0, 0], anchorMax=[0, 0, 0],
              offsetPosition=[24, y, 0], size=[22, 22, 0], children=[
                  ui("Approved", "Image", active=False, sprite="tick", color=TICK, offsetPosition=[150, 0, 0],
                     size=[20, 20, 0]),
                  ui("Denied", "Image", sprite="cross", color=CROSS, offsetPosition=[150, 0, 0], size=[20, 20, 0]),
              ])


def table_seat_parts(w, d, h):
    return [seat_panel(h, [(part, part, None) for part in SEAT_PARTS]), order_panel(h), {
        "name": "ChairTrigger",
        "layer": COMPUTER_CANT_SEE,
        "position": [0, 0.45, d / 2 + 0.3],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [min(w, 1.2) * 0.8, 0.9, 0.6]},
            {"type": "TriggerBoxCollider", "tableController": {"ref": "."}},
        ],
    }]


def seat_panel(h, rows):
    """The panel over a seat: its name, one row per part (the HelperCanvas slot it fills, the row's name
    and its icon, the slot's own icon when None), and the whole seat's state."""
    helper_fields = {"type": "HelperCanvas", "nameTxt": {"ref": "HelperCanvas/Name"},
                     "errorObj": {"ref": "HelperCanvas/Error"}, "workObj": {"ref": "HelperCanvas/Work"}}
    for slot, row, _ in rows:
        helper_fields[f"approved{slot}"] = {"ref": f"HelperCanvas/{row}/Approved"}
        helper_fields[f"denied{slot}"] = {"ref": f"HelperCanvas/{row}/Denied"}
    helper = {
        "name": "HelperCanvas",
        "active": False,
        "position": [0, h + 0.6, 0],
        "components": [
            {"type": "Canvas", "sortOrder": 1},
            # Below the clock in the head-up display's top right corner.
            {"type": "Panel", "anchorMin": [1, 0, 0], "anchorMax": [1, 0, 0], "offsetPosition": [-140, 160, 0],
             "size": [220, 190, 0], "color": [0.1, 0.1, 0.12, 0.8]},
            helper_fields,
        ],
        "children": [
            ui("Name", "Label", text="", fontSize=16, alignment=4, anchorMin=[0, 0, 0], anchorMax=[1, 0, 0],
               offsetPosition=[0, 14, 0], size=[0, 24, 0], color=[1, 1, 1, 1]),
        ] + [helper_row(row, i, icon) for i, (_, row, icon) in enumerate(rows)] + [
            ui("Error", "Image", sprite="tableError", color=CROSS, anchorMin=[0, 1, 0], anchorMax=[1, 1, 0],
               offsetPosition=[0, -10, 0], size=[0, 12, 0]),
            ui("Work", "Image", active=False, sprite="tableWork", color=TICK, anchorMin=[0, 1, 0],
               anchorMax=[1, 1, 0], offsetPosition=[0, -10, 0], size=[0, 12, 0]),
        ],
    }
    helper["components"][1]["size"] = [220, 60 + 26 * len(rows), 0]
    return helper


def order_panel(h):
    """The picture of the food the seat's customer waits for."""
    return {
        "name": "Order",
        "active": False,
        "position": [0, h + 0.35, 0],
        "components": [
            {"type": "Canvas", "sortOrder": 1},
            {"type": "Panel", "anchorMin": [1, 0, 0], "anchorMax": [1, 0, 0], "offsetPosition": [-290, 60, 0],
             "size": [64, 64, 0], "color": [1, 1, 1, 0.9]},
        ],
        "children": [ui("Picture", "Image", preserveAspect=True, size=[56, 56, 0])],
    }


def keyboards(entries):
    for e in entries:
        i = e["variant"]
        w, h, d = 0.44, 0.025 + 0.003 * i, 0.14 + 0.005 * i
        keys = [0.85, 0.85, 0.85, 1] if i == 1 else [0.2, 0.2, 0.22, 1]
        parts = [
            part("Base", "box", [w, h, d], [0, h / 2, 0], [0.1, 0.1, 0.1, 1] if i > 1 else [0.95, 0.95, 0.95, 1]),
            part("Keys", "box", [w * 0.94, 0.008, d * 0.8], [0, h + 0.004, 0], keys,
                 **({"emission": True, "emissionColor": [0.6, 0.2, 1, 1]} if i == 4 else {})),
            part("SpaceBar", "box", [w * 0.3, 0.01, 0.02], [0, h + 0.005, -d * 0.3], [0.3, 0.3, 0.3, 1]),
        ]
        yield item(e, parts=parts, collider=([w, h + 0.01, d], [0, (h + 0.01) / 2, 0]),
                   rules=dict(ON_TABLE, **FACING))


def mice(entries):
    for e in entries:
        i = e["variant"]
        w, h, d = 0.06, 0.035, 0.1 + 0.005 * i
        body = [0.95, 0.95, 0.95, 1] if i == 1 else [0.12, 0.12, 0.14, 1]
        parts = [
            part("Body", "sphere", [w, h * 2, d], [0, h / 2, 0], body),
            part("Wheel", "cylinder", [0.012, 0.006, 0.012], [0, h, d * 0.2], [0.4, 0.4, 0.4, 1], rotation=[0, 0, 90]),
        ]
        if i == 4:
            parts.append(part("Glow", "box", [w * 0.5, 0.004, 0.01], [0, 0.004, -d * 0.45], [0.2, 1, 0.6, 1],
                              emission=True, emissionColor=[0.2, 1, 0.6, 1]))
        yield item(e, parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=0.5,
                   rules=dict(ON_TABLE))


def notebooks(entries):
    shells = [[0.8, 0.8, 0.82, 1], [0.25, 0.25, 0.27, 1], [0.6, 0.6, 0.65, 1], [0.1, 0.1, 0.1, 1]]
    for e in entries:
        i = e["variant"]
        w, d = 0.3 + 0.02 * i, 0.21 + 0.012 * i
        parts = [
            part("Base", "box", [w, 0.02, d], [0, 0.01, 0], pick(shells, i)),
            part("Keys", "box", [w * 0.85, 0.003, d * 0.5], [0, 0.0215, 0.02], [0.15, 0.15, 0.15, 1]),
            {"name": "Lid", "position": [0, 0.02, -d / 2], "rotation": [-15, 0, 0],
             "components": [{"type": "MeshRenderer", "mesh": "box", "size": [w, d, 0.01], "offset": [0, d / 2, 0],
                             "color": pick(shells, i)}],
             "children": [video_screen("Display", [w * 0.92, d * 0.85, 0.004], [0, d / 2, 0.006],
                                       [0.03, 0.03, 0.04, 1])]},
        ]
        yield item(e, parts=parts,
                   # the open lid leans back past the base
                   collider=([w, 0.02 + 0.97 * d, 1.27 * d + 0.01], [0, (0.02 + 0.97 * d) / 2, -0.135 * d]),
                   rules=dict(ON_TABLE, **FACING), item_fields={"videoClip": {"ref": "Lid/Display"}})


def screens(entries):
    for e in entries:
        i = e["variant"]
        w = pick([0.5, 0.55, 0.56, 0.62, 0.63, 0.8], i)
        h = pick([0.3, 0.33, 0.33, 0.37, 0.37, 0.35], i)
        frame = [0.1, 0.1, 0.11, 1] if i != 2 else [0.85, 0.85, 0.88, 1]
        y = 0.14 + h / 2
        parts = [
            part("Foot", "box", [0.22, 0.015, 0.16], [0, 0.0075, 0], frame),
            part("Neck", "box", [0.04, 0.14, 0.03], [0, 0.085, -0.02], frame),
            video_screen("Display", [w, h, 0.03], [0, y, 0], frame),
        ]
        top = 0.14 + h
        yield item(e, parts=parts, collider=([w, top, 0.16], [0, top / 2, 0]),
                   rules=dict(ON_TABLE, **FACING), item_fields={"videoClip": {"ref": "Display"}})


def air_conditioners(entries):
    for e in entries:
        i = e["variant"]
        w, h, d = 0.8 + 0.15 * (i - 1), 0.28, 0.2
        parts = [
            part("Body", "box", [w, h, d], [0, 0, d / 2], [0.95, 0.95, 0.95, 1]),
            part("Vent", "box", [w * 0.9, 0.04, 0.02], [0, -h / 2 + 0.04, d + 0.005], [0.6, 0.6, 0.62, 1]),
            part("Display", "box", [0.08, 0.03, 0.005], [w * 0.35, h * 0.2, d + 0.003], [0.2, 0.6, 1, 1],
                 emission=True, emissionColor=[0.2, 0.6, 1, 1]),
            {"name": "Motor", "components": [{"type": "AudioSource", "enabled": False, "loop": True,
                                               "clip": None, "volume": 0.3}]},
        ]
        extra = [{"type": "Cooler", "coolerLevel": 4 + 2 * i, "mySource": {"ref": "Motor"}}]
        yield item(e, parts=parts, collider=([w, h, d], [0, 0, d / 2]), mass=2, rules=dict(ON_WALL), extra=extra)


def arcades(entries):
    bodies = [[0.1, 0.1, 0.5, 1], [0.7, 0.1, 0.1, 1], [0.1, 0.1, 0.1, 1], [0.1, 0.45, 0.2, 1],
              [0.9, 0.6, 0.1, 1], [0.4, 0.1, 0.6, 1], [0.1, 0.5, 0.7, 1], [0.3, 0.3, 0.3, 1]]
    for e in entries:
        i = e["variant"]
        w, h, d = 0.7, 1.75, 0.8
        c = pick(bodies, i)
        parts = [
            part("Cabinet", "box", [w, h, d], [0, h / 2, -0.05], c),
            part("ControlPanel", "box", [w, 0.08, 0.3], [0, 1.0, d / 2 + 0.05], [0.15, 0.15, 0.15, 1],
                 rotation=[-15, 0, 0]),
            part("Joystick", "cylinder", [0.02, 0.08, 0.02], [-0.15, 1.08, d / 2 + 0.05], [0.9, 0.1, 0.1, 1]),
            part("ButtonA", "cylinder", [0.04, 0.015, 0.04], [0.1, 1.05, d / 2 + 0.05], [1, 0.9, 0.1, 1]),
            part("ButtonB", "cylinder", [0.04, 0.015, 0.04], [0.2, 1.05, d / 2 + 0.05], [0.1, 0.6, 1, 1]),
            part("Marquee", "box", [w * 0.9, 0.18, 0.02], [0, h - 0.12, d / 2 - 0.03], [1, 1, 0.9, 1],
                 emission=True, emissionColor=[1, 0.9, 0.6, 1]),
            video_screen("Display", [w * 0.8, 0.5, 0.02], [0, 1.35, d / 2 - 0.04], [0.02, 0.02, 0.02, 1],
                         rotation=[-10, 0, 0]),
            {"name": "UsePosition", "position": [0, 0, d / 2 + 0.6], "rotation": [0, 180, 0]},
        ]
        extra = [{"type": "ArcadeMachine", "usePosition": {"ref": "UsePosition"}, "arcadeMoney": 2 + 0.5 * i}]
        yield item(e, parts=parts,
                   collider=([w, h, 1.07], [0, h / 2, 0.085]), mass=3,  # the control panel juts out
                   rules=dict(ON_FLOOR), extra=extra, item_fields={"videoClip": {"ref": "Display"}})


def chairs(entries):
    seats = [[0.6, 0.4, 0.2, 1], [0.2, 0.2, 0.22, 1], [0.85, 0.1, 0.1, 1], [0.1, 0.1, 0.1, 1],
             [0.7, 0.55, 0.35, 1], [0.15, 0.15, 0.5, 1], [0.9, 0.2, 0.1, 1], [0.9, 0.9, 0.85, 1]]
    for e in entries:
        i = e["variant"]
        swivel = e["holdPoint"] == "chairSpawnPoint2"  # office and gaming chairs on a column
        c = pick(seats, i)
        sw, sd, sy = (0.52, 0.5, 0.48) if swivel else (0.44, 0.44, 0.45)
        back_h = 0.75 if swivel else 0.45
        parts = [
            part("Seat", "box", [sw, 0.07, sd], [0, sy, 0], c),
            part("Back", "box", [sw, back_h, 0.06], [0, sy + back_h / 2 + 0.03, -sd / 2 + 0.03], c),
        ]
        if swivel:
            parts += [
                part("Column", "cylinder", [0.06, sy - 0.06, 0.06], [0, (sy - 0.06) / 2 + 0.06, 0],
                     [0.2, 0.2, 0.2, 1]),
                part("Base", "cylinder", [0.6, 0.04, 0.6], [0, 0.04, 0], [0.12, 0.12, 0.12, 1]),
                part("ArmLeft", "box", [0.05, 0.04, sd * 0.7], [-sw / 2, sy + 0.2, 0], [0.12, 0.12, 0.12, 1]),
                part("ArmRight", "box", [0.05, 0.04, sd * 0.7], [sw / 2, sy + 0.2, 0], [0.12, 0.12, 0.12, 1]),
            ]
        else:
            parts += legs(sw, sd, sy - 0.035, 0.04, [0.25, 0.2, 0.15, 1], inset=0.02)
        parts.append({"name": "SitPoint", "position": [0, sy + 0.035, 0]})  # where a customer sits
        top = sy + back_h + 0.06
        yield item(e, parts=parts, mass=2,
                   collider=([max(sw, 0.6) if swivel else sw, top, max(sd, 0.6) if swivel else sd], [0, top / 2, 0]),
                   rules=dict(ON_FLOOR), extra=[{"type": "Chair", "sitTransform": {"ref": "SitPoint"}}])


def fans(entries):
    for e in entries:
        i = e["variant"]
        pole = 0.9 + 0.3 * (i - 1)
        parts = [
            part("Base", "cylinder", [0.35, 0.04, 0.35], [0, 0.02, 0], [0.9, 0.9, 0.9, 1]),
            part("Pole", "cylinder", [0.04, pole, 0.04], [0, pole / 2 + 0.04, 0], [0.8, 0.8, 0.8, 1]),
            part("Guard", "cylinder", [0.42, 0.12, 0.42], [0, pole + 0.2, 0.02], [0.85, 0.9, 1, 0.4],
                 rotation=[90, 0, 0]),
            part("Blade1", "box", [0.36, 0.005, 0.07], [0, pole + 0.2, 0.03], [0.4, 0.6, 0.9, 1],
                 rotation=[90, 0, 0]),
            part("Blade2", "box", [0.07, 0.005, 0.36], [0, pole + 0.2, 0.03], [0.4, 0.6, 0.9, 1],
                 rotation=[90, 0, 0]),
        ]
        top = pole + 0.42
        yield item(e, parts=parts, collider=([0.42, top, 0.4], [0, top / 2, 0]), mass=1.5, rules=dict(ON_FLOOR))


def ceiling_fans(entries):
    blades = [[0.55, 0.4, 0.25, 1], [0.9, 0.9, 0.9, 1], [0.15, 0.15, 0.15, 1]]
    for e in entries:
        i = e["variant"]
        span = 1.0 + 0.2 * i
        parts = [
            part("Rod", "cylinder", [0.04, 0.35, 0.04], [0, -0.175, 0], [0.7, 0.7, 0.7, 1]),
            part("Hub", "cylinder", [0.2, 0.1, 0.2], [0, -0.4, 0], [0.7, 0.7, 0.7, 1]),
            part("Blade1", "box", [span, 0.01, 0.14], [0, -0.42, 0], pick(blades, i)),
            part("Blade2", "box", [0.14, 0.01, span], [0, -0.42, 0], pick(blades, i)),
            part("Lamp", "sphere", [0.14, 0.1, 0.14], [0, -0.48, 0], [1, 0.95, 0.8, 1], emission=True,
                 emissionColor=[1, 0.95, 0.8, 1]),
            {"name": "Motor", "components": [{"type": "AudioSource", "enabled": False, "loop": True,
                                               "clip": None, "volume": 0.25}]},
        ]
        extra = [{"type": "Cooler", "coolerLevel": 1.5 + i, "ceilingFan": True, "mySource": {"ref": "Motor"}}]
        yield item(e, parts=parts, collider=([span, 0.55, span], [0, -0.275, 0]), mass=2,
                   rules=dict(ON_CEILING), extra=extra)


def consoles(entries):
    shells = [[0.1, 0.1, 0.1, 1], [0.9, 0.9, 0.92, 1], [0.12, 0.14, 0.12, 1], [0.95, 0.95, 0.95, 1]]
    for e in entries:
        i = e["variant"]
        w, h, d = 0.3, 0.06 + 0.01 * (i % 2), 0.26
        parts = [
            part("Body", "box", [w, h, d], [0, h / 2, 0], pick(shells, i)),
            part("Light", "box", [w * 0.8, 0.006, 0.005], [0, h * 0.6, d / 2 + 0.003], [0.2, 0.5, 1, 1],
                 emission=True, emissionColor=[0.2, 0.5, 1, 1]),
            part("Slot", "box", [w * 0.5, 0.006, 0.004], [0, h * 0.3, d / 2 + 0.002], [0.05, 0.05, 0.05, 1]),
        ]
        yield item(e, parts=parts, collider=([w, h, d], [0, h / 2, 0]),
                   rules=dict(ON_TVTABLE))


def controllers(entries):
    for e in entries:
        i = e["variant"]
        c = [0.1, 0.1, 0.12, 1] if i == 1 else [0.9, 0.9, 0.92, 1]
        parts = [
            part("Body", "box", [0.15, 0.035, 0.07], [0, 0.0175, 0], c),
            part("GripLeft", "sphere", [0.05, 0.035, 0.08], [-0.06, 0.0175, -0.03], c),
            part("GripRight", "sphere", [0.05, 0.035, 0.08], [0.06, 0.0175, -0.03], c),
            part("StickLeft", "cylinder", [0.018, 0.012, 0.018], [-0.035, 0.04, 0], [0.3, 0.3, 0.3, 1]),
            part("StickRight", "cylinder", [0.018, 0.012, 0.018], [0.035, 0.04, -0.015], [0.3, 0.3, 0.3, 1]),
        ]
        yield item(e, parts=parts, collider=([0.17, 0.05, 0.1], [0, 0.025, -0.01]),
                   mass=0.5, rules=dict(ON_TVTABLE))


def televisions(entries):
    for e in entries:
        i = e["variant"]
        w = pick([0.72, 0.9, 0.97, 1.12, 1.23], i)
        h = w * 0.58
        frame = [0.06, 0.06, 0.07, 1]
        if i == 5:  # a flat wall television: its back goes against the wall
            parts = [video_screen("Display", [w, h, 0.04], [0, 0, 0.02], frame),
                     part("Mount", "box", [0.3, 0.2, 0.02], [0, 0, 0.005], [0.3, 0.3, 0.3, 1])]
            yield item(e, parts=parts,
                       collider=([w, h, 0.05], [0, 0, 0.025]), mass=2, rules=dict(ON_WALL),
                       item_fields={"videoClip": {"ref": "Display"}})
            continue
        y = 0.08 + h / 2
        parts = [
            part("FootLeft", "box", [0.06, 0.02, 0.2], [-w * 0.38, 0.01, 0], frame),
            part("FootRight", "box", [0.06, 0.02, 0.2], [w * 0.38, 0.01, 0], frame),
            part("Stand", "box", [0.05, 0.08, 0.03], [0, 0.04, -0.01], frame),
            video_screen("Display", [w, h, 0.05], [0, y, 0], frame),
        ]
        top = 0.08 + h
        yield item(e, parts=parts, collider=([w, top, 0.2], [0, top / 2, 0]), mass=2,
                   rules=dict(ON_TVTABLE, **FACING), item_fields={"videoClip": {"ref": "Display"}})


def headsets(entries):
    colors = [[0.15, 0.15, 0.15, 1], [0.8, 0.1, 0.1, 1], [0.1, 0.3, 0.8, 1], [0.1, 0.1, 0.1, 1],
              [0.9, 0.9, 0.9, 1]]
    for e in entries:
        i = e["variant"]
        c = pick(colors, i)
        parts = [
            part("CupLeft", "cylinder", [0.09, 0.04, 0.09], [-0.085, 0.045, 0], c, rotation=[0, 0, 90]),
            part("CupRight", "cylinder", [0.09, 0.04, 0.09], [0.085, 0.045, 0], c, rotation=[0, 0, 90]),
            part("BandTop", "box", [0.16, 0.02, 0.04], [0, 0.2, 0], [0.2, 0.2, 0.2, 1]),
            part("BandLeft", "box", [0.02, 0.12, 0.04], [-0.085, 0.13, 0], [0.2, 0.2, 0.2, 1]),
            part("BandRight", "box", [0.02, 0.12, 0.04], [0.085, 0.13, 0], [0.2, 0.2, 0.2, 1]),
        ]
        if i >= 3:
            parts.append(part("Mic", "box", [0.01, 0.01, 0.07], [-0.095, 0.04, 0.015], [0.2, 0.2, 0.2, 1]))
        yield item(e, parts=parts, collider=([0.21, 0.21, 0.1], [0, 0.105, 0]), mass=0.5,
                   rules=dict(ON_TABLE))


def foods(entries):
    def drink(e, color, label, h=0.12, r=0.066):
        parts = [part("Can", "cylinder", [r, h, r], [0, h / 2, 0], color),
                 part("Label", "cylinder", [r + 0.002, h * 0.5, r + 0.002], [0, h * 0.5, 0], label),
                 part("Top", "cylinder", [r * 0.7, 0.006, r * 0.7], [0, h + 0.003, 0], [0.8, 0.8, 0.82, 1])]
        return item(e, parts=parts, collider=([r, h, r], [0, h / 2, 0]), mass=0.3, item_fields={"isFood": True})

    def water(e):
        return drink(e, [0.6, 0.8, 1, 0.6], [0.2, 0.4, 0.9, 1], h=0.22, r=0.065)

    def cola(e):
        return drink(e, [0.8, 0.05, 0.05, 1], [0.95, 0.95, 0.95, 1])

    def energy(e):
        return drink(e, [0.1, 0.12, 0.1, 1], [0.4, 1, 0.2, 1], h=0.15, r=0.058)

    def hotdog(e):
        parts = [
            part("Bun", "capsule", [0.06, 0.18, 0.06], [0, 0.03, 0], [0.85, 0.6, 0.3, 1], rotation=[90, 0, 0]),
            part("Sausage", "capsule", [0.03, 0.2, 0.03], [0, 0.055, 0], [0.6, 0.2, 0.1, 1], rotation=[90, 0, 0]),
            part("Mustard", "box", [0.008, 0.004, 0.15], [0, 0.071, 0], [1, 0.85, 0.1, 1]),
        ]
        return item(e, parts=parts, collider=([0.07, 0.075, 0.2], [0, 0.0375, 0]), mass=0.3,
                    item_fields={"isFood": True})

    def burger(e):
        parts = [
            part("BunBottom", "cylinder", [0.11, 0.025, 0.11], [0, 0.0125, 0], [0.85, 0.6, 0.3, 1]),
            part("Patty", "cylinder", [0.115, 0.02, 0.115], [0, 0.035, 0], [0.35, 0.18, 0.08, 1]),
            part("Cheese", "box", [0.1, 0.005, 0.1], [0, 0.047, 0], [1, 0.8, 0.1, 1]),
            part("Lettuce", "cylinder", [0.12, 0.006, 0.12], [0, 0.053, 0], [0.3, 0.75, 0.2, 1]),
            part("BunTop", "sphere", [0.11, 0.05, 0.11], [0, 0.065, 0], [0.9, 0.62, 0.3, 1]),
        ]
        return item(e, parts=parts, collider=([0.12, 0.09, 0.12], [0, 0.045, 0]), mass=0.3,
                    item_fields={"isFood": True})

    def chocolate(e):
        parts = [
            part("Bar", "box", [0.16, 0.015, 0.06], [0, 0.0075, 0], [0.35, 0.18, 0.08, 1]),
            part("Wrapper", "box", [0.1, 0.017, 0.062], [0.035, 0.0085, 0], [0.7, 0.1, 0.6, 1]),
        ]
        return item(e, parts=parts, collider=([0.16, 0.02, 0.065], [0, 0.01, 0]), mass=0.2,
                    item_fields={"isFood": True})

    # By variant: the kitchen's six products in catalogue order. Each is served from the kitchen and
    # lets its body go as it appears there, so that it drops onto the counter.
    recipes = [water, cola, hotdog, burger, energy, chocolate]
    for e in entries:
        name, template = pick(recipes, e["variant"])(e)
        template["components"].append({"type": "MyFood"})
        yield name, template


def poster(entries):
    w, h = 0.6, 0.85
    for e in entries:
        parts = [
            part("Frame", "box", [w, h, 0.015], [0, 0, 0.0075], [0.1, 0.1, 0.1, 1]),
            part("Front", "box", [w * 0.92, h * 0.94, 0.002], [0, 0, 0.016], [1, 1, 1, 1], texture="poster1"),
        ]
        extra = [dict({"type": "Poster", "posterNumber": 1, "frontPoster": {"ref": "Front"}},
                      **{f"poster{n}": f"poster{n}" for n in range(1, 11)})]
        yield item(e, parts=parts, collider=([w, h, 0.02], [0, 0, 0.01]), mass=0.3, rules=dict(ON_WALL),
                   extra=extra)


def tv_table(entries):
    w, h, d = 1.4, 0.5, 0.45
    wood = [0.4, 0.28, 0.18, 1]
    for e in entries:
        parts = [
            part("Cabinet", "box", [w, h, d], [0, h / 2, 0], wood),
            part("DoorLeft", "box", [w * 0.45, h * 0.8, 0.01], [-w * 0.24, h / 2, d / 2 + 0.005],
                 [0.5, 0.36, 0.24, 1]),
            part("DoorRight", "box", [w * 0.45, h * 0.8, 0.01], [w * 0.24, h / 2, d / 2 + 0.005],
                 [0.5, 0.36, 0.24, 1]),
            part("Knob", "sphere", [0.025, 0.025, 0.025], [0, h / 2, d / 2 + 0.015], [0.8, 0.7, 0.3, 1]),
        ]
        parts += console_corner_parts(w, d, h)
        yield item(e, parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=3, rules=dict(ON_FLOOR),
                   extra=[console_controller()])


# A television table is a console corner: the panel's case, screen and mouse rows stand for the
# television, the console and the controller.
CONSOLE_ROWS = [("Case", "Television", "tvIcon"), ("Screen", "Console", "consoleIcon"),
                ("Mouse", "Controller", "joystickIcon"), ("Chair", "Chair", None)]


def console_controller():
    return {
        "type": "ConsoleController",
        "objhelper": {"ref": "HelperCanvas"},
        "itemName": {"ref": "."},
        "helperCanvas": {"ref": "HelperCanvas"},
        "computerName": "console",  # not "desktop": its row on the cafe computer shows the console icon
        "neededImg": {"ref": "Order/Picture"},
        "neededObj": {"ref": "Order"},
    }


def console_corner_parts(w, d, h):
    # The volume holds the chair in front of the corner and a television on it or on the wall behind.
    front, back, top = d / 2 + 0.9, -d / 2 - 0.25, 2.0
    volume = {
        "name": "ConsoleTrigger",
        "layer": COMPUTER_CANT_SEE,
        "position": [0, top / 2, (front + back) / 2],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [w * 0.9, top, front - back]},
            {"type": "GameConsoleTriggerBoxCollider", "consoleController": {"ref": "."}},
        ],
    }
    return [seat_panel(h, CONSOLE_ROWS), order_panel(h), volume]


def miner(entries):
    w, h, d = 0.36, 0.2, 0.15
    for e in entries:
        parts = [
            part("Body", "box", [w, h, d], [0, h / 2, 0], [0.6, 0.62, 0.65, 1]),
            part("FanFront", "cylinder", [0.13, 0.01, 0.13], [-0.09, h / 2, d / 2 + 0.005], [0.15, 0.15, 0.15, 1],
                 rotation=[90, 0, 0]),
            part("FanBack", "cylinder", [0.13, 0.01, 0.13], [0.09, h / 2, d / 2 + 0.005], [0.15, 0.15, 0.15, 1],
                 rotation=[90, 0, 0]),
            part("Led", "sphere", [0.015, 0.015, 0.015], [w / 2 - 0.02, h - 0.02, d / 2 + 0.005], [0.1, 1, 0.2, 1],
                 emission=True, emissionColor=[0.1, 1, 0.2, 1]),
        ]
        yield item(e, parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=2, rules=dict(ON_FLOOR))


# The recipes by the catalogue's "family".
FAMILIES = {f.__name__: f for f in [cases, tables, keyboards, mice, notebooks, screens, air_conditioners, arcades,
                                     chairs, fans, ceiling_fans, consoles, controllers, televisions, headsets, foods,
                                     poster, tv_table, miner]}


# ---------------------------------------------------------------------------------------------
# Boxes, smoke and save slots.

def cardboard_parts(size):
    brown = [0.72, 0.53, 0.32, 1]
    s = size
    return [
        part("Carton", "box", [s, s, s], [0, 0, 0], brown),
        part("Tape", "box", [s * 0.2, 0.004, s * 1.01], [0, s / 2 + 0.002, 0], [0.85, 0.75, 0.55, 1]),
        part("Label", "box", [s * 0.35, s * 0.25, 0.003], [s * 0.2, 0, s / 2 + 0.002], [0.95, 0.95, 0.95, 1]),
    ]


def delivery_box():
    s = 0.5
    return "cardboardBox", {
        "name": "cardboardBox", "tag": "box",
        "components": [
            {"type": "ItemName", "itemName": "", "itemID": ""},
            {"type": "Rigidbody", "mass": 1},
            box_collider([s, s, s], [0, 0, 0]),
            {"type": "Outline", "enabled": False},
        ],
        "children": cardboard_parts(s),
    }


def thrown_box():
    s = 0.4
    return "thrownBox", {
        "name": "thrownBox",
        "components": [
            {"type": "Cardboard"},
            {"type": "Rigidbody", "mass": 1},
            box_collider([s, s, s], [0, 0, 0]),
        ],
        "children": cardboard_parts(s),
    }


def smoke():
    puffs = []
    for n, (x, y, z, r) in enumerate([(0, 0.1, 0, 0.45), (0.2, 0.25, 0.1, 0.3), (-0.2, 0.2, -0.1, 0.35),
                                      (0.05, 0.4, -0.15, 0.25)], start=1):
        puffs.append(part(f"Puff{n}", "sphere", [r, r, r], [x, y, z], [0.85, 0.85, 0.85, 0.5],
                          castShadows=False))
    return "smokeFx", {"name": "smokeFx", "components": [{"type": "ObjectDeActivate", "deActivateTime": 1.2}],
                       "children": puffs}


SAVE_SLOTS = 500  # the most items one game can ever unpack: slots are not reused within a game


def item_savers():
    slots = [{"name": f"itemSaver{n}", "components": [{"type": "ItemSaver"}]} for n in range(SAVE_SLOTS)]
    return "itemSaverManager", {
        "name": "ItemSaverManager",
        "components": [{"type": "ItemSaverManager",
                        "itemSavers": [{"ref": f"itemSaver{n}"} for n in range(SAVE_SLOTS)]}],
        "children": slots,
    }


def generate(catalogue, texts, catalogue_path):
    """{file: text} of every template this generator owns."""
    written = []
    for e in catalogue["items"]:
        recipe = FAMILIES.get(e["family"])
        if recipe is None:
            raise cat.CatalogueError(f"{catalogue_path}: item '{e['id']}': unknown family '{e['family']}'")
        entry = dict(e, names=cat.text(texts, e["name"], catalogue_path))
        written += list(recipe([entry]))
    for maker in (delivery_box, thrown_box, smoke, item_savers):
        written.append(maker())
    return {f"templates/{name}.json": cat.dump(obj) for name, obj in written}


if __name__ == "__main__":
    cat.run(__doc__, generate)
