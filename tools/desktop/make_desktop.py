#!/usr/bin/env python3
"""Writes the desktop of the cafe computer (assets/templates/desktop.json, a file this generator owns):
the icons, every application window, the shop window's category bar (the catalogue's pages, from
assets/catalogue.json) and its pages' references, the error box, the shutdown button, the clock,
the tip box and the dark screen. The game scene instances it as its "Desktop" root and sets the
references that leave it (the computer's camera and zoom, the HUD clock).

Run from anywhere:  python3 tools/desktop/make_desktop.py [--check]
"""
import pathlib, sys
ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'tools' / 'catalogue'))  # the catalogue's reader
import catalogue as cat
import make_shop as shop  # the shop window's measures, which its category column fits
LANGS = ['english', 'spanish', 'portuguese', 'russian', 'german', 'chinese', 'polish', 'french', 'turkish']
T = {
 'shop': ['Online Shop', 'Tienda online', 'Loja online', 'Интернет-магазин', 'Onlineshop', '网上商店', 'Sklep internetowy', 'Boutique en ligne', 'Çevrimiçi Mağaza'],
 'design': ['Decoration', 'Decoración', 'Decoração', 'Декор', 'Dekoration', '装饰', 'Dekoracje', 'Décoration', 'Dekorasyon'],
 'walls': ['Wall Colours', 'Colores de pared', 'Cores das paredes', 'Цвета стен', 'Wandfarben', '墙面颜色', 'Kolory ścian', 'Couleurs des murs', 'Duvar Renkleri'],
 'floors': ['Floors', 'Suelos', 'Pisos', 'Полы', 'Böden', '地板', 'Podłogi', 'Sols', 'Zeminler'],
 'ceilings': ['Ceilings', 'Techos', 'Tetos', 'Потолки', 'Decken', '天花板', 'Sufity', 'Plafonds', 'Tavanlar'],
 'upgrades': ['Upgrades', 'Mejoras', 'Melhorias', 'Улучшения', 'Ausbau', '升级', 'Ulepszenia', 'Améliorations', 'Geliştirmeler'],
 'bills': ['Bills', 'Facturas', 'Contas', 'Счета', 'Rechnungen', '账单', 'Rachunki', 'Factures', 'Faturalar'],
 'computers': ['Computers', 'Ordenadores', 'Computadores', 'Компьютеры', 'Computer', '电脑', 'Komputery', 'Ordinateurs', 'Bilgisayarlar'],
 'mystore': ['My Cafe', 'Mi café', 'Meu café', 'Моё кафе', 'Mein Café', '我的网吧', 'Moja kawiarenka', 'Mon café', 'Kafem'],
 'crypto': ['Crypto Exchange', 'Criptocambio', 'Câmbio cripto', 'Криптобиржа', 'Kryptobörse', '加密货币交易所', 'Giełda krypto', 'Échange crypto', 'Kripto Borsası'],
 'kitchen': ['Kitchen', 'Cocina', 'Cozinha', 'Кухня', 'Küche', '厨房', 'Kuchnia', 'Cuisine', 'Mutfak'],
 'prices': ['Prices', 'Precios', 'Preços', 'Цены', 'Preise', '价格', 'Ceny', 'Prix', 'Fiyatlar'],
 'messages': ['Messages', 'Mensajes', 'Mensagens', 'Сообщения', 'Nachrichten', '消息', 'Wiadomości', 'Messages', 'Mesajlar'],
 'orders': ['Orders', 'Pedidos', 'Pedidos', 'Заказы', 'Bestellungen', '订单', 'Zamówienia', 'Commandes', 'Siparişler'],
 'staff': ['Staff', 'Personal', 'Funcionários', 'Персонал', 'Personal', '员工', 'Personel', 'Personnel', 'Personel'],
 'games': ['Games', 'Juegos', 'Jogos', 'Игры', 'Spiele', '游戏', 'Gry', 'Jeux', 'Oyunlar'],
 'mail': ['Mail', 'Correo', 'Correio', 'Почта', 'Post', '邮件', 'Poczta', 'Courrier', 'Posta'],
 'wallpapers': ['Wallpapers', 'Fondos', 'Papéis de parede', 'Обои', 'Hintergründe', '壁纸', 'Tapety', "Fonds d'écran", 'Duvar Kâğıtları'],
 'scratch': ['Scratch Cards', 'Rasca y gana', 'Raspadinhas', 'Лотерея', 'Rubbellose', '刮刮卡', 'Zdrapki', 'Cartes à gratter', 'Kazı Kazan'],
 'auctions': ['Auctions', 'Subastas', 'Leilões', 'Аукционы', 'Auktionen', '拍卖', 'Aukcje', 'Enchères', 'Açık Artırma'],
 'darkweb': ['Dark Web', 'Web oscura', 'Web obscura', 'Даркнет', 'Darknet', '暗网', 'Dark Web', 'Dark Web', 'Karanlık Ağ'],
 'tutorial': ['Tutorial', 'Tutorial', 'Tutorial', 'Обучение', 'Anleitung', '教程', 'Samouczek', 'Tutoriel', 'Eğitim'],
 'cases': ['Cases', 'Cajas', 'Caixas', 'Кейсы', 'Kisten', '箱子', 'Skrzynki', 'Caisses', 'Kasalar'],
 'market': ['Market', 'Mercado', 'Mercado', 'Рынок', 'Markt', '市场', 'Targ', 'Marché', 'Pazar'],
 'shutdown': ['Shut Down', 'Apagar', 'Desligar', 'Выключить', 'Herunterfahren', '关机', 'Wyłącz', 'Éteindre', 'Kapat'],
 'error': ['Error', 'Error', 'Erro', 'Ошибка', 'Fehler', '错误', 'Błąd', 'Erreur', 'Hata'],
 'close': ['Close', 'Cerrar', 'Fechar', 'Закрыть', 'Schließen', '关闭', 'Zamknij', 'Fermer', 'Kapat'],
 'hotkey': ['Press H to hide this note', 'Pulsa H para ocultar esta nota', 'Pressione H para ocultar esta nota', 'Нажмите H, чтобы скрыть подсказку', 'Drücke H, um diesen Hinweis auszublenden', '按 H 隐藏此提示', 'Naciśnij H, aby ukryć tę notatkę', 'Appuyez sur H pour masquer cette note', 'Bu notu gizlemek için H\'ye bas'],
 'rating': ['Cafe rating', 'Valoración del café', 'Avaliação do café', 'Рейтинг кафе', 'Café-Bewertung', '网吧评分', 'Ocena kawiarenki', 'Note du café', 'Kafe puanı'],
 'reviews': ['Reviews, newest first', 'Reseñas, las más recientes primero', 'Avaliações, as mais recentes primeiro', 'Отзывы, сначала новые', 'Bewertungen, neueste zuerst', '评论（最新的在前）', 'Opinie, od najnowszych', "Avis, les plus récents d'abord", 'Yorumlar, en yenisi üstte'],
 'locked': ['Locked', 'Bloqueado', 'Bloqueado', 'Заблокировано', 'Gesperrt', '已锁定', 'Zablokowane', 'Verrouillé', 'Kilitli'],
}
for k, v in T.items():
    assert len(v) == 9, k

