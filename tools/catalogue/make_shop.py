#!/usr/bin/env python3
"""Writes the online shop window (assets/templates/shopWindow.json) and puts the second-hand stand's
offers and their daily draw into the game scene (assets/scenes/game.json).

The shop window holds one product card per item the shop sells, on the category page of its family,
five cards to a row. Identifiers, names in the nine languages, stars and prices come from the item
catalogue (make_templates.py), so a card always matches the item that its box unpacks into. Food is
sold by the kitchen and the crypto miner at its own stand, so neither has a card. Posters have one
card per picture, each passing its own picture number.

The stand: four shelves (Managers/SalemanManager/Shelf1..4), each a list of offers on the stand
(Cafe/SecondHandStand), of which one per shelf is on show each day.

Run from anywhere:  python3 tools/catalogue/make_shop.py
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "templates" / "shopWindow.json"
SCENE = ROOT / "assets" / "scenes" / "game.json"
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_templates as catalogue  # noqa: E402  (the one table of the catalogue)

LANGS = catalogue.LANGS

# The category pages, in the desktop's order, and the item groups each one sells.
PAGES = [
    ("airConditioner", ["ac"]),
    ("arcadeMachines", ["arcademachines"]),
    ("computerCases", ["case"]),
    ("ceilingFan", ["cfan"]),
    ("chairPanel", ["chair"]),
    ("fanPanel", ["fan"]),
    ("gameConsole", ["gameconsole", "dualshock"]),
    ("headsetPanel", ["headset"]),
    ("keyboardPanel", ["keyboard"]),
    ("mousePanel", ["mouse"]),
    ("notebookPanel", ["notebook"]),
    ("monitörPanel", ["screen"]),
    ("tablePanel", ["table"]),
    ("tvPanel", ["tv", "tvtable"]),
    ("posterPanel", ["poster"]),
]
NOT_SOLD = {"food", "miner"}  # the kitchen and the miner stand sell these
POSTER_PICTURES = range(1, 11)

# Progress units per second: small parts arrive in 5 seconds, machines in about 8, furniture in 10.
ORDER_SPEED = {
    "keyboard": 20, "mouse": 20, "headset": 20, "dualshock": 20, "poster": 20,
    "case": 12, "screen": 12, "notebook": 12, "fan": 12, "gameconsole": 12, "tv": 12,
    "table": 10, "chair": 10, "arcademachines": 10, "ac": 10, "cfan": 10, "tvtable": 10,
}

# One description per family in the nine languages (catalogue order of LANGS); {m} is the model's
# name, {n} a poster's picture number.
DESCRIPTIONS = {
    "case": ["{m}: a sturdy case with room for every part and good airflow.",
             "{m}：坚固的机箱，空间充足，散热良好。",
             "{m}: прочный корпус с местом для всех комплектующих и хорошим охлаждением.",
             "{m}: ein robustes Gehäuse mit Platz für alle Teile und guter Belüftung.",
             "{m}: una caja robusta con espacio para todas las piezas y buena ventilación.",
             "{m}: um gabinete robusto com espaço para todas as peças e boa ventilação.",
             "{m}: solidna obudowa z miejscem na wszystkie podzespoły i dobrym przepływem powietrza.",
             "{m} : un boîtier solide avec de la place pour chaque composant et une bonne ventilation.",
             "{m}: Tüm parçalara yer olan, iyi hava akışlı sağlam bir kasa."],
    "table": ["{m}: a roomy desk for a full computer set.",
              "{m}：宽敞的桌子，可放下整套电脑。",
              "{m}: просторный стол для полного компьютерного комплекта.",
              "{m}: ein geräumiger Tisch für ein komplettes Computer-Set.",
              "{m}: un escritorio amplio para un equipo completo.",
              "{m}: uma mesa espaçosa para um computador completo.",
              "{m}: przestronne biurko na cały zestaw komputerowy.",
              "{m} : un bureau spacieux pour un poste informatique complet.",
              "{m}: Eksiksiz bir bilgisayar seti için geniş bir masa."],
    "keyboard": ["{m}: a keyboard that takes long gaming nights.",
                 "{m}：经得起通宵游戏的键盘。",
                 "{m}: клавиатура, которая выдержит долгие игровые ночи.",
                 "{m}: eine Tastatur für lange Spielenächte.",
                 "{m}: un teclado que aguanta largas noches de juego.",
                 "{m}: um teclado que aguenta longas noites de jogo.",
                 "{m}: klawiatura, która wytrzyma długie noce grania.",
                 "{m} : un clavier qui tient les longues nuits de jeu.",
                 "{m}: Uzun oyun gecelerine dayanan bir klavye."],
    "mouse": ["{m}: a precise mouse that fits every hand.",
              "{m}：精准的鼠标，适合每一只手。",
              "{m}: точная мышь, удобная для любой руки.",
              "{m}: eine präzise Maus, die in jede Hand passt.",
              "{m}: un ratón preciso que se adapta a cualquier mano.",
              "{m}: um mouse preciso que se adapta a qualquer mão.",
              "{m}: precyzyjna mysz pasująca do każdej dłoni.",
              "{m} : une souris précise qui convient à toutes les mains.",
              "{m}: Her ele uyan hassas bir fare."],
    "notebook": ["{m}: screen, keyboard and touchpad in one; the desk needs nothing else.",
                 "{m}：屏幕、键盘和触控板合而为一，桌上无需其他设备。",
                 "{m}: экран, клавиатура и тачпад в одном; столу больше ничего не нужно.",
                 "{m}: Bildschirm, Tastatur und Touchpad in einem; der Tisch braucht nichts weiter.",
                 "{m}: pantalla, teclado y panel táctil en uno; la mesa no necesita nada más.",
                 "{m}: tela, teclado e touchpad em um só; a mesa não precisa de mais nada.",
                 "{m}: ekran, klawiatura i touchpad w jednym; biurko nie potrzebuje niczego więcej.",
                 "{m} : écran, clavier et pavé tactile en un ; le bureau n'a besoin de rien d'autre.",
                 "{m}: Ekran, klavye ve dokunmatik yüzey bir arada; masaya başka bir şey gerekmez."],
    "screen": ["{m}: a sharp monitor that makes every game shine.",
               "{m}：清晰的显示器，让每款游戏都熠熠生辉。",
               "{m}: чёткий монитор, на котором любая игра выглядит ярко.",
               "{m}: ein scharfer Monitor, der jedes Spiel strahlen lässt.",
               "{m}: un monitor nítido que hace brillar cada juego.",
               "{m}: um monitor nítido que faz cada jogo brilhar.",
               "{m}: ostry monitor, na którym każda gra błyszczy.",
               "{m} : un écran net qui fait briller chaque jeu.",
               "{m}: Her oyunu parlatan net bir monitör."],
    "ac": ["{m}: cools a whole room on the hottest days.",
           "{m}：在最热的日子里也能让整个房间凉爽。",
           "{m}: охлаждает целую комнату даже в самую жару.",
           "{m}: kühlt einen ganzen Raum auch an den heißesten Tagen.",
           "{m}: enfría una habitación entera en los días más calurosos.",
           "{m}: refresca um cômodo inteiro nos dias mais quentes.",
           "{m}: chłodzi cały pokój nawet w najgorętsze dni.",
           "{m} : rafraîchit toute une pièce les jours les plus chauds.",
           "{m}: En sıcak günlerde bütün odayı serinletir."],
    "arcademachines": ["{m}: a coin-op classic that customers queue for.",
                       "{m}：让顾客排队的经典街机。",
                       "{m}: классический автомат, к которому выстраивается очередь.",
                       "{m}: ein Automatenklassiker, für den die Kunden Schlange stehen.",
                       "{m}: un clásico de monedas por el que los clientes hacen cola.",
                       "{m}: um clássico de fichas pelo qual os clientes fazem fila.",
                       "{m}: klasyczny automat, do którego klienci ustawiają się w kolejce.",
                       "{m} : un classique à pièces pour lequel les clients font la queue.",
                       "{m}: Müşterilerin sıraya girdiği jetonlu bir klasik."],
    "chair": ["{m}: a comfortable seat for long sessions.",
              "{m}：适合长时间游戏的舒适座椅。",
              "{m}: удобное сиденье для долгих сеансов.",
              "{m}: ein bequemer Sitz für lange Sitzungen.",
              "{m}: un asiento cómodo para sesiones largas.",
              "{m}: um assento confortável para longas sessões.",
              "{m}: wygodne siedzisko na długie sesje.",
              "{m} : un siège confortable pour les longues sessions.",
              "{m}: Uzun oturumlar için rahat bir koltuk."],
    "fan": ["{m}: a standing fan that keeps the air moving.",
            "{m}：让空气流动起来的落地扇。",
            "{m}: напольный вентилятор, который гоняет воздух.",
            "{m}: ein Standventilator, der die Luft in Bewegung hält.",
            "{m}: un ventilador de pie que mantiene el aire en movimiento.",
            "{m}: um ventilador de chão que mantém o ar circulando.",
            "{m}: wentylator stojący, który porusza powietrze.",
            "{m} : un ventilateur sur pied qui fait circuler l'air.",
            "{m}: Havayı hareket ettiren ayaklı bir vantilatör."],
    "cfan": ["{m}: a ceiling fan that cools the room quietly.",
             "{m}：安静地为房间降温的吊扇。",
             "{m}: потолочный вентилятор, который тихо охлаждает комнату.",
             "{m}: ein Deckenventilator, der den Raum leise kühlt.",
             "{m}: un ventilador de techo que refresca la sala en silencio.",
             "{m}: um ventilador de teto que refresca o cômodo em silêncio.",
             "{m}: wentylator sufitowy, który cicho chłodzi pokój.",
             "{m} : un ventilateur de plafond qui rafraîchit la pièce en silence.",
             "{m}: Odayı sessizce serinleten bir tavan vantilatörü."],
    "gameconsole": ["{m}: a console for a sofa corner with a television.",
                    "{m}：配合电视，打造沙发游戏角。",
                    "{m}: приставка для уголка с диваном и телевизором.",
                    "{m}: eine Konsole für die Sofaecke mit Fernseher.",
                    "{m}: una consola para un rincón con sofá y televisor.",
                    "{m}: um console para um canto com sofá e televisão.",
                    "{m}: konsola do kącika z kanapą i telewizorem.",
                    "{m} : une console pour un coin canapé avec téléviseur.",
                    "{m}: Televizyonlu bir koltuk köşesi için konsol."],
    "dualshock": ["{m}: a wireless pad for the game consoles.",
                  "{m}：游戏机用的无线手柄。",
                  "{m}: беспроводной геймпад для игровых приставок.",
                  "{m}: ein kabelloses Gamepad für die Spielkonsolen.",
                  "{m}: un mando inalámbrico para las videoconsolas.",
                  "{m}: um controle sem fio para os consoles.",
                  "{m}: bezprzewodowy pad do konsol.",
                  "{m} : une manette sans fil pour les consoles.",
                  "{m}: Oyun konsolları için kablosuz bir kumanda."],
    "tv": ["{m}: a bright television for the console corner.",
           "{m}：为游戏角准备的明亮电视。",
           "{m}: яркий телевизор для игрового уголка.",
           "{m}: ein heller Fernseher für die Konsolenecke.",
           "{m}: un televisor luminoso para el rincón de consolas.",
           "{m}: uma televisão brilhante para o canto dos consoles.",
           "{m}: jasny telewizor do kącika z konsolą.",
           "{m} : un téléviseur lumineux pour le coin console.",
           "{m}: Konsol köşesi için parlak bir televizyon."],
    "headset": ["{m}: clear sound and a microphone for team play.",
                "{m}：清晰音效，带麦克风，适合团队游戏。",
                "{m}: чистый звук и микрофон для командной игры.",
                "{m}: klarer Klang und ein Mikrofon fürs Teamspiel.",
                "{m}: sonido nítido y micrófono para jugar en equipo.",
                "{m}: som nítido e microfone para jogar em equipe.",
                "{m}: czysty dźwięk i mikrofon do gry drużynowej.",
                "{m} : un son clair et un micro pour jouer en équipe.",
                "{m}: Takım oyunu için net ses ve mikrofon."],
    "tvtable": ["A low stand that a television sits on.",
                "放置电视的矮柜。",
                "Низкая тумба, на которую ставят телевизор.",
                "Ein niedriges Möbel, auf dem ein Fernseher steht.",
                "Un mueble bajo sobre el que se coloca un televisor.",
                "Um móvel baixo onde se apoia uma televisão.",
                "Niska szafka, na której stoi telewizor.",
                "Un meuble bas sur lequel on pose un téléviseur.",
                "Üzerine televizyon konan alçak bir ünite."],
    "poster": ["Picture {n} for the walls of your cafe.",
               "装饰网吧墙壁的第 {n} 号图片。",
               "Картина № {n} для стен вашего кафе.",
               "Bild {n} für die Wände deines Cafés.",
               "Imagen {n} para las paredes de tu cibercafé.",
               "Imagem {n} para as paredes do seu café.",
               "Obrazek {n} na ściany twojej kawiarenki.",
               "Image {n} pour les murs de ton café.",
               "Kafenizin duvarları için {n} numaralı resim."],
}

BUY = ["Buy", "购买", "Купить", "Kaufen", "Comprar", "Comprar", "Kup", "Acheter", "Satın Al"]

STAR_SPRITES = {"empty": "starEmpty", "full": "starFull", "half": "starHalf"}


# ---------------------------------------------------------------------------------------------
# What the catalogue knows of each item.

def catalogue_items():
    """(identifier, group, names by language, stars, price) of every catalogue item, in catalogue order."""
    for family in catalogue.FAMILIES:
        for _, obj in family():
            comps = {c["type"]: c for c in obj["components"]}
            name, tr = comps["ItemName"], comps["ItemTranslator"]
            yield (name["itemID"], name["itemGroup"], {lang: tr[lang] for lang in LANGS},
                   catalogue.tidy(float(name["starPoint"])), catalogue.tidy(float(name["itemPrices"])))


def model_of(english_name):
    """The model's name in an English item name ("Nova PC Case" -> "Nova"); None for own names."""
    # The longest noun that ends the name, so that "Pilot Office Chair" is the Pilot, not the Pilot Office.
    nouns = sorted((n[0] for n in catalogue.NOUNS.values()), key=len, reverse=True)
    for noun in nouns:
        if english_name.endswith(" " + noun):
            return english_name[: -len(noun) - 1]
    return None


