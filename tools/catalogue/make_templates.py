#!/usr/bin/env python3
"""Writes the item templates of the catalogue, the delivery and thrown boxes, the smoke puff and the
item save slots into assets/templates/.

Every item is drawn from primitives (boxes, cylinders, spheres) that make it recognisable, carries
one box collider around it, a rigid body, an audio source for its drop sounds, an outline, and an
ItemName with an ItemTranslator holding its name in the nine languages.

Run from anywhere:  python3 tools/catalogue/make_templates.py
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "templates"

LANGS = ["english", "chinese", "russian", "german", "spanish", "portuguese", "polish", "french", "turkish"]

# ---------------------------------------------------------------------------------------------
# Names. A family's noun in the nine languages; a model name (a proper name, the same in every
# language) goes before the noun in English, Chinese and Turkish and after it elsewhere.
NOUNS = {
    "case": ["PC Case", "电脑机箱", "Корпус ПК", "PC-Gehäuse", "Caja de PC", "Gabinete", "Obudowa PC",
             "Boîtier PC", "PC Kasası"],
    "table": ["Computer Desk", "电脑桌", "Компьютерный стол", "Computertisch", "Mesa de ordenador",
              "Mesa de computador", "Biurko komputerowe", "Bureau informatique", "Bilgisayar Masası"],
    "keyboard": ["Keyboard", "键盘", "Клавиатура", "Tastatur", "Teclado", "Teclado", "Klawiatura", "Clavier",
                 "Klavye"],
    "mouse": ["Mouse", "鼠标", "Мышь", "Maus", "Ratón", "Mouse", "Mysz", "Souris", "Fare"],
    "notebook": ["Laptop", "笔记本电脑", "Ноутбук", "Laptop", "Portátil", "Notebook", "Laptop",
                 "Ordinateur portable", "Dizüstü Bilgisayar"],
    "screen": ["Monitor", "显示器", "Монитор", "Monitor", "Monitor", "Monitor", "Monitor", "Écran", "Monitör"],
    "ac": ["Air Conditioner", "空调", "Кондиционер", "Klimaanlage", "Aire acondicionado", "Ar-condicionado",
           "Klimatyzator", "Climatiseur", "Klima"],
    "arcade": ["Arcade Machine", "街机", "Игровой автомат", "Spielautomat", "Máquina recreativa",
               "Máquina de fliperama", "Automat do gier", "Borne d'arcade", "Oyun Makinesi"],
    "chair": ["Chair", "椅子", "Стул", "Stuhl", "Silla", "Cadeira", "Krzesło", "Chaise", "Sandalye"],
    "officechair": ["Office Chair", "办公椅", "Офисное кресло", "Bürostuhl", "Silla de oficina",
                    "Cadeira de escritório", "Krzesło biurowe", "Chaise de bureau", "Ofis Sandalyesi"],
    "fan": ["Fan", "电风扇", "Вентилятор", "Ventilator", "Ventilador", "Ventilador", "Wentylator", "Ventilateur",
            "Vantilatör"],
    "cfan": ["Ceiling Fan", "吊扇", "Потолочный вентилятор", "Deckenventilator", "Ventilador de techo",
             "Ventilador de teto", "Wentylator sufitowy", "Ventilateur de plafond", "Tavan Vantilatörü"],
    "gameconsole": ["Game Console", "游戏机", "Игровая приставка", "Spielkonsole", "Videoconsola",
                    "Console de videogame", "Konsola do gier", "Console de jeu", "Oyun Konsolu"],
    "controller": ["Controller", "游戏手柄", "Геймпад", "Controller", "Mando", "Controle", "Kontroler",
                   "Manette", "Oyun Kumandası"],
    "tv": ["Television", "电视机", "Телевизор", "Fernseher", "Televisor", "Televisão", "Telewizor", "Téléviseur",
           "Televizyon"],
    "headset": ["Headset", "耳机", "Гарнитура", "Headset", "Auriculares", "Fone de ouvido", "Słuchawki",
                "Casque", "Kulaklık"],
}
MODEL_FIRST = {"english", "chinese", "turkish"}

# Items named on their own.
OWN_NAMES = {
    "waterbootle": ["Water Bottle", "瓶装水", "Бутылка воды", "Wasserflasche", "Botella de agua",
                    "Garrafa de água", "Butelka wody", "Bouteille d'eau", "Su Şişesi"],
    "cola": ["Cola", "可乐", "Кола", "Cola", "Refresco de cola", "Refrigerante de cola", "Cola", "Cola", "Kola"],
    "hotdog": ["Hot Dog", "热狗", "Хот-дог", "Hotdog", "Perrito caliente", "Cachorro-quente", "Hot dog",
               "Hot-dog", "Sosisli Sandviç"],
    "hamburger": ["Hamburger", "汉堡包", "Гамбургер", "Hamburger", "Hamburguesa", "Hambúrguer", "Hamburger",
                  "Hamburger", "Hamburger"],
    "energy": ["Energy Drink", "能量饮料", "Энергетик", "Energydrink", "Bebida energética", "Energético",
               "Napój energetyczny", "Boisson énergisante", "Enerji İçeceği"],
    "chocolate": ["Chocolate Bar", "巧克力棒", "Шоколадный батончик", "Schokoriegel", "Barra de chocolate",
                  "Barra de chocolate", "Baton czekoladowy", "Barre de chocolat", "Çikolata"],
    "poster": ["Poster", "海报", "Постер", "Poster", "Póster", "Pôster", "Plakat", "Affiche", "Poster"],
    "tvtable": ["TV Stand", "电视柜", "Тумба под телевизор", "TV-Möbel", "Mueble de TV", "Rack de TV",
                "Szafka RTV", "Meuble TV", "TV Ünitesi"],
    "miner": ["Crypto Miner", "加密货币矿机", "Криптомайнер", "Krypto-Miner", "Minero de criptomonedas",
              "Minerador de criptomoedas", "Koparka kryptowalut", "Mineur de cryptomonnaie", "Kripto Madencisi"],
}


def names_of(noun_key, model):
    out = {}
    for lang, noun in zip(LANGS, NOUNS[noun_key]):
        out[lang] = f"{model} {noun}" if lang in MODEL_FIRST else f"{noun} {model}"
    return out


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


def item(field, item_id, group, names, stars, price, parts, collider, mass=1.0, rules=None, extra=None,
         item_fields=None):
    """The template of one catalogue item."""
    name_fields = {
        "type": "ItemName",
        "itemName": names["english"],
        "itemID": item_id,
        "itemGroup": group,
        "qX": False, "qY": True, "Qz": False,
        "starPoint": stars,
        "rotateSpeed": 1,
        "isSmalable": True,
        "smallCounter": 1.5,
        "verySmallCount": 0.05,
        "originalScale": [1, 1, 1],
        "itemPrices": price,
        "specialPos": True,
        "outline": {"ref": "."},
        "mySource": {"ref": "."},
    }
    name_fields.update(rules or {})
    name_fields.update(item_fields or {})
    components = [
        name_fields,
        dict({"type": "ItemTranslator"}, **{lang: names[lang] for lang in LANGS}),
        {"type": "Rigidbody", "mass": mass},
        box_collider(*collider),
        {"type": "AudioSource", "volume": 1},
        {"type": "Outline", "enabled": False},
    ]
    components += extra or []
    return field, {"name": field, "tag": "obj", "components": components, "children": parts}


# Placement rules by kind of surface.
ON_TABLE = {"requiredItemGroup": "table"}
ON_FLOOR = {"requiredTag": True, "requiredItemTag": "floor"}
ON_WALL = dict({"requiredTag": True, "requiredItemTag": "wall", "useRotationClips": True}, **WALL_ANGLES)
ON_CEILING = {"requiredTag": True, "requiredItemTag": "ceiling"}
ON_TVTABLE = {"requiredItemGroup": "tvtable"}
FACING = {"useRotationClips": True, "maxClamps": 60}


# ---------------------------------------------------------------------------------------------
# The families.

def cases():
    models = ["Nova", "Titan", "Shadow", "Aurora", "Vortex", "Phantom"]
    colors = [[0.75, 0.75, 0.78, 1], [0.15, 0.15, 0.17, 1], [0.08, 0.08, 0.1, 1], [0.92, 0.92, 0.95, 1],
              [0.2, 0.05, 0.05, 1], [0.05, 0.05, 0.12, 1]]
    glow = [[0.2, 0.8, 1, 1], [1, 0.3, 0.1, 1], [0.6, 0.2, 1, 1], [0.2, 1, 0.5, 1], [1, 0.1, 0.6, 1],
            [0.1, 0.4, 1, 1]]
    for i in range(1, 7):
        w, h, d = 0.2 + 0.01 * i, 0.42 + 0.02 * i, 0.42 + 0.01 * i
        c = colors[i - 1]
        parts = [
            part("Body", "box", [w, h, d], [0, h / 2, 0], c),
            part("FrontPanel", "box", [w * 0.9, h * 0.92, 0.01], [0, h / 2, d / 2 + 0.005],
                 [c[0] * 0.7 + 0.05, c[1] * 0.7 + 0.05, c[2] * 0.7 + 0.05, 1]),
            part("PowerButton", "cylinder", [0.025, 0.01, 0.025], [0, h * 0.88, d / 2 + 0.012],
                 [0.9, 0.9, 0.9, 1], rotation=[90, 0, 0]),
        ]
        if i >= 3:  # the gaming cases have a lit side window
            parts.append(part("SideWindow", "box", [0.005, h * 0.6, d * 0.7], [w / 2 + 0.003, h * 0.55, 0],
                              [0.3, 0.35, 0.4, 0.5], emission=True, emissionColor=glow[i - 1]))
        yield item(f"case{i}", f"case{i}", "case", names_of("case", models[i - 1]), stars=i * 0.8,
                   price=120 + 90 * i, parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=1.5,
                   rules=dict(ON_TABLE))


def tables():
    models = ["Lund", "Oslo", "Bergen", "Atlas", "Titan", "Malmo", "Turku", "Aarhus", "Colossus"]
    tops = [[0.72, 0.55, 0.35, 1], [0.95, 0.95, 0.95, 1], [0.45, 0.3, 0.18, 1], [0.12, 0.12, 0.12, 1],
            [0.1, 0.1, 0.12, 1], [0.85, 0.75, 0.6, 1], [0.3, 0.3, 0.32, 1], [0.6, 0.42, 0.25, 1],
            [0.08, 0.08, 0.08, 1]]
    leg_colors = [[0.3, 0.3, 0.3, 1], [0.85, 0.85, 0.85, 1], [0.35, 0.22, 0.12, 1], [0.8, 0.1, 0.1, 1],
                  [0.1, 0.5, 0.9, 1], [0.2, 0.2, 0.2, 1], [0.1, 0.1, 0.1, 1], [0.3, 0.2, 0.1, 1],
                  [0.9, 0.1, 0.5, 1]]
    for i in range(1, 10):
        wide = i in (4, 5, 9)  # the wide gaming desks are carried at their own hold point
        w, d, h = (1.8, 0.8, 0.76) if wide else (1.3 + 0.02 * i, 0.65, 0.74)
        thick = 0.04
        parts = [part("Top", "box", [w, thick, d], [0, h - thick / 2, 0], tops[i - 1])]
        parts += legs(w, d, h - thick, 0.05, leg_colors[i - 1])
        if wide:
            parts.append(part("LightStrip", "box", [w * 0.95, 0.01, 0.01], [0, h - thick - 0.01, d / 2 - 0.02],
                              leg_colors[i - 1], emission=True, emissionColor=leg_colors[i - 1]))
        parts += table_seat_parts(w, d, h)
        yield item(f"table{i}", f"table{i}", "table", names_of("table", models[i - 1]), stars=1 + i * 0.45,
                   price=80 + 60 * i, parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=3,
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


def helper_row(part, index):
    """One part's line on the panel: its icon, then a tick or a cross."""
    y = 34 + index * 26
    return ui(part, "Image", sprite=f"{part.lower()}Icon", anchorMin=[0, 0, 0], anchorMax=[0, 0, 0],
              offsetPosition=[24, y, 0], size=[22, 22, 0], children=[
                  ui("Approved", "Image", active=False, sprite="tick", color=TICK, offsetPosition=[150, 0, 0],
                     size=[20, 20, 0]),
                  ui("Denied", "Image", sprite="cross", color=CROSS, offsetPosition=[150, 0, 0], size=[20, 20, 0]),
              ])


