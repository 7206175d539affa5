#!/usr/bin/env python3
"""End-to-end cases: the built program in its own Xvfb, driven with the mouse and the keyboard.

usage: e2e.py PROGRAM_DIR SOURCE_DIR CASE
"""

import os
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import harness  # noqa: E402
import layout  # noqa: E402
from harness import Failure, wait_for  # noqa: E402

CASES = {}

UP_COLOUR, UP_RGB = "#d02020", (208, 32, 32)        # reddish up picture
DOWN_COLOUR, DOWN_RGB = "#2040d0", (32, 64, 208)    # bluish down picture


def case(fn):
    CASES[fn.__name__] = fn
    return fn


def check(condition, message):
    if not condition:
        raise Failure(message)


PAGE_GREY = (192, 192, 192)


def near(colour, expected, tolerance=60):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def wait_ini(s, path, section, key, value, timeout=5):
    def matches():
        if not os.path.exists(path):
            return False
        return harness.read_ini(path).get(section, {}).get(key) == value
    wait_for(matches, timeout, f"[{section}] {key}={value!r} in {os.path.basename(path)}")


def fragment_lines(link_type, width, height, up, down, destination, title=None):
    """The applet fragment without its comment line (line 2), which carries the maker's notice."""
    lines = [f'<APPLET CODE="{"button" if link_type == 0 else "buttmult"}" WIDTH={width} HEIGHT={height}>',
             f'<PARAM NAME="buttonup" VALUE="{up}">',
             f'<PARAM NAME="buttondown" VALUE="{down}">',
             f'<PARAM NAME="destination" VALUE="{destination}">']
    if link_type == 1:
        lines.append(f'<PARAM NAME="label" VALUE="{title or ""}">')
    lines += ["This browser is unable to view Java applets.", "</APPLET>"]
    return lines


def check_fragment(text, expected):
    """Every line, the last included, ends with CR LF."""
    check(text is not None, "the clipboard holds no text")
    check(text.endswith("\r\n"), f"the fragment does not end with CR LF: {text!r}")
    lines = text[:-2].split("\r\n")
    check(len(lines) == len(expected) + 1, f"the fragment has {len(lines)} lines: {text!r}")
    check(lines[1].startswith("<!--") and lines[1].endswith("-->") and "the Zandrelo authors" in lines[1],
          f"line 2 is not the notice of the Zandrelo authors: {lines[1]!r}")
    got = [lines[0]] + lines[2:]
    check(got == expected, f"fragment differs:\n got {got}\nwant {expected}")


# ---- common steps ----

def show_tab(s, index):
    s.click(s.tab(index))


def open_definition(s, path):
    """Open through the toolbar and the real file dialog; the caption names the file afterwards."""
    s.click(layout.TOOLBAR["Open"])
    s.file_dialog(path, what="the Open dialog")
    wait_for(lambda: s.window_name(s.main) == "Zandrelo - " + path, 10, "the caption naming the opened file")


def save_definition(s, path):
    s.click(layout.TOOLBAR["Save"])
    s.file_dialog(path, what="the Save dialog")
    wait_for(lambda: os.path.exists(path), 10, f"{path} to be written")
    wait_for(lambda: s.window_name(s.main) == "Zandrelo - " + path, 10, "the caption naming the saved file")


def thumbnails(s):
    """Colours at the centres of the two thumbnails of the Image page."""
    return s.pixels([layout.add(layout.IMAGE1[0], (20, -20)), layout.add(layout.IMAGE1[1], (20, -20))])


def wait_thumbnails(s, up, down):
    def shown():
        colours = thumbnails(s)
        ok = (up is None or near(colours[0], up)) and (down is None or near(colours[1], down))
        return colours if ok else None
    return wait_for(shown, 10, f"thumbnails in the colours {up} and {down}", interval=0.5)