def translations(texts, **values):
    return {lang: text.format(**values) for lang, text in zip(LANGS, texts)}


# ---------------------------------------------------------------------------------------------
# Widgets. Every widget below a card is pinned to the card's top left corner, so its offset is the
# centre of its rect in card pixels.

CARD_W, CARD_H = 168, 205
COLUMNS, GAP_X, GAP_Y = 5, 10, 7
PAGE_TOP = 100     # the title bar and the category buttons sit above the pages
PAGE_BOTTOM = 30   # the money line sits below them
WINDOW_W, WINDOW_H = 900, 560


def pinned(centre, size):
    return {"anchorMin": [0, 0, 0], "anchorMax": [0, 0, 0], "offsetPosition": [centre[0], centre[1], 0],
            "size": [size[0], size[1], 0]}


def fill():
    return {"anchorMin": [0, 0, 0], "anchorMax": [1, 1, 0], "size": [0, 0, 0]}


def label(name, text, centre, size, font, align, color=(0.1, 0.1, 0.12, 1), extra=None):
    comp = dict({"type": "Label", "text": text, "fontSize": font, "alignment": align, "color": list(color)},
                **pinned(centre, size))
    return {"name": name, "components": [comp] + (extra or [])}


ALIGN_TOP, ALIGN_LEFT, ALIGN_CENTER, ALIGN_RIGHT = 1, 3, 4, 5


