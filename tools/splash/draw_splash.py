#!/usr/bin/python3
"""Draws the splash picture data/OndrellSplash.jpg (480 x 480 pixels, the 7200-twip
splash and About windows at 96 dpi).

A night sky over a runway with a twin turboprop climbing out, the maker's name and the
model name. The windows draw the version (black), the aircraft identification (red) and, on
the About box, the maker-and-year line (black) on top of the picture, at the upper
left: that corner carries a light panel so that those texts stay readable on the
night sky.

Run with Debian's interpreter (python3-pil): /usr/bin/python3 tools/splash/draw_splash.py
"""
import math
import pathlib

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SIZE = 480
ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "OndrellSplash.jpg"
FONT_DIRS = [pathlib.Path("/usr/share/fonts/truetype/dejavu"),
             pathlib.Path("/usr/share/fonts/truetype/liberation")]


def font(name, size):
    for d in FONT_DIRS:
        p = d / name
        if p.exists():
            return ImageFont.truetype(str(p), size)
    return ImageFont.load_default()


def sky(img):
    d = ImageDraw.Draw(img)
    top, bottom = (8, 20, 52), (150, 118, 150)
    horizon = int(SIZE * 0.70)
    for y in range(horizon):
        t = y / horizon
        c = tuple(int(top[i] + (bottom[i] - top[i]) * t ** 1.6) for i in range(3))
        d.line([(0, y), (SIZE, y)], fill=c)
    # Ground below the horizon, darker towards the viewer.
    for y in range(horizon, SIZE):
        t = (y - horizon) / (SIZE - horizon)
        c = (int(38 - 20 * t), int(42 - 22 * t), int(48 - 24 * t))
        d.line([(0, y), (SIZE, y)], fill=c)
    return horizon


def runway(img, horizon):
    d = ImageDraw.Draw(img)
    vx = SIZE * 0.5
    left, right = SIZE * 0.20, SIZE * 0.80
    d.polygon([(vx - 4, horizon), (vx + 4, horizon), (right, SIZE), (left, SIZE)], fill=(58, 60, 66))
    # Centre-line dashes, shorter towards the horizon.
    y = SIZE
    length = 34
    while y > horizon + 4:
        t = (y - horizon) / (SIZE - horizon)
        w = max(1, int(4 * t))
        d.line([(vx, y), (vx, y - length * t)], fill=(230, 230, 220), width=w)
        y -= length * t * 2.2 + 2
    # Edge lights.
    for i in range(1, 14):
        t = (i / 14) ** 1.8
        y = horizon + (SIZE - horizon) * t
        for edge in (left, right):
            x = vx + (edge - vx) * t
            r = 1 + 3 * t
            d.ellipse([x - r, y - r, x + r, y + r], fill=(255, 226, 150))


def aircraft(img):
    # A twin turboprop seen from below as it climbs away: straight tapered wing, two engine
    # nacelles on the wing with their propeller discs ahead of the leading edge, a straight
    # tailplane and a slender fuselage.
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    cx, cy, s = SIZE * 0.63, SIZE * 0.45, 0.82
    ang = math.radians(-28)

    def pt(x, y):
        xr = x * math.cos(ang) - y * math.sin(ang)
        yr = x * math.sin(ang) + y * math.cos(ang)
        return (cx + xr * s, cy + yr * s)

    body = (225, 228, 235, 255)
    wing = (200, 204, 214, 255)
    # Wing: unswept, tapering towards the tips.
    d.polygon([pt(20, 0), pt(14, 118), pt(-2, 118), pt(-14, 0), pt(-2, -118), pt(14, -118)], fill=wing)
    # Tailplane, straight as the wing.
    d.polygon([pt(-100, 0), pt(-104, 42), pt(-116, 42), pt(-120, 0), pt(-116, -42), pt(-104, -42)], fill=wing)
    # Fuselage with a rounded nose and a tapering tail cone.
    d.polygon([pt(112, -4), pt(100, -9), pt(60, -10), pt(-60, -10), pt(-112, -4), pt(-124, 0),
               pt(-112, 4), pt(-60, 10), pt(60, 10), pt(100, 9), pt(112, 4), pt(118, 0)], fill=body)
    # Cockpit glazing.
    d.polygon([pt(104, -5), pt(94, -7), pt(94, 7), pt(104, 5)], fill=(60, 80, 120, 255))
    # Nacelles, their spinners and propeller discs.
    for ey in (-42, 42):
        d.polygon([pt(-32, ey - 4), pt(30, ey - 7), pt(44, ey - 5), pt(48, ey), pt(44, ey + 5),
                   pt(30, ey + 7), pt(-32, ey + 4)], fill=body)
        sx, sy = pt(52, ey)
        d.ellipse([sx - 4, sy - 4, sx + 4, sy + 4], fill=(150, 154, 166, 255))
        # The disc, seen edge-on from below: a faint bar with four blades drawn across it.
        d.line([pt(52, ey - 26), pt(52, ey + 26)], fill=(255, 255, 255, 90), width=5)
        for k in (-1, 1):
            d.line([pt(52, ey), pt(53, ey + k * 24)], fill=(90, 94, 104, 255), width=2)
    # Navigation lights on the wing tips.
    for (x, y), c in ((pt(4, -118), (255, 40, 40)), (pt(4, 118), (40, 255, 80))):
        d.ellipse([x - 3, y - 3, x + 3, y + 3], fill=c + (255,))
    glow = layer.filter(ImageFilter.GaussianBlur(6))
    img.paste(glow, (0, 0), glow)
    img.paste(layer, (0, 0), layer)


def stars(img, horizon):
    d = ImageDraw.Draw(img)
    seed = 7
    for _ in range(70):
        seed = (seed * 1103515245 + 12345) % (2 ** 31)
        x = seed % SIZE
        seed = (seed * 1103515245 + 12345) % (2 ** 31)
        y = seed % int(horizon * 0.6)
        if x < 300 and y < 140:
            continue  # the windows write their texts there
        b = 150 + seed % 100
        d.point((x, y), fill=(b, b, b))


def text_panel(img):
    # Behind the windows' own texts: the maker-and-year line at 101,19 px (About box),
    # the version at 20,50 and the identification at 20,70 (two lines).
    layer = Image.new("RGBA", img.size, (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.rounded_rectangle([10, 10, 300, 120], radius=10, fill=(236, 238, 244, 235),
                        outline=(255, 255, 255, 255), width=1)
    img.paste(layer, (0, 0), layer)


def titles(img):
    # Above the About box's OK button (360,410 px, 53 x 21).
    d = ImageDraw.Draw(img)
    d.text((SIZE - 24, SIZE - 136), "Tavrin 770/770i", font=font("DejaVuSans-Bold.ttf", 30),
           fill=(245, 245, 250), anchor="ra")
    d.text((SIZE - 24, SIZE - 96), "Performance Calculator", font=font("DejaVuSans.ttf", 18),
           fill=(205, 210, 225), anchor="ra")
    d.text((24, SIZE - 40), "ONDRELL", font=font("DejaVuSans-Bold.ttf", 20), fill=(255, 200, 90))


def main():
    img = Image.new("RGB", (SIZE, SIZE))
    horizon = sky(img)
    stars(img, horizon)
    runway(img, horizon)
    aircraft(img)
    text_panel(img)
    titles(img)
    img.save(OUT, "JPEG", quality=90, optimize=True)
    print(f"wrote {OUT}")


if __name__ == "__main__":
    main()
