#!/usr/bin/env python3
# Draws the insurer's logo (174, and 144 for printed pages) and the ten product-group pictograms
# (551-560) with ImageMagick. Run it when a picture changes; the files it writes beside itself are
# committed.
import os
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
SERIF_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf"
NAVY = "#0b3a6e"
GOLD = "#f5cd68"

# Each pictogram is drawn on a 100 x 100 grid: a rounded tile in the group's colour with white
# shapes on it (ImageMagick's drawing language).
PICTOGRAMS = {
    551: ("#2f6f9f", """  # lodging and hospitality: a bed
        fill white rectangle 16,46 84,62 rectangle 16,30 22,74 rectangle 78,52 84,74
        roundrectangle 26,37 44,46 3,3"""),
    552: ("#9c4f8f", """  # hairdressers and beauticians: scissors
        stroke white stroke-width 7 fill none line 30,18 64,66 line 70,18 36,66
        circle 30,76 30,86 circle 70,76 70,86"""),
    553: ("#c0602a", """  # shops in malls: a shopping bag
        fill white polygon 22,38 78,38 84,84 16,84
        stroke white stroke-width 6 fill none arc 36,18 64,54 180,360"""),
    554: ("#b5833a", """  # bakeries and confectioners: a layered cake with a candle
        fill white rectangle 18,58 82,82 rectangle 28,40 72,54 rectangle 47,24 53,36 ellipse 50,17 4,6 0,360"""),
    555: ("#2e8b57", """  # pharmacies: a cross
        fill white rectangle 40,16 60,84 rectangle 16,40 84,60"""),
    556: ("#5a8f29", """  # food shops: a shopping cart
        fill white polygon 24,30 84,30 76,60 32,60
        stroke white stroke-width 5 fill none polyline 10,20 22,20 32,68 78,68
        stroke none fill white circle 36,80 36,86 circle 72,80 72,86"""),
    557: ("#7a4fb0", """  # clothes and shoe shops: a shirt
        fill white polygon 36,18 44,25 56,25 64,18 86,32 78,46 70,42 70,84 30,84 30,42 22,46 14,32"""),
    558: ("#44607a", """  # office buildings: a tower with windows
        fill white rectangle 28,12 72,88
        fill #44607a rectangle 36,20 44,28 rectangle 56,20 64,28 rectangle 36,34 44,42 rectangle 56,34 64,42
        rectangle 36,48 44,56 rectangle 56,48 64,56 rectangle 44,70 56,88"""),
    559: ("#3b7c8c", """  # plastics makers: a factory
        fill white polygon 12,86 12,52 32,40 32,52 52,40 52,52 72,40 72,86 rectangle 76,18 86,86
        fill #3b7c8c rectangle 20,64 30,74 rectangle 40,64 50,74 rectangle 58,64 66,74"""),
    560: ("#7b2a45", """  # wineries: a bunch of grapes with its leaf
        stroke white stroke-width 4 line 50,12 50,26 stroke none
        fill white polygon 52,22 58,12 70,7 80,10 74,20 62,25
        circle 32,36 32,44 circle 50,36 50,44 circle 68,36 68,44
        circle 41,52 41,60 circle 59,52 59,60 circle 50,68 50,76 circle 50,84 50,90"""),
}

# The offer's scales make each picture about 70 points wide on offer page 1: groups with the
# small scale get large pictures.
SIZES = {number: 1170 for number in range(551, 558)} | {number: 318 for number in range(558, 561)}


def pictogram(number):
    colour, shapes = PICTOGRAMS[number]
    size = SIZES[number]
    unit = size / 100
    drawing = shapes.split("\n", 1)[1]  # the first line only names the picture
    subprocess.run(["convert", "-size", f"{size}x{size}", "xc:white", "-draw",
                    f"affine {unit},0,0,{unit},0,0 fill {colour} roundrectangle 2,2 98,98 12,12 {drawing}",
                    "-quality", "90", os.path.join(HERE, f"{number}.jpg")], check=True)


def logo_drawing(scale):
    """The wordmark drawn on a 290 x 53 grid, at the scale given."""
    return ["-fill", NAVY, "-draw", f"affine {scale},0,0,{scale},0,0 roundrectangle 4,4 48,48 8,8",
            "-fill", GOLD, "-draw", f"affine {scale},0,0,{scale},0,0 polygon 12,38 26,12 40,38",
            "-fill", NAVY, "-draw", f"affine {scale},0,0,{scale},0,0 polygon 19,38 26,25 33,38",
            "-font", SERIF_BOLD, "-pointsize", f"{27 * scale}", "-fill", NAVY,
            "-annotate", f"+{58 * scale}+{36 * scale}", "TALVOR EMBRA",
            "-fill", GOLD, "-draw", f"affine {scale},0,0,{scale},0,0 rectangle 58,42 284,45"]


def logo():
    subprocess.run(["convert", "-size", "290x53", "xc:white", *logo_drawing(1),
                    "-quality", "92", os.path.join(HERE, "logo.jpg")], check=True)


def printed_logo():
    # The printed pages' bitmap: 1063 x 143 pixels, 24 bits, uncompressed.
    subprocess.run(["convert", "-size", "1063x143", "xc:white", *logo_drawing(143 / 53),
                    "-type", "TrueColor", "BMP3:" + os.path.join(HERE, "talvor0.bmp")], check=True)


if __name__ == "__main__":
    logo()
    printed_logo()
    for number in PICTOGRAMS:
        pictogram(number)
