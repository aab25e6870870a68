#!/usr/bin/env python3
"""Writes the game's icon (dist/icons/bytelounge-256.png and bytelounge-64.png, files this generator
owns): a cafe computer's monitor on a rounded tile, its screen showing "BL" in block letters.
Drawn from one shape function at each size, two by two samples a pixel for smooth edges.

Run from anywhere:  python3 tools/icon/make_icon.py [--check]
"""
import pathlib, struct, sys, zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / 'dist' / 'icons'
SIZES = [256, 64]

# 5x7 block letters, drawn on the screen.
GLYPHS = {
    'B': ['1111.', '1...1', '1...1', '1111.', '1...1', '1...1', '1111.'],
    'L': ['1....', '1....', '1....', '1....', '1....', '1....', '11111'],
}
TEXT = 'BL'


def inside_round_rect(u, v, x0, y0, x1, y1, r):
    if not (x0 <= u <= x1 and y0 <= v <= y1):
        return False
    cx = min(max(u, x0 + r), x1 - r)
    cy = min(max(v, y0 + r), y1 - r)
    return (u - cx) ** 2 + (v - cy) ** 2 <= r * r


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def letter_on(u, v):
    # The letters fill the middle of the screen: 11 cells wide (5, a gap, 5), 7 high.
    x0, y0, cell = 0.295, 0.285, 0.037
    col = int((u - x0) // cell)
    row = int((v - y0) // cell)
    if u < x0 or v < y0 or row >= 7:
        return False
    glyph, gx = divmod(col, 6)
    if glyph >= len(TEXT) or gx == 5:
        return False
    return GLYPHS[TEXT[glyph]][row][gx] == '1'


def shade(u, v):
    """The colour (r, g, b, a), 0..1 each, at a point of the unit square."""
    if not inside_round_rect(u, v, 0.02, 0.02, 0.98, 0.98, 0.18):
        return (0.0, 0.0, 0.0, 0.0)
    col = mix((0.09, 0.25, 0.32), (0.04, 0.09, 0.18), v)
    if inside_round_rect(u, v, 0.16, 0.18, 0.84, 0.66, 0.04):
        col = (0.85, 0.87, 0.90)
        if inside_round_rect(u, v, 0.20, 0.22, 0.80, 0.60, 0.015):
            col = mix((0.16, 0.77, 0.85), (0.10, 0.45, 0.69), (v - 0.22) / 0.38)
            if letter_on(u, v):
                col = (0.98, 0.98, 0.95)
    elif 0.45 <= u <= 0.55 and 0.66 < v <= 0.76:
        col = (0.70, 0.73, 0.77)
    elif inside_round_rect(u, v, 0.32, 0.75, 0.68, 0.80, 0.02):
        col = (0.78, 0.80, 0.84)
    return (*col, 1.0)


def pixels(size):
    rows = bytearray()
    offsets = (0.25, 0.75)
    for y in range(size):
        rows.append(0)  # no filter
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for oy in offsets:
                for ox in offsets:
                    r, g, b, a = shade((x + ox) / size, (y + oy) / size)
                    acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
            a = acc[3] / 4
            rgb = [c / acc[3] if acc[3] else 0.0 for c in acc[:3]]
            rows.extend(round(c * 255) for c in (*rgb, a))
    return bytes(rows)


def png(size):
    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(pixels(size), 9))
            + chunk(b'IEND', b''))


def main():
    check = '--check' in sys.argv[1:]
    stale = []
    for size in SIZES:
        path = OUT / f'bytelounge-{size}.png'
        data = png(size)
        if check:
            if not path.exists() or path.read_bytes() != data:
                stale.append(path)
        else:
            OUT.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    if stale:
        for path in stale:
            print(f'{path}: differs from what tools/icon/make_icon.py writes (run it and commit)', file=sys.stderr)
        sys.exit(1)


if __name__ == '__main__':
    main()