CLOSED = [4000, 0, 0]
OPENING = [0, 10, 0]

def ref(p):
    # Paths are written from the scene's root "Desktop"; in the template they start at its root.
    return {'ref': '' if p == 'Desktop' else p[len('Desktop/'):] if p.startswith('Desktop/') else p}
def bind(method, target='Desktop', component='ComputerController'):
    return [{'target': ref(target), 'component': component, 'method': method}]

def label(name, key, size, offset, font=16, anchor=(0.5, 0.5), align=4, color=None, active=True):
    comp = {'type': 'Label', 'raycastTarget': False, 'text': T[key][0], 'fontSize': font, 'alignment': align,
            'anchorMin': [anchor[0], anchor[1], 0], 'anchorMax': [anchor[0], anchor[1], 0],
            'offsetPosition': [offset[0], offset[1], 0], 'size': [size[0], size[1], 0]}
    if color: comp['color'] = color
    tr = {'type': 'TxtTranslator', 'txt': ref('./')}
    for lang, text in zip(LANGS, T[key]): tr[lang] = text
    o = {'name': name, 'components': [comp, tr]}
    if not active: o['active'] = False
    return o

def keyed_label(texts, name, key, size, offset, font, color):
    # A label whose nine texts are the text catalogue's under `key`.
    english = cat.text(texts, key, 'assets/text')['english']
    return {'name': name, 'components': [
        {'type': 'Label', 'raycastTarget': False, 'text': english, 'fontSize': font, 'alignment': 4,
         'anchorMin': [0.5, 0.5, 0], 'anchorMax': [0.5, 0.5, 0], 'offsetPosition': [offset[0], offset[1], 0],
         'size': [size[0], size[1], 0], 'color': color},
        {'type': 'TxtTranslator', 'txt': ref('./'), 'key': key}]}

def button(name, offset, size, onclick, anchor=(0, 0), color=(0.9, 0.9, 0.95, 1), children=(), extra=()):
    return {'name': name, 'components': [
        {'type': 'Button', 'anchorMin': [anchor[0], anchor[1], 0], 'anchorMax': [anchor[0], anchor[1], 0],
         'offsetPosition': [offset[0], offset[1], 0], 'size': [size[0], size[1], 0], 'color': list(color),
         'onClick': onclick},
        {'type': 'ButtonHoverForCursor'}, *extra], 'children': list(children)}

def badge(active=False):
    # A red dot at the icon's corner with the count in white on it (NotificationBadge writes it).
    return {'name': 'Badge', 'active': active, 'components': [
        {'type': 'Image', 'raycastTarget': False, 'sprite': 'badge', 'offsetPosition': [28, -28, 0], 'size': [28, 28, 0],
         'color': [0.9, 0.1, 0.1, 1]},
        {'type': 'NotificationBadge', 'countLabel': ref('./Count')}],
        'children': [{'name': 'Count', 'components': [
            {'type': 'Label', 'raycastTarget': False, 'text': '', 'fontSize': 15, 'alignment': 4,
             'anchorMin': [0.5, 0.5, 0], 'anchorMax': [0.5, 0.5, 0], 'offsetPosition': [0, 0, 0], 'size': [28, 28, 0],
             'color': [1, 1, 1, 1]}]}]}

def close_button(handler, target='Desktop', component='ComputerController'):
    # The window's top right corner, its word on it.
    return button('CloseButton', (-50, 22), (88, 30), bind(handler, target, component), anchor=(1, 0),
                  color=(0.8, 0.2, 0.2, 1),
                  children=[label('Label', 'close', (84, 30), (0, 0), font=14, color=[1, 1, 1, 1])])

def title(key):
    return label('Title', key, (600, 36), (0, 24), font=22, anchor=(0.5, 0), color=[0.12, 0.12, 0.14, 1])

def window(name, key, close=None, active=False, parked=False, children=()):
    o = {'name': name, 'components': [
        {'type': 'Panel', 'offsetPosition': list(CLOSED if parked else OPENING), 'size': [900, 560, 0],
         'color': [0.95, 0.95, 0.97, 1]}],
         'children': [title(key)] + ([close_button(close)] if close else []) + list(children)}
    if parked: o['position'] = list(CLOSED)
    if not active: o['active'] = False
    return o

def entry_list(offset_y=30, size_y=-110):
    # The list's rect, which its mask shares: a mask is a widget of its own and clips to its own rect.
    layout = {'anchorMin': [0, 0, 0], 'anchorMax': [1, 1, 0], 'offsetPosition': [0, offset_y, 0],
              'size': [-40, size_y, 0]}
    return {'name': 'List', 'components': [
        {'type': 'Panel', **layout, 'color': [1, 1, 1, 1]},
        {'type': 'Mask', **layout},
        {'type': 'VerticalLayoutGroup', 'spacing': 6, 'paddingTop': 6, 'paddingLeft': 6, 'paddingRight': 6,
         'paddingBottom': 6}]}

