#!/usr/bin/env python3
"""Writes the building and the street around it (assets/templates/building.json, a file this
generator owns) from its layout (assets/building/layout.json): every room's floor, its four walls
with their sides, the doorways cut into them, its ceiling and lamp; the street's ground, the
facades facing it and the walls closing it off; the locks of the rented rooms with their warning
signs; the cooling anchors and the hidden litter of the nine numbered rooms; and the named points,
volumes and furniture of the layout. The game scene instances it as its "Cafe" root and adds the
objects with behaviour (doors, signs, stands, the cafe computer) below it.

Run from anywhere:  python3 tools/building/make_building.py [--check]
"""
import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'tools' / 'catalogue'))
import catalogue as cat  # the shared JSON layout of generated files

OUT = 'templates/building.json'
SIDES = ('front', 'back', 'left', 'right')  # +z, -z, -x, +x
WHITE = [0.95, 0.94, 0.92, 1]
EPS = 1e-6
GROUND_LAYER = 12
TRIGGER_LAYER = 10  # the layer the rays ignore


class LayoutError(Exception):
    pass


def r(v):
    v = round(v + 0.0, 4) + 0.0
    return int(v) if v.is_integer() else v


def vec(*v):
    return [r(x) for x in v]


# The materials many surfaces share, by name (see `shared_surface`): set from the layout by main.
SHARED = {}
SHARED_PREFIX = 'shared:'


def renderer(mesh, size, color, texture=None, tiling=None, offset=None, **extra):
    c = {'type': 'MeshRenderer', 'mesh': mesh, 'size': vec(*size)}
    if offset and any(abs(o) > EPS for o in offset):
        c['offset'] = vec(*offset)
    c['color'] = color
    if texture and texture.startswith(SHARED_PREFIX):
        # Drawn with the shared material; its own copy of it is what shows if the name is ever unknown.
        m = SHARED[texture[len(SHARED_PREFIX):]]
        c['color'] = m.get('color', color)
        c['texture'] = m['texture']
        c['tiling'] = m.get('tiling', 2)
        c['sharedMaterial'] = m['name']
    elif texture:
        c['texture'] = texture
        c['tiling'] = tiling if tiling is not None else 2
    c.update(extra)
    return c


def shared_materials(layout):
    """The object that carries the shared materials, one component each."""
    comps = []
    for m in layout.get('sharedMaterials', []):
        comp = {'type': 'SharedMaterial', 'name': m['name'], 'texture': m['texture'], 'tiling': m.get('tiling', 2)}
        if 'color' in m:
            comp['color'] = m['color']
        comps.append(comp)
    return obj('SharedMaterials', components=comps)


def box_collider(size, center=None, trigger=False):
    c = {'type': 'BoxCollider', 'size': vec(*size)}
    if center and any(abs(o) > EPS for o in center):
        c['center'] = vec(*center)
    if trigger:
        c['isTrigger'] = True
    return c


def nav(size, walkable, center=None):
    c = {'type': 'NavMeshSurface', 'walkable': walkable, 'size': vec(*size)}
    if center and any(abs(o) > EPS for o in center):
        c['center'] = vec(*center)
    return c


def obj(name, position=None, components=(), children=(), tag=None, layer=None, active=True, rotation=None):
    o = {'name': name}
    if tag:
        o['tag'] = tag
    if layer is not None:
        o['layer'] = layer
    if not active:
        o['active'] = False
    if position is not None:
        o['position'] = vec(*position)
    if rotation is not None:
        o['rotation'] = vec(*rotation)
    o['components'] = list(components)
    if children:
        o['children'] = list(children)
    return o


def solid(name, position, size, color, texture=None, tiling=None, offset=(0, 0, 0), tag=None, obstacle=True,
          extra=()):
    """A visible box that bodies bump into, optionally cut out of the walking floor."""
    comps = [renderer('box', size, color, texture, tiling, offset), box_collider(size, offset)]
    if obstacle:
        comps.append(nav(size, False, offset))
    comps.extend(extra)
    return obj(name, position, comps, tag=tag)


# ---------------------------------------------------------------------------------------- layout

