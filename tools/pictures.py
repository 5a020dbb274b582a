"""The game's pictures: backgrounds, arrows, bars, grades, banners.

Every picture is RGB. The game draws nothing of the key colour (255, 0, 255),
nor of any colour that packs to the same 16-bit pixel, so that is how a
picture leaves a place see-through; `save` nudges stray colours off it.
One night-club palette runs through all of them, and the four directions keep
one colour each: left pink, down cyan, up lime, right gold.
Usage: pictures.py OUTDIR
"""
import functools
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

import fonts
import song_constants as song

KEY = (255, 0, 255)

INK = (8, 6, 20)
NIGHT = (14, 12, 36)
DUSK = (30, 22, 72)
INDIGO = (46, 34, 110)
VIOLET = (110, 70, 210)
STEEL = (196, 198, 224)
WHITE = (255, 255, 255)
PINK = (255, 72, 160)
CYAN = (54, 224, 255)
LIME = (120, 240, 110)
GOLD = (255, 206, 64)
ORANGE = (255, 140, 50)
RED = (255, 68, 68)
SKY = (110, 170, 255)
LILAC = (190, 130, 255)
TEAL = (20, 120, 140)

DIRECTIONS = ["Left", "Down", "Up", "Right"]
DIRECTION_COLOURS = {"Left": PINK, "Down": CYAN, "Up": LIME, "Right": GOLD}
GRADES = ["Marvelous", "Perfect", "Great", "Good", "Boo", "Missing"]
GRADE_COLOURS = {"Marvelous": CYAN, "Perfect": GOLD, "Great": LIME, "Good": SKY, "Boo": LILAC, "Missing": RED}

ARROW_W, ARROW_H = 31, 32
SCREEN = (320, 240)


# ---------------------------------------------------------------- helpers


@functools.lru_cache(maxsize=None)
def font(path, size):
    return ImageFont.truetype(path, size)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def gradient(width, height, stops, horizontal=False):
    """An image whose colour runs through (position 0..1, colour) stops."""
    length = width if horizontal else height
    at = np.linspace(0, 1, length)
    positions = [p for p, _ in stops]
    line = np.stack([np.interp(at, positions, [c[i] for _, c in stops]) for i in range(3)], axis=1)
    block = np.broadcast_to(line[None, :, :], (height, width, 3)) if horizontal else np.broadcast_to(line[:, None, :], (height, width, 3))
    return Image.fromarray(np.round(block).astype(np.uint8), "RGB")


def key_image(size):
    return Image.new("RGB", size, KEY)


def text(draw, xy, string, size, fill, face=fonts.SANS_BOLD, anchor="la", stroke=0, stroke_fill=INK, spacing=0):
    """Draws a line of text; `spacing` adds pixels between the letters."""
    f = font(face, size)
    if not spacing:
        draw.text(xy, string, font=f, fill=fill, anchor=anchor, stroke_width=stroke, stroke_fill=stroke_fill)
        return
    width = sum(f.getlength(c) for c in string) + spacing * (len(string) - 1)
    x, y = xy
    x -= {"l": 0, "m": width / 2, "r": width}[anchor[0]]
    for c in string:
        draw.text((x, y), c, font=f, fill=fill, anchor="l" + anchor[1], stroke_width=stroke, stroke_fill=stroke_fill)
        x += f.getlength(c) + spacing


def keyed(layer):
    """Flattens an RGBA layer: more than half covered is opaque, the rest key."""
    rgba = np.asarray(layer.convert("RGBA")).astype(float)
    alpha = rgba[..., 3:] / 255.0
    rgb = np.where(alpha >= 0.5, rgba[..., :3], KEY)
    return Image.fromarray(np.round(rgb).astype(np.uint8), "RGB")


def paste_keyed(target, picture, xy):
    """Pastes a keyed picture, leaving the target where the picture is key."""
    mask = Image.fromarray(np.where(np.all(np.asarray(picture) == KEY, axis=2), 0, 255).astype(np.uint8), "L")
    target.paste(picture, xy, mask)


def rounded(draw, box, radius, fill, outline=None, width=1):
    draw.rounded_rectangle(box, radius=radius, fill=fill, outline=outline, width=width)


def glow(size, shapes, colour, blur):
    """A soft light: the given ellipses blurred, as an alpha mask in colour."""
    mask = Image.new("L", size, 0)
    d = ImageDraw.Draw(mask)
    for box in shapes:
        d.ellipse(box, fill=255)
    return Image.new("RGB", size, colour), mask.filter(ImageFilter.GaussianBlur(blur))