# The list of reviews scrolls with the mouse wheel while the pointer is over it; its entries take no
# pointer, so that the list itself is hovered.
def reviews_list():
    lst = entry_list(60, -160)
    lst['components'].append({'type': 'CommentScroll', 'area': ref('Desktop/myStorePanel/List'),
                              'layout': ref('Desktop/myStorePanel/List')})
    return lst

# The reviews window: the cafe's rating (the mean of the reviews, written by StoreStars) over the list
# of reviews, newest on top. The window is active when the scene is made, so that StoreStars sets the
# rating up, and hides itself at once.
def reviews_window():
    w = window('myStorePanel', 'mystore', 'MyStoreClose', active=True, children=[
        {'name': 'RatingRow', 'components': [
            {'type': 'Panel', 'raycastTarget': False, 'anchorMin': [0, 0, 0], 'anchorMax': [1, 0, 0],
             'offsetPosition': [0, 78, 0], 'size': [-40, 44, 0], 'color': [0.16, 0.2, 0.3, 1]}], 'children': [
            label('Caption', 'rating', (300, 40), (170, 0), font=18, anchor=(0, 0.5), align=3, color=[1, 1, 1, 1]),
            {'name': 'Star', 'components': [
                {'type': 'Image', 'raycastTarget': False, 'sprite': 'starFull', 'preserveAspect': True,
                 'anchorMin': [1, 0.5, 0], 'anchorMax': [1, 0.5, 0], 'offsetPosition': [-125, 0, 0],
                 'size': [30, 30, 0], 'color': [1, 0.8, 0.2, 1]}]},
            {'name': 'Value', 'components': [
                {'type': 'Label', 'raycastTarget': False, 'text': '0.00', 'fontSize': 22, 'alignment': 5,
                 'anchorMin': [1, 0.5, 0], 'anchorMax': [1, 0.5, 0], 'offsetPosition': [-60, 0, 0],
                 'size': [90, 40, 0], 'color': [1, 0.85, 0.3, 1]}]}]},
        label('ListCaption', 'reviews', (600, 24), (320, 122), font=14, anchor=(0, 0), align=3,
              color=[0.35, 0.35, 0.4, 1]),
        reviews_list()])
    w['components'].append({'type': 'StoreStars', 'generalTxt': ref('Desktop/myStorePanel/RatingRow/Value'),
                            'computerController': ref('Desktop')})
    return w

# The icons, in the grid order: (object, label key, open handler, has badge)
ICONS = [
    ('ZamazorIcon', 'shop', 'ZamazonButton', False), ('DesignIcon', 'design', 'icDesignButton', False),
    ('UpgradesIcon', 'upgrades', 'OpenICstore', False), ('BillIcon', 'bills', 'BillOpen', True),
    ('ComputersIcon', 'computers', 'OpenComputerPanel', False), ('MyStoreIcon', 'mystore', 'MyStoreOpen', True),
    ('CoinExchangeIcon', 'crypto', 'CoinExchangeOpen', False), ('KitchenIcon', 'kitchen', 'KitchenOpen', False),
    ('PriceIcon', 'prices', 'PriceOpen', False), ('MessageIcon', 'messages', 'MessageOpen', True),
    ('OrderIcon', 'orders', 'OrderOpen', False), ('WorkersIcon', 'staff', 'WorkersOpen', False),
    ('GamesIcon', 'games', 'GamesOpen', False), ('MailIcon', 'mail', 'MailOpen', True),
    ('WallpaperIcon', 'wallpapers', 'WallpaperOpen', False), ('ScratchIcon', 'scratch', 'ScratchOpen', False),
    ('SellItemIcon', 'auctions', 'SellItemOpen', True), ('DeepIcon', 'darkweb', 'DeepOpen', False),
    ('TutorialIcon', 'tutorial', 'TutorialOpen', False), ('CaseIcon', 'cases', 'CaseOpen', False),
    ('ShopIcon', 'market', 'ShopPanelOpen', False),
]

# Each icon's picture (assets/ui/pictures.json maps it to a glyph), by label key.
ICON_PICTURES = {
    'shop': 'appShop', 'design': 'appDesign', 'upgrades': 'appUpgrades', 'bills': 'appBills',
    'computers': 'appComputers', 'mystore': 'appMyStore', 'crypto': 'appCrypto', 'kitchen': 'appKitchen',
    'prices': 'appPrices', 'messages': 'appMessages', 'orders': 'appOrders', 'staff': 'appStaff',
    'games': 'appGames', 'mail': 'appMail', 'wallpapers': 'appWallpapers', 'scratch': 'appScratch',
    'auctions': 'appAuctions', 'darkweb': 'appDarkWeb', 'tutorial': 'appTutorial', 'cases': 'appCases',
    'market': 'appMarket',
}

def picture(name, sprite, size, offset=(0, 0), color=(1, 1, 1, 1)):
    return {'name': name, 'components': [
        {'type': 'Image', 'raycastTarget': False, 'sprite': sprite, 'preserveAspect': True,
         'offsetPosition': [offset[0], offset[1], 0], 'size': [size, size, 0], 'color': list(color)}]}

def icons():
    out = []
    for i, (name, key, handler, has_badge) in enumerate(ICONS):
        col, row = divmod(i, 7)
        # A long name wraps to a second line, which the row's height leaves room for.
        kids = [picture('Picture', ICON_PICTURES[key], 42),
                label('Label', key, (112, 32), (0, 46), font=14, color=[1, 1, 1, 1])]
        if has_badge: kids.append(badge())
        out.append(button(name, (60 + col * 116, 50 + row * 94), (56, 56), bind(handler), children=kids))
    return out

