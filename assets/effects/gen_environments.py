#!/usr/bin/env python3
"""Draws the surroundings of each landmark's base: environment_<folder>.svg.

Each picture is 16 x 10 world units (1600 x 1000 SVG units, 100 to a unit) and
stands behind the landmark's base, centred on x = 0. Town landmarks stand on a
cobbled square lined with burgher houses; castles on green hills above a
river. `ground` is the world height of the square or the hill's shoulders
beside the base; Playfield.cpp places each picture so that its own ground line
(GROUND_ROW units below its top edge) lands there.

Run from anywhere: python3 assets/effects/gen_environments.py
"""
import math
import os
import random

W, H = 1600, 1000
GROUND_ROW = 350  # SVG y of the ground line in every picture

HOUSE_WALLS = ["#f3e3c3", "#e9c98f", "#f1d0c0", "#d9e4c4", "#cfdde6", "#f6efe2", "#e8b98f", "#eadcb8"]
ROOFS = ["#b5533c", "#a2452f", "#c2663f", "#8f4a3a", "#6f6a6a"]


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}"{extra}/>'


def poly(points, fill, extra=""):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}"{extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"{extra}/>'


def shade(hex_colour, k):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(c * k))) for c in (r, g, b))


def tree(x, base_y, size, rnd, out):
    trunk = "#7a5a3a"
    out.append(rect(x - size * 0.07, base_y - size * 0.9, size * 0.14, size * 0.9, trunk))
    green = rnd.choice(["#5f8f3e", "#6b9a45", "#557f38"])
    for dx, dy, r in ((0, -1.25, 0.55), (-0.32, -1.0, 0.42), (0.34, -1.02, 0.44), (0.05, -1.55, 0.36)):
        out.append(circle(x + dx * size, base_y + dy * size, r * size, green))
    out.append(circle(x - 0.12 * size, base_y - 1.38 * size, 0.2 * size, shade(green, 1.18), ' opacity="0.7"'))


def lamp(x, base_y, out):
    out.append(rect(x - 3, base_y - 120, 6, 120, "#3d3a3a"))
    out.append(rect(x - 12, base_y - 6, 24, 6, "#3d3a3a"))
    out.append(poly([(x - 13, base_y - 122), (x + 13, base_y - 122), (x + 9, base_y - 150), (x - 9, base_y - 150)],
                    "#3d3a3a"))
    out.append(poly([(x - 9, base_y - 125), (x + 9, base_y - 125), (x + 6, base_y - 146), (x - 6, base_y - 146)],
                    "#f6dc8a"))