def load_layout(path):
    try:
        data = json.loads(path.read_text(encoding='utf-8'))
    except FileNotFoundError:
        raise LayoutError('no such file')
    except json.JSONDecodeError as e:
        raise LayoutError(f'line {e.lineno}: not valid JSON: {e.msg}')
    for key in ('rooms', 'doors', 'facades', 'grounds', 'boundary', 'objects', 'wallThickness', 'litterPerRoom'):
        if key not in data:
            raise LayoutError(f'missing "{key}"')
    names = set()
    numbers = []
    for i, room in enumerate(data['rooms']):
        where = f'room {i}'
        for key in ('name', 'rect', 'height', 'floor', 'wall', 'ceiling'):
            if key not in room:
                raise LayoutError(f'{where}: missing "{key}"')
        x0, z0, x1, z1 = room['rect']
        if not (x1 > x0 and z1 > z0):
            raise LayoutError(f'{where} ({room["name"]}): the rectangle {room["rect"]} is empty')
        if room['name'] in names or room['name'] == 'street':
            raise LayoutError(f'{where}: the name "{room["name"]}" is taken')
        names.add(room['name'])
        if 'number' in room:
            numbers.append(room['number'])
        for key in ('floor', 'wall', 'ceiling'):
            if room[key].startswith(SHARED_PREFIX):
                wanted = room[key][len(SHARED_PREFIX):]
                if not any(m.get('name') == wanted for m in data.get('sharedMaterials', [])):
                    raise LayoutError(f'{where} ({room["name"]}): no shared material "{wanted}"')
    if sorted(numbers) != list(range(1, 10)):
        raise LayoutError(f'the numbered rooms must be 1 to 9 once each, found {sorted(numbers)}')
    for d in data['doors']:
        for name in d['rooms']:
            if name != 'street' and name not in names:
                raise LayoutError(f'door {d["name"]} names no room "{name}"')
    for o in data['objects']:
        if o['room'] != 'street' and o['room'] not in names:
            raise LayoutError(f'object {o["name"]} names no room "{o["room"]}"')
        comps = o.get('components', [])
        if not isinstance(comps, list) or not all(isinstance(c, dict) and 'type' in c for c in comps):
            raise LayoutError(f'object {o["name"]}: "components" must be a list of {{"type": ...}}')
    return data


def side_of(room, point):
    """The side of the room's rectangle the point lies on, and the point's distance along it."""
    x0, z0, x1, z1 = room['rect']
    x, z = point
    if x0 - EPS < x < x1 + EPS:
        if abs(z - z1) < EPS:
            return 'front', x
        if abs(z - z0) < EPS:
            return 'back', x
    if z0 - EPS < z < z1 + EPS:
        if abs(x - x0) < EPS:
            return 'left', z
        if abs(x - x1) < EPS:
            return 'right', z
    return None, None


def openings(room, doors):
    """Per side, the doorways on it as (from, to, height), sorted along the side."""
    out = {s: [] for s in SIDES}
    for d in doors:
        if room['name'] not in d['rooms']:
            continue
        side, along = side_of(room, d['at'])
        if side is None:
            raise LayoutError(f'door {d["name"]} at {d["at"]} is on no wall of {room["name"]}')
        out[side].append((along - d['width'] / 2, along + d['width'] / 2, d['height']))
    for s in SIDES:
        out[s].sort()
    return out


# ---------------------------------------------------------------------------------------- walls

def wall_pieces(start, end, height, holes):
    """The solid pieces of a wall from `start` to `end` along its line, `holes` cut into it:
    (name, from, to, bottom, top)."""
    pieces = []
    at = start
    for n, (a, b, h) in enumerate(holes, 1):
        if a < start - EPS or b > end + EPS or a < at - EPS:
            raise LayoutError(f'a doorway from {a} to {b} does not fit its wall')
        if a - at > EPS:
            pieces.append((f'Part{n}', at, a, 0, height))
        if height - h > EPS:
            pieces.append((f'Top{n}', a, b, h, height))
        at = b
    if end - at > EPS:
        pieces.append((f'Part{len(holes) + 1}', at, end, 0, height))
    return pieces


def wall(name, along_x, line, start, end, height, inward, holes, thickness, texture, color, tiling, flag=None,
         tag='wall'):
    """One wall on the line x = line (along z) or z = line (along x), its slab on the `inward` side.
    Without doorways it is one object; with them, a group of the pieces around the doorways."""
    def piece(pname, a, b, bottom, top, group_origin):
        length, tall = b - a, top - bottom
        mid, ymid = (a + b) / 2, (bottom + top) / 2
        if along_x:
            size, offset = (length, tall, thickness), (0, 0, inward * thickness / 2)
            pos = (mid - group_origin[0], ymid - group_origin[1], line - group_origin[2])
        else:
            size, offset = (thickness, tall, length), (inward * thickness / 2, 0, 0)
            pos = (line - group_origin[0], ymid - group_origin[1], mid - group_origin[2])
        extra = [{'type': 'Wall', flag: True}] if flag else []
        return solid(pname, pos, size, color, texture, tiling, offset, tag=tag, extra=extra)

    pieces = wall_pieces(start, end, height, holes)
    if not holes:
        return piece(name, start, end, 0, height, (0, 0, 0))
    mid = (start + end) / 2
    origin = (mid, height / 2, line) if along_x else (line, height / 2, mid)
    return obj(name, origin, children=[piece(p, a, b, lo, hi, origin) for p, a, b, lo, hi in pieces])


