#!/usr/bin/env python3
"""Writes the customer population (assets/templates/customers.json, a file this generator owns) from
assets/people/crowd.json (how many, the seed, the palettes and names) and the street's points in
assets/building/layout.json: a root "Customers" carrying the voices, and below it "Civil1".."CivilN",
each a jointed humanoid of primitives with its walking, sitting and playing poses.

Each figure stands at its joints: every body part's object sits where it turns (the hip, the knee,
the shoulder...) and its shape hangs off it, so the animator's rotations bend it as a body bends.
Every part has a disabled collider and a kinematic Rigidbody joined to its parent's: the ragdoll,
switched on by making the bodies dynamic and the colliders enabled.

Run from anywhere:  python3 tools/people/make_people.py [--check]
"""
import argparse
import json
import math
import pathlib
import random
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / 'tools' / 'catalogue'))
import catalogue as cat  # the shared JSON layout of generated files

OUT = 'templates/customers.json'
TRIGGER_LAYER = 10  # seat volumes and other triggers: the eye ray looks past them
EYE_MASK = 0xFFFFFFFF & ~(1 << TRIGGER_LAYER)
MOODS = ['angry1', 'angry2', 'angry3', 'angry4', 'angry5', 'happy1', 'happy2', 'happy3', 'shock1', 'shock2',
         'standart', 'dead']
MOOD_PICTURES = {'angry1': 'moodAngry1', 'angry2': 'moodAngry2', 'angry3': 'moodAngry3', 'angry4': 'moodAngry4',
                 'angry5': 'moodAngry5', 'happy1': 'moodHappy1', 'happy2': 'moodHappy2', 'happy3': 'moodHappy3',
                 'shock1': 'moodShock1', 'shock2': 'moodShock2', 'standart': 'moodStandard', 'dead': 'moodDead'}
VOICES = {'male': ['voiceMan1', 'voiceMan2', 'voiceMan3'], 'female': ['voiceWoman1', 'voiceWoman2', 'voiceWoman3']}
STEPS = ['step1', 'step2', 'step3', 'step4']


class CrowdError(Exception):
    pass


def r(v):
    v = round(v + 0.0, 4) + 0.0
    return int(v) if v.is_integer() else v


def vec(*v):
    return [r(x) for x in v]


def obj(name, position=None, components=(), children=(), tag=None, active=True, rotation=None):
    o = {'name': name}
    if tag:
        o['tag'] = tag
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


def shape(mesh, size, offset, color):
    return {'type': 'MeshRenderer', 'mesh': mesh, 'size': vec(*size), 'offset': vec(*offset), 'color': color}


def part(name, position, mesh, size, offset, color, mass, joint=None, children=(), extra_shapes=()):
    """A body part: its shape, a disabled collider of the same extent, a kinematic body and the joint to
    the part above it. `joint` is (kind, axis, limits)."""
    comps = [shape(mesh, size, offset, color)]
    if mesh == 'sphere':
        comps.append({'type': 'SphereCollider', 'enabled': False, 'radius': r(max(size) / 2), 'center': vec(*offset)})
    else:
        comps.append({'type': 'BoxCollider', 'enabled': False, 'size': vec(*size), 'center': vec(*offset)})
    comps.append({'type': 'Rigidbody', 'isKinematic': True, 'mass': r(mass), 'angularDrag': 0.5})
    if joint:
        kind, axis, limits = joint
        j = {'type': kind, 'connectedBody': {'ref': '..'}, 'anchor': [0, 0, 0], 'axis': vec(*axis)}
        if kind == 'HingeJoint':
            j['minAngle'], j['maxAngle'] = limits
        else:
            j['swingLimit'], j['twistLimit'] = limits
        comps.append(j)
    return obj(name, position, comps, list(extra_shapes) + list(children))