# The shop's category buttons in a column left of the shop's pages: the catalogue's pages. Long
# names wrap to two lines inside their button.
def category_bar(catalogue, texts):
    pages = catalogue['pages']
    pad, gap = 4, 2
    width = shop.SIDEBAR_W - 2 * pad
    height = (shop.PAGES_H - 2 * pad - (len(pages) - 1) * gap) // len(pages)
    kids = []
    for i, page in enumerate(pages):
        kids.append(button(page['button'], (pad + width / 2, pad + height / 2 + i * (height + gap)), (width, height),
                           bind(page['button']), color=(0.82, 0.85, 0.92, 1),
                           children=[keyed_label(texts, 'Label', page['title'], (width - 6, height), (0, 0), font=14,
                                                 color=[0.1, 0.1, 0.2, 1])]))
    return {'name': 'CategoryBar', 'components': [
        {'type': 'Panel', 'anchorMin': [0, 0, 0], 'anchorMax': [0, 0, 0],
         'offsetPosition': [shop.GAP_X + shop.SIDEBAR_W / 2, shop.PAGE_TOP + shop.PAGES_H / 2, 0],
         'size': [shop.SIDEBAR_W, shop.PAGES_H, 0], 'color': [0.9, 0.9, 0.94, 1]}], 'children': kids}

def fullscreen(name, color, active=True, extra=()):
    o = {'name': name, 'components': [
        {'type': 'Panel', 'anchorMin': [0, 0, 0], 'anchorMax': [1, 1, 0], 'size': [0, 0, 0], 'color': color}, *extra]}
    if not active: o['active'] = False
    return o

# ------------------------------------------------------------- the kitchen, the staff, the rooms

def nine_label(name, langs, size, offset, font=16, anchor=(0, 0), align=4, color=(0.1, 0.1, 0.2, 1)):
    # A label whose nine texts are given (a text with a value filled in).
    comp = {'type': 'Label', 'raycastTarget': False, 'text': langs['english'], 'fontSize': font, 'alignment': align,
            'anchorMin': [anchor[0], anchor[1], 0], 'anchorMax': [anchor[0], anchor[1], 0],
            'offsetPosition': [offset[0], offset[1], 0], 'size': [size[0], size[1], 0], 'color': list(color)}
    tr = {'type': 'TxtTranslator', 'txt': ref('./')}
    for lang in LANGS: tr[lang] = langs[lang]
    return {'name': name, 'components': [comp, tr]}

def text_label(texts, name, key, size, offset, font=16, anchor=(0, 0), align=4, color=(0.1, 0.1, 0.2, 1)):
    return nine_label(name, cat.text(texts, key, 'assets/text'), size, offset, font, anchor, align, color)

def value_label(name, size, offset, font=16, anchor=(0, 0), align=4, color=(0.1, 0.1, 0.2, 1), text=''):
    # A label the game writes (a count, a price, the cash).
    return {'name': name, 'components': [
        {'type': 'Label', 'raycastTarget': False, 'text': text, 'fontSize': font, 'alignment': align,
         'anchorMin': [anchor[0], anchor[1], 0], 'anchorMax': [anchor[0], anchor[1], 0],
         'offsetPosition': [offset[0], offset[1], 0], 'size': [size[0], size[1], 0], 'color': list(color)}]}

def cash_label(offset=(20, 70)):
    return value_label('Money', (300, 30), (offset[0] + 150, offset[1]), font=18, align=3, color=(0.1, 0.45, 0.15, 1))

def text_button(texts, name, key, offset, size, onclick, color=(0.25, 0.55, 0.3, 1)):
    return button(name, offset, size, onclick, color=color,
                  children=[text_label(texts, 'Label', key, size, (0, 0), font=15, anchor=(0.5, 0.5),
                                       color=(1, 1, 1, 1))])

# The staff window: a card for the chef and one for the bodyguard. The characters themselves are in
# the world; the scene sets the window's references to them.
def staff_window(texts):
    cards = []
    for i, (who, about, button_name, handler) in enumerate([
            ('kitchen.chef', 'kitchen.chef_about', 'BuyChefButton', 'BUTTON_CHEFBUY'),
            ('kitchen.bodyguard', 'kitchen.bodyguard_about', 'BuyBodyguardButton', 'BUTTON_BODYGUARDBUY')]):
        x = 240 + i * 420
        cards.append({'name': 'Card' + str(i + 1), 'components': [
            {'type': 'Panel', 'raycastTarget': False, 'anchorMin': [0, 0, 0], 'anchorMax': [0, 0, 0],
             'offsetPosition': [x, 280, 0], 'size': [360, 300, 0], 'color': [0.88, 0.9, 0.95, 1]}], 'children': [
            text_label(texts, 'Name', who, (320, 40), (180, 50), font=24),
            text_label(texts, 'About', about, (320, 70), (180, 130), font=15, color=(0.3, 0.3, 0.35, 1)),
            text_button(texts, button_name, 'kitchen.hire', (180, 240), (200, 50),
                        bind(handler, 'Desktop/workersPanel', 'WorkersPanel'))]})
    w = window('workersPanel', 'staff', 'WorkersClose', active=True, children=[cash_label()] + cards)
    w['components'].append({'type': 'WorkersPanel', 'moneyTxt': ref('Desktop/workersPanel/Money'),
                            'buyChefButton': ref('Desktop/workersPanel/Card1/BuyChefButton'),
                            'buybodyguardButton': ref('Desktop/workersPanel/Card2/BuyBodyguardButton')})
    return w