def save(picture, outdir, name):
    """Writes a PNG; a colour that the game would take for the key colour
    without being exactly it gets a little green, so it stays visible."""
    pixels = np.asarray(picture.convert("RGB")).copy()
    red, green, blue = pixels[..., 0], pixels[..., 1], pixels[..., 2]
    near_key = (red >= 248) & (green <= 3) & (blue >= 248) & ~((red == 255) & (green == 0) & (blue == 255))
    pixels[near_key, 1] = 8
    path = os.path.join(outdir, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    Image.fromarray(pixels, "RGB").save(path, optimize=True)


# ---------------------------------------------------------------- arrows


def arrow_shape(direction, width=ARROW_W, height=ARROW_H, samples=4):
    """The arrow pointing `direction`, sampled `samples` times per pixel side:
    the signed distance to its edge (pixels, negative inside) and the place
    along it (0 at the tip, 1 at the tail)."""
    steps = (np.arange(width * samples) + 0.5) / samples - width / 2
    rows = (np.arange(height * samples) + 0.5) / samples - height / 2
    x, y = np.meshgrid(steps, rows)
    angle = math.radians({"Up": 0, "Right": 90, "Down": 180, "Left": 270}[direction])
    # Turn each point into the frame of an arrow pointing up, tip at -14.5.
    ax = x * math.cos(angle) + y * math.sin(angle)
    ay = -x * math.sin(angle) + y * math.cos(angle)
    diagonal = math.sqrt(0.5)
    head = np.maximum.reduce([(ax - ay - 14.5) * diagonal, (-ax - ay - 14.5) * diagonal, ay - 1.0, np.abs(ax) - 14.5])
    shaft = np.maximum.reduce([np.abs(ax) - 6.0, ay - 14.5, -ay - 8.0])
    return np.minimum(head, shaft), np.clip((ay + 14.5) / 29.0, 0, 1)


def shade_arrow(distance, along, paint, samples=4):
    """Colours the samples with paint(distance, along) -> (h, w, 3) and
    averages them into pixels; pixels less than half inside become key."""
    inside = distance <= 0
    colour = paint(distance, along) * inside[..., None]
    h, w = distance.shape[0] // samples, distance.shape[1] // samples
    cover = inside.reshape(h, samples, w, samples).sum(axis=(1, 3))
    total = colour.reshape(h, samples, w, samples, 3).sum(axis=(1, 3))
    pixels = np.where((cover >= samples * samples / 2)[..., None], total / np.maximum(cover, 1)[..., None], KEY)
    return Image.fromarray(np.round(np.clip(pixels, 0, 255)).astype(np.uint8), "RGB")


def layered(distance, layers):
    """Paint from (inner edge distance, colour or colour array) layers, outermost first."""
    colour = np.zeros(distance.shape + (3,))
    for edge, fill in layers:
        fill = np.broadcast_to(np.asarray(fill, dtype=float), distance.shape + (3,))
        colour = np.where((distance <= edge)[..., None], fill, colour)
    return colour


def body_fill(base, along, light=0.45, dark=0.25):
    tip = np.asarray(mix(base, WHITE, light), dtype=float)
    tail = np.asarray(mix(base, INK, dark), dtype=float)
    return tip + (tail - tip) * along[..., None]


def step_frame(direction, frame, frames=16):
    """One frame of a scrolling arrow: a band of light runs from tip to tail."""
    base = DIRECTION_COLOURS[direction]
    distance, along = arrow_shape(direction)
    sweep = frame / frames * 1.6 - 0.3

    def paint(d, u):
        fill = body_fill(base, u)
        shine = 0.6 * np.exp(-(((u - sweep) / 0.11) ** 2))
        fill = fill + (255 - fill) * shine[..., None]
        rim = fill + (255 - fill) * 0.45
        return layered(d, [(0, INK), (-1.6, rim), (-2.8, fill)])

    return shade_arrow(distance, along, paint)


def target_frame(direction, frame):
    """A target arrow: 0 a white flash, fading through 1 and 2 to 3, the
    dark resting outline that shows between presses."""
    base = DIRECTION_COLOURS[direction]
    distance, along = arrow_shape(direction)
    if frame == 0:  # one pixel larger: the flash spills over the outline
        distance = distance - 1.0
    inner = np.asarray(mix(DUSK, NIGHT, 0.5), dtype=float)

    def paint(d, u):
        if frame == 0:
            return layered(d, [(0, base), (-1.5, WHITE), (-3.5, body_fill(mix(base, WHITE, 0.75), u, 0.6, 0.1))])
        if frame == 1:
            return layered(d, [(0, INK), (-1.2, WHITE), (-2.6, body_fill(base, u, 0.55, 0.0))])
        if frame == 2:
            return layered(d, [(0, INK), (-1.2, base), (-2.6, body_fill(mix(base, NIGHT, 0.45), u, 0.2, 0.2))])
        # At rest: dark, a little lighter towards the tip, in a steel rim.
        return layered(d, [(0, INK), (-1.0, STEEL), (-2.4, INK), (-3.0, inner + 14.0 * (1 - u)[..., None])])

    return shade_arrow(distance, along, paint)


def strip(frames):
    picture = Image.new("RGB", (ARROW_W * len(frames), ARROW_H))
    for i, frame in enumerate(frames):
        picture.paste(frame, (i * ARROW_W, 0))
    return picture


def hold_pictures(direction):
    """Head, body and end of a held arrow. The game loads them and never
    shows them, so they are plain: the arrow, a bar, and the bar's end."""
    colour = mix(DIRECTION_COLOURS[direction], INK, 0.3)
    body = key_image((ARROW_W, ARROW_H))
    ImageDraw.Draw(body).rectangle((9, -1, 21, ARROW_H), fill=colour, outline=INK)
    end = key_image((ARROW_W, ARROW_H))
    d = ImageDraw.Draw(end)
    d.ellipse((9, 4, 21, 16), fill=colour, outline=INK)
    d.rectangle((9, -1, 21, 10), fill=colour, outline=INK)
    d.rectangle((10, 0, 20, 10), fill=colour)
    return step_frame(direction, 0), body, end


def make_arrows(outdir):
    for direction in DIRECTIONS:
        save(strip([target_frame(direction, f) for f in range(4)]), outdir, f"Graphics/{direction}ArrowPress.png")
        save(strip([step_frame(direction, f) for f in range(16)]), outdir, f"Graphics/{direction}Step.png")
        for part, picture in zip(("Head", "Body", "End"), hold_pictures(direction)):
            save(picture, outdir, f"Graphics/{direction}Hold{part}.png")


# ---------------------------------------------------------------- play screen


def bar_frame(interior):
    """A 320 x 28 gauge: dark rims above and below, a gloss on the interior."""
    width, height = 320, 28
    pixels = np.asarray(interior, dtype=float).copy()
    shade = np.ones(height)
    shade[2] = 1.6
    shade[3:10] = 1.15
    shade[24:26] = 0.7
    pixels = np.clip(pixels * shade[:, None, None], 0, 255)
    pixels[:2] = INK
    pixels[26:] = INK
    ticks = np.arange(width) % 10 == 9
    pixels[3:25, ticks] *= 0.6
    return Image.fromarray(np.round(pixels).astype(np.uint8), "RGB")


def make_health_bars(outdir):
    colours = [(0.0, RED), (0.25, ORANGE), (0.48, GOLD), (0.72, LIME), (0.94, CYAN), (1.0, CYAN)]
    save(bar_frame(gradient(320, 28, colours, horizontal=True)), outdir, "Graphics/ColouredHealthBar.png")
    empty = np.asarray(Image.new("RGB", (320, 28), mix(NIGHT, DUSK, 0.5)), dtype=float).copy()
    # The bar's left edge is where the health stands: a bright line that
    # shimmers as the game nudges the bar along.
    empty[:, 0] = WHITE
    empty[:, 1] = STEEL
    empty[:, 2] = mix(STEEL, DUSK, 0.6)
    save(bar_frame(Image.fromarray(empty.astype(np.uint8))), outdir, "Graphics/BlackHealthBar.png")


# Where the game draws on the play screen, and the bottom band that carries it
# all. The figures are DejaVu Sans Bold at 18 points, right-aligned, top 212:
# a digit is 13 px wide and inks rows 216 to 228. Arrows come in at y 239 and
# scroll up to the target row at y 35; one is in sight once its top is above
# the band, so from 192 they show for 157 of their 204 px, over three quarters.
BAND_TOP = 192
RAILS = (86, 227)  # 3 px each, either side of the four columns (x 90..225)
GRADE_SLOT = (14, 196, 105, 210)  # round the grade picture, 84 x 12 at (18, 198)
COMBO_BOX = (57, 212, 118, 233)  # 9999 at x 63..114
SCORE_BOX = (231, 212, 318, 233)  # 999999 at x 237..314
DECK_BOX = (122, 196, 228, 233)  # under the three right columns: no figures


def grade_picture(grade):
    """The grade's name in its colour between two small bars of it, 84 x 12,
    on key: the grade slot's dark inside shows round the letters."""
    scale = 4
    w, h = 84 * scale, 12 * scale
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    label = grade.upper()
    face = font(fonts.SANS_BOLD, 10 * scale)
    # A long name is set a little narrower so it keeps clear of the bars.
    width = face.getlength(label)
    room = 64 * scale
    squeeze = min(1.0, room / width)
    word = Image.new("RGBA", (int(width) + 4 * scale, h), (0, 0, 0, 0))
    wd = ImageDraw.Draw(word)
    wd.text((2 * scale, h // 2 + 2), label, font=face, anchor="lm", fill=INK, stroke_width=int(1.2 * scale), stroke_fill=INK)
    lettering = Image.new("L", word.size, 0)
    ImageDraw.Draw(lettering).text((2 * scale, h // 2 + 2), label, font=face, anchor="lm", fill=255)
    if grade == "Marvelous":  # the best grade shimmers through all the colours
        fill = gradient(word.width, h, [(0, CYAN), (0.35, WHITE), (0.65, PINK), (1, GOLD)], horizontal=True)
        ends = (CYAN, GOLD)
    else:
        colour = GRADE_COLOURS[grade]
        fill = gradient(word.width, h, [(0.2, mix(colour, WHITE, 0.6)), (0.8, colour)])
        ends = (colour, colour)
    word.paste(fill, (0, 0), lettering)
    if squeeze < 1.0:
        word = word.resize((int(word.width * squeeze), h), Image.LANCZOS)
    layer.alpha_composite(word, ((w - word.width) // 2, 0))
    # The bars mark the slot's ends, so an empty slot and a grade differ at a glance.
    for x, colour in ((1, ends[0]), (78, ends[1])):
        d.rounded_rectangle((x * scale, 3 * scale, (x + 5) * scale - 1, 9 * scale - 1), radius=scale, fill=colour + (255,))
    return keyed(layer.resize((84, 12), Image.BOX))


def make_grades(outdir):
    for grade in GRADES:
        save(grade_picture(grade), outdir, f"Graphics/Rating_{grade}.png")
    save(key_image((84, 12)), outdir, "Graphics/Rating_Blank.png")


def readout(draw, box, accent):
    """A dark window for white figures, with a rim in the label's colour."""
    rounded(draw, box, 4, INK, outline=mix(accent, INK, 0.45))


def make_foreground(outdir):
    """The frame of the play screen. See-through: the health bar's rows
    0..27, and the four arrow columns (x 89..226, between the rails) and the
    sides down to the band, where the song's picture shows. The band across
    the whole width below that carries the grade, the combo and the score,
    each in a window of its own; it hides the same rows of every column."""
    picture = key_image(SCREEN)
    d = ImageDraw.Draw(picture)
    rail = gradient(3, BAND_TOP - 28, [(0, VIOLET), (0.5, CYAN), (1, VIOLET)])
    for x in RAILS:
        picture.paste(rail, (x, 28))
        d.line([(x, 28), (x, BAND_TOP)], fill=INK)
        d.line([(x + 2, 28), (x + 2, BAND_TOP)], fill=INK)
    # The band: the rails run into a lit rim along its top.
    body = gradient(320, 240 - BAND_TOP, [(0, mix(NIGHT, DUSK, 0.7)), (1, mix(NIGHT, DUSK, 0.45))])
    picture.paste(body, (0, BAND_TOP))
    rim = gradient(320, 2, [(0, VIOLET), (0.28, CYAN), (0.5, VIOLET), (0.72, CYAN), (1, VIOLET)], horizontal=True)
    picture.paste(rim, (0, BAND_TOP + 1))
    d.line([(0, BAND_TOP), (319, BAND_TOP)], fill=INK)
    d.line([(0, BAND_TOP + 3), (319, BAND_TOP + 3)], fill=INK)
    for x in RAILS:
        d.rectangle((x, BAND_TOP + 1, x + 2, BAND_TOP + 2), fill=WHITE)
    # Left: the grade in its slot, the combo below it with its label.
    rounded(d, GRADE_SLOT, 3, INK, outline=VIOLET)
    readout(d, COMBO_BOX, CYAN)
    text(d, (7, 223), "COMBO", 9, CYAN, spacing=1, anchor="lm")
    # Right: the score under its label.
    text(d, (SCORE_BOX[0] + 4, 203), "SCORE", 9, PINK, spacing=1, anchor="lm")
    readout(d, SCORE_BOX, PINK)
    # Between them, under the columns, a grille with a lamp per direction.
    x0, y0, x1, y1 = DECK_BOX
    rounded(d, DECK_BOX, 4, INK, outline=mix(VIOLET, INK, 0.45))
    for y in range(y0 + 4, y1 - 2, 3):
        d.line([(x0 + 6, y), (x1 - 6, y)], fill=mix(NIGHT, DUSK, 0.7))
    centre, middle = (x0 + x1) // 2, (y0 + y1) // 2
    for i, direction in enumerate(DIRECTIONS):
        cx = centre + (i - 1.5) * 22
        colour = DIRECTION_COLOURS[direction]
        d.rounded_rectangle((cx - 8, middle - 4, cx + 8, middle + 4), radius=3, fill=INK)
        d.rounded_rectangle((cx - 7, middle - 3, cx + 7, middle + 3), radius=2, fill=mix(colour, INK, 0.3))
        d.line([(cx - 5, middle - 2), (cx + 5, middle - 2)], fill=mix(colour, WHITE, 0.4))
    # The name and the difficulty, just under the gauge.
    rounded(d, (0, 29, 70, 44), 4, INK)
    text(d, (5, 36), "Stepora", 11, WHITE, face=fonts.DISPLAY, anchor="lm")
    rounded(d, (262, 29, 319, 44), 4, INK)
    text(d, (314, 37), "BASIC", 9, GOLD, anchor="rm", spacing=1)
    save(picture, outdir, "Backgrounds/InGameForeground.png")


# ---------------------------------------------------------------- scenes


def stars(picture, count, box, seed, avoid=()):
    rng = np.random.default_rng(seed)
    d = ImageDraw.Draw(picture)
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = int(rng.integers(x0, x1)), int(rng.integers(y0, y1))
        bright = float(rng.uniform(0.3, 1.0))
        if any(a <= x <= c and b <= y <= e for a, b, c, e in avoid):
            continue
        d.point((x, y), fill=mix(DUSK, WHITE, bright))
        if bright > 0.9:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                d.point((x + dx, y + dy), fill=mix(DUSK, STEEL, 0.5))


def floor_grid(picture, horizon, colour, vanish_x=160):
    """A perspective grid on the floor below the horizon."""
    d = ImageDraw.Draw(picture)
    width, height = picture.size
    for k in range(-12, 13):
        d.line([(vanish_x + k * 6, horizon), (vanish_x + k * 60, height)], fill=colour)
    y, step = float(horizon), 2.0
    while y < height:
        d.line([(0, int(y)), (width, int(y))], fill=colour)
        y += step
        step *= 1.45


def night_scene(horizon=168):
    """The title's world: a dusk sky, a striped sun setting on the right and
    a neon grid floor."""
    sky = gradient(320, horizon, [(0, (8, 6, 26)), (0.55, DUSK), (1, (120, 44, 130))])
    picture = Image.new("RGB", SCREEN, NIGHT)
    picture.paste(sky, (0, 0))
    stars(picture, 90, (0, 0, 320, horizon - 40), seed=7, avoid=[(10, 30, 190, 95)])
    sun = gradient(84, 84, [(0, GOLD), (0.6, ORANGE), (1, PINK)])
    mask = Image.new("L", (84, 84), 0)
    md = ImageDraw.Draw(mask)
    md.ellipse((0, 0, 83, 83), fill=255)
    for i, y in enumerate(range(18, 42, 6)):  # the stripes of a retro sun
        md.rectangle((0, y, 83, y + i), fill=0)
    picture.paste(sun, (222, horizon - 42), mask)
    floor = gradient(320, 240 - horizon, [(0, (40, 14, 60)), (1, (10, 6, 24))])
    picture.paste(floor, (0, horizon))
    floor_grid(picture, horizon, (150, 50, 170))
    ImageDraw.Draw(picture).line([(0, horizon), (320, horizon)], fill=mix(PINK, WHITE, 0.3))
    return picture


def direction_diamond(picture, centre, spread):
    """The four arrows round a point, each pointing outwards."""
    cx, cy = centre
    offsets = {"Left": (-spread, 0), "Down": (0, spread), "Up": (0, -spread), "Right": (spread, 0)}
    for direction, (dx, dy) in offsets.items():
        paste_keyed(picture, step_frame(direction, 5), (cx + dx - ARROW_W // 2, cy + dy - ARROW_H // 2))


def make_title(outdir):
    picture = night_scene()
    # A soft light behind the name the game writes at (20, 40).
    colour, mask = glow(SCREEN, [(10, 44, 170, 84)], VIOLET, 12)
    picture.paste(colour, (0, 0), mask.point(lambda v: v * 0.8))
    d = ImageDraw.Draw(picture)
    text(d, (22, 88), "a rhythm game", 11, CYAN, face=fonts.DISPLAY)
    direction_diamond(picture, (262, 62), 25)
    # The menu: the game draws the bar at x 100..227 and the two items on it.
    rounded(d, (88, 110, 239, 168), 8, INK)
    rounded(d, (90, 112, 237, 166), 7, mix(NIGHT, DUSK, 0.4), outline=VIOLET)
    text(d, (160, 229), "BRAMBLEBEAT STUDIO", 8, mix(STEEL, PINK, 0.3), anchor="mm", spacing=2)
    save(picture, outdir, "Backgrounds/TitleScreen.png")


def make_selector(outdir):
    layer = Image.new("RGBA", (128 * 4, 21 * 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.rounded_rectangle((0, 0, 511, 83), radius=40, fill=INK)
    fill = gradient(504, 76, [(0, (200, 40, 130)), (1, (90, 50, 190))], horizontal=True)
    mask = Image.new("L", (504, 76), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, 503, 75), radius=36, fill=255)
    layer.paste(fill, (4, 4), mask)
    d.rounded_rectangle((24, 8, 487, 14), radius=3, fill=(236, 140, 200, 255))
    # A small pointer in front of the chosen item.
    d.polygon([(56, 24), (80, 42), (56, 60)], fill=WHITE)
    save(keyed(layer.resize((128, 21), Image.BOX)), outdir, "Graphics/SelectorBar.png")


def door(width=160, height=240, seam_right=True):
    """One half of the splash pages' double door."""
    picture = gradient(width, height, [(0, DUSK), (1, NIGHT)])
    d = ImageDraw.Draw(picture)
    for y in range(6, height, 6):  # brushed panels
        d.line([(6, y), (width - 7, y)], fill=mix(DUSK, NIGHT, 0.3))
    seam = width - 4 if seam_right else 0
    d.rectangle((seam, 0, seam + 3, height), fill=STEEL)
    d.line([(seam + (3 if seam_right else 0), 0), (seam + (3 if seam_right else 0), height)], fill=INK)
    d.rectangle((2, 2, width - 3, height - 3), outline=mix(DUSK, VIOLET, 0.5))
    return picture


def studio_logo(picture, centre):
    """A bramble berry of beads with sound waves: the studio's mark."""
    cx, cy = centre
    d = ImageDraw.Draw(picture)
    beads = [(0, -16), (-10, -8), (10, -8), (-14, 4), (0, 2), (14, 4), (-8, 14), (8, 14), (0, 24)]
    for i, (bx, by) in enumerate(beads):
        colour = mix(PINK, VIOLET, (by + 16) / 40)
        d.ellipse((cx + bx - 9, cy + by - 9, cx + bx + 9, cy + by + 9), fill=INK)
        d.ellipse((cx + bx - 8, cy + by - 8, cx + bx + 8, cy + by + 8), fill=colour)
        d.ellipse((cx + bx - 5, cy + by - 6, cx + bx - 1, cy + by - 2), fill=mix(colour, WHITE, 0.6))
    d.polygon([(cx, cy - 24), (cx + 14, cy - 38), (cx + 20, cy - 30)], fill=LIME, outline=INK)
    for r in (30, 38, 46):
        d.arc((cx - r, cy + 4 - r, cx + r, cy + 4 + r), -40, 40, fill=CYAN, width=3)
        d.arc((cx - r, cy + 4 - r, cx + r, cy + 4 + r), 140, 220, fill=CYAN, width=3)


def make_splashes(outdir):
    """A double door: the upper page is the left leaf (the studio), the lower
    page the right leaf ("presents"); as they slide apart the title shows
    between them. Each page is key where the other leaf is."""
    left = key_image(SCREEN)
    leaf = door(seam_right=True)
    studio_logo(leaf, (80, 92))
    d = ImageDraw.Draw(leaf)
    text(d, (80, 158), "BRAMBLEBEAT", 17, WHITE, face=fonts.DISPLAY, anchor="mm")
    text(d, (80, 178), "STUDIO", 9, CYAN, anchor="mm", spacing=4)
    left.paste(leaf, (0, 0))
    save(left, outdir, "Backgrounds/Splash1.png")

    right = key_image(SCREEN)
    leaf = door(seam_right=False)
    d = ImageDraw.Draw(leaf)
    text(d, (80, 84), "presents", 20, WHITE, face=fonts.DISPLAY, anchor="mm")
    for i, direction in enumerate(DIRECTIONS):
        paste_keyed(leaf, step_frame(direction, 4 + 2 * i), (12 + i * 35, 112))
    text(d, (80, 170), "A RHYTHM GAME", 9, GOLD, anchor="mm", spacing=2)
    right.paste(leaf, (160, 0))
    save(right, outdir, "Backgrounds/Splash2.png")


# ---------------------------------------------------------------- results


RESULT_ROWS = ["Marvelous", "Perfect", "Great", "Good", "Boo", "Missing", "Max Combo", "Score"]
RESULT_COLOURS = [CYAN, GOLD, LIME, SKY, LILAC, RED, ORANGE, PINK]
VERDICT_BOX = (10, 10, 120, 70)  # the game shows Cleared or Failed here


def result_row_top(row):
    return 8 + 29 * row  # where the game writes each figure


def make_ranking(outdir):
    """The result screen. The game writes eight figures, right edge at x 215;
    each sits on a plate whose name tag is on its right. The Cleared or
    Failed banner goes at the top left, above the four arrows."""
    picture = gradient(320, 240, [(0, NIGHT), (1, DUSK)])
    d = ImageDraw.Draw(picture)
    for x in range(-240, 320, 16):  # faint diagonal stripes
        d.line([(x, 240), (x + 240, 0)], fill=mix(NIGHT, DUSK, 0.6), width=5)
    x0, y0, x1, y1 = VERDICT_BOX
    rounded(d, (x0 - 4, y0 - 4, x1 + 3, y1 + 3), 8, INK, outline=mix(DUSK, VIOLET, 0.5))
    text(d, (65, 92), "RESULTS", 14, WHITE, face=fonts.DISPLAY, anchor="mm", spacing=1)
    direction_diamond(picture, (65, 160), 24)
    for row, (name, colour) in enumerate(zip(RESULT_ROWS, RESULT_COLOURS)):
        top = result_row_top(row)
        rounded(d, (126, top + 1, 316, top + 23), 5, INK)
        rounded(d, (127, top + 2, 315, top + 22), 4, mix(NIGHT, DUSK, 0.3), outline=mix(colour, NIGHT, 0.55))
        tag = gradient(92, 19, [(0, colour), (1, mix(colour, INK, 0.35))])
        mask = Image.new("L", (92, 19), 0)
        ImageDraw.Draw(mask).rounded_rectangle((0, 0, 91, 18), radius=4, fill=255)
        picture.paste(tag, (222, top + 3), mask)
        text(d, (268, top + 12), name.upper(), 10, INK, anchor="mm")
    save(picture, outdir, "Backgrounds/Ranking.png")


def banner(word, colours, crack=False):
    width, height = VERDICT_BOX[2] - VERDICT_BOX[0], VERDICT_BOX[3] - VERDICT_BOX[1]
    scale = 4
    layer = Image.new("RGBA", (width * scale, height * scale), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.rounded_rectangle((0, 0, width * scale - 1, height * scale - 1), radius=10 * scale, fill=INK)
    fill = gradient(width * scale - 8 * scale, height * scale - 8 * scale, colours)
    mask = Image.new("L", fill.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, fill.width - 1, fill.height - 1), radius=7 * scale, fill=255)
    layer.paste(fill, (4 * scale, 4 * scale), mask)
    d.rounded_rectangle((10 * scale, 7 * scale, (width - 10) * scale, 9 * scale), radius=scale, fill=mix(colours[0][1], WHITE, 0.55) + (255,))
    if crack:
        d.line([(70 * scale, 4 * scale), (62 * scale, 22 * scale), (74 * scale, 34 * scale), (64 * scale, 56 * scale)], fill=INK, width=2 * scale)
    text(d, (width * scale // 2, 21 * scale), "STAGE", 9 * scale, INK, anchor="mm", spacing=2 * scale)
    text(d, (width * scale // 2, 40 * scale), word, 19 * scale, WHITE, face=fonts.DISPLAY, anchor="mm", stroke=2 * scale)
    return keyed(layer.resize((width, height), Image.BOX))


def make_verdicts(outdir):
    save(banner("CLEARED", [(0, mix(LIME, WHITE, 0.3)), (1, TEAL)]), outdir, "Graphics/Cleared.png")
    save(banner("FAILED", [(0, RED), (1, (90, 20, 80))], crack=True), outdir, "Graphics/Failed.png")


# ---------------------------------------------------------------- the song


def song_background():
    """The built-in song's picture: a city at night under swinging spotlights.
    The middle, where the arrows run, is kept calm."""
    horizon = 168
    picture = gradient(320, 240, [(0, (6, 10, 28)), (0.6, (12, 50, 80)), (0.7, TEAL), (1, (4, 16, 24))])
    beams = Image.new("L", SCREEN, 0)
    bd = ImageDraw.Draw(beams)
    for k, base_x in enumerate((20, 90, 230, 300)):
        angle = math.radians(-25 + 17 * k)
        top_x = base_x + math.tan(angle) * horizon
        bd.polygon([(base_x - 3, horizon), (base_x + 3, horizon), (top_x + 26, 0), (top_x - 26, 0)], fill=60)
    picture.paste(Image.new("RGB", SCREEN, (120, 220, 230)), (0, 0), beams.filter(ImageFilter.GaussianBlur(4)))
    stars(picture, 60, (0, 0, 320, 100), seed=11)
    d = ImageDraw.Draw(picture)
    rng = np.random.default_rng(21)
    x = 0
    while x < 320:  # the skyline, with lit windows
        w, h = int(rng.integers(14, 34)), int(rng.integers(24, 78))
        d.rectangle((x, horizon - h, x + w, horizon), fill=(8, 14, 30))
        for wy in range(horizon - h + 4, horizon - 4, 6):
            for wx in range(x + 3, x + w - 3, 5):
                if rng.random() < 0.35:
                    d.rectangle((wx, wy, wx + 1, wy + 2), fill=mix(GOLD, WHITE, float(rng.uniform(0, 0.5))))
        x += w + int(rng.integers(0, 4))
    floor = gradient(320, 240 - horizon, [(0, (10, 40, 56)), (1, (2, 8, 14))])
    picture.paste(floor, (0, horizon))
    floor_grid(picture, horizon, (30, 130, 150))
    d.line([(0, horizon), (320, horizon)], fill=CYAN)
    return picture


def make_song_pictures(outdir):
    path = os.path.join(outdir, "Songs", song.TITLE, "vemtrack-bg.jpg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    song_background().save(path, quality=90, subsampling=0)


def make_song_select(outdir):
    """The song selection screen: the one song on a card, and the buttons."""
    picture = night_scene()
    d = ImageDraw.Draw(picture)
    text(d, (160, 22), "SELECT SONG", 18, WHITE, face=fonts.DISPLAY, anchor="mm", stroke=2, stroke_fill=INK)
    rounded(d, (30, 44, 290, 176), 10, INK)
    rounded(d, (32, 46, 288, 174), 9, mix(NIGHT, DUSK, 0.5), outline=VIOLET)
    thumbnail = song_background().resize((112, 84), Image.BOX)
    d.rectangle((43, 55, 156, 140), fill=INK)
    picture.paste(thumbnail, (44, 56))
    title, mix_name = song.TITLE.split(" (")
    text(d, (168, 70), title, 24, WHITE, face=fonts.DISPLAY, anchor="lm")
    text(d, (168, 94), "(" + mix_name, 11, CYAN, face=fonts.DISPLAY, anchor="lm")
    text(d, (168, 114), song.ARTIST, 8, STEEL, anchor="lm")
    text(d, (168, 132), f"{song.BPM} BPM", 10, GOLD, anchor="lm")
    text(d, (44, 158), "BASIC", 10, LIME, anchor="lm", spacing=1)
    for i in range(3):  # the chart's level, as arrows
        paste_keyed(picture, step_frame("Up", 5).resize((15, 16), Image.NEAREST), (90 + 18 * i, 150))
    for x, label, colour in ((70, "B  PLAY", LIME), (250, "X  BACK", PINK)):
        rounded(d, (x - 48, 194, x + 48, 214), 9, INK, outline=colour)
        text(d, (x, 204), label, 10, WHITE, anchor="mm", spacing=1)
    save(picture, outdir, "Backgrounds/SongSelect.png")


def main(outdir):
    make_arrows(outdir)
    make_health_bars(outdir)
    make_grades(outdir)
    make_foreground(outdir)
    make_title(outdir)
    make_selector(outdir)
    make_splashes(outdir)
    make_ranking(outdir)
    make_verdicts(outdir)
    make_song_pictures(outdir)
    make_song_select(outdir)


if __name__ == "__main__":
    main(sys.argv[1])