def room_walls(room, holes, t):
    x0, z0, x1, z1 = room['rect']
    h = room['height']
    tex, tiling = room['wall'], room.get('wallTiling', 2)
    color = room.get('wallColor', WHITE)
    return [
        wall('FrontWall', True, z1, x0, x1, h, -1, holes['front'], t, tex, color, tiling, 'wallFront'),
        wall('BackWall', True, z0, x0, x1, h, 1, holes['back'], t, tex, color, tiling, 'wallback'),
        wall('LeftWall', False, x0, z0, z1, h, 1, holes['left'], t, tex, color, tiling, 'wallleft'),
        wall('RightWall', False, x1, z0, z1, h, -1, holes['right'], t, tex, color, tiling, 'wallright'),
    ]


# ---------------------------------------------------------------------------------------- rooms

def floor(name, rect, texture, tiling, color, tag):
    x0, z0, x1, z1 = rect
    w, d = x1 - x0, z1 - z0
    return obj(name, ((x0 + x1) / 2, 0, (z0 + z1) / 2), [
        renderer('plane', (w, 1, d), color, texture, tiling),
        box_collider((w, 0.2, d), (0, -0.1, 0)),
        nav((w, 0.2, d), True, (0, -0.1, 0)),
    ], tag=tag, layer=GROUND_LAYER)


def litter_spots(room, count, explicit):
    if explicit is not None:
        if len(explicit) != count:
            raise LayoutError(f'room {room["name"]}: {len(explicit)} litter spots listed, {count} wanted')
        return explicit
    x0, z0, x1, z1 = room['rect']
    fx = (0.3, 0.7, 0.35, 0.65, 0.5, 0.2, 0.8, 0.5)
    fz = (0.35, 0.3, 0.7, 0.65, 0.5, 0.5, 0.5, 0.2)
    return [[x0 + (x1 - x0) * fx[i % 8], z0 + (z1 - z0) * fz[i % 8]] for i in range(count)]


def room(room_data, doors, layout):
    t = layout['wallThickness']
    x0, z0, x1, z1 = room_data['rect']
    h = room_data['height']
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    w, d = x1 - x0, z1 - z0
    children = [floor('Floor', room_data['rect'], room_data['floor'], room_data.get('floorTiling', 2),
                      room_data.get('floorColor', [0.85, 0.83, 0.8, 1]), 'floor')]
    children += room_walls(room_data, openings(room_data, doors), t)
    children.append(obj('Ceiling', (cx, h, cz), [
        renderer('box', (w, 0.1, d), [0.92, 0.92, 0.9, 1], room_data['ceiling'], room_data.get('ceilingTiling', 2),
                 (0, 0.05, 0)),
        box_collider((w, 0.1, d), (0, 0.05, 0)),
    ], tag='ceiling'))
    lamp = room_data.get('lamp', [cx, h - 0.2, cz])
    lamp_color = room_data.get('lampColor', [1, 0.95, 0.85, 1])
    children.append(obj('Lamp', lamp, [
        {'type': 'Light', 'kind': 1, 'intensity': 1.2, 'range': r(room_data.get('lampRange', max(w, d) * 0.9)),
         'color': lamp_color},
        renderer('sphere', (0.25, 0.25, 0.25), [1, 1, 0.9, 1], emissionColor=lamp_color, emission=True,
                 castShadows=False),
    ]))
    if 'number' in room_data:
        n = room_data['number']
        children.append(obj(f'ROOM{n}', (cx, 1.5, cz)))
        spots = litter_spots(room_data, layout['litterPerRoom'], layout.get('litter', {}).get(room_data['name']))
        children.append(obj('Litter', children=[
            obj(f'Trash{i}', (x, 0.01, z), [
                renderer('box', (0.3, 0.02, 0.22), [0.85, 0.82, 0.7, 1], castShadows=False),
                box_collider((0.3, 0.05, 0.22), (0, 0.015, 0)),
            ], tag='trash', active=False, rotation=(0, (37 * i + 11 * n) % 180, 0))
            for i, (x, z) in enumerate(spots, 1)]))
    return obj(room_data['name'], children=children)


# ---------------------------------------------------------------------------------------- locks