def house(x, w, h, rnd, out):
    """A burgher house standing on the ground line, x its left edge."""
    g = GROUND_ROW
    wall = rnd.choice(HOUSE_WALLS)
    roof = rnd.choice(ROOFS)
    top = g - h
    out.append(rect(x, top, w, h, wall))
    out.append(rect(x + w - 8, top, 8, h, shade(wall, 0.9)))           # soft shade on one side
    out.append(rect(x, g - 16, w, 16, shade(wall, 0.82)))              # plinth
    style = rnd.randrange(3)
    if style == 0:   # gable towards the square
        out.append(poly([(x - 4, top), (x + w + 4, top), (x + w / 2, top - w * 0.55)], roof))
        out.append(circle(x + w / 2, top - w * 0.22, 7, "#5b6f80"))
    elif style == 1:  # stepped baroque gable
        out.append(poly([(x, top), (x + w, top), (x + w * 0.8, top - 24), (x + w * 0.65, top - 24),
                         (x + w * 0.58, top - 52), (x + w * 0.42, top - 52), (x + w * 0.35, top - 24),
                         (x + w * 0.2, top - 24)], wall))
        out.append(rect(x - 4, top - 5, w + 8, 8, shade(wall, 0.78)))
        out.append(poly([(x + w * 0.1, top - 26), (x + w * 0.9, top - 26), (x + w * 0.5, top - 70)], roof,
                        ' opacity="0.9"'))
    else:            # hipped roof along the square
        out.append(poly([(x - 6, top), (x + w + 6, top), (x + w - 20, top - 46), (x + 20, top - 46)], roof))
        out.append(rect(x + w * 0.4, top - 60, 14, 22, shade(roof, 0.8)))
    # Windows in a regular grid, a door on the ground floor.
    cols = max(2, int(w // 52))
    rows = max(2, int((h - 40) // 62))
    gap = w / cols
    for r in range(rows):
        wy = top + 22 + r * 62
        for c in range(cols):
            wx = x + gap * c + gap / 2 - 11
            if r == rows - 1 and c == cols // 2:
                out.append(rect(wx - 3, g - 56, 28, 56, "#6b4a33"))
                out.append(rect(wx - 3, g - 56, 28, 5, "#54382a"))
                continue
            if wy + 34 > g - 18:
                continue
            out.append(rect(wx - 3, wy - 3, 28, 40, shade(wall, 0.75)))
            out.append(rect(wx, wy, 22, 34, "#425a6e"))
            out.append(rect(wx + 10, wy, 2, 34, shade(wall, 0.95)))
            out.append(rect(wx, wy + 15, 22, 2, shade(wall, 0.95)))


def cobbles(top, bottom, rnd, out, tones=("#b9ab98", "#c6b8a4", "#ad9f8c", "#bfb19d")):
    out.append(rect(0, top, W, bottom - top, "#9c8f7d"))
    y = top
    h = 10.0
    row = 0
    while y < bottom:
        w = h * 2.2
        x = -rnd.uniform(0, w) if row % 2 else -w / 2
        while x < W:
            ww = w * rnd.uniform(0.8, 1.15)
            out.append(f'<rect x="{x + 1.5:.1f}" y="{y + 1.2:.1f}" width="{ww - 3:.1f}" height="{h - 2.4:.1f}" '
                       f'rx="{h * 0.25:.1f}" fill="{rnd.choice(tones)}"/>')
            x += ww
        y += h
        h *= 1.14
        row += 1
    # A soft shadow along the houses' feet.
    out.append(f'<rect x="0" y="{top}" width="{W}" height="30" fill="url(#footShadow)"/>')


def town(ground_colour, rnd, far_towers):
    out = []
    g = GROUND_ROW
    # Far roofs and towers behind the houses, hazy.
    haze = "#c9b9c9"
    x = 0
    while x < W:
        w = rnd.uniform(90, 170)
        h = rnd.uniform(230, 290)
        out.append(poly([(x, g), (x, g - h), (x + w / 2, g - h - 50), (x + w, g - h), (x + w, g)], haze,
                        ' opacity="0.55"'))
        x += w
    for tx in far_towers:
        out.append(rect(tx - 22, g - 360, 44, 360, haze, ' opacity="0.6"'))
        out.append(poly([(tx - 30, g - 360), (tx + 30, g - 360), (tx, g - 470)], haze, ' opacity="0.6"'))
    # Two rows of houses meet behind the landmark.
    x = -40
    while x < W:
        w = rnd.uniform(150, 215)
        house(x, w, rnd.uniform(200, 285), rnd, out)
        x += w
    out.append(rect(0, g - 6, W, 10, "#8d7f6d"))  # the kerb
    cobbles(g + 4, H, rnd, out)
    # Trees and lamps beside the square, in front of the houses.
    for tx in (95, 330, 1270, 1505):
        tree(tx, g + 12, 150, rnd, out)
    for lx in (205, 1395):
        lamp(lx, g + 20, out)
    return out


def hills(rnd, river_row, slope_left, slope_right, tones=("#7fa35a", "#6e944d")):
    """Green slopes falling from the base's shoulders to a river at `river_row`."""
    out = []
    g = GROUND_ROW
    # Distant wooded ridges.
    out.append('<path d="M0,{a} C300,{b} 520,{c} 800,{d} C1080,{c} 1300,{b} 1600,{a} L1600,{e} L0,{e} Z" '
               'fill="#9db58a" opacity="0.8"/>'.format(a=g - 40, b=g - 150, c=g - 60, d=g - 110, e=river_row))
    # The near slopes, one each side of the base.
    sl, sr = slope_left, slope_right
    out.append(f'<path d="M0,{g + 160} C200,{g + 90} {sl - 200},{g - 20} {sl},{g} L{sl},{river_row} L0,{river_row} Z" '
               f'fill="url(#slope)"/>')
    out.append(f'<path d="M1600,{g + 160} C1400,{g + 90} {sr + 200},{g - 20} {sr},{g} L{sr},{river_row} '
               f'L1600,{river_row} Z" fill="url(#slope)"/>')
    out.append(rect(sl - 2, g, sr - sl + 4, river_row - g, tones[1]))
    # Trees scattered on the slopes.
    for _ in range(16):
        side = rnd.random() < 0.5
        tx = rnd.uniform(30, sl - 60) if side else rnd.uniform(sr + 60, W - 30)
        ty = rnd.uniform(g + 120, river_row - 30)
        tree(tx, ty, rnd.uniform(70, 110), rnd, out)
    # The river, with a light far bank and ripples.
    out.append(rect(0, river_row, W, H - river_row, "url(#river)"))
    out.append(rect(0, river_row - 8, W, 10, "#c9b98f"))
    for _ in range(40):
        rx = rnd.uniform(0, W)
        ry = rnd.uniform(river_row + 20, H - 10)
        out.append(rect(rx, ry, rnd.uniform(30, 90), 4, "#d8ecf5", ' opacity="0.55"'))
    return out


def svg(body, title):
    defs = (
        '<defs>'
        '<linearGradient id="footShadow" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="30">'
        '<stop offset="0" stop-color="#000000" stop-opacity="0.18"/>'
        '<stop offset="1" stop-color="#000000" stop-opacity="0"/></linearGradient>'
        f'<linearGradient id="slope" gradientUnits="userSpaceOnUse" x1="0" y1="{GROUND_ROW}" x2="0" y2="{H}">'
        '<stop offset="0" stop-color="#8fb463"/><stop offset="1" stop-color="#5d8a42"/></linearGradient>'
        f'<linearGradient id="river" gradientUnits="userSpaceOnUse" x1="0" y1="600" x2="0" y2="{H}">'
        '<stop offset="0" stop-color="#6fa6c6"/><stop offset="1" stop-color="#3f7aa3"/></linearGradient>'
        '</defs>'
    )
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            f'  <!-- {title} -->\n  {defs}\n  ' + "\n  ".join(body) + "\n</svg>\n")


LANDMARKS = {
    # folder: (kind, title, seed, extra)
    "trnava": ("town", "Trnava: the square around the city tower", 11, [380, 1230]),
    "banska_bystrica": ("town", "Banska Bystrica: the square below the town castle", 12, [300]),
    "presov": ("town", "Presov: the main street around the co-cathedral", 15, [1280]),
    "kosice": ("town", "Kosice: the park street before Jakab's palace", 16, []),
    "bratislava": ("hills", "Bratislava: the castle hill above the Danube", 13, (680, 445, 1155)),
    "trencin": ("hills", "Trencin: the rock above the Vah", 14, (680, 250, 1400)),
    "nitra": ("hills", "Nitra: the castle hill", 17, (700, 250, 1350)),
    "oravsky_hrad": ("hills", "Orava: the cliff above the river Orava", 18, (630, 300, 1400)),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for folder, (kind, title, seed, extra) in LANDMARKS.items():
        rnd = random.Random(seed)
        if kind == "town":
            body = town("#9c8f7d", rnd, extra)
        else:
            river_row, left, right = extra
            body = hills(rnd, river_row, left, right)
        with open(os.path.join(here, f"environment_{folder}.svg"), "w") as f:
            f.write(svg(body, title))


if __name__ == "__main__":
    main()
