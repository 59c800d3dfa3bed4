#!/usr/bin/env python3
"""Writes the level map's SVG art into assets/art/: four background tiles whose road follows
x = 360 + 200 sin(2 pi y / 1280) (the path LevelsMap lays its points on), the point pictures and the
newest-level marker. Run from the repository root; the files are committed, the game reads only them."""
import math, random, os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "art")
W, H = 720, 1280
AMP = 200


def road_x(sy):
    ly = (H - sy) / 100.0
    return 360 + AMP * math.sin(2 * math.pi * ly / 12.8)


def road_path():
    pts = [(road_x(sy), sy) for sy in range(-20, H + 21, 16)]
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)


def far_from_road(x, y, gap):
    return abs(x - road_x(y)) > gap


def tree(x, y, s, c1, c2):
    return (f'<ellipse cx="{x}" cy="{y + 30 * s:.1f}" rx="{34 * s:.1f}" ry="{9 * s:.1f}" fill="#1a1f5c" fill-opacity="0.35"/>'
            f'<rect x="{x - 6 * s:.1f}" y="{y:.1f}" width="{12 * s:.1f}" height="{30 * s:.1f}" rx="4" fill="#6b3f2a"/>'
            f'<circle cx="{x}" cy="{y - 16 * s:.1f}" r="{32 * s:.1f}" fill="{c2}"/>'
            f'<circle cx="{x - 8 * s:.1f}" cy="{y - 24 * s:.1f}" r="{22 * s:.1f}" fill="{c1}"/>'
            f'<circle cx="{x - 14 * s:.1f}" cy="{y - 32 * s:.1f}" r="{7 * s:.1f}" fill="#ffffff" fill-opacity="0.35"/>')


def mushroom(x, y, s):
    return (f'<rect x="{x - 7 * s:.1f}" y="{y - 6 * s:.1f}" width="{14 * s:.1f}" height="{22 * s:.1f}" rx="6" fill="#fff4e0"/>'
            f'<path d="M{x - 28 * s:.1f} {y:.1f} Q{x:.1f} {y - 44 * s:.1f} {x + 28 * s:.1f} {y:.1f} Z" fill="#ff5d8f"/>'
            f'<circle cx="{x - 10 * s:.1f}" cy="{y - 12 * s:.1f}" r="{5 * s:.1f}" fill="#ffffff"/>'
            f'<circle cx="{x + 9 * s:.1f}" cy="{y - 16 * s:.1f}" r="{4 * s:.1f}" fill="#ffffff"/>')


def flower(x, y, s, c):
    petals = "".join(
        f'<circle cx="{x + 9 * s * math.cos(a):.1f}" cy="{y + 9 * s * math.sin(a):.1f}" r="{7 * s:.1f}" fill="{c}"/>'
        for a in [i * math.pi * 2 / 5 for i in range(5)])
    return petals + f'<circle cx="{x}" cy="{y}" r="{6 * s:.1f}" fill="#ffe066"/>'


def pond(x, y, s):
    return (f'<ellipse cx="{x}" cy="{y}" rx="{90 * s:.1f}" ry="{44 * s:.1f}" fill="#2b8fd6"/>'
            f'<ellipse cx="{x}" cy="{y - 4 * s:.1f}" rx="{78 * s:.1f}" ry="{34 * s:.1f}" fill="#57c1f2"/>'
            f'<ellipse cx="{x - 30 * s:.1f}" cy="{y - 12 * s:.1f}" rx="{22 * s:.1f}" ry="{6 * s:.1f}" fill="#ffffff" fill-opacity="0.5"/>'
            f'<circle cx="{x + 34 * s:.1f}" cy="{y + 6 * s:.1f}" r="{12 * s:.1f}" fill="#3fbf6a"/>'
            f'<circle cx="{x + 10 * s:.1f}" cy="{y + 14 * s:.1f}" r="{9 * s:.1f}" fill="#3fbf6a"/>')


def crystal(x, y, s, c):
    return (f'<path d="M{x:.1f} {y - 46 * s:.1f} L{x + 16 * s:.1f} {y - 10 * s:.1f} L{x:.1f} {y + 8 * s:.1f} '
            f'L{x - 16 * s:.1f} {y - 10 * s:.1f} Z" fill="{c}"/>'
            f'<path d="M{x:.1f} {y - 46 * s:.1f} L{x + 16 * s:.1f} {y - 10 * s:.1f} L{x:.1f} {y - 4 * s:.1f} Z" '
            f'fill="#ffffff" fill-opacity="0.35"/>')