def wait_pictures_shown(s):
    """Both thumbnails show a picture: neither is the page's grey any more."""
    def shown():
        return all(not near(c, PAGE_GREY, 30) for c in thumbnails(s))
    wait_for(shown, 10, "pictures in both thumbnails of the Image page", interval=0.5)


def list_row_text(s, row):
    """The text of a row of List1, read through the Add URL dialog that Add pre-fills with it."""
    show_tab(s, layout.LINKS)
    s.click(layout.LIST1_FIRST_ROW)
    if row:
        s.key(*(["Down"] * row))
    known = s.other_windows()
    s.click(layout.ADD)
    dialog = s.wait_window(name="^Add URL$", known=known, what="the Add URL dialog")
    s.click_screen(*layout.ADDURL_TEXT1)
    text = s.copy_from_focus()
    s.click_screen(*layout.ADDURL_CLOSE)
    s.wait_gone(dialog, what="the Add URL dialog to hide")
    return text


def prepared_definition(s, rows, link_type="Button link"):
    """Two pictures and a .zdr naming them by full path, in a folder of the test."""
    art = os.path.join(s.work, "art")
    os.makedirs(art, exist_ok=True)
    up = os.path.join(art, "up.gif")
    down = os.path.join(art, "down.jpg")
    harness.make_picture(up, 60, 30, UP_COLOUR)
    harness.make_picture(down, 60, 30, DOWN_COLOUR)
    zdr = os.path.join(s.work, "button.zdr")
    link = {"Link Type": link_type}
    for n, row in enumerate(rows):
        link[f"Link {n}"] = row
        link[f"Link Desc {n}"] = row
    link["Title"] = "Go"
    harness.write_ini(zdr, {
        "File Location": {"Image Up": up, "Image Down": down, "Sound": ""},
        "Link": link,
        "Properties": {"Alignment": "Left", "Width": "60", "Height": "30", "Font Size": "10", "Max Size": ""},
    })
    return zdr, up, down


def web_settings(s, browser=None):
    """A settings file with a default directory of the test (and a browser, when given)."""
    web = os.path.join(s.work, "web site")
    os.makedirs(web, exist_ok=True)
    location = {"Default Directory": web}
    if browser:
        location["Default Browser"] = browser
    s.write_settings({"General": {"Silence Tollek": "Yes", "Show Tooltips": "No"}, "File Location": location})
    return web


def quit_program(s):
    s.focus(s.main)
    s.click(layout.TOOLBAR["Quit"])
    code = s.wait_exit(10)
    s.proc = None
    check(code == 0, f"Quit ended the program with code {code}")


# ---- cases ----