def star_sprites(stars):
    """The pictures a card starts with: the stars rounded to the nearest half. The card rewrites them
    at creation for whole and half values and leaves these for any other."""
    halves = int(stars * 2 + 0.5)
    out = []
    for i in range(1, 6):
        out.append("full" if halves >= 2 * i else "half" if halves == 2 * i - 1 else "empty")
    return out


def card(name, item_id, names, description, stars, price, speed, poster=0):
    cx = CARD_W / 2
    stars_row = {
        "name": "Stars",
        "children": [
            {"name": f"Star{i}", "components": [dict({"type": "Image", "sprite": STAR_SPRITES[kind],
                                                      "color": [1, 0.78, 0.1, 1], "preserveAspect": True},
                                                     **pinned((cx + (i - 3) * 20, 46), (18, 18)))]}
            for i, kind in enumerate(star_sprites(stars), start=1)
        ],
    }
    if poster:
        stars_row["active"] = False  # posters have no quality stars
    name_label = label("Name", names["english"], (cx, 18), (CARD_W - 12, 30), 13, ALIGN_TOP,
                       extra=[dict({"type": "TxtTranslator", "txt": {"ref": "./"}}, **names)])
    button = {
        "name": "BuyBtn",
        "components": [
            dict({"type": "Panel", "color": [0.16, 0.55, 0.3, 1]}, **pinned((cx, 183), (CARD_W - 28, 30))),
            dict({"type": "Button",
                  "onClick": [{"target": {"ref": ".."}, "component": "BuyButton",
                               "method": "BuyPoster" if poster else "Buy", "args": [poster] if poster else []}]},
                 **pinned((cx, 183), (CARD_W - 28, 30))),
            {"type": "AudioSource", "clip": "buttonClick", "volume": 0.3},
        ],
        "children": [label("Text", BUY[0], ((CARD_W - 28) / 2, 15), (CARD_W - 28, 30), 14, ALIGN_CENTER,
                           color=(1, 1, 1, 1),
                           extra=[dict({"type": "TxtTranslator", "txt": {"ref": "./"}}, **dict(zip(LANGS, BUY)))])],
    }
    progress = {
        "name": "Progress",
        "active": False,
        "components": [dict({"type": "Slider", "minValue": 0, "maxValue": 100, "clickable": False,
                             "color": [0.2, 0.6, 1, 1]}, **pinned((cx, 160), (CARD_W - 28, 10)))],
        "children": [label("Percent", "%1", ((CARD_W - 28) / 2, -4), (60, 16), 11, ALIGN_CENTER)],
    }
    buy_button = {
        "type": "BuyButton",
        "uiSoung": {"ref": "./BuyBtn"},
        "slider": {"ref": "./Progress"},
        "sliderValueTxt": {"ref": "./Progress/Percent"},
        "button": {"ref": "./BuyBtn"},
        "orderSpeed": speed,
        "itemID": item_id,
        "value": int(price),
        "productName": names["english"] if not poster else catalogue.OWN_NAMES["poster"][0],
        "decription": description["english"],
        "starValue": stars,
        "txt_ProductName": {"ref": "./Name"},
        "txt_description": {"ref": "./Description"},
        "txt_value": {"ref": "./Price"},
        "starEmpty": STAR_SPRITES["empty"], "starFull": STAR_SPRITES["full"], "starHalf": STAR_SPRITES["half"],
        "isPosterButton": bool(poster),
        "posterCount": 0,
    }
    for i in range(1, 6):
        buy_button[f"star{i}"] = {"ref": f"./Stars/Star{i}"}
    return {
        "name": name,
        "components": [
            dict({"type": "Panel", "color": [1, 1, 1, 1]}, **pinned((0, 0), (CARD_W, CARD_H))),
            buy_button,
            dict({"type": "DescTranslator"}, **description),
        ],
        "children": [
            name_label,
            stars_row,
            label("Description", description["english"], (cx, 96), (CARD_W - 12, 80), 10, ALIGN_TOP,
                  color=(0.3, 0.3, 0.34, 1)),
            label("Currency", "$", (cx - 30, 143), (14, 22), 15, ALIGN_RIGHT),
            label("Price", str(int(price)), (cx + 8, 143), (60, 22), 15, ALIGN_LEFT),
            progress,
            button,
        ],
    }