def bush(x, y, s, c):
    return (f'<circle cx="{x - 18 * s:.1f}" cy="{y:.1f}" r="{20 * s:.1f}" fill="{c}"/>'
            f'<circle cx="{x + 16 * s:.1f}" cy="{y + 2 * s:.1f}" r="{18 * s:.1f}" fill="{c}"/>'
            f'<circle cx="{x:.1f}" cy="{y - 12 * s:.1f}" r="{22 * s:.1f}" fill="{c}"/>')


def tile(index, theme):
    rnd = random.Random(index * 7919)
    parts = []
    parts.append('<defs><linearGradient id="ground" x1="0%" y1="0%" x2="0%" y2="100%">'
                 '<stop offset="0%" stop-color="#3a4aa6"/><stop offset="50%" stop-color="#4d60c4"/>'
                 '<stop offset="100%" stop-color="#3a4aa6"/></linearGradient></defs>')
    parts.append(f'<rect width="{W}" height="{H}" fill="url(#ground)"/>')
    # Soft meadow patches in the family's blues and teals.
    for _ in range(7):
        x, y = rnd.uniform(0, W), rnd.uniform(60, H - 60)
        parts.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(120, 220):.0f}" '
                     f'ry="{rnd.uniform(50, 90):.0f}" fill="#5fa8e0" fill-opacity="0.16"/>')
    # Sparkles.
    for _ in range(26):
        x, y = rnd.uniform(0, W), rnd.uniform(0, H)
        parts.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rnd.uniform(1.5, 3.5):.1f}" fill="#ffffff" '
                     f'fill-opacity="{rnd.uniform(0.3, 0.7):.2f}"/>')
    # The road: a dark edge, the sand, and a dotted middle line.
    d = road_path()
    parts.append(f'<path d="{d}" fill="none" stroke="#2a2f7a" stroke-width="96" stroke-linecap="round" stroke-opacity="0.55"/>')
    parts.append(f'<path d="{d}" fill="none" stroke="#c9935a" stroke-width="82" stroke-linecap="round"/>')
    parts.append(f'<path d="{d}" fill="none" stroke="#f6dcaa" stroke-width="66" stroke-linecap="round"/>')
    parts.append(f'<path d="{d}" fill="none" stroke="#ffffff" stroke-width="9" stroke-dasharray="2 26" '
                 f'stroke-linecap="round" stroke-opacity="0.8"/>')
    # Decorations away from the road.
    placed = []
    tries = 0
    while len(placed) < 16 and tries < 600:
        tries += 1
        x, y = rnd.uniform(40, W - 40), rnd.uniform(40, H - 40)
        if not far_from_road(x, y, 150) or any((x - a) ** 2 + (y - b) ** 2 < 110 ** 2 for a, b in placed):
            continue
        placed.append((x, y))
    placed.sort(key=lambda p: p[1])
    for n, (x, y) in enumerate(placed):
        s = rnd.uniform(0.8, 1.25)
        if theme == "trees":
            parts.append(tree(x, y, s, "#4fd1a5", "#2b9a83") if n % 3 else bush(x, y, s, "#3bb38f"))
        elif theme == "flowers":
            parts.append(mushroom(x, y, s) if n % 2 else flower(x, y, s, "#ff8fc8"))
        elif theme == "pond":
            parts.append(pond(x, y, s * 0.8) if n % 4 == 0 else tree(x, y, s * 0.9, "#7ad96b", "#3f9e5a"))
        else:
            parts.append(crystal(x, y, s, "#b98cff") if n % 2 else crystal(x, y, s * 0.8, "#7fd8ff"))
    body = "\n  ".join(parts)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n  {body}\n</svg>\n'


def star(cx, cy, r, fill, stroke):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.48
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}" stroke="{stroke}" stroke-width="3" stroke-linejoin="round"/>'