@case
def startup_without_settings(s):
    ini = s.settings_file()
    check(not os.path.exists(ini), "the fresh program folder already holds a settings file")
    s.start()
    check(s.splash_seen, "no splash window was shown before the main window")
    check(s.window_name(s.main) == "Zandrelo", f"caption is {s.window_name(s.main)!r}")
    # The Image page is on show: the up slot's blue selection frame is there, the wizard is not.
    frame = s.pixel(layout.add(layout.IMAGE1[0], (-layout.px(1335) // 2 + 2, 0)))
    check(near(frame, (0, 0, 255), 40), f"no selection frame on the up thumbnail (colour {frame})")
    s.doc_screenshot("main-window")
    check(not os.path.exists(ini), "the start-up wrote a settings file")
    quit_program(s)
    check(not os.path.exists(ini), "a settings file exists after the run")


def wait_tool_tip(s):
    """A movement over Save shows the yellow tool tip at 100 pixels, below the toolbar."""
    s.hover(layout.TOOLBAR["Save"])
    tip = (100 + 4, 56 + 4)
    wait_for(lambda: near(s.pixel(tip), (255, 255, 0), 40), 5, "the yellow tool tip", interval=0.3)


@case
def options_show_tooltips(s):
    s.start()
    show_tab(s, layout.OPTIONS)
    ini = s.settings_file()
    s.click(layout.CHECK2)
    wait_ini(s, ini, "General", "Show Tooltips", "Yes")
    wait_tool_tip(s)
    s.click(layout.CHECK2)
    wait_ini(s, ini, "General", "Show Tooltips", "No")
    check(set(harness.read_ini(ini)) == {"General"}, f"unexpected sections in {harness.read_ini(ini)}")


@case
def quit_ends_program(s):
    s.start()
    quit_program(s)


@case
def open_definition_shows_pictures_and_rows(s):
    web = web_settings(s)
    rows = ["news.htm", "http://example.org/a b?q=1"]
    zdr, up, down = prepared_definition(s, rows)
    s.start()
    check(near(thumbnails(s)[0], PAGE_GREY, 10), "the up thumbnail holds a picture before Open")
    open_definition(s, zdr)
    wait_thumbnails(s, UP_RGB, DOWN_RGB)
    for row, text in enumerate(rows):
        got = list_row_text(s, row)
        check(got == text, f"row {row + 1} shows {got!r}, want {text!r}")
    del web


@case
def save_to_new_name_writes_same_entries(s):
    web_settings(s)
    rows = ["first.htm", "second.htm", "third.htm"]
    zdr, up, down = prepared_definition(s, rows, link_type="Button with pull down list")
    s.start()
    open_definition(s, zdr)
    copy = os.path.join(s.work, "copy of button.zdr")
    save_definition(s, copy)
    written = harness.read_ini(copy)
    original = harness.read_ini(zdr)
    for section, entries in original.items():
        for key, value in entries.items():
            got = written.get(section, {}).get(key)
            check(got == value, f"[{section}] {key}: saved {got!r}, opened {value!r}")
    links = [k for k in written.get("Link", {}) if k.startswith("Link ") and not k.startswith("Link Desc")
             and k != "Link Type"]
    check(len(links) == len(rows), f"saved link keys {links}")


@case
def compile_puts_fragment_on_clipboard(s):
    web = web_settings(s)
    zdr, up, down = prepared_definition(s, ["news.htm", "contact.htm"])
    s.start()
    open_definition(s, zdr)
    s.click(layout.TOOLBAR["Compile"])
    box = s.wait_window(what="the Compile confirmation")
    # The program serves the clipboard while its message box is up.
    text = wait_for(lambda: s.clipboard(), 5, "text on the clipboard")
    check_fragment(text, fragment_lines(0, 60, 30, "up.gif", "down.jpg", "news.htm"))
    s.key("Return")
    s.wait_gone(box)
    for name in ("up.gif", "down.jpg"):
        copied = os.path.join(web, name)
        check(os.path.exists(copied), f"{name} was not copied into the default directory")
        with open(copied, "rb") as a, open(os.path.join(s.work, "art", name), "rb") as b:
            check(a.read() == b.read(), f"the copy of {name} differs from its source")


@case
def preview_starts_browser_with_page(s):
    record = os.path.join(s.work, "browser-args.txt")
    browser = os.path.join(s.work, "recording browser")
    harness.browser_script(browser, record)
    web = web_settings(s, browser)
    zdr, up, down = prepared_definition(s, ["news.htm"], link_type="Button with pull down list")
    s.start()
    open_definition(s, zdr)
    s.click(layout.TOOLBAR["Preview"])
    page = os.path.join(web, "~zand.htm")
    wait_for(lambda: os.path.exists(record), 15, "the browser to be started")
    with open(record) as f:
        args = f.read().splitlines()
    check(args == [page], f"the browser was started with {args}, want [{page!r}]")
    with open(page, encoding="utf-8", newline="") as f:
        content = f.read()
    check_fragment(content, fragment_lines(1, 60, 30, "up.gif", "down.jpg", "news.htm", title="Go"))
    check(s.clipboard() == content, "the page does not hold the clipboard's text")


def shows_picture(colour):
    """Neither the grey of a page nor the white of an empty box."""
    return not near(colour, PAGE_GREY, 30) and not near(colour, (255, 255, 255), 30)


def run_wizard(s, photo, up_path, down_path, shots=False):
    """Create, Get Image, Next, Next, Make, Next, Done with two typed paths.

    The program handles input in the order it was sent, so a click waits for the one before it; only
    the pictures for docs/ need the window painted first (doc_screenshot lets it settle)."""
    s.click(layout.TOOLBAR["Create"])
    s.note("Get Image")
    s.click(layout.GET_IMAGE)
    s.file_dialog(photo, what="the Get Image dialog")
    if shots:
        s.doc_screenshot("wizard-step1")
    s.click(layout.STEP1_NEXT)
    if shots:
        s.doc_screenshot("wizard-step2")
    s.click(layout.STEP2_NEXT)
    s.note("Make")
    s.click(layout.MAKE)
    # Make runs inside its click; the step-3 boxes then show the made pictures.
    probe = layout.add(layout.PICTURE5, (20, 20))
    wait_for(lambda: shows_picture(s.pixel(probe)), 60, "the made up image in Picture5", interval=0.5)
    if shots:
        s.doc_screenshot("wizard-step3")
    s.click(layout.STEP3_NEXT)
    if shots:
        s.doc_screenshot("wizard-step4")
    s.click(layout.DONE)
    s.message(what="the first Done message")
    s.file_dialog(up_path, what="the up image's save dialog")
    s.message(what="the second Done message")
    s.file_dialog(down_path, what="the down image's save dialog")
    wait_for(lambda: os.path.exists(up_path) and os.path.exists(down_path), 20, "both images to be written")


def check_image_files(up_path, down_path):
    with open(up_path, "rb") as f:
        check(f.read(3) == b"\xff\xd8\xff", f"{up_path} is not a JPEG file")
    with open(down_path, "rb") as f:
        check(f.read(6) in (b"GIF89a", b"GIF87a"), f"{down_path} is not a GIF file")


@case
def wizard_makes_jpeg_and_gif(s):
    web_settings(s)
    photo = os.path.join(s.work, "photo.jpg")
    harness.make_photo(photo, 90, 40)
    s.start()
    up_path = os.path.join(s.work, "made up.jpg")
    down_path = os.path.join(s.work, "made down.gif")
    run_wizard(s, photo, up_path, down_path)
    check_image_files(up_path, down_path)
    show_tab(s, layout.IMAGE)
    wait_pictures_shown(s)
    check(not os.path.exists(os.path.join(s.work, "temp.bmp")), "Done left a temp.bmp in the current folder")


def add_url_rows(s, urls):
    """Adds rows through the Add URL dialog: Enter in its URL box adds, Close hides it."""
    show_tab(s, layout.LINKS)
    known = s.other_windows()
    s.click(layout.ADD)
    dialog = s.wait_window(name="^Add URL$", known=known, what="the Add URL dialog")
    s.click_screen(*layout.ADDURL_TEXT1)
    for url in urls:
        s.key("ctrl+a")
        s.type(url)
        s.key("Return")
    s.click_screen(*layout.ADDURL_CLOSE)
    s.wait_gone(dialog, what="the Add URL dialog to hide")


def choose_link_type(s, index):
    """Picks an entry of the link-type list with the keyboard of its popup."""
    show_tab(s, layout.PROPERTIES)
    known = s.other_windows()
    s.click(layout.COMBO1)
    popup = s.wait_window(known=known, what="the link-type list's popup")
    s.key("Home", *(["Down"] * index), "Return")
    s.wait_gone(popup, what="the popup to close")


@case
def full_road(s):
    """A new user's road: options, wizard, links, Save, Quit, start again, Open, Compile, Preview."""
    web = os.path.join(s.work, "my site")
    art = os.path.join(s.work, "my art")
    os.makedirs(web)
    os.makedirs(art)
    record = os.path.join(s.work, "browser-args.txt")
    browser = os.path.join(s.work, "bin", "test browser")
    os.makedirs(os.path.dirname(browser))
    harness.browser_script(browser, record)
    photo = os.path.join(s.work, "holiday photo.jpg")
    harness.make_photo(photo, 120, 40)
    page = os.path.join(s.work, "old page.htm")
    with open(page, "w", newline="") as f:
        f.write("<html><body>\n<h1>Links</h1>\n"
                '<p>See <A HREF="http://example.org/Imported.htm">our friends</A> and <a href="x.htm">x</a></p>\n'
                "<p>plain text</p>\n</body></html>\n")
    ini = s.settings_file()

    s.start()
    s.note("options")
    show_tab(s, layout.OPTIONS)
    s.click(layout.CHECK1)
    wait_ini(s, ini, "General", "Silence Tollek", "Yes")
    s.click(layout.CHECK2)
    wait_ini(s, ini, "General", "Show Tooltips", "Yes")
    s.click(layout.SSCOMMAND12)
    s.file_dialog(os.path.join(web, "ignoreme.txt"), what="the default directory dialog")
    wait_ini(s, ini, "File Location", "Default Directory", web)
    s.click(layout.SSCOMMAND11)
    s.file_dialog(browser, what="the default browser dialog")
    wait_ini(s, ini, "File Location", "Default Browser", browser)
    s.doc_screenshot("page-options")

    s.note("wizard")
    up_path = os.path.join(art, "button up.jpg")
    down_path = os.path.join(art, "button down.gif")
    run_wizard(s, photo, up_path, down_path, shots=True)
    check_image_files(up_path, down_path)
    show_tab(s, layout.IMAGE)
    wait_pictures_shown(s)
    s.doc_screenshot("page-image")

    s.note("links")
    add_url_rows(s, ["news.htm", "contact.htm"])
    s.click(layout.IMPORT)
    s.file_dialog(page, what="the Import dialog")
    rows = ["news.htm", "contact.htm", "http://example.org/Imported.htm"]
    for row, text in enumerate(rows):
        got = list_row_text(s, row)
        check(got == text, f"row {row + 1} shows {got!r}, want {text!r}")
    s.click(layout.LIST1_FIRST_ROW)
    s.doc_screenshot("page-links")
    choose_link_type(s, 1)
    s.doc_screenshot("page-properties")

    s.note("save")
    zdr = os.path.join(s.work, "my button.zdr")
    save_definition(s, zdr)
    saved = harness.read_ini(zdr)
    expect = {("File Location", "Image Up"): up_path, ("File Location", "Image Down"): down_path,
              ("Link", "Link Type"): "Button with pull down list", ("Properties", "Width"): "120",
              ("Properties", "Height"): "40"}
    for n, row in enumerate(rows):
        expect[("Link", f"Link {n}")] = row
    for (section, key), value in expect.items():
        got = saved.get(section, {}).get(key)
        check(got == value, f"saved [{section}] {key} = {got!r}, want {value!r}")
    check(f"Link {len(rows)}" not in saved.get("Link", {}), "Save wrote a row too many")
    settings_before = harness.read_ini(ini)
    check("Link" not in settings_before, "the definition leaked into the settings file")

    s.note("quit and start again")
    quit_program(s)
    s.start()
    check(harness.read_ini(ini) == settings_before, "the start-up changed the settings file")
    wait_tool_tip(s)  # the stored "Show Tooltips" was applied
    open_definition(s, zdr)
    show_tab(s, layout.IMAGE)
    wait_pictures_shown(s)

    s.note("compile")
    s.click(layout.TOOLBAR["Compile"])
    box = s.wait_window(what="the Compile confirmation")
    fragment = fragment_lines(1, 120, 40, "button up.jpg", "button down.gif", ", ".join(rows), title="")
    check_fragment(wait_for(lambda: s.clipboard(), 5, "text on the clipboard"), fragment)
    s.key("Return")
    s.wait_gone(box)
    for source in (up_path, down_path):
        copy = os.path.join(web, os.path.basename(source))
        check(os.path.exists(copy), f"Compile did not copy {source} into the default directory")
        with open(copy, "rb") as a, open(source, "rb") as b:
            check(a.read() == b.read(), f"the copy of {source} differs")

    s.note("preview")
    s.click(layout.TOOLBAR["Preview"])
    wait_for(lambda: os.path.exists(record), 15, "the browser to be started")
    preview = os.path.join(web, "~zand.htm")
    with open(record) as f:
        args = f.read().splitlines()
    check(args == [preview], f"the browser was started with {args}, want [{preview!r}]")
    with open(preview, encoding="utf-8", newline="") as f:
        check_fragment(f.read(), fragment)
    quit_program(s)


def centring_offset(screen, outer):
    """How far a rectangle lies from the centre of the screen, as (dx, dy) of its top-left corner."""
    return (outer[0] - (screen[0] - outer[2]) // 2, outer[1] - (screen[1] - outer[3]) // 2)


@case
def main_window_centred_with_its_frame(s):
    """Under a window manager the main window is centred by its outer size, title bar and borders
    included, and stays where the user moves it afterwards."""
    s.start_window_manager()
    s.launch()
    s.note("starting the program under a window manager")

    def main_window():
        s.check_running()
        for wid in s.windows("^Zandrelo$"):
            geometry = s.geometry(wid)
            if geometry and geometry[2:] == (layout.MAIN_W, layout.MAIN_H):
                return wid
        return None
    main = wait_for(main_window, 40, "the main window")
    screen = (layout.SCREEN_W, layout.SCREEN_H)

    def framed_and_centred():
        outer = s.outer_geometry(main)
        if outer is None or outer[2:] == (layout.MAIN_W, layout.MAIN_H):
            return None  # not framed yet
        offset = centring_offset(screen, outer)
        return (outer, offset) if all(abs(d) <= 1 for d in offset) else None
    try:
        outer, offset = wait_for(framed_and_centred, 10, "the framed main window to be centred", interval=0.2)
    except Failure:
        outer = s.outer_geometry(main)
        raise Failure(f"the main window's frame is {outer}, off the centre by "
                      f"{centring_offset(screen, outer) if outer else '?'}")
    s.note(f"frame {outer}, off the centre by {offset}")

    # Centring happens once: a window the user moves stays there.
    s.settle(1.0)
    check(s.outer_geometry(main) == outer, f"the frame moved by itself to {s.outer_geometry(main)}")
    s._x(["xdotool", "windowmove", "--sync", str(main), "40", "50"], check=False)
    moved = wait_for(lambda: (lambda g: g if g and g != outer else None)(s.outer_geometry(main)), 5,
                     "the window to follow a move")
    s.settle(1.0)
    check(s.outer_geometry(main) == moved, f"the window went from {moved} to {s.outer_geometry(main)} by itself")


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in CASES:
        print(__doc__ + "cases: " + ", ".join(CASES), file=sys.stderr)
        return 2
    missing = harness.tools_missing()
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return harness.SKIP
    program_dir, source_dir, name = sys.argv[1:]
    began = time.monotonic()
    s = harness.Session(program_dir, source_dir, name)
    ok = skipped = False
    try:
        CASES[name](s)
        ok = True
    except harness.Skipped as e:
        print(f"skipped: {e}")
        ok = skipped = True
    except Failure as e:
        print(f"FAILED: {e}")
        try:
            shot = os.path.join(s.root, "failure.png")
            s._x([harness.IMPORT, "-window", "root", shot], timeout=30)
            print(f"screen at failure: {shot}")
        except Exception as shot_error:  # the failure itself matters more than its picture
            print(f"(no picture of the screen: {shot_error})")
    finally:
        s.close(keep=not ok or os.environ.get("ZANDRELO_E2E_KEEP") == "1")
    if skipped:
        return harness.SKIP
    print(f"{name}: {'passed' if ok else 'failed'} in {time.monotonic() - began:.1f} s")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