def hair(style, head, color, top_color):
    """The hair (or cap, or beard) on a head of diameter `head`, centred on the head's centre."""
    h = head
    shapes = {
        'short': ('sphere', (h * 1.06, h * 0.6, h * 1.06), (0, h * 0.2, -h * 0.03)),
        'flat': ('box', (h * 1.02, h * 0.22, h * 1.02), (0, h * 0.42, -h * 0.02)),
        'spiky': ('box', (h * 0.8, h * 0.45, h * 0.85), (0, h * 0.5, 0)),
        'cap': ('cylinder', (h * 1.08, h * 0.3, h * 1.08), (0, h * 0.38, 0)),
        'bald': ('box', (h * 0.62, h * 0.22, h * 0.3), (0, -h * 0.36, h * 0.3)),  # a beard
        'long': ('box', (h * 1.1, h * 1.25, h * 0.75), (0, -h * 0.12, -h * 0.18)),
        'bob': ('sphere', (h * 1.18, h * 1.0, h * 1.15), (0, h * 0.05, -h * 0.08)),
        'bun': ('sphere', (h * 0.5, h * 0.5, h * 0.5), (0, h * 0.45, -h * 0.3)),
        'ponytail': ('capsule', (h * 0.3, h * 0.9, h * 0.3), (0, -h * 0.15, -h * 0.55)),
    }
    if style not in shapes:
        raise CrowdError(f'unknown hair style "{style}"')
    mesh, size, offset = shapes[style]
    return obj('Hair', components=[shape(mesh, size, offset, top_color if style == 'cap' else color)])


# ---- poses: Euler degrees of the parts' local rotations; +x turns a hanging limb backwards

def key(t, rotation=None, position=None):
    k = {'time': r(t)}
    if position is not None:
        k['position'] = vec(*position)
    if rotation is not None:
        k['rotation'] = vec(*rotation)
    return k


def hold(path, rotation=None, position=None, at=0.3):
    return {'path': path, 'keys': [key(at, rotation, position)]}


LEGS = {'L': 'Hips/UpperLegL', 'R': 'Hips/UpperLegR'}
ARM = {s: f'Hips/Spine/Chest/UpperArm{s}' for s in 'LR'}


def paths(side):
    return {'upperLeg': LEGS[side], 'lowerLeg': LEGS[side] + f'/LowerLeg{side}',
            'upperArm': ARM[side], 'lowerArm': ARM[side] + f'/LowerArm{side}'}