def table_seat_parts(w, d, h):
    helper_fields = {"type": "HelperCanvas", "nameTxt": {"ref": "HelperCanvas/Name"},
                     "errorObj": {"ref": "HelperCanvas/Error"}, "workObj": {"ref": "HelperCanvas/Work"}}
    for part in SEAT_PARTS:
        helper_fields[f"approved{part}"] = {"ref": f"HelperCanvas/{part}/Approved"}
        helper_fields[f"denied{part}"] = {"ref": f"HelperCanvas/{part}/Denied"}
    helper = {
        "name": "HelperCanvas",
        "active": False,
        "position": [0, h + 0.6, 0],
        "components": [
            {"type": "Canvas", "sortOrder": 1},
            {"type": "Panel", "anchorMin": [1, 0, 0], "anchorMax": [1, 0, 0], "offsetPosition": [-140, 120, 0],
             "size": [220, 190, 0], "color": [0.1, 0.1, 0.12, 0.8]},
            helper_fields,
        ],
        "children": [
            ui("Name", "Label", text="", fontSize=16, alignment=4, anchorMin=[0, 0, 0], anchorMax=[1, 0, 0],
               offsetPosition=[0, 14, 0], size=[0, 24, 0], color=[1, 1, 1, 1]),
        ] + [helper_row(part, i) for i, part in enumerate(SEAT_PARTS)] + [
            ui("Error", "Image", sprite="tableError", color=CROSS, anchorMin=[0, 1, 0], anchorMax=[1, 1, 0],
               offsetPosition=[0, -10, 0], size=[0, 12, 0]),
            ui("Work", "Image", active=False, sprite="tableWork", color=TICK, anchorMin=[0, 1, 0],
               anchorMax=[1, 1, 0], offsetPosition=[0, -10, 0], size=[0, 12, 0]),
        ],
    }
    order = {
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
    chair_trigger = {
        "name": "ChairTrigger",
        "layer": COMPUTER_CANT_SEE,
        "position": [0, 0.45, d / 2 + 0.3],
        "components": [
            {"type": "BoxCollider", "isTrigger": True, "size": [min(w, 1.2) * 0.8, 0.9, 0.6]},
            {"type": "TriggerBoxCollider", "tableController": {"ref": "."}},
        ],
    }
    return [helper, order, chair_trigger]


def keyboards():
    models = ["K1 Lite", "K2", "K3 Mech", "K4 RGB"]
    for i in range(1, 5):
        w, h, d = 0.44, 0.025 + 0.003 * i, 0.14 + 0.005 * i
        keys = [0.85, 0.85, 0.85, 1] if i == 1 else [0.2, 0.2, 0.22, 1]
        parts = [
            part("Base", "box", [w, h, d], [0, h / 2, 0], [0.1, 0.1, 0.1, 1] if i > 1 else [0.95, 0.95, 0.95, 1]),
            part("Keys", "box", [w * 0.94, 0.008, d * 0.8], [0, h + 0.004, 0], keys,
                 **({"emission": True, "emissionColor": [0.6, 0.2, 1, 1]} if i == 4 else {})),
            part("SpaceBar", "box", [w * 0.3, 0.01, 0.02], [0, h + 0.005, -d * 0.3], [0.3, 0.3, 0.3, 1]),
        ]
        yield item(f"keyboard{i}", f"keyboard{i}", "keyboard", names_of("keyboard", models[i - 1]),
                   stars=i * 1.2, price=20 + 25 * i, parts=parts, collider=([w, h + 0.01, d], [0, (h + 0.01) / 2, 0]),
                   rules=dict(ON_TABLE, **FACING))


def mice():
    models = ["M1 Lite", "M2", "M3 Pro", "M4 RGB"]
    for i in range(1, 5):
        w, h, d = 0.06, 0.035, 0.1 + 0.005 * i
        body = [0.95, 0.95, 0.95, 1] if i == 1 else [0.12, 0.12, 0.14, 1]
        parts = [
            part("Body", "sphere", [w, h * 2, d], [0, h / 2, 0], body),
            part("Wheel", "cylinder", [0.012, 0.006, 0.012], [0, h, d * 0.2], [0.4, 0.4, 0.4, 1], rotation=[0, 0, 90]),
        ]
        if i == 4:
            parts.append(part("Glow", "box", [w * 0.5, 0.004, 0.01], [0, 0.004, -d * 0.45], [0.2, 1, 0.6, 1],
                              emission=True, emissionColor=[0.2, 1, 0.6, 1]))
        yield item(f"mouse{i}", f"mouse{i}", "mouse", names_of("mouse", models[i - 1]), stars=i * 1.2,
                   price=10 + 15 * i, parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=0.5,
                   rules=dict(ON_TABLE))


def notebooks():
    models = ["Air 13", "Work 14", "Pro 15", "Beast 17"]
    shells = [[0.8, 0.8, 0.82, 1], [0.25, 0.25, 0.27, 1], [0.6, 0.6, 0.65, 1], [0.1, 0.1, 0.1, 1]]
    for i in range(1, 5):
        w, d = 0.3 + 0.02 * i, 0.21 + 0.012 * i
        parts = [
            part("Base", "box", [w, 0.02, d], [0, 0.01, 0], shells[i - 1]),
            part("Keys", "box", [w * 0.85, 0.003, d * 0.5], [0, 0.0215, 0.02], [0.15, 0.15, 0.15, 1]),
            {"name": "Lid", "position": [0, 0.02, -d / 2], "rotation": [-15, 0, 0],
             "components": [{"type": "MeshRenderer", "mesh": "box", "size": [w, d, 0.01], "offset": [0, d / 2, 0],
                             "color": shells[i - 1]}],
             "children": [video_screen("Display", [w * 0.92, d * 0.85, 0.004], [0, d / 2, 0.006],
                                       [0.03, 0.03, 0.04, 1])]},
        ]
        yield item(f"notebook{i}", f"notebook{i}", "notebook", names_of("notebook", models[i - 1]),
                   stars=1 + i, price=400 + 250 * i, parts=parts,
                   # the open lid leans back past the base
                   collider=([w, 0.02 + 0.97 * d, 1.27 * d + 0.01], [0, (0.02 + 0.97 * d) / 2, -0.135 * d]),
                   rules=dict(ON_TABLE, **FACING), item_fields={"videoClip": {"ref": "Lid/Display"}})


def screens():
    models = ["S22", "S24", "S24 Curve", "S27", "S27 Swift", "S32 UltraWide"]
    for i in range(1, 7):
        w = [0.5, 0.55, 0.56, 0.62, 0.63, 0.8][i - 1]
        h = [0.3, 0.33, 0.33, 0.37, 0.37, 0.35][i - 1]
        frame = [0.1, 0.1, 0.11, 1] if i != 2 else [0.85, 0.85, 0.88, 1]
        y = 0.14 + h / 2
        parts = [
            part("Foot", "box", [0.22, 0.015, 0.16], [0, 0.0075, 0], frame),
            part("Neck", "box", [0.04, 0.14, 0.03], [0, 0.085, -0.02], frame),
            video_screen("Display", [w, h, 0.03], [0, y, 0], frame),
        ]
        top = 0.14 + h
        yield item(f"screen{i}", f"screen{i}", "screen", names_of("screen", models[i - 1]), stars=i * 0.8,
                   price=100 + 60 * i, parts=parts, collider=([w, top, 0.16], [0, top / 2, 0]),
                   rules=dict(ON_TABLE, **FACING), item_fields={"videoClip": {"ref": "Display"}})


def air_conditioners():
    models = ["Breeze 9000", "Polar 12000"]
    for i in range(1, 3):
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
        yield item(f"ac{i}", f"ac{i}", "ac", names_of("ac", models[i - 1]), stars=2 + i, price=450 + 300 * i,
                   parts=parts, collider=([w, h, d], [0, 0, d / 2]), mass=2, rules=dict(ON_WALL), extra=extra)


def arcades():
    models = ["Star Bandit", "Pixel Racer", "Dragon Fist", "Comet Storm", "Turbo Tiles", "Neon Strike",
              "Retro Kart", "Iron Punch"]
    bodies = [[0.1, 0.1, 0.5, 1], [0.7, 0.1, 0.1, 1], [0.1, 0.1, 0.1, 1], [0.1, 0.45, 0.2, 1],
              [0.9, 0.6, 0.1, 1], [0.4, 0.1, 0.6, 1], [0.1, 0.5, 0.7, 1], [0.3, 0.3, 0.3, 1]]
    for i in range(1, 9):
        w, h, d = 0.7, 1.75, 0.8
        c = bodies[i - 1]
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
        yield item(f"arcade{i}", f"arcade{i}", "arcademachines", names_of("arcade", models[i - 1]),
                   stars=1.5 + 0.4 * i, price=900 + 250 * i, parts=parts,
                   collider=([w, h, 1.07], [0, h / 2, 0.085]), mass=3,  # the control panel juts out
                   rules=dict(ON_FLOOR), extra=extra, item_fields={"videoClip": {"ref": "Display"}})


def chairs():
    models = ["Rio", "Lima", "Oslo", "Pilot", "Bistro", "Commander", "Racer", "Nordic"]
    seats = [[0.6, 0.4, 0.2, 1], [0.2, 0.2, 0.22, 1], [0.85, 0.1, 0.1, 1], [0.1, 0.1, 0.1, 1],
             [0.7, 0.55, 0.35, 1], [0.15, 0.15, 0.5, 1], [0.9, 0.2, 0.1, 1], [0.9, 0.9, 0.85, 1]]
    for i in range(1, 9):
        swivel = i in (4, 6, 7)  # office and gaming chairs on a column, carried at their own hold point
        c = seats[i - 1]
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
        yield item(f"chair{i}", f"chair{i}", "chair",
                   names_of("officechair" if swivel else "chair", models[i - 1]), stars=1 + i * 0.5,
                   price=40 + 35 * i, parts=parts, mass=2,
                   collider=([max(sw, 0.6) if swivel else sw, top, max(sd, 0.6) if swivel else sd], [0, top / 2, 0]),
                   rules=dict(ON_FLOOR), extra=[{"type": "Chair", "sitTransform": {"ref": "SitPoint"}}])


def fans():
    models = ["Whirl", "Cyclone"]
    for i in range(1, 3):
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
        yield item(f"fan{i}", f"fan{i}", "fan", names_of("fan", models[i - 1]), stars=1 + i, price=60 + 40 * i,
                   parts=parts, collider=([0.42, top, 0.4], [0, top / 2, 0]), mass=1.5, rules=dict(ON_FLOOR))


def ceiling_fans():
    models = ["Zephyr", "Monsoon", "Typhoon"]
    blades = [[0.55, 0.4, 0.25, 1], [0.9, 0.9, 0.9, 1], [0.15, 0.15, 0.15, 1]]
    for i in range(1, 4):
        span = 1.0 + 0.2 * i
        parts = [
            part("Rod", "cylinder", [0.04, 0.35, 0.04], [0, -0.175, 0], [0.7, 0.7, 0.7, 1]),
            part("Hub", "cylinder", [0.2, 0.1, 0.2], [0, -0.4, 0], [0.7, 0.7, 0.7, 1]),
            part("Blade1", "box", [span, 0.01, 0.14], [0, -0.42, 0], blades[i - 1]),
            part("Blade2", "box", [0.14, 0.01, span], [0, -0.42, 0], blades[i - 1]),
            part("Lamp", "sphere", [0.14, 0.1, 0.14], [0, -0.48, 0], [1, 0.95, 0.8, 1], emission=True,
                 emissionColor=[1, 0.95, 0.8, 1]),
            {"name": "Motor", "components": [{"type": "AudioSource", "enabled": False, "loop": True,
                                               "clip": None, "volume": 0.25}]},
        ]
        extra = [{"type": "Cooler", "coolerLevel": 1.5 + i, "ceilingFan": True, "mySource": {"ref": "Motor"}}]
        yield item(f"cfan{i}", f"cfan{i}", "cfan", names_of("cfan", models[i - 1]), stars=1 + i,
                   price=150 + 100 * i, parts=parts, collider=([span, 0.55, span], [0, -0.275, 0]), mass=2,
                   rules=dict(ON_CEILING), extra=extra)


def consoles():
    models = ["Orbit", "Orbit Slim", "Nexus", "Nexus Pro"]
    shells = [[0.1, 0.1, 0.1, 1], [0.9, 0.9, 0.92, 1], [0.12, 0.14, 0.12, 1], [0.95, 0.95, 0.95, 1]]
    for i in range(1, 5):
        w, h, d = 0.3, 0.06 + 0.01 * (i % 2), 0.26
        parts = [
            part("Body", "box", [w, h, d], [0, h / 2, 0], shells[i - 1]),
            part("Light", "box", [w * 0.8, 0.006, 0.005], [0, h * 0.6, d / 2 + 0.003], [0.2, 0.5, 1, 1],
                 emission=True, emissionColor=[0.2, 0.5, 1, 1]),
            part("Slot", "box", [w * 0.5, 0.006, 0.004], [0, h * 0.3, d / 2 + 0.002], [0.05, 0.05, 0.05, 1]),
        ]
        yield item(f"gameconsole{i}", f"gameconsole{i}", "gameconsole", names_of("gameconsole", models[i - 1]),
                   stars=1.5 + i, price=300 + 120 * i, parts=parts, collider=([w, h, d], [0, h / 2, 0]),
                   rules=dict(ON_TVTABLE))


def controllers():
    models = ["Pad One", "Pad Elite"]
    for i in range(1, 3):
        c = [0.1, 0.1, 0.12, 1] if i == 1 else [0.9, 0.9, 0.92, 1]
        parts = [
            part("Body", "box", [0.15, 0.035, 0.07], [0, 0.0175, 0], c),
            part("GripLeft", "sphere", [0.05, 0.035, 0.08], [-0.06, 0.0175, -0.03], c),
            part("GripRight", "sphere", [0.05, 0.035, 0.08], [0.06, 0.0175, -0.03], c),
            part("StickLeft", "cylinder", [0.018, 0.012, 0.018], [-0.035, 0.04, 0], [0.3, 0.3, 0.3, 1]),
            part("StickRight", "cylinder", [0.018, 0.012, 0.018], [0.035, 0.04, -0.015], [0.3, 0.3, 0.3, 1]),
        ]
        yield item(f"controller{i}", f"controller{i}", "dualshock", names_of("controller", models[i - 1]),
                   stars=1.5 + i, price=40 + 30 * i, parts=parts, collider=([0.17, 0.05, 0.1], [0, 0.025, -0.01]),
                   mass=0.5, rules=dict(ON_TVTABLE))


def televisions():
    models = ["View 32", "View 40", "View 43", "View 50", "Wall 55"]
    for i in range(1, 6):
        w = [0.72, 0.9, 0.97, 1.12, 1.23][i - 1]
        h = w * 0.58
        frame = [0.06, 0.06, 0.07, 1]
        if i == 5:  # a flat wall television: its back goes against the wall
            parts = [video_screen("Display", [w, h, 0.04], [0, 0, 0.02], frame),
                     part("Mount", "box", [0.3, 0.2, 0.02], [0, 0, 0.005], [0.3, 0.3, 0.3, 1])]
            yield item("tv5", "tv5", "tv", names_of("tv", models[4]), stars=5, price=1400, parts=parts,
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
        yield item(f"tv{i}", f"tv{i}", "tv", names_of("tv", models[i - 1]), stars=i, price=250 + 200 * i,
                   parts=parts, collider=([w, top, 0.2], [0, top / 2, 0]), mass=2,
                   rules=dict(ON_TVTABLE, **FACING), item_fields={"videoClip": {"ref": "Display"}})


def headsets():
    models = ["H1", "H2 Bass", "H3 Surround", "H4 Pro", "H5 Wireless"]
    colors = [[0.15, 0.15, 0.15, 1], [0.8, 0.1, 0.1, 1], [0.1, 0.3, 0.8, 1], [0.1, 0.1, 0.1, 1],
              [0.9, 0.9, 0.9, 1]]
    for i in range(1, 6):
        c = colors[i - 1]
        parts = [
            part("CupLeft", "cylinder", [0.09, 0.04, 0.09], [-0.085, 0.045, 0], c, rotation=[0, 0, 90]),
            part("CupRight", "cylinder", [0.09, 0.04, 0.09], [0.085, 0.045, 0], c, rotation=[0, 0, 90]),
            part("BandTop", "box", [0.16, 0.02, 0.04], [0, 0.2, 0], [0.2, 0.2, 0.2, 1]),
            part("BandLeft", "box", [0.02, 0.12, 0.04], [-0.085, 0.13, 0], [0.2, 0.2, 0.2, 1]),
            part("BandRight", "box", [0.02, 0.12, 0.04], [0.085, 0.13, 0], [0.2, 0.2, 0.2, 1]),
        ]
        if i >= 3:
            parts.append(part("Mic", "box", [0.01, 0.01, 0.07], [-0.095, 0.04, 0.015], [0.2, 0.2, 0.2, 1]))
        yield item(f"headset{i}", f"headset{i}", "headset", names_of("headset", models[i - 1]), stars=i,
                   price=25 + 30 * i, parts=parts, collider=([0.21, 0.21, 0.1], [0, 0.105, 0]), mass=0.5,
                   rules=dict(ON_TABLE))


def foods():
    def drink(field, item_id, color, label, h=0.12, r=0.066, price=2.0, stars=1.0):
        parts = [part("Can", "cylinder", [r, h, r], [0, h / 2, 0], color),
                 part("Label", "cylinder", [r + 0.002, h * 0.5, r + 0.002], [0, h * 0.5, 0], label),
                 part("Top", "cylinder", [r * 0.7, 0.006, r * 0.7], [0, h + 0.003, 0], [0.8, 0.8, 0.82, 1])]
        return item(field, item_id, "food", dict(zip(LANGS, OWN_NAMES[item_id])),
                    stars=stars, price=price, parts=parts, collider=([r, h, r], [0, h / 2, 0]), mass=0.3,
                    item_fields={"isFood": True})

    yield drink("foodBottleWater", "waterbootle", [0.6, 0.8, 1, 0.6], [0.2, 0.4, 0.9, 1], h=0.22, r=0.065,
                price=1.5)
    yield drink("foodCola", "cola", [0.8, 0.05, 0.05, 1], [0.95, 0.95, 0.95, 1], price=2.5)
    yield drink("foodEnergy", "energy", [0.1, 0.12, 0.1, 1], [0.4, 1, 0.2, 1], h=0.15, r=0.058, price=3.5)

    hotdog = [
        part("Bun", "capsule", [0.06, 0.18, 0.06], [0, 0.03, 0], [0.85, 0.6, 0.3, 1], rotation=[90, 0, 0]),
        part("Sausage", "capsule", [0.03, 0.2, 0.03], [0, 0.055, 0], [0.6, 0.2, 0.1, 1], rotation=[90, 0, 0]),
        part("Mustard", "box", [0.008, 0.004, 0.15], [0, 0.071, 0], [1, 0.85, 0.1, 1]),
    ]
    yield item("foodHotDog", "hotdog", "food", dict(zip(LANGS, OWN_NAMES["hotdog"])), stars=1, price=4,
               parts=hotdog, collider=([0.07, 0.075, 0.2], [0, 0.0375, 0]), mass=0.3, item_fields={"isFood": True})
    burger = [
        part("BunBottom", "cylinder", [0.11, 0.025, 0.11], [0, 0.0125, 0], [0.85, 0.6, 0.3, 1]),
        part("Patty", "cylinder", [0.115, 0.02, 0.115], [0, 0.035, 0], [0.35, 0.18, 0.08, 1]),
        part("Cheese", "box", [0.1, 0.005, 0.1], [0, 0.047, 0], [1, 0.8, 0.1, 1]),
        part("Lettuce", "cylinder", [0.12, 0.006, 0.12], [0, 0.053, 0], [0.3, 0.75, 0.2, 1]),
        part("BunTop", "sphere", [0.11, 0.05, 0.11], [0, 0.065, 0], [0.9, 0.62, 0.3, 1]),
    ]
    yield item("foodHamburger", "hamburger", "food", dict(zip(LANGS, OWN_NAMES["hamburger"])), stars=1,
               price=6, parts=burger, collider=([0.12, 0.09, 0.12], [0, 0.045, 0]), mass=0.3,
               item_fields={"isFood": True})
    choco = [
        part("Bar", "box", [0.16, 0.015, 0.06], [0, 0.0075, 0], [0.35, 0.18, 0.08, 1]),
        part("Wrapper", "box", [0.1, 0.017, 0.062], [0.035, 0.0085, 0], [0.7, 0.1, 0.6, 1]),
    ]
    yield item("foodChocolate", "chocolate", "food", dict(zip(LANGS, OWN_NAMES["chocolate"])), stars=1,
               price=2, parts=choco, collider=([0.16, 0.02, 0.065], [0, 0.01, 0]), mass=0.2,
               item_fields={"isFood": True})


def poster():
    w, h = 0.6, 0.85
    parts = [
        part("Frame", "box", [w, h, 0.015], [0, 0, 0.0075], [0.1, 0.1, 0.1, 1]),
        part("Front", "box", [w * 0.92, h * 0.94, 0.002], [0, 0, 0.016], [1, 1, 1, 1], texture="poster1"),
    ]
    extra = [dict({"type": "Poster", "posterNumber": 1, "frontPoster": {"ref": "Front"}},
                  **{f"poster{n}": f"poster{n}" for n in range(1, 11)})]
    yield item("poster", "poster", "poster", dict(zip(LANGS, OWN_NAMES["poster"])), stars=1, price=30,
               parts=parts, collider=([w, h, 0.02], [0, 0, 0.01]), mass=0.3, rules=dict(ON_WALL), extra=extra)


def tv_table():
    w, h, d = 1.4, 0.5, 0.45
    wood = [0.4, 0.28, 0.18, 1]
    parts = [
        part("Cabinet", "box", [w, h, d], [0, h / 2, 0], wood),
        part("DoorLeft", "box", [w * 0.45, h * 0.8, 0.01], [-w * 0.24, h / 2, d / 2 + 0.005], [0.5, 0.36, 0.24, 1]),
        part("DoorRight", "box", [w * 0.45, h * 0.8, 0.01], [w * 0.24, h / 2, d / 2 + 0.005], [0.5, 0.36, 0.24, 1]),
        part("Knob", "sphere", [0.025, 0.025, 0.025], [0, h / 2, d / 2 + 0.015], [0.8, 0.7, 0.3, 1]),
    ]
    yield item("tvTable", "tvtable", "tvtable", dict(zip(LANGS, OWN_NAMES["tvtable"])), stars=2, price=180,
               parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=3, rules=dict(ON_FLOOR))


def miner():
    w, h, d = 0.36, 0.2, 0.15
    parts = [
        part("Body", "box", [w, h, d], [0, h / 2, 0], [0.6, 0.62, 0.65, 1]),
        part("FanFront", "cylinder", [0.13, 0.01, 0.13], [-0.09, h / 2, d / 2 + 0.005], [0.15, 0.15, 0.15, 1],
             rotation=[90, 0, 0]),
        part("FanBack", "cylinder", [0.13, 0.01, 0.13], [0.09, h / 2, d / 2 + 0.005], [0.15, 0.15, 0.15, 1],
             rotation=[90, 0, 0]),
        part("Led", "sphere", [0.015, 0.015, 0.015], [w / 2 - 0.02, h - 0.02, d / 2 + 0.005], [0.1, 1, 0.2, 1],
             emission=True, emissionColor=[0.1, 1, 0.2, 1]),
    ]
    yield item("btcMiner", "miner", "miner", dict(zip(LANGS, OWN_NAMES["miner"])), stars=3, price=2500,
               parts=parts, collider=([w, h, d], [0, h / 2, 0]), mass=2, rules=dict(ON_FLOOR))


FAMILIES = [cases, tables, keyboards, mice, notebooks, screens, air_conditioners, arcades, chairs, fans,
            ceiling_fans, consoles, controllers, televisions, headsets, foods, poster, tv_table, miner]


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


def tidy(value):
    """Rounds away float noise (0.44000000000000006) so that the files read as they were meant."""
    if isinstance(value, float):
        r = round(value, 4)
        return int(r) if r == int(r) else r
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def dump(obj, rounded=True):
    text = json.dumps(tidy(obj) if rounded else obj, indent=2, ensure_ascii=False)
    # Vectors and colours on one line.
    return re.sub(r"\[\s*(-?[\d.]+(?:,\s*-?[\d.]+)*)\s*\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text) + "\n"


def main():
    written = []
    for family in FAMILIES:
        for name, obj in family():
            written.append((name, obj))
    assert len(written) == 81, len(written)
    for maker in (delivery_box, thrown_box, smoke, item_savers):
        written.append(maker())
    for name, obj in written:
        (OUT / f"{name}.json").write_text(dump(obj), encoding="utf-8")
    print(f"wrote {len(written)} templates to {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