def place(cards):
    """Five cards to a row, top to bottom."""
    for n, c in enumerate(cards):
        row, col = divmod(n, COLUMNS)
        x = GAP_X + col * (CARD_W + GAP_X) + CARD_W / 2
        y = GAP_Y + row * (CARD_H + GAP_Y) + CARD_H / 2
        c["components"][0].update(pinned((x, y), (CARD_W, CARD_H)))
    return cards


def page_cards(groups, items):
    cards = []
    for item_id, group, names, stars, price in items:
        if group not in groups:
            continue
        speed = ORDER_SPEED[group]
        if group == "poster":
            for n in POSTER_PICTURES:
                poster_names = {lang: f"{names[lang]} {n}" for lang in LANGS}
                cards.append(card(f"poster{n}", item_id, poster_names, translations(DESCRIPTIONS["poster"], n=n),
                                  stars, price, speed, poster=n))
            continue
        model = model_of(names["english"])
        cards.append(card(item_id, item_id, names, translations(DESCRIPTIONS[group], m=model), stars, price, speed))
    return place(cards)


def shop_window():
    items = list(catalogue_items())
    sold = {g for _, groups in PAGES for g in groups}
    for item_id, group, *_ in items:
        assert group in sold or group in NOT_SOLD, f"{item_id}: group {group} has no page"
    pages = []
    for page, groups in PAGES:
        pages.append({"name": page, "active": False,
                      "components": [dict({"type": "Panel", "color": [0.93, 0.94, 0.96, 1]}, **fill())],
                      "children": page_cards(groups, items)})
    pages_area = {"anchorMin": [0, 0, 0], "anchorMax": [1, 1, 0], "size": [0, -(PAGE_TOP + PAGE_BOTTOM), 0],
                  "offsetPosition": [0, (PAGE_TOP - PAGE_BOTTOM) / 2, 0]}
    money_line = {
        "name": "MoneyLine",
        "components": [dict({"type": "Panel", "color": [0.85, 0.87, 0.9, 1]},
                            **{"anchorMin": [0, 1, 0], "anchorMax": [1, 1, 0], "size": [0, PAGE_BOTTOM, 0],
                               "offsetPosition": [0, -PAGE_BOTTOM / 2, 0]})],
        "children": [
            label("Currency", "$", (WINDOW_W - 150, PAGE_BOTTOM / 2), (14, 22), 15, ALIGN_RIGHT),
            label("Money", "0", (WINDOW_W - 80, PAGE_BOTTOM / 2), (120, 22), 15, ALIGN_LEFT),
        ],
    }
    return {
        "name": "zamazorPanel",
        "components": [
            {"type": "Panel", "size": [WINDOW_W, WINDOW_H, 0], "color": [0.95, 0.95, 0.97, 1]},
            {"type": "shop", "moneyTxt": {"ref": "MoneyLine/Money"}},
        ],
        "children": [
            {"name": "Pages", "components": [dict({"type": "Mask"}, **pages_area)], "children": pages},
            money_line,
        ],
    }