def states(fig):
    """The animator's states for a figure whose hips rest at `fig['hip']`."""
    hip = fig['hip']
    L, R = paths('L'), paths('R')
    idle = [
        {'path': 'Hips/Spine/Chest', 'keys': [key(0, (0, 0, 0)), key(1.6, (2.5, 0, 0))]},
        {'path': L['upperArm'], 'keys': [key(0, (0, 0, -4)), key(1.6, (2, 0, -6))]},
        {'path': R['upperArm'], 'keys': [key(0, (0, 0, 4)), key(1.6, (2, 0, 6))]},
        hold(L['lowerArm'], (-8, 0, 0), at=0), hold(R['lowerArm'], (-8, 0, 0), at=0),
    ]
    swing, knee, arm = 26, 38, 22
    walk = [
        {'path': 'Hips', 'keys': [key(0, position=(0, hip, 0)), key(0.25, position=(0, hip + 0.025, 0)),
                                  key(0.5, position=(0, hip, 0)), key(0.75, position=(0, hip + 0.025, 0))]},
        {'path': L['upperLeg'], 'keys': [key(0, (-swing, 0, 0)), key(0.5, (swing, 0, 0))]},
        {'path': R['upperLeg'], 'keys': [key(0, (swing, 0, 0)), key(0.5, (-swing, 0, 0))]},
        {'path': L['lowerLeg'], 'keys': [key(0, (4, 0, 0)), key(0.5, (10, 0, 0)), key(0.7, (knee, 0, 0))]},
        {'path': R['lowerLeg'], 'keys': [key(0, (10, 0, 0)), key(0.2, (knee, 0, 0)), key(0.5, (4, 0, 0))]},
        {'path': L['upperArm'], 'keys': [key(0, (arm, 0, -4)), key(0.5, (-arm, 0, -4))]},
        {'path': R['upperArm'], 'keys': [key(0, (-arm, 0, 4)), key(0.5, (arm, 0, 4))]},
        hold(L['lowerArm'], (-20, 0, 0), at=0), hold(R['lowerArm'], (-20, 0, 0), at=0),
        {'path': 'Hips/Spine/Chest', 'keys': [key(0, (4, -5, 0)), key(0.5, (4, 5, 0))]},
    ]
    # Seated: the hips drop to the seat and back a little, thighs forward, shins down.
    seat = (0, 0.5, -0.12)
    seated = [
        hold('Hips', position=seat),
        hold(L['upperLeg'], (-88, 0, -3)), hold(R['upperLeg'], (-88, 0, 3)),
        hold(L['lowerLeg'], (85, 0, 0)), hold(R['lowerLeg'], (85, 0, 0)),
    ]
    sit = seated + [  # hands forward on the desk
        hold(L['upperArm'], (-38, 0, -6)), hold(R['upperArm'], (-38, 0, 6)),
        hold(L['lowerArm'], (-48, 0, 0)), hold(R['lowerArm'], (-48, 0, 0)),
        hold('Hips/Spine', (6, 0, 0)),
    ]
    console = seated + [  # hands together in front, holding a pad
        hold(L['upperArm'], (-22, 12, -2)), hold(R['upperArm'], (-22, -12, 2)),
        hold(L['lowerArm'], (-70, 0, 20)), hold(R['lowerArm'], (-70, 0, -20)),
        hold('Hips/Spine/Chest/Head', (12, 0, 0)),
    ]
    arcade = [  # standing at the panel, hands on its buttons
        hold(L['upperArm'], (-42, 0, -4)), hold(R['upperArm'], (-42, 0, 4)),
        hold(L['lowerArm'], (-38, 0, 0)), hold(R['lowerArm'], (-38, 0, 0)),
        {'path': 'Hips/Spine/Chest/Head', 'keys': [key(0, (8, -4, 0)), key(0.6, (8, 4, 0))]},
        hold('Hips/Spine', (5, 0, 0)),
    ]
    return [
        {'name': 'idle', 'length': 3.2, 'loop': True, 'tracks': idle},
        {'name': 'walk', 'length': 1.0, 'loop': True, 'tracks': walk},
        {'name': 'sit', 'length': 0.5, 'loop': False, 'tracks': sit},
        {'name': 'console', 'length': 0.5, 'loop': False, 'tracks': console},
        {'name': 'arcademachine', 'length': 1.2, 'loop': True, 'tracks': arcade},
    ]


def transitions():
    def when(param, kind):
        return [{'param': param, 'kind': kind}]
    t = [{'from': 'any', 'to': 'idle', 'conditions': when('reset', 'trigger')}]
    for seat in ('sit', 'console', 'arcademachine'):
        t.append({'from': 'any', 'to': seat, 'conditions': when(seat, 'trigger')})
    t.append({'from': 'idle', 'to': 'walk', 'conditions': when('walk', 'true')})
    t.append({'from': 'walk', 'to': 'idle', 'conditions': when('walk', 'false')})
    for seat in ('sit', 'console', 'arcademachine'):
        t.append({'from': seat, 'to': 'walk', 'conditions': when('walk', 'true')})
    return t


# ---- one figure