# The kitchen's eight records: row object, text key, store key of the stock, unit price, buy handler.
KITCHEN_FOOD = [
    ('Cola', 'kitchen.cola', 'kitchenStockCola', 0.8, 'BuyCoke'),
    ('Energy', 'kitchen.energy', 'kitchenStockEnergy', 1.2, 'BuyEnergy'),
    ('Chocolate', 'kitchen.chocolate', 'kitchenStockChocolate', 0.6, 'BuyChocolate'),
    ('Water', 'kitchen.water', 'kitchenStockWater', 0.3, 'BuyWater'),
    ('Meat', 'kitchen.meat', 'kitchenStockMeat', 1.5, 'BuyTomato'),
    ('Sausage', 'kitchen.sausage', 'kitchenStockSausage', 0.9, 'BuySausage'),
    ('HotdogBread', 'kitchen.hotdogbread', 'kitchenStockHotdogBread', 0.4, 'HotDogBread'),
    ('HamburgerBread', 'kitchen.hamburgerbread', 'kitchenStockHamburgerBread', 0.5, 'BuyPatato'),
]
KITCHEN_FIELDS = {'Cola': 'coke', 'Energy': 'energy', 'Chocolate': 'chocolate', 'Meat': 'meat', 'Sausage': 'sausage',
                  'HotdogBread': 'hotdogbread', 'HamburgerBread': 'hamburgerBread', 'Water': 'water'}

def kitchen_window(texts):
    rows = []
    for i, (name, key, stock, price, handler) in enumerate(KITCHEN_FOOD):
        col, row = divmod(i, 4)
        path = 'Desktop/kitchenShop/Rows/' + name
        rows.append({'name': name, 'components': [
            {'type': 'Panel', 'raycastTarget': False, 'anchorMin': [0, 0, 0], 'anchorMax': [0, 0, 0],
             'offsetPosition': [230 + col * 430, 150 + row * 90, 0], 'size': [410, 76, 0],
             'color': [0.88, 0.9, 0.95, 1]},
            {'type': 'Food', 'objPrefs': stock, 'price': price, 'amountTxt': ref(path + '/Amount'),
             'priceTxt': ref(path + '/Price')}], 'children': [
            text_label(texts, 'Name', key, (170, 30), (95, 24), font=17, align=3),
            value_label('Price', (100, 26), (60, 56), font=15, align=3, color=(0.1, 0.45, 0.15, 1)),
            text_label(texts, 'StockCaption', 'kitchen.stock', (100, 26), (220, 24), font=14,
                       color=(0.35, 0.35, 0.4, 1)),
            value_label('Amount', (100, 30), (220, 54), font=20, text='0'),
            text_button(texts, 'BuyButton', 'kitchen.buy', (345, 38), (100, 44),
                        bind(handler, 'Desktop/kitchenShop', 'KitchenPanel'))]})
    w = window('kitchenShop', 'kitchen', 'KitchenClose', children=[
        cash_label(), {'name': 'Rows', 'components': [], 'children': rows}])
    panel = {'type': 'KitchenPanel', 'moneyTxt': ref('Desktop/kitchenShop/Money')}
    for name, field in KITCHEN_FIELDS.items(): panel[field] = ref('Desktop/kitchenShop/Rows/' + name)
    w['components'].append(panel)
    return w

# The order window: six dishes and drinks made from the kitchen's stock. Two covers lie over them
# (dishes and drinks) until a chef is hired and the kitchen rented; pressed, a cover says so.
ORDERS = [  # button, text key, handler, stock labels (field, record), template
    ('HotdogButton', 'kitchen.hotdog', 'ORDER_HOTDOG_BTN', [('hotdogTxt', 'Sausage'), ('hotdogBreadTxt', 'HotdogBread')],
     'hotdog', 'foodHotDog'),
    ('HamburgerButton', 'kitchen.hamburger', 'ORDER_HAMBURGER_BTN',
     [('hamburgerMeatTxt', 'Meat'), ('hamburgerBreadTxt', 'HamburgerBread')], 'hamburger', 'foodHamburger'),
    ('ChocoButton', 'kitchen.chocolate', 'ORDER_CHOCOLATE_BTN', [('chocolateTxt', 'Chocolate')], 'choco',
     'foodChocolate'),
    ('CokeButton', 'kitchen.cola', 'ORDER_COKE_BTN', [('coketxt', 'Cola')], 'coke', 'foodCola'),
    ('EnergyDrinkButton', 'kitchen.energy', 'ORDER_ENERGY_BTN', [('energyDrinkTxt', 'Energy')], 'energyDrink',
     'foodEnergy'),
    ('WaterButton', 'kitchen.water', 'ORDER_WATER_BTN', [('waterTxt', 'Water')], 'water', 'foodBottleWater'),
]
ORDER_BUTTON_FIELDS = {'HotdogButton': 'hotdogButton', 'HamburgerButton': 'hamburgerButton',
                       'ChocoButton': 'chocoButton', 'CokeButton': 'cokeButton',
                       'EnergyDrinkButton': 'energyDrinkButton', 'WaterButton': 'waterButton'}
ORDER_FOOD_FIELDS = {'food_coke': 'Cola', 'food_energy': 'Energy', 'food_chocolate': 'Chocolate',
                     'food_sausage': 'Sausage', 'food_hotdogbread': 'HotdogBread', 'food_water': 'Water',
                     'food_hamburgerBread': 'HamburgerBread', 'food_hamburgerMeat': 'Meat'}