# ---------------------------------------------------------------------------------------------
# The second-hand stand: a counter along the back wall with four shelves, one offer of each on show.
# Each offer is a small crate that stands for its item; group 1 is the chair that the stand has always
# offered.

STAND_POS = [-4.2, 0, -4.2]
SHELF_X = [0, -0.48, -0.96, -1.44]  # along the counter, the first nearest the room
SHELVES = [
    # (object name, item id, discounted price, crate colour)
    [("CheapItemsStand", "chair1", 40, [0.3, 0.5, 0.7, 1])],
    [("CheapCase", "case2", 150, [0.2, 0.2, 0.24, 1]), ("CheapScreen", "screen2", 120, [0.1, 0.1, 0.12, 1]),
     ("CheapKeyboard", "keyboard3", 55, [0.35, 0.35, 0.4, 1])],
    [("CheapMouse", "mouse3", 30, [0.6, 0.15, 0.15, 1]), ("CheapHeadset", "headset2", 50, [0.8, 0.1, 0.1, 1]),
     ("CheapNotebook", "notebook1", 380, [0.55, 0.55, 0.6, 1])],
    [("CheapTable", "table3", 150, [0.45, 0.3, 0.18, 1]), ("CheapFan", "fan1", 55, [0.2, 0.45, 0.7, 1]),
     ("CheapTv", "tv2", 400, [0.06, 0.06, 0.07, 1])],
]
CRATE = 0.4


