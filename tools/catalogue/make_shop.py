#!/usr/bin/env python3
"""Writes the online shop and the second-hand stand from the item catalogue (assets/catalogue.json):

  assets/templates/shopCard.json        one product card, with placeholder values
  assets/templates/shopWindow.json      the shop window: one page per catalogue page, on each the cards
                                        of the items sold there in their page order, each an instance
                                        of shopCard with its own values (posters: one card a picture)
  assets/templates/secondHandStand.json the stand's counter, its offers (the catalogue's "secondHand"
                                        entries, by shelf and slot) and the four shelves (Shelf1..4) of which one offer a
                                        day is on show

Names and descriptions are the texts under the entries' keys, read by the cards' translators; the
English ones are written into the card so that it reads right before its first frame.

Run from anywhere:  python3 tools/catalogue/make_shop.py [--check]
"""
import catalogue as cat

LANGS = cat.LANGS
STAR_SPRITES = {"empty": "starEmpty", "full": "starFull", "half": "starHalf"}
STAR_COLOR = [1, 0.78, 0.1, 1]
BUY_COLOR = [0.1, 0.42, 0.22, 1]  # dark enough green for the white caption to read in every state
NO_STAR = [1, 0.78, 0.1, 0]  # posters have no quality stars: their pictures stay clear


# ---------------------------------------------------------------------------------------------
# Widgets. Every widget below a card is pinned to the card's top left corner, so its offset is the
# centre of its rect in card pixels.

# Sized so that no text is under 14 px on a 1280x720 screen: names wrap to two lines, descriptions
# to four or five. The window fills most of the desktop; its category buttons stand in a column on
# the left (written by the desktop's generator, which reads SIDEBAR_W and PAGE_TOP from here).
CARD_W, CARD_H = 200, 250
PICTURE = 56  # the item picture's side
COLUMNS, ROWS, GAP_X, GAP_Y = 5, 2, 10, 7
PAGE_TOP = 64      # the title and the close button sit above the pages
PAGE_BOTTOM = 30   # the money line sits below them
SIDEBAR_W = 160    # the category buttons' column, left of the pages
PAGES_W = GAP_X + COLUMNS * (CARD_W + GAP_X)
PAGES_H = GAP_Y + ROWS * (CARD_H + GAP_Y)
WINDOW_W, WINDOW_H = GAP_X + SIDEBAR_W + PAGES_W, PAGE_TOP + PAGES_H + PAGE_BOTTOM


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