def order_window(texts):
    kids = []
    panel = {'type': 'OrderPanel'}  # orderPos, on the kitchen counter, is set by the scene
    for i, (name, key, handler, stocks, field, template) in enumerate(ORDERS):
        col, row = divmod(i, 3)
        x, y = 230 + col * 440, 160 + row * 120
        kids.append(text_label(texts, name[:-6] + 'Name', key, (200, 30), (x - 80, y - 30), font=18))
        kids.append(text_button(texts, name, 'kitchen.order', (x + 120, y), (140, 48),
                                bind(handler, 'Desktop/orderPanel', 'OrderPanel'), color=(0.85, 0.45, 0.1, 1)))
        for j, (label_field, record) in enumerate(stocks):
            label_name = label_field[0].upper() + label_field[1:]
            kids.append(nine_label(label_name + 'Caption', cat.text(texts, KITCHEN_TEXT[record], 'assets/text'),
                                   (150, 22), (x - 110, y + 6 + j * 24), font=14, align=3,
                                   color=(0.35, 0.35, 0.4, 1)))
            kids.append(value_label(label_name, (40, 22), (x + 5, y + 6 + j * 24), font=15, text='0'))
            panel[label_field] = ref('Desktop/orderPanel/' + label_name)
        panel[ORDER_BUTTON_FIELDS[name]] = ref('Desktop/orderPanel/' + name)
        panel[field] = {'template': template}
    for f, record in ORDER_FOOD_FIELDS.items(): panel[f] = ref('Desktop/kitchenShop/Rows/' + record)
    for lock, x in (('lock1', 225), ('lock3', 665)):  # over the dishes, over the drinks
        kids.append({'name': lock, 'components': [
            {'type': 'Button', 'anchorMin': [0, 0, 0], 'anchorMax': [0, 0, 0], 'offsetPosition': [x, 295, 0],
             'size': [420, 400, 0], 'color': [0.2, 0.2, 0.25, 0.9], 'onClick': bind('KitchenLockError')}],
            'children': [picture('Lock', 'lock', 48, (0, -30)),
                         label('Label', 'locked', (300, 40), (0, 24), font=24, color=[1, 1, 1, 1])]})
    w = window('orderPanel', 'orders', 'OrderClose', children=kids)
    w['components'].append(panel)
    return w

KITCHEN_TEXT = {name: key for name, key, *_ in KITCHEN_FOOD}

# The building-upgrade window: the kitchen and the six rooms with their prices; a tick shows a rented
# one, a lock icon one whose turn has not come. The locks in the world are set by the scene.
ROOMS = [  # row object, handler, price, store button field, tick field, lock icon field
    ('Kitchen', 'BuyKitchenLock', 999, 'btn_Kitchen', 'tickKitchen', None),
    ('Room1', 'BuyFIRSTLOCK', 999, 'btn_firstLock', 'tick1', None),
    ('Room2', 'BuySECONDLOCK', 690, 'btn_secondLock', 'tick2', 'lock2'),
    ('Room3', 'BuyTHIRDLOCK', 1399, 'btn_thirdLock', 'tick3', 'lock3'),
    ('Room4', 'BuyFOURTHLOCK', 2999, 'btn_fourthLock', 'tick4', 'lock4'),
    ('Room5', 'BuyFIVETHLOCK', 1699, 'btn_fivethLock', 'tick5', 'lock5'),
    ('Room6', 'BuySIXTHLOCK', 1999, 'btn_sixLock', 'tick6', 'lock6'),
]

def upgrade_window(texts):
    rows = []
    store = {'type': 'icstore', 'buildingDevPanel': ref('Desktop/icStore/Rooms'), 'moneyTxt': ref('Desktop/icStore/Money')}
    for i, (name, handler, price, button_field, tick_field, lock_field) in enumerate(ROOMS):
        col, row = divmod(i, 4)
        path = 'Desktop/icStore/Rooms/' + name
        if i == 0:
            title_label = text_label(texts, 'Name', 'upgrades.kitchen', (200, 30), (110, 26), font=18, align=3)
        else:
            title_label = nine_label('Name', cat.text(texts, 'upgrades.room', 'assets/text', n=i), (200, 30), (110, 26),
                                     font=18, align=3)
        kids = [title_label,
                value_label('Price', (120, 26), (70, 56), font=15, align=3, color=(0.1, 0.45, 0.15, 1),
                            text=str(price) + '$'),
                text_button(texts, 'RentButton', 'upgrades.rent', (330, 40), (120, 44),
                            bind(handler, 'Desktop/icStore', 'icstore')),
                {'name': 'Tick', 'active': False, 'components': [
                    {'type': 'Image', 'raycastTarget': False, 'sprite': 'tick', 'anchorMin': [0, 0, 0],
                     'anchorMax': [0, 0, 0], 'offsetPosition': [235, 40, 0], 'size': [32, 32, 0],
                     'color': [0.1, 0.6, 0.2, 1]}]}]
        if lock_field:
            # Beside the button, where a rented room's tick goes: over it, it would hide the caption.
            kids.append(picture('LockIcon', 'lock', 34, (235, 40), color=(0.2, 0.2, 0.25, 1)))
            kids[-1]['components'][0].update({'anchorMin': [0, 0, 0], 'anchorMax': [0, 0, 0]})
            store[lock_field] = ref(path + '/LockIcon')
        rows.append({'name': name, 'components': [
            {'type': 'Panel', 'raycastTarget': False, 'anchorMin': [0, 0, 0], 'anchorMax': [0, 0, 0],
             'offsetPosition': [230 + col * 430, 150 + row * 90, 0], 'size': [410, 80, 0],
             'color': [0.88, 0.9, 0.95, 1]}], 'children': kids})
        store[button_field] = ref(path + '/RentButton')
        store[tick_field] = ref(path + '/Tick')
    # The window opens on its menu; its one entry shows the page of rooms.
    page_button = text_button(texts, 'RoomsButton', 'upgrades.open', (720, 70), (200, 40),
                              bind('BuildingDevPanel', 'Desktop/icStore', 'icstore'), color=(0.2, 0.35, 0.6, 1))
    w = window('icStore', 'upgrades', 'CloseICstore', active=True, children=[
        cash_label(), page_button, {'name': 'Rooms', 'components': [], 'children': rows}])
    w['components'].append(store)
    return w

WINDOWS = ['zamazorPanel', 'icDesignPanel', 'wallColorsPanel', 'wallFloorsPanel', 'wallCeilingPanel', 'icStore',
           'billPanel', 'computersPanel', 'myStorePanel', 'coinExchanePanel', 'kitchenShop', 'priceListShop',
           'messagesPanel', 'orderPanel', 'workersPanel', 'gamesPanel', 'mailPanel', 'wallpaperPanel', 'scratchPanel',
           'sellItemPanel', 'deepwwPanel', 'tutorialPanel', 'casePanel', 'shopPanel']