def stand_objects(items_by_id):
    offers = [{
        "name": "Counter",
        "position": [-0.72, 0.4, 0],
        "components": [
            {"type": "MeshRenderer", "mesh": "box", "size": [1.9, 0.8, 0.7], "color": [0.5, 0.36, 0.22, 1]},
            {"type": "BoxCollider", "size": [1.9, 0.8, 0.7]},
            {"type": "NavMeshSurface", "walkable": False, "size": [1.9, 0.8, 0.7]},
        ],
    }]
    for shelf, (x, offers_of_shelf) in enumerate(zip(SHELF_X, SHELVES), start=1):
        for name, item_id, price, color in offers_of_shelf:
            _, group, names, stars, _ = items_by_id[item_id]
            size = [0.45, 0.5, 0.45] if name == "CheapItemsStand" else [CRATE, CRATE, CRATE]
            offers.append({
                "name": name,
                "tag": "cheapItems",
                "position": [x, 0.8 + size[1] / 2, 0],
                "components": [
                    {"type": "MeshRenderer", "mesh": "box", "size": size, "color": color},
                    {"type": "BoxCollider", "size": size},
                    {"type": "ItemName", "itemName": names["english"], "itemID": item_id, "itemGroup": group,
                     "starPoint": stars},
                    {"type": "CheapItems", "_discountedPrice": price, "itemNumber": shelf},
                ],
            })
    return offers