def card_template(buy):
    """The one card every product card is an instance of."""
    cx = CARD_W / 2
    stars_row = {
        "name": "Stars",
        "children": [
            {"name": f"Star{i}", "components": [dict({"type": "Image", "sprite": STAR_SPRITES["empty"],
                                                      "color": STAR_COLOR, "preserveAspect": True},
                                                     **pinned((cx + (i - 3) * 20, 52), (18, 18)))]}
            for i in range(1, 6)
        ],
    }
    # The item's picture, drawn by the game from its template, beside the description.
    picture = {"name": "Picture", "components": [dict({"type": "Image", "sprite": "", "color": [1, 1, 1, 1],
                                                       "preserveAspect": True, "raycastTarget": False},
                                                      **pinned((6 + PICTURE / 2, 100), (PICTURE, PICTURE)))]}
    name_label = label("Name", "", (cx, 23), (CARD_W - 12, 38), 15, ALIGN_TOP,
                       extra=[{"type": "TxtTranslator", "txt": {"ref": "./"}}])
    button = {
        "name": "BuyBtn",
        "components": [
            dict({"type": "Panel", "color": BUY_COLOR}, **pinned((cx, 227), (CARD_W - 28, 32))),
            dict({"type": "Button", "color": BUY_COLOR,
                  "onClick": [{"target": {"ref": ".."}, "component": "BuyButton", "method": "Buy", "args": []}]},
                 **pinned((cx, 227), (CARD_W - 28, 32))),
            {"type": "AudioSource", "clip": "buttonClick", "volume": 0.3},
        ],
        "children": [label("Text", buy["english"], ((CARD_W - 28) / 2, 16), (CARD_W - 28, 32), 16, ALIGN_CENTER,
                           color=(1, 1, 1, 1), extra=[{"type": "TxtTranslator", "txt": {"ref": "./"},
                                                       "key": "shop.buy"}])],
    }
    progress = {
        "name": "Progress",
        "active": False,
        "components": [dict({"type": "Slider", "minValue": 0, "maxValue": 100, "clickable": False,
                             "color": [0.2, 0.6, 1, 1]}, **pinned((cx, 205), (CARD_W - 28, 10)))],
        "children": [label("Percent", "%1", ((CARD_W - 28) / 2, -9), (60, 16), 14, ALIGN_CENTER)],
    }
    buy_button = {
        "type": "BuyButton",
        "uiSoung": {"ref": "./BuyBtn"},
        "slider": {"ref": "./Progress"},
        "sliderValueTxt": {"ref": "./Progress/Percent"},
        "button": {"ref": "./BuyBtn"},
        "orderSpeed": 10,
        "itemID": "",
        "value": 0,
        "productName": "",
        "decription": "",
        "starValue": 0,
        "txt_ProductName": {"ref": "./Name"},
        "txt_description": {"ref": "./Description"},
        "txt_value": {"ref": "./Price"},
        "starEmpty": STAR_SPRITES["empty"], "starFull": STAR_SPRITES["full"], "starHalf": STAR_SPRITES["half"],
        "isPosterButton": False,
        "posterCount": 0,
    }
    for i in range(1, 6):
        buy_button[f"star{i}"] = {"ref": f"./Stars/Star{i}"}
    return {
        "name": "shopCard",
        "components": [
            dict({"type": "Panel", "color": [1, 1, 1, 1]}, **pinned((0, 0), (CARD_W, CARD_H))),
            buy_button,
            {"type": "DescTranslator"},
        ],
        "children": [
            name_label,
            stars_row,
            picture,
            label("Description", "", (PICTURE + 12 + (CARD_W - PICTURE - 18) / 2, 113), (CARD_W - PICTURE - 18, 90), 14,
                  ALIGN_TOP, color=(0.3, 0.3, 0.34, 1)),
            label("Currency", "$", (cx - 30, 172), (14, 22), 16, ALIGN_RIGHT),
            label("Price", "0", (cx + 8, 172), (60, 22), 16, ALIGN_LEFT),
            progress,
            button,
        ],
    }


def star_sprites(stars):
    """The pictures a card starts with: the stars rounded to the nearest half. The card rewrites them
    at creation for whole and half values and leaves these for any other."""
    halves = int(stars * 2 + 0.5)
    return ["full" if halves >= 2 * i else "half" if halves == 2 * i - 1 else "empty" for i in range(1, 6)]


def card(name, at, e, product, name_key, names, desc_key, desc, poster=0):
    """One card: an instance of shopCard with this item's values; `product` names the delivery box."""
    x, y = at
    values = {
        "Panel.offsetPosition": [x, y, 0],
        "BuyButton.orderSpeed": e["orderSpeed"],
        "BuyButton.itemID": e["id"],
        "BuyButton.value": int(e["price"]),
        "BuyButton.productName": product,
        "BuyButton.decription": desc["english"],
        "BuyButton.starValue": e["stars"],
        "DescTranslator.key": desc_key,
        "Name:TxtTranslator.key": name_key,
        "Name:Label.text": names["english"],
        "Description:Label.text": desc["english"],
        "Price:Label.text": str(int(e["price"])),
        "Picture:Image.sprite": "template:" + e["template"],
    }
    if poster:
        values["BuyButton.isPosterButton"] = True
        values["BuyBtn:Button.onClick"] = [{"target": {"ref": ".."}, "component": "BuyButton",
                                            "method": "BuyPoster", "args": [poster]}]
        for i in range(1, 6):
            values[f"Stars/Star{i}:Image.color"] = NO_STAR
    else:
        for i, kind in enumerate(star_sprites(e["stars"]), start=1):
            if kind != "empty":
                values[f"Stars/Star{i}:Image.sprite"] = STAR_SPRITES[kind]
    return {"template": "shopCard", "name": name, "set": values}


def slot(n):
    """Five cards to a row, top to bottom: the centre of the n-th card."""
    row, col = divmod(n, COLUMNS)
    return (GAP_X + col * (CARD_W + GAP_X) + CARD_W / 2, GAP_Y + row * (CARD_H + GAP_Y) + CARD_H / 2)