def windows(catalogue, texts):
    ws = {}
    ws['zamazorPanel'] = {'template': 'shopWindow', 'name': 'zamazorPanel', 'position': list(CLOSED),
                          'set': {'Panel.offsetPosition': list(CLOSED)},
                          'children': [title('shop'), close_button('CloseZamazonButton'), category_bar(catalogue, texts)]}
    ws['icDesignPanel'] = window('icDesignPanel', 'design', 'icDesignCLOSEButton', children=[
        button(n, (-200 + i * 200, 0), (180, 120), bind(h), anchor=(0.5, 0.5), color=(0.85, 0.88, 0.95, 1),
               children=[label('Label', k, (180, 30), (0, 0), font=18, color=[0.1, 0.1, 0.2, 1])])
        for i, (n, h, k) in enumerate([('WallColorsButton', 'icDesignWALLOPENBUTTON', 'walls'),
                                       ('FloorsButton', 'icDesignFLOOROPEN', 'floors'),
                                       ('CeilingsButton', 'CeilingOPEN', 'ceilings')])])
    ws['wallColorsPanel'] = window('wallColorsPanel', 'walls')
    ws['wallFloorsPanel'] = window('wallFloorsPanel', 'floors')
    ws['wallCeilingPanel'] = window('wallCeilingPanel', 'ceilings')
    ws['icStore'] = upgrade_window(texts)
    # The bills window's list, totals and pay button are its own template (the customers' bills).
    ws['billPanel'] = {'template': 'billsWindow', 'name': 'billPanel', 'active': False,
                       'set': {'Panel.offsetPosition': list(OPENING)},
                       'children': [title('bills'), close_button('BillClose')]}
    ws['computersPanel'] = {'template': 'computersWindow', 'name': 'computersPanel', 'active': False,
                            'set': {'Panel.offsetPosition': list(OPENING)},
                            'children': [close_button('CloseComputerPanel')]}
    ws['myStorePanel'] = reviews_window()
    ws['coinExchanePanel'] = window('coinExchanePanel', 'crypto', 'CoinExchangeClose')
    ws['kitchenShop'] = kitchen_window(texts)
    ws['priceListShop'] = {'template': 'priceWindow', 'name': 'priceListShop', 'position': list(CLOSED),
                           'set': {'Panel.offsetPosition': list(CLOSED),
                                   'cafePriceLock:Button.onClick': bind('PriceLockError')},
                           'children': [close_button('PriceClose')]}
    ws['messagesPanel'] = window('messagesPanel', 'messages', 'MessageClose', children=[entry_list()])
    ws['orderPanel'] = order_window(texts)
    ws['workersPanel'] = staff_window(texts)
    ws['gamesPanel'] = window('gamesPanel', 'games', 'GamesClose')
    ws['mailPanel'] = window('mailPanel', 'mail', 'MailClose', children=[entry_list()])
    ws['wallpaperPanel'] = window('wallpaperPanel', 'wallpapers', 'WallpaperClose')
    ws['scratchPanel'] = window('scratchPanel', 'scratch', 'ScratchClose')
    ws['sellItemPanel'] = window('sellItemPanel', 'auctions', 'SellItemClose', active=True, parked=True)
    ws['deepwwPanel'] = window('deepwwPanel', 'darkweb', 'DeepClose')
    ws['tutorialPanel'] = window('tutorialPanel', 'tutorial', 'TutorialClose')
    ws['casePanel'] = window('casePanel', 'cases', 'CaseClose')
    ws['shopPanel'] = window('shopPanel', 'market')
    return [ws[n] for n in WINDOWS]

def status_icon(name, offset, color):
    return {'name': name, 'active': False, 'components': [
        {'type': 'Image', 'sprite': name[0].lower() + name[1:], 'anchorMin': [1, 1, 0], 'anchorMax': [1, 1, 0],
         'offsetPosition': [offset, -20, 0], 'size': [28, 28, 0], 'color': color}]}

# The clock and the tip box of the desktop (the tip box's texts come from the game).
COMPUTER_TIME = {'name': 'ComputerTime', 'components': [
    {'type': 'Label', 'text': '', 'fontSize': 18, 'alignment': 5, 'anchorMin': [1, 1, 0], 'anchorMax': [1, 1, 0],
     'offsetPosition': [-70, -20, 0], 'size': [120, 30, 0]},
    {'type': 'TxtTimer', 'myText': ref('./')}]}  # txtTimer, the HUD's clock, is set by the scene
TIP_BOX = {'name': 'TipBox', 'components': [
    {'type': 'AudioSource', 'volume': 1},
    {'type': 'Animator', 'states': [{'name': 'Hidden', 'length': 1, 'loop': True},
                                    {'name': 'Opening', 'length': 0.4, 'events': [{'time': 0, 'method': 'TipisSTARTED'}]},
                                    {'name': 'Shown', 'length': 3},
                                    {'name': 'Closing', 'length': 0.4, 'events': [{'time': 0.4, 'method': 'TipisCLOSED'}]}],
     'transitions': [{'from': 'Hidden', 'to': 'Opening', 'conditions': [{'param': 'open', 'kind': 'trigger'}]},
                     {'from': 'Opening', 'to': 'Shown'}, {'from': 'Shown', 'to': 'Closing'},
                     {'from': 'Closing', 'to': 'Hidden'}]},
    {'type': 'TipBox', 'tipBoxTxt': ref('Desktop/TipNotice/Text'), 'tipAnim': ref('./'), 'computerSource': ref('./'),
     'tipBoxOBJ': ref('Desktop/TipNotice')}]}
TIP_NOTICE = {'name': 'TipNotice', 'active': False, 'components': [
    {'type': 'Panel', 'raycastTarget': False, 'anchorMin': [1, 0, 0], 'anchorMax': [1, 0, 0],
     'offsetPosition': [-180, 60, 0], 'size': [320, 64, 0], 'color': [0.12, 0.5, 0.25, 0.95]}], 'children': [
    {'name': 'Text', 'components': [
        {'type': 'Label', 'raycastTarget': False, 'text': '', 'fontSize': 16, 'alignment': 4, 'anchorMin': [0, 0, 0],
         'anchorMax': [1, 1, 0], 'size': [-16, 0, 0], 'color': [1, 1, 1, 1]}]}]}