def saleman_manager():
    shelves = []
    for n, offers in enumerate(SHELVES, start=1):
        shelves.append({"name": f"Shelf{n}", "components": [
            {"type": "SalemanItems",
             "Items": [{"ref": f"Cafe/SecondHandStand/{name}", "component": "CheapItems"} for name, *_ in offers]}]})
    return {
        "name": "SalemanManager",
        "components": [{"type": "SalemanManager"} | {f"itemList{n}": {"ref": f"Managers/SalemanManager/Shelf{n}"}
                                                     for n in range(1, 5)}],
        "children": shelves,
    }


def replace_child(parent, obj):
    children = parent.setdefault("children", [])
    for i, child in enumerate(children):
        if child.get("name") == obj["name"]:
            children[i] = obj
            return
    children.append(obj)


def place_stand():
    items_by_id = {item[0]: item for item in catalogue_items()}
    scene = json.loads(SCENE.read_text(encoding="utf-8"))
    roots = {o.get("name"): o for o in scene["objects"]}
    stand = next(o for o in roots["Cafe"]["children"] if o.get("name") == "SecondHandStand")
    stand["position"] = STAND_POS
    stand["children"] = stand_objects(items_by_id)
    replace_child(roots["Managers"], saleman_manager())
    # Vectors stay on one line, as the scene file keeps them.
    SCENE.write_text(catalogue.dump(scene, rounded=False), encoding="utf-8")


def main():
    OUT.write_text(catalogue.dump(shop_window()), encoding="utf-8")
    place_stand()
    print(f"wrote {OUT.relative_to(ROOT)} and the stand of {SCENE.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