def page_cards(page, catalogue, texts, path):
    cards = []
    sold = sorted((e for e in catalogue["items"] if e.get("page") == page),
                  key=lambda e: e["pageOrder"])
    for e in sold:
        names = cat.text(texts, e["name"], path)
        if "pictures" in e:
            for n in range(1, e["pictures"] + 1):
                name_key = e["pictureName"].format(n=n)
                cards.append(card(f"{e['id']}{n}", slot(len(cards)), e, names["english"], name_key, cat.text(texts, name_key, path),
                                  e["desc"].format(n=n), cat.text(texts, e["desc"].format(n=n), path), poster=n))
            continue
        cards.append(card(e["id"], slot(len(cards)), e, names["english"], e["name"], names, e["desc"],
                          cat.text(texts, e["desc"], path)))
    return cards


def shop_window(catalogue, texts, path):
    pages = []
    for page in catalogue["pages"]:
        pages.append({"name": page["name"], "active": False,
                      "components": [dict({"type": "Panel", "color": [0.93, 0.94, 0.96, 1]}, **fill())],
                      "children": page_cards(page["name"], catalogue, texts, path)})
    left = GAP_X + SIDEBAR_W  # the category column
    pages_area = {"anchorMin": [0, 0, 0], "anchorMax": [1, 1, 0], "size": [-left, -(PAGE_TOP + PAGE_BOTTOM), 0],
                  "offsetPosition": [left / 2, (PAGE_TOP - PAGE_BOTTOM) / 2, 0]}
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
# Each offer is a small crate that stands for its item.

SHELF_X = [0, -0.48, -0.96, -1.44]  # along the counter, the first nearest the room
SHELVES = 4
CRATE = 0.4


def second_hand_stand(catalogue, texts, path):
    offers = [{
        "name": "Counter",
        "position": [-0.72, 0.4, 0],
        "components": [
            {"type": "MeshRenderer", "mesh": "box", "size": [1.9, 0.8, 0.7], "color": [0.5, 0.36, 0.22, 1]},
            {"type": "BoxCollider", "size": [1.9, 0.8, 0.7]},
            {"type": "NavMeshSurface", "walkable": False, "size": [1.9, 0.8, 0.7]},
        ],
    }]
    shelves = {n: [] for n in range(1, SHELVES + 1)}
    offered = [e for e in catalogue["items"] if e.get("secondHand")]
    for e in sorted(offered, key=lambda e: (e["secondHand"]["shelf"], e["secondHand"].get("slot", 0))):
        offer = e["secondHand"]
        shelf = offer["shelf"]
        if shelf not in shelves:
            raise cat.CatalogueError(f"{path}: item '{e['id']}': shelf {shelf} is not 1 to {SHELVES}")
        shelves[shelf].append(offer["object"])
        # The first shelf's offer is a bigger crate: the chair the stand has always offered.
        size = [0.45, 0.5, 0.45] if shelf == 1 else [CRATE, CRATE, CRATE]
        offers.append({
            "name": offer["object"],
            "tag": "cheapItems",
            "position": [SHELF_X[shelf - 1], 0.8 + size[1] / 2, 0],
            "components": [
                {"type": "MeshRenderer", "mesh": "box", "size": size, "color": offer["color"]},
                {"type": "BoxCollider", "size": size},
                {"type": "ItemName", "itemName": cat.text(texts, e["name"], path)["english"], "itemID": e["id"],
                 "itemGroup": e["group"], "starPoint": e["stars"]},
                {"type": "CheapItems", "_discountedPrice": offer["price"], "itemNumber": shelf},
            ],
            # The item's picture on the crate's side that faces the room, drawn by the game from its template.
            "children": [{"name": "Picture", "position": [0, 0, size[2] / 2 + 0.004], "components": [
                {"type": "MeshRenderer", "mesh": "box", "size": [size[0] * 0.8, size[1] * 0.8, 0.006],
                 "color": [1, 1, 1, 1], "texture": "template:" + e["template"]}]}],
        })
    for n, names in shelves.items():
        offers.append({"name": f"Shelf{n}", "components": [
            {"type": "SalemanItems", "Items": [{"ref": name, "component": "CheapItems"} for name in names]}]})
    return {"name": "SecondHandStand", "children": offers}


def generate(catalogue, texts, path):
    buy = cat.text(texts, "shop.buy", path)
    return {
        "templates/shopCard.json": cat.dump(card_template(buy)),
        "templates/shopWindow.json": cat.dump(shop_window(catalogue, texts, path)),
        "templates/secondHandStand.json": cat.dump(second_hand_stand(catalogue, texts, path)),
    }


if __name__ == "__main__":
    cat.run(__doc__, generate)