def point(kind, stars=0):
    colours = {
        "open": ("#ffb347", "#ff6a3d", "#b8321a"),
        "done": ("#7fd0ff", "#2f7fe0", "#17408f"),
        "locked": ("#9aa3c8", "#5d6590", "#333a66"),
    }[kind]
    light, mid, dark = colours
    p = ['<defs><radialGradient id="g" cx="38%" cy="30%" r="75%">'
         f'<stop offset="0%" stop-color="{light}"/><stop offset="60%" stop-color="{mid}"/>'
         f'<stop offset="100%" stop-color="{dark}"/></radialGradient></defs>',
         '<ellipse cx="80" cy="150" rx="46" ry="9" fill="#101640" fill-opacity="0.4"/>',
         f'<circle cx="80" cy="96" r="56" fill="{dark}"/>',
         '<circle cx="80" cy="96" r="52" fill="#ffffff"/>',
         '<circle cx="80" cy="96" r="46" fill="url(#g)"/>',
         '<ellipse cx="64" cy="72" rx="20" ry="11" fill="#ffffff" fill-opacity="0.45"/>']
    if kind == "done":
        for i, (x, y, r) in enumerate([(38, 40, 19), (80, 26, 23), (122, 40, 19)]):
            p.append(star(x, y, r, "#ffd23f" if i < stars else "#39407a", "#a0610f" if i < stars else "#1e2354"))
    if kind == "locked":
        p.append('<rect x="58" y="22" width="44" height="34" rx="7" fill="#e7b347" stroke="#8a5a12" stroke-width="3"/>')
        p.append('<path d="M66 24 V14 A14 14 0 0 1 94 14 V24" fill="none" stroke="#8a5a12" stroke-width="6"/>')
        p.append('<circle cx="80" cy="37" r="5" fill="#8a5a12"/>')
    body = "\n  ".join(p)
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">\n  {body}\n</svg>\n'


MARKER = '''<svg xmlns="http://www.w3.org/2000/svg" width="100" height="120" viewBox="0 0 100 120">
  <defs><radialGradient id="g" cx="40%" cy="30%" r="70%">
    <stop offset="0%" stop-color="#ff9ad5"/><stop offset="65%" stop-color="#ff4f9a"/><stop offset="100%" stop-color="#b01f62"/>
  </radialGradient></defs>
  <path d="M50 116 C30 84 8 66 8 44 A42 42 0 0 1 92 44 C92 66 70 84 50 116 Z" fill="#7a1242"/>
  <path d="M50 108 C32 80 14 64 14 44 A36 36 0 0 1 86 44 C86 64 68 80 50 108 Z" fill="url(#g)"/>
  <circle cx="50" cy="44" r="17" fill="#ffffff"/>
  <path d="M50 33 L53.5 40.5 L61.5 41 L55.5 46.5 L57.5 54.5 L50 50 L42.5 54.5 L44.5 46.5 L38.5 41 L46.5 40.5 Z" fill="#ffc531"/>
  <ellipse cx="36" cy="26" rx="10" ry="6" fill="#ffffff" fill-opacity="0.5"/>
</svg>
'''

HALO = '''<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
  <defs><radialGradient id="h" cx="50%" cy="50%" r="50%">
    <stop offset="55%" stop-color="#fff3a0" stop-opacity="0"/><stop offset="72%" stop-color="#fff3a0" stop-opacity="0.85"/>
    <stop offset="100%" stop-color="#ffcf40" stop-opacity="0"/>
  </radialGradient></defs>
  <circle cx="100" cy="100" r="100" fill="url(#h)"/>
</svg>
'''

if __name__ == "__main__":
    for i, theme in enumerate(["trees", "flowers", "pond", "crystals"], start=1):
        with open(os.path.join(OUT, f"map_tile_{i}.svg"), "w") as f:
            f.write(tile(i, theme))
    with open(os.path.join(OUT, "map_point_0.svg"), "w") as f:
        f.write(point("open"))
    for s in (1, 2, 3):
        with open(os.path.join(OUT, f"map_point_{s}.svg"), "w") as f:
            f.write(point("done", s))
    with open(os.path.join(OUT, "map_point_locked.svg"), "w") as f:
        f.write(point("locked"))
    with open(os.path.join(OUT, "map_marker.svg"), "w") as f:
        f.write(MARKER)
    with open(os.path.join(OUT, "map_marker_halo.svg"), "w") as f:
        f.write(HALO)
