"""Where the controls are, in pixels.

Positions come from the window tables in twips (15 to a pixel). A point is a pair relative to the main
window's client area, or a Paged point relative to the page of a tabbed control: where a page starts
below its tab bar, and where each tab lies, depend on the style and the fonts, so the harness measures
them on the running program (Session.calibrate) instead of taking them from here.
"""

from collections import namedtuple

# x, y inside a page; control: the tabbed control's top-left corner in the main window.
Paged = namedtuple("Paged", "control x y")

SCREEN_W, SCREEN_H = 1024, 768
MAIN_W, MAIN_H = 466, 441



def px(twips):
    return round(twips / 15)


def centre(left, top, width, height):
    """Centre of a control placed at twips, as a pixel offset from its parent."""
    return (px(left) + px(width) // 2, px(top) + px(height) // 2)


def add(point, *offsets):
    dx = sum(o[0] for o in offsets)
    dy = sum(o[1] for o in offsets)
    if isinstance(point, Paged):
        return Paged(point.control, point.x + dx, point.y + dy)
    return (point[0] + dx, point[1] + dy)


# ---- frame ----

TOOLBAR = {name: centre(left, 0, 735, 855) for name, left in (
    ("Preview", 120), ("Open", 840), ("Save", 1560), ("Create", 2280), ("Compile", 3000), ("Quit", 3720),
    ("Help", 4440))}

SSTAB1 = (px(120), px(1080))
SSTAB1_WIDTH = px(6735)
IMAGE, LINKS, PROPERTIES, OPTIONS = range(4)


def page_point(x, y):
    return Paged(SSTAB1, x, y)


def on_page(left, top, width, height):
    return page_point(*centre(left, top, width, height))


# ---- Options page (Frame5) ----

CHECK1 = page_point(px(420) + 7, px(2040) + px(255) // 2)  # indicator at the box's left end
CHECK2 = page_point(px(420) + 7, px(2280) + px(375) // 2)
SSCOMMAND12 = on_page(5880, 3600, 315, 255)
SSCOMMAND11 = on_page(5880, 3975, 315, 240)

# ---- Image page (Frame3) ----

IMAGE1 = [on_page(240, 480, 1335, 1335), on_page(1920, 480, 1335, 1335)]

# ---- Links page (Frame11) ----

LIST1_FIRST_ROW = page_point(px(180) + 40, px(2220) + 7)  # rows are chosen from here with the keys
ADD = on_page(4620, 3360, 855, 375)
IMPORT = on_page(5580, 3360, 855, 375)

# frmAddURL: client area at 3555, 4125 twips on the screen (not relative to the main window).
ADDURL_ORIGIN = (px(3555), px(4125))
ADDURL_TEXT1 = add(ADDURL_ORIGIN, centre(600, 660, 3375, 315))
ADDURL_CLOSE = add(ADDURL_ORIGIN, centre(1680, 1200, 1095, 375))

# ---- Properties page (Frame1) ----

COMBO1 = on_page(1680, 2280, 2115, 315)

# ---- wizard (IndexTab1, open at left 72 pixels, top 1320 twips) ----

WIZARD = (72, px(1320))


def in_step(left, top, width, height):
    """The step frames (group boxes) fill their pages; their controls are placed inside them."""
    return Paged(WIZARD, *centre(left, top, width, height))


GET_IMAGE = in_step(240, 2760, 975, 375)
STEP1_NEXT = in_step(3480, 2760, 975, 375)
STEP2_NEXT = in_step(3480, 2760, 975, 375)
STEP3_NEXT = in_step(3480, 2760, 975, 375)
MAKE = in_step(240, 2760, 1005, 375)
DONE = in_step(3480, 2760, 975, 375)
PICTURE5 = Paged(WIZARD, px(360) + px(120), px(840) + px(240))  # top-left, inside Frame9
