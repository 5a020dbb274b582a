"""The game's two fonts: free TrueType faces from Debian packages, copied
under the names the game opens, with their licences beside them.

The pictures use the same faces, so the drawn labels match the game's text.
Usage: fonts.py OUTDIR
"""
import os
import shutil
import sys

# name in the game -> (Debian package, font file)
FONTS = {
    # A clean, readable sans for the figures on the play and result screens.
    "adlibn.ttf": ("fonts-dejavu-core", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
    # A rounded display face for the title screen.
    "drvinyl.ttf": ("fonts-comfortaa", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"),
}

SANS_BOLD = FONTS["adlibn.ttf"][1]
SANS_CONDENSED_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
DISPLAY = FONTS["drvinyl.ttf"][1]


def main(outdir):
    folder = os.path.join(outdir, "Fonts")
    os.makedirs(folder, exist_ok=True)
    for name, (package, source) in FONTS.items():
        if not os.path.exists(source):
            sys.exit(f"{source} is missing: apt-get install {package}")
        shutil.copyfile(source, os.path.join(folder, name))
        shutil.copyfile(f"/usr/share/doc/{package}/copyright", os.path.join(folder, name + ".copyright"))


if __name__ == "__main__":
    main(sys.argv[1])