def figure(i, rng, crowd, points):
    female = i % 2 == 0
    sex = 'female' if female else 'male'
    lo, hi = crowd['height']
    height = rng.uniform(lo, hi) - (0.08 if female else 0)
    blo, bhi = crowd['build']
    build = rng.uniform(blo, bhi)
    skin = rng.choice(crowd['skin'])
    top = rng.choice(crowd['tops'])
    bottom = rng.choice(crowd['bottoms'])
    hair_color = rng.choice(crowd['hair'])
    shoe = rng.choice(crowd['shoes'])
    style = rng.choice(crowd['hairStyles'][sex])
    long_sleeves = rng.random() < 0.5
    walk_lo, walk_hi = crowd['walkSpeed']
    walk_speed = round(rng.uniform(walk_lo, walk_hi), 2)
    name = crowd['names'][sex][(i // 2) % len(crowd['names'][sex])]

    H, b = height, build
    upper_leg, lower_leg, foot = 0.245 * H, 0.245 * H, 0.04 * H
    hip = upper_leg + lower_leg + foot
    hips_w = (0.34 if female else 0.31) * b
    leg_t = 0.12 * b
    shoulder_h = 0.815 * H
    spine_len = (shoulder_h - hip - 0.05) * 0.45
    chest_len = (shoulder_h - hip - 0.05) * 0.55
    chest_w = (0.33 if female else 0.38) * b
    depth = 0.2 * b
    head = 0.13 * H
    arm_t = 0.085 * b
    upper_arm, lower_arm = 0.18 * H, 0.2 * H

    def leg(side, x):
        shoe_part = obj(f'Shoe{side}', (0, -lower_leg, 0), [shape('box', (leg_t * 0.95, foot, 0.25), (0, -foot / 2, 0.05), shoe)])
        lower = part(f'LowerLeg{side}', (0, -upper_leg, 0), 'box', (leg_t * 0.9, lower_leg, leg_t * 0.9),
                     (0, -lower_leg / 2, 0), bottom, 4, ('HingeJoint', (1, 0, 0), (0, 140)), [shoe_part])
        return part(f'UpperLeg{side}', (x, 0, 0), 'box', (leg_t, upper_leg, leg_t * 1.1), (0, -upper_leg / 2, 0),
                    bottom, 7, ('ConeTwistJoint', (0, -1, 0), (70, 20)), [lower])

    def arm(side, x):
        lower = part(f'LowerArm{side}', (0, -upper_arm, 0), 'box', (arm_t * 0.9, lower_arm, arm_t * 0.9),
                     (0, -lower_arm / 2, 0), top if long_sleeves else skin, 1.5, ('HingeJoint', (1, 0, 0), (-140, 0)))
        return part(f'UpperArm{side}', (x, chest_len - 0.03, 0), 'box', (arm_t, upper_arm, arm_t),
                    (0, -upper_arm / 2, 0), top, 2, ('ConeTwistJoint', (0, -1, 0), (80, 30)), [lower])

    head_part = part('Head', (0, chest_len + 0.03, 0), 'sphere', (head * 0.85, head, head * 0.95),
                     (0, head * 0.55, 0), skin, 5, ('ConeTwistJoint', (0, 1, 0), (40, 45)),
                     [hair(style, head, hair_color, top)])
    # The hair's offsets are from the head's centre, which sits above the neck joint.
    head_part['children'][0]['position'] = vec(0, head * 0.55, 0)
    chest = part('Chest', (0, spine_len, 0), 'box', (chest_w, chest_len, depth), (0, chest_len / 2, 0), top, 10,
                 ('ConeTwistJoint', (0, 1, 0), (20, 15)),
                 [head_part, arm('L', -(chest_w + arm_t) / 2), arm('R', (chest_w + arm_t) / 2)])
    spine = part('Spine', (0, 0.05, 0), 'box', (chest_w * 0.88, spine_len, depth * 0.92), (0, spine_len / 2, 0), top, 8,
                 ('ConeTwistJoint', (0, 1, 0), (20, 15)), [chest])
    hips = part('Hips', (0, hip, 0), 'box', (hips_w, 0.14, depth), (0, 0.02, 0), bottom, 10, None,
                [spine, leg('L', -hips_w / 2 + leg_t / 2), leg('R', hips_w / 2 - leg_t / 2)])

    # Around the i-th wander point, a step or two apart from the others standing there.
    wander = points['wander']
    base = wander[i % len(wander)]
    # Up to six around each point, sixty degrees apart, a metre and a half or two out: the point
    # itself and the ways between them stay free for walkers.
    slot = i // len(wander)
    angle = math.radians(60 * slot + 25 * (i % len(wander)) + rng.uniform(-10, 10))
    spread = 1.6 + 0.5 * (slot % 2)
    at = (base[0] + spread * math.cos(angle), 0, base[2] + spread * math.sin(angle))

    emoji = obj('Emoji', (0, H + 0.18, 0), [
        {'type': 'Canvas', 'sortOrder': -1},
        {'type': 'CustomerEmoji', 'emojiImg': {'ref': './Icon/Picture'}, 'noPayEmoji': {'ref': './Icon/NoPay'},
         'noPayEscapeTimerTxt': {'ref': './Icon/NoPay/Timer'}, 'icon': {'ref': './Icon', 'component': 'Panel'},
         'follow': {'ref': '../Hips/Spine/Chest/Head'}, 'above': round(head * 0.5 + 0.26, 4),
         **{m: MOOD_PICTURES[m] for m in MOODS}},
    ], [
        obj('Icon', components=[{'type': 'Panel', 'anchorMin': [0, 0, 0], 'anchorMax': [0, 0, 0],
                                 'size': [48, 48, 0], 'color': [0, 0, 0, 0], 'raycastTarget': False}], children=[
            obj('Picture', components=[{'type': 'Image', 'sprite': MOOD_PICTURES['standart'], 'anchorMin': [0, 0, 0],
                                        'anchorMax': [1, 1, 0], 'size': [0, 0, 0], 'raycastTarget': False}]),
            obj('NoPay', active=False, components=[
                {'type': 'Image', 'sprite': 'moodRunOff', 'color': [0.95, 0.25, 0.2, 1], 'anchorMin': [1, 0, 0],
                 'anchorMax': [1, 0, 0], 'offsetPosition': [14, 10, 0], 'size': [28, 28, 0], 'raycastTarget': False}],
                children=[obj('Timer', components=[
                    {'type': 'Label', 'text': '30', 'fontSize': 14, 'alignment': 4, 'offsetPosition': [0, 22, 0],
                     'size': [40, 18, 0], 'color': [1, 1, 1, 1]}])]),
        ]),
    ])
    eye = obj('Eye', (0, shoulder_h + head * 0.6, 0.1), [
        {'type': 'CivilEyeRay', 'eyePositions': {'ref': './'}, '_myLayer': EYE_MASK},
        {'type': 'AudioSource'},
    ])
    pad_y = 0.5 + 0.25
    pads = [obj(n, (0, pad_y, 0.32), [shape('box', (0.16, 0.03, 0.08), (0, 0, 0), c)], active=False)
            for n, c in (('JoystickBlack', [0.08, 0.08, 0.09, 1]), ('JoystickWhite', [0.92, 0.92, 0.94, 1]))]

    civil = {
        'type': 'Civil',
        'civilPos': [vec(*p) for p in wander],
        'myAgent': {'ref': './'},
        'anim': {'ref': './'},
        'mySource': {'ref': './'},
        'myHips': {'ref': './Hips'},
        'civilName': name,
        'walkSpeed': walk_speed,
        'stopSpeed': 0,
        'cafeDoorPos': vec(*points['door']),
        'earlySpawnPos': [vec(*p) for p in points['near']],
        'customerEmoji': {'ref': './Emoji'},
        'hipsVector': vec(0, hip, 0),
        'isFemale': female,
        'joystickBlack': {'ref': './JoystickBlack'},
        'joystickWhite': {'ref': './JoystickWhite'},
    }
    comps = [
        civil,
        {'type': 'NavMeshAgent', 'speed': walk_speed, 'radius': 0.3, 'height': r(H), 'angularSpeed': 360,
         'acceleration': 8, 'stoppingDistance': 0.1},
        {'type': 'Animator', 'states': states({'hip': hip}), 'transitions': transitions(), 'defaultState': 'idle',
         'blendTime': 0.25},
        {'type': 'AudioSource'},
        {'type': 'BoxCollider', 'size': vec(0.5, H, 0.5), 'center': vec(0, H / 2, 0)},
        {'type': 'Rigidbody', 'isKinematic': True},
        {'type': 'CivilFootsteps', 'mySource': {'ref': './'}, 'footstepsClips': STEPS, 'civil': {'ref': './'},
         'delay': r(0.62 / walk_speed)},
    ]
    return obj(f'Civil{i + 1}', at, comps, [hips, emoji, eye] + pads, tag='civil',
               rotation=(0, round(rng.uniform(0, 360)), 0))


def street_points(layout):
    found = {}
    for o in layout['objects']:
        if o.get('room') == 'street' and o['name'] in ('WanderPoints', 'NearCafePoints'):
            found[o['name']] = [c['point'] for c in o['children']]
    door = next((d for d in layout['doors'] if d['name'] == 'FrontDoor'), None)
    if 'WanderPoints' not in found or len(found['WanderPoints']) < 2:
        raise CrowdError('the layout needs at least two street WanderPoints')
    if 'NearCafePoints' not in found:
        raise CrowdError('the layout has no street NearCafePoints')
    if door is None:
        raise CrowdError('the layout has no FrontDoor')
    return {'wander': found['WanderPoints'], 'near': found['NearCafePoints'], 'door': (door['at'][0], 0, door['at'][1])}


def population(crowd, layout):
    count = crowd['count']
    if not isinstance(count, int) or count < 1:
        raise CrowdError(f'"count" must be a positive whole number, found {count!r}')
    for key in ('skin', 'tops', 'bottoms', 'hair', 'shoes'):
        if not crowd[key]:
            raise CrowdError(f'"{key}" lists no colours')
    points = street_points(layout)
    rng = random.Random(crowd['seed'])
    people = [figure(i, rng, crowd, points) for i in range(count)]
    voices = {'type': 'ManWomanSFX', 'maleSfx': VOICES['male'], 'femaleSfx': VOICES['female']}
    return obj('Customers', components=[voices], children=people)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--check', action='store_true',
                        help='write nothing; fail when the generated file differs from what would be written')
    parser.add_argument('--assets', default=str(ROOT / 'assets'), help='the asset folder to read and write')
    args = parser.parse_args()
    assets = pathlib.Path(args.assets)
    source = assets / 'people' / 'crowd.json'
    try:
        crowd = json.loads(source.read_text(encoding='utf-8'))
        layout = json.loads((assets / 'building' / 'layout.json').read_text(encoding='utf-8'))
        text = cat.dump(population(crowd, layout), rounded=False)
    except OSError as e:
        print(f'error: {e}', file=sys.stderr)
        sys.exit(2)
    except json.JSONDecodeError as e:
        print(f'error: {source}: not JSON ({e})', file=sys.stderr)
        sys.exit(2)
    except CrowdError as e:
        print(f'error: {source}: {e}', file=sys.stderr)
        sys.exit(2)
    except KeyError as e:
        print(f'error: {source}: missing key "{e.args[0]}"', file=sys.stderr)
        sys.exit(2)
    except (TypeError, ValueError, IndexError) as e:
        print(f'error: {source}: malformed entry ({type(e).__name__}: {e})', file=sys.stderr)
        sys.exit(2)
    target = assets / OUT
    if args.check:
        if not target.is_file() or target.read_text(encoding='utf-8') != text:
            print(f'out of date: {target}\nrun: python3 tools/people/make_people.py', file=sys.stderr)
            sys.exit(1)
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(text, encoding='utf-8')
    print(f'wrote {target}')


if __name__ == '__main__':
    main()