def lock(door):
    """A closed doorway: the barrier that blocks it (tag "doorlock", cut out of the walking floor)
    and the warning sign that shows when the player comes near."""
    x, z = door['at']
    width, height = door['width'], door['height']
    across_x = door.get('_along_x')
    size = (width, height, 0.12) if across_x else (0.12, height, width)
    # The walking mesh is voxelised in cells of 0.15: a thinner obstacle can slip between them.
    cut = (width, height, 0.3) if across_x else (0.3, height, width)
    sign_size = (0.7, 0.45, 0.03) if across_x else (0.03, 0.45, 0.7)
    # The sign pops up and folds away ("dangeropen"); the lock's player is set by the scene.
    sign_anim = {'type': 'Animator', 'states': [{'name': 'Folded'}, {'name': 'Shown', 'length': 1.3}],
                 'transitions': [
                     {'from': 'Folded', 'to': 'Shown', 'conditions': [{'param': 'dangeropen', 'kind': 'true'}]},
                     {'from': 'Shown', 'to': 'Folded', 'conditions': [{'param': 'dangeropen', 'kind': 'false'}]}]}
    danger = {'type': 'DangerLock', 'dangerCollider': {'ref': './Barrier'}, 'dangerSFXFirst': {'ref': './WarningSign'}}
    return obj(door['lock'], (x, 0, z), [danger], children=[
        obj('Barrier', (0, height / 2, 0), [
            renderer('box', size, [0.85, 0.15, 0.1, 1], 'MetalTreadPlate', 1),
            box_collider(size),
            nav(cut, False),
        ], tag='doorlock'),
        obj('WarningSign', (0, height + 0.35, 0), [
            renderer('box', sign_size, [1, 0.8, 0.1, 1], emissionColor=[0.5, 0.35, 0], emission=True,
                     castShadows=False),
            sign_anim,
        ], active=False),
    ])


INWARD = {'front': (0, -1), 'back': (0, 1), 'left': (1, 0), 'right': (-1, 0)}


def doorway(door, rooms, step=1.4):
    """The middle of a doorway on the floor, with a point `step` into each room it joins, clear of a
    door leaf's swing (the street's on the far side of its room's): where walkers line up to pass."""
    x, z = door['at']
    inside = {}
    for name in door['rooms']:
        if name != 'street':
            inside[name] = INWARD[side_of(rooms[name], door['at'])[0]]
    for name in door['rooms']:
        if name == 'street':
            (other,) = inside.values()
            inside[name] = (-other[0], -other[1])
    return obj(door['name'], (x, 0, z), children=[
        obj(name.capitalize(), (inside[name][0] * step, 0, inside[name][1] * step)) for name in door['rooms']])


def door_direction(door, rooms):
    for name in door['rooms']:
        if name != 'street':
            side, _ = side_of(rooms[name], door['at'])
            return side in ('front', 'back')
    raise LayoutError(f'door {door["name"]} joins no room')


# ---------------------------------------------------------------------------------------- outside

def facade(f, doors, rooms):
    holes = []
    for d in doors:
        if 'street' not in d['rooms']:
            continue
        x, z = d['at']
        on_line = abs((z if f['line'] == 'z' else x) - f['at']) < EPS
        along = x if f['line'] == 'z' else z
        if on_line and f['from'] - EPS < along < f['to'] + EPS:
            holes.append((along - d['width'] / 2, along + d['width'] / 2, d['height']))
    holes.sort()
    return wall(f['name'], f['line'] == 'z', f['at'], f['from'], f['to'], f['height'], f['outward'], holes, 0.1,
                f['texture'], [0.9, 0.88, 0.86, 1], f.get('tiling', 3), tag=None)


def boundary(b):
    walls = []
    for w in b['walls']:
        x0, z0, x1, z1 = w['rect']
        size = (x1 - x0, b['height'], z1 - z0)
        walls.append(solid(w['name'], ((x0 + x1) / 2, b['height'] / 2, (z0 + z1) / 2), size, [0.85, 0.82, 0.8, 1],
                           b['texture'], b.get('tiling', 3)))
    return obj('Boundary', children=walls)


# ---------------------------------------------------------------------------------------- objects