def desktop(catalogue, texts):
    keep = {'ComputerTime': COMPUTER_TIME, 'TipBox': TIP_BOX, 'TipNotice': TIP_NOTICE}
    controller = {'type': 'ComputerController', 'buttonClick': 'buttonClick',
                  'moneyTxt': ref('Desktop/MoneyLabel')}  # computerCameraZoom is set by the scene
    for w in WINDOWS: controller[w] = ref('Desktop/' + w)
    controller['zamazorClosedPosition'] = CLOSED
    controller['zamazorOpeningPosition'] = OPENING
    controller['windowShade'] = ref('Desktop/WindowShade')
    controller['protectOBJ'] = ref('Desktop/ProtectIcon')
    controller['adBlockOBJ'] = ref('Desktop/AdBlockIcon')
    controller['allZamazorPanel'] = [ref('Desktop/zamazorPanel/Pages/' + p['name']) for p in catalogue['pages']]
    controller['billNotification'] = ref('Desktop/BillIcon/Badge')
    controller['commentNotification'] = ref('Desktop/MyStoreIcon/Badge')
    # targetCamera, the computer's camera, is set by the scene.
    # In touch mode the desktop fits between the bands the touch controls take, so none lies on a window.
    canvas = {'type': 'Canvas', 'enabled': True, 'referenceWidth': 1280, 'referenceHeight': 720, 'sortOrder': 5,
              'clearOfTouchControls': True}
    panel = {'type': 'Panel', 'anchorMin': [0, 0, 0], 'anchorMax': [1, 1, 0], 'size': [0, 0, 0],
             'color': [0.1, 0.3, 0.5, 1]}
    children = [fullscreen('NormalBg', [0.1, 0.3, 0.5, 1], active=False)]
    children += icons()
    children.append({'name': 'MoneyLabel', 'components': [
        {'type': 'Label', 'raycastTarget': False, 'text': '0.0', 'fontSize': 18, 'alignment': 5,
         'anchorMin': [1, 1, 0], 'anchorMax': [1, 1, 0], 'offsetPosition': [-230, -20, 0], 'size': [160, 30, 0],
         'color': [1, 1, 1, 1]}]})
    children.append(status_icon('ProtectIcon', -340, [0.2, 0.8, 0.3, 1]))
    children.append(status_icon('AdBlockIcon', -376, [0.9, 0.6, 0.1, 1]))
    children.append(keep['ComputerTime'])
    children.append(label('HotkeyHelp', 'hotkey', (340, 24), (-190, 20), font=14, anchor=(1, 0), align=5,
                          color=[1, 1, 1, 0.8]))
    # Behind an open window the desktop is dimmed (the controller shows the shade); its icons still take
    # clicks through it.
    shade = fullscreen('WindowShade', [0.02, 0.04, 0.08, 0.82], active=False)
    shade['components'][0]['raycastTarget'] = False
    children.append(shade)
    children += windows(catalogue, texts)
    children.append({'name': 'ErrorPanel', 'active': False, 'components': [
        {'type': 'Panel', 'size': [480, 220, 0], 'color': [0.98, 0.92, 0.92, 1]}], 'children': [
        label('Title', 'error', (300, 32), (0, 22), font=20, anchor=(0.5, 0), color=[0.6, 0.05, 0.05, 1]),
        {'name': 'Text', 'components': [
            {'type': 'Label', 'raycastTarget': False, 'text': '', 'fontSize': 16, 'alignment': 4,
             'anchorMin': [0, 0, 0], 'anchorMax': [1, 1, 0], 'offsetPosition': [0, 10, 0], 'size': [-40, -80, 0],
             'color': [0.1, 0.1, 0.1, 1]}]},
        button('CloseButton', (-50, 22), (88, 30), bind('CloseButton', 'Desktop/ErrorPanel/CloseButton', 'ErrorPanel'),
               anchor=(1, 0), color=(0.8, 0.2, 0.2, 1),
               extra=[{'type': 'ErrorPanel', 'errorPanel': ref('Desktop/ErrorPanel')}],
               children=[label('Label', 'close', (84, 30), (0, 0), font=14, color=[1, 1, 1, 1])])]})
    children.append(button('ShutdownButton', (70, -24), (120, 36), bind('ShutdownComputer'), anchor=(0, 1),
                           color=(0.75, 0.15, 0.15, 1),
                           extra=[{'type': 'Animator', 'states': [{'name': 'Folded'}, {'name': 'Unfolded', 'length': 0.2}],
                                   'transitions': [
                                       {'from': 'Folded', 'to': 'Unfolded', 'conditions': [{'param': 'open', 'kind': 'true'}]},
                                       {'from': 'Unfolded', 'to': 'Folded', 'conditions': [{'param': 'open', 'kind': 'false'}]}]},
                                  {'type': 'ContentEvent', 'anim': ref('./')}],
                           children=[label('Label', 'shutdown', (120, 36), (0, 0), font=15, color=[1, 1, 1, 1])]))
    children.append(keep['TipBox'])
    children.append(keep['TipNotice'])
    children.append({'name': 'LoadingIcon', 'active': False, 'components': [
        {'type': 'Image', 'raycastTarget': False, 'sprite': 'loading', 'size': [64, 64, 0], 'color': [1, 1, 1, 1]},
        {'type': 'RotateBar', 'speed': 180}]})
    children.append(fullscreen('BlackBg', [0, 0, 0, 1]))
    return {'name': 'Desktop', 'components': [canvas, panel, controller,
                                              {'type': 'HotkeyToggle', '_go': ref('Desktop/HotkeyHelp')}],
            'children': children}

def generate(catalogue, texts, path):
    return {'templates/desktop.json': cat.dump(desktop(catalogue, texts), rounded=False)}

if __name__ == '__main__':
    cat.run(__doc__, generate)