def thing(o):
    """A layout object: a point (an empty object at a place), a trigger volume, a box of furniture,
    or a group of such. A volume may carry components of its own ("components": the scene file's
    component objects), which hear what enters it."""
    turn = o.get('turn')
    rotation = (0, turn, 0) if turn is not None else None
    kids = [thing(c) for c in o.get('children', [])]
    if 'point' in o:
        return obj(o['name'], o['point'], rotation=rotation, children=kids)
    if 'trigger' in o:
        x, y, z, sx, sy, sz = o['trigger']
        comps = [box_collider((sx, sy, sz), trigger=True)] + list(o.get('components', []))
        return obj(o['name'], (x, y, z), comps, layer=TRIGGER_LAYER,
                   rotation=rotation, children=kids)
    if 'box' in o:
        x, y, z, sx, sy, sz = o['box']
        comps = [renderer('box', (sx, sy, sz), o.get('color', WHITE), o.get('texture'), o.get('tiling', 1)),
                 box_collider((sx, sy, sz))]
        if o.get('walkable'):
            comps.append(nav((sx, sy, sz), True))
        elif o.get('obstacle'):
            comps.append(nav((sx, sy, sz), False))
        if o.get('swing'):
            comps.append({'type': 'Animator', 'states': [{'name': 'Closed'}, {'name': 'Open', 'length': 0.4}],
                          'transitions': [
                              {'from': 'Closed', 'to': 'Open', 'conditions': [{'param': 'open', 'kind': 'true'}]},
                              {'from': 'Open', 'to': 'Closed', 'conditions': [{'param': 'open', 'kind': 'false'}]}]})
            # Hinged at its left (-x) or right end; a positive angle turns its far end towards -z.
            hinge = sx / 2 if o.get('hinge') == 'right' else -sx / 2
            comps.append({'type': 'DoorSwing', 'anim': {'ref': './'}, 'hinge': [r(hinge), 0, 0],
                          'openAngle': o.get('openAngle', 90), 'swingSpeed': 200})
        if 'itemName' in o:
            comps.append({'type': 'ItemName', 'itemName': o['itemName'], 'itemID': o.get('itemID', o['name']),
                          'itemGroup': o.get('itemGroup', '')})
        # A walkable box is floor to the feet and to the placement rays.
        walkable = o.get('walkable', False)
        g = obj(o['name'], (x, y, z), comps, tag=o.get('tag', 'floor' if walkable else None),
                layer=GROUND_LAYER if walkable else None, rotation=rotation, active=o.get('active', True))
        # Children of a box are written in world coordinates in the layout.
        for k in kids:
            if 'position' in k:
                k['position'] = vec(k['position'][0] - x, k['position'][1] - y, k['position'][2] - z)
        if kids:
            g['children'] = kids
        return g
    return obj(o['name'], rotation=rotation, children=kids)


def building(layout):
    SHARED.clear()
    SHARED.update({m['name']: m for m in layout.get('sharedMaterials', [])})
    rooms = {rd['name']: rd for rd in layout['rooms']}
    doors = layout['doors']
    children = [room(rd, doors, layout) for rd in layout['rooms']]
    by_room = {}
    for o in layout['objects']:
        by_room.setdefault(o['room'], []).append(thing(o))
    for c in children:
        c.setdefault('children', []).extend(by_room.get(c['name'], []))
    street = [floor(g['name'], g['rect'], g['texture'], g.get('tiling', 2), [0.8, 0.8, 0.82, 1], 'asphalt')
              for g in layout['grounds']]
    street += [facade(f, doors, rooms) for f in layout['facades']]
    street.append(boundary(layout['boundary']))
    street += by_room.get('street', [])
    children.append(obj('Street', children=street))
    locks = []
    for d in doors:
        if 'lock' in d:
            d = dict(d, _along_x=door_direction(d, rooms))
            locks.append(lock(d))
    children.append(obj('Locks', children=locks))
    children.append(obj('Doorways', children=[doorway(d, rooms) for d in doors]))
    children.append(shared_materials(layout))
    return obj('Building', children=children)


# ---------------------------------------------------------------------------------------- main

def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true',
                        help='write nothing; fail when the generated file differs from what would be written')
    parser.add_argument('--assets', default=str(ROOT / 'assets'), help='the asset folder to read and write')
    args = parser.parse_args()
    assets = pathlib.Path(args.assets)
    layout = assets / 'building' / 'layout.json'
    try:
        text = cat.dump(building(load_layout(layout)), rounded=False)
    except LayoutError as e:
        print(f'error: {layout}: {e}', file=sys.stderr)
        sys.exit(2)
    except (KeyError, TypeError, ValueError, AttributeError) as e:
        print(f'error: {layout}: malformed entry ({type(e).__name__}: {e})', file=sys.stderr)
        sys.exit(2)
    target = assets / OUT
    if args.check:
        if not target.is_file() or target.read_text(encoding='utf-8') != text:
            print(f'out of date: {target}\nrun: python3 tools/building/make_building.py', file=sys.stderr)
            sys.exit(1)
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding='utf-8')
    print(f'wrote {target}')


if __name__ == '__main__':
    main()
