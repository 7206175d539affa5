"""Runs the built program in a private Xvfb and drives it as a user would, with xdotool and xclip.

Every wait polls for a condition with a time limit: nothing here depends on a sleep being long enough.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

import layout

SKIP = 77  # ctest SKIP_RETURN_CODE
IMPORT = "/usr/bin/import"
CONVERT = "/usr/bin/convert"


class Failure(Exception):
    pass


class Skipped(Exception):
    """The case cannot run on this machine (a tool it needs is missing)."""


def tools_missing():
    needed = ["Xvfb", "xdotool", "xclip"]
    missing = [t for t in needed if shutil.which(t) is None]
    missing += [p for p in (IMPORT, CONVERT) if not os.access(p, os.X_OK)]
    return missing


def wait_for(condition, timeout, what, interval=0.1):
    """Polls condition() until it gives a true value, which is returned."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def read_ini(path):
    """{section: {key: value}} with the names as written; later duplicates are ignored."""
    result = {}
    section = None
    with open(path, encoding="utf-8", errors="replace", newline="") as f:
        for raw in f.read().splitlines():
            line = raw.strip()
            if line.startswith("[") and line.endswith("]"):
                section = result.setdefault(line[1:-1].strip(), {})
            elif section is not None and "=" in raw:
                key, value = raw.split("=", 1)
                section.setdefault(key.strip(), value)
    return result


def write_ini(path, sections):
    with open(path, "w", encoding="utf-8", newline="") as f:
        for name, entries in sections.items():
            f.write(f"[{name}]\r\n")
            for key, value in entries.items():
                f.write(f"{key}={value}\r\n")


def make_picture(path, width, height, colour):
    """A small picture of our own: a flat colour with a darker diagonal, so JPEG and GIF both hold it."""
    subprocess.run([CONVERT, "-size", f"{width}x{height}", f"xc:{colour}", "-fill", "black",
                    "-draw", f"line 0,0 {width - 1},{height - 1}", path], check=True)


def make_photo(path, width, height):
    """A photograph-like picture: smooth gradients with some noise."""
    subprocess.run([CONVERT, "-size", f"{width}x{height}", "gradient:#2050e0-#f09020",
                    "(", "-size", f"{width}x{height}", "plasma:fractal", "-blur", "0x2", ")",
                    "-compose", "blend", "-define", "compose:args=20", "-composite", "-quality", "92", path],
                   check=True, env=dict(os.environ, MAGICK_SEED="7"))


def browser_script(path, record):
    """A "browser" that writes each of its arguments on a line of its own into record."""
    with open(path, "w") as f:
        f.write("#!/bin/sh\n")
        f.write(f"for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '{record}.part'\n")
        f.write(f"mv '{record}.part' '{record}'\n")
    os.chmod(path, 0o755)


def copy_program(source, destination):
    """The executable and the files it finds beside itself (sounds, help); the build's other
    programs (tests, benchmarks) share that folder and stay behind."""
    os.makedirs(destination)
    for name in os.listdir(source):
        path = os.path.join(source, name)
        if not os.path.isfile(path):
            continue
        if name == "zandrelo" or not os.access(path, os.X_OK):
            shutil.copy2(path, os.path.join(destination, name))


class Session:
    """One private X display and at most one running program at a time."""

    def __init__(self, program_dir, source_dir, name):
        self.source_dir = source_dir
        self.name = name
        self.root = tempfile.mkdtemp(prefix=f"zandrelo-e2e-{name}-")
        self.program_dir = os.path.join(self.root, "program")
        copy_program(program_dir, self.program_dir)
        self.work = os.path.join(self.root, "work")
        os.makedirs(self.work)
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.home)
        self.runtime = os.path.join(self.root, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        os.chmod(self.runtime, 0o700)
        self.xvfb = None
        self.window_manager = None
        self.proc = None
        self.main = None  # X window id of the main window
        self.log = open(os.path.join(self.root, "program.log"), "w")
        self.screenshots = os.environ.get("ZANDRELO_SCREENSHOTS") == "1"
        self.began = time.monotonic()
        try:
            self._start_xvfb()
        except BaseException:
            self.close(keep=True)
            raise

    def note(self, text):
        """A line of the case's log, with the time since the case began."""
        print(f"[{time.monotonic() - self.began:6.1f} s] {text}", flush=True)

    # ---- life cycle ----

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{layout.SCREEN_W}x{layout.SCREEN_H}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=self.log, start_new_session=True)
        os.close(write_end)
        number = b""
        end = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > end or self.xvfb.poll() is not None:
                raise Failure("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "DISPLAY": self.display,
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "SDL_AUDIODRIVER": "dummy",
            "QT_QPA_PLATFORM": "xcb",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }
        for passed in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if passed in os.environ:
                self.env[passed] = os.environ[passed]
        wait_for(lambda: self._x(["xdotool", "getdisplaygeometry"], check=False).returncode == 0, 20,
                 "the X server to answer")

    def settings_file(self):
        return os.path.join(self.program_dir, "zandrelo.ini")

    def write_settings(self, sections):
        write_ini(self.settings_file(), sections)

    def start_window_manager(self, command=("openbox", "--sm-disable")):
        """Runs a window manager on the display, for the cases that need windows framed; the others
        run without one. Waits until it has taken the screen over (EWMH's check window)."""
        missing = [t for t in (command[0], "xprop", "xwininfo") if shutil.which(t) is None]
        if missing:
            raise Skipped("missing " + ", ".join(missing))
        self.window_manager = subprocess.Popen(list(command), env=self.env, stdout=self.log, stderr=self.log,
                                               start_new_session=True)

        def running():
            if self.window_manager.poll() is not None:
                raise Failure(f"{command[0]} ended with code {self.window_manager.returncode}")
            result = self._x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
            return "window id #" in result.stdout
        wait_for(running, 20, f"{command[0]} to manage the screen")
        self.note(f"{command[0]} manages the screen")

    def launch(self):
        """Starts the program without waiting for anything."""
        self.proc = subprocess.Popen([os.path.join(self.program_dir, "zandrelo")], cwd=self.work, env=self.env,
                                     stdout=self.log, stderr=self.log, start_new_session=True)

    def start(self, timeout=40):
        """Starts the program and waits for the main window to be mapped after the splash."""
        self.launch()
        self.splash_seen = False

        def main_window():
            self.check_running()
            for wid in self.windows():
                geometry = self.geometry(wid)
                if not geometry or geometry[2:] == (layout.SCREEN_W, layout.SCREEN_H):
                    continue
                if geometry[2:] == (layout.MAIN_W, layout.MAIN_H) and self.window_name(wid) == "Zandrelo":
                    return wid
                self.splash_seen = True
            return None

        self.note("starting the program")
        self.main = wait_for(main_window, timeout, "the main window")
        self.note("main window shown")
        self.origin = self.geometry(self.main)[:2]
        # No window manager: give the window the keyboard focus ourselves.
        self.focus(self.main)
        self.calibrate()
        return self.main

    def check_running(self):
        if self.proc is not None and self.proc.poll() is not None:
            raise Failure(f"the program ended unexpectedly with code {self.proc.returncode}")

    def wait_exit(self, timeout=10):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s")

    @staticmethod
    def _stop(proc):
        if proc is None or proc.poll() is not None:
            return
        os.killpg(proc.pid, signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait(5)

    def stop_program(self):
        if self.proc is None:
            return
        if self.proc.poll() is None:
            os.killpg(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(self.proc.pid, signal.SIGKILL)
                self.proc.wait(5)
        self.proc = None
        self.main = None

    def close(self, keep=False):
        try:
            self.stop_program()
            self._stop(self.window_manager)
        finally:
            if self.xvfb is not None and self.xvfb.poll() is None:
                self.xvfb.terminate()
                try:
                    self.xvfb.wait(5)
                except subprocess.TimeoutExpired:
                    self.xvfb.kill()
                    self.xvfb.wait(5)
            self.log.close()
            if keep:
                print(f"kept the run's folder: {self.root}")
                with open(os.path.join(self.root, "program.log"), errors="replace") as f:
                    tail = f.read()[-4000:]
                if tail:
                    print("program output (tail):\n" + tail)
            else:
                shutil.rmtree(self.root, ignore_errors=True)

    # ---- X access ----

    def _x(self, args, check=True, timeout=20, binary=False):
        result = subprocess.run(args, env=self.env, capture_output=True, text=not binary, timeout=timeout)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed: {result.stderr!r}")
        return result

    def windows(self, name=".*"):
        result = self._x(["xdotool", "search", "--onlyvisible", "--name", name], check=False)
        return [int(w) for w in result.stdout.split()]

    def geometry(self, wid):
        result = self._x(["xdotool", "getwindowgeometry", "--shell", str(wid)], check=False)
        if result.returncode != 0:
            return None
        values = dict(line.split("=", 1) for line in result.stdout.split() if "=" in line)
        try:
            return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))
        except (KeyError, ValueError):
            return None

    def _xwininfo(self, args):
        result = self._x(["xwininfo", *args], check=False)
        return result.stdout if result.returncode == 0 else None

    def outer_geometry(self, wid):
        """(x, y, width, height) of the window with the frame the window manager put round it: its
        ancestor that is a child of the root window (the window itself when nobody reparented it)."""
        while True:
            tree = self._xwininfo(["-tree", "-id", str(wid)])
            if tree is None:
                return None
            ids = dict(re.findall(r"^\s*(Root|Parent) window id: (0x[0-9a-f]+)", tree, re.M))
            if "Parent" not in ids or ids["Parent"] == ids.get("Root"):
                break
            wid = int(ids["Parent"], 16)
        info = self._xwininfo(["-id", str(wid)])
        if info is None:
            return None
        values = dict(re.findall(r"^\s*([A-Za-z -]+):\s+(-?\d+)\s*$", info, re.M))
        try:
            border = int(values["Border width"])
            return (int(values["Absolute upper-left X"]) - border, int(values["Absolute upper-left Y"]) - border,
                    int(values["Width"]) + 2 * border, int(values["Height"]) + 2 * border)
        except KeyError:
            return None

    def window_name(self, wid):
        return self._x(["xdotool", "getwindowname", str(wid)], check=False).stdout.rstrip("\n")

    def focus(self, wid):
        self._x(["xdotool", "windowfocus", "--sync", str(wid)], check=False)

    def other_windows(self):
        """Visible top-level windows other than the main window: dialogs and message boxes."""
        result = []
        for w in self.windows():
            geometry = self.geometry(w)
            # Qt keeps a screen-sized helper window mapped; it is no dialog.
            if w != self.main and geometry is not None and geometry[2:] != (layout.SCREEN_W, layout.SCREEN_H):
                result.append(w)
        return result

    def wait_window(self, name=None, timeout=15, what=None, known=()):
        """Waits for a visible window other than the main one (and those in known); focuses it."""
        def found():
            self.check_running()
            for w in self.other_windows():
                if w in known:
                    continue
                if name is None or re.search(name, self.window_name(w)):
                    return w
            return None
        wid = wait_for(found, timeout, what or f"a window named {name!r}")
        self.focus(wid)
        return wid

    def wait_gone(self, wid, timeout=15, what="the window to close"):
        wait_for(lambda: wid not in self.windows(), timeout, what)

    # ---- input ----

    def at(self, point):
        """Screen position of a point of the main window (or of a page of one of its tabbed controls)."""
        if isinstance(point, layout.Paged):
            point = (point.control[0] + self.page_offset[0] + point.x, point.control[1] + self.page_offset[1] + point.y)
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    def window_point(self, point):
        x, y = self.at(point)
        return (x - self.origin[0], y - self.origin[1])

    def calibrate(self):
        """Measures where SSTab1's tabs lie and where its pages start, from a picture of the window."""
        shot = self.capture()
        left, top = layout.SSTAB1
        right = left + layout.SSTAB1_WIDTH
        # Just below the top of the tabs, only their side borders are darker than the grey around.
        row = top + 6
        borders = [x for x in range(left, right) if shot.lum(x, row) < 175 and shot.lum(x - 1, row) >= 175]
        if len(borders) < 5:
            raise Failure(f"cannot find the tabs of SSTab1 (borders at {borders})")
        self.tab_centres = [((a + b) // 2, top + 13) for a, b in zip(borders, borders[1:])][:4]
        # The page frame's top line runs to the right of the tabs; the page starts 2 pixels inside it.
        column = right - 20
        line = next((y for y in range(top, top + 60) if shot.lum(column, y) < 175), None)
        if line is None:
            raise Failure("cannot find the top of SSTab1's page frame")
        self.page_offset = (2, line + 2 - top)
        self.note(f"tabs at {[c[0] for c in self.tab_centres]}, pages at {self.page_offset} in their control")

    def tab(self, index):
        return self.tab_centres[index]

    def move(self, x, y):
        # mousemove --sync waits for a movement that never comes when the pointer is there already.
        where = self._x(["xdotool", "getmouselocation", "--shell"], check=False).stdout.split()
        if f"X={x}" in where and f"Y={y}" in where:
            return
        self._x(["xdotool", "mousemove", "--sync", str(x), str(y)])

    def click_screen(self, x, y, button=1, repeat=1):
        self.check_running()
        self.move(x, y)
        self._x(["xdotool", "click", "--repeat", str(repeat), "--delay", "80", str(button)])

    def click(self, point, button=1, repeat=1):
        self.click_screen(*self.at(point), button=button, repeat=repeat)

    def hover(self, point):
        x, y = self.at(point)
        self.move(x, y)
        self._x(["xdotool", "mousemove_relative", "--sync", "1", "1"])

    def key(self, *keys):
        self.check_running()
        self._x(["xdotool", "key", "--delay", "60", *keys])

    def type(self, text):
        self.check_running()
        self._x(["xdotool", "type", "--delay", "15", "--", text], timeout=60)

    def settle(self, seconds=0.3):
        """Lets the program handle what was sent. Used only where no condition can be observed."""
        time.sleep(seconds)

    # ---- dialogs ----

    def file_dialog(self, path, what="the file dialog"):
        """Answers the next file dialog by typing a full path into its name box and pressing Return."""
        wid = self.wait_window(what=what)
        self.note(f"{what}: {path}")
        # The name box has the focus when the dialog opens; replace whatever it offers.
        self.key("ctrl+a")
        self.type(path)
        self.key("Return")
        self.wait_gone(wid, timeout=10, what=f"{what} to accept {path}")
        return wid

    def message(self, answer="Return", what="a message box"):
        """Waits for a message box and answers it. Its text cannot be read back here (Qt copies a
        message box's text with Ctrl+C only on Windows), so callers check what follows it instead."""
        wid = self.wait_window(what=what)
        self.note(f"answering {what}")
        self.key(answer)
        self.wait_gone(wid, what=f"{what} to close")
        return wid

    # ---- clipboard, screenshots, files ----

    def clipboard(self):
        # Bytes, so that Python's newline translation leaves the CR LF line ends alone.
        result = self._x(["xclip", "-o", "-selection", "clipboard"], check=False, timeout=10, binary=True)
        return result.stdout.decode("utf-8", errors="replace") if result.returncode == 0 else None

    def set_clipboard(self, text):
        """Puts text on the clipboard from outside the program (xclip serves it until replaced)."""
        subprocess.Popen(["xclip", "-i", "-selection", "clipboard"], env=self.env, stdin=subprocess.PIPE,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                         start_new_session=True).communicate(text.encode(), timeout=10)
        wait_for(lambda: self.clipboard() == text, 5, "our own text on the clipboard")

    def copy_from_focus(self):
        """Selects all of the focused text box and copies it; returns the copied text."""
        sentinel = f"-- nothing copied {time.monotonic_ns()} --"
        self.set_clipboard(sentinel)
        self.key("ctrl+a", "ctrl+c")
        return wait_for(lambda: (lambda t: t if t is not None and t != sentinel else None)(self.clipboard()), 5,
                        "the copied text on the clipboard")

    def screenshot(self, path=None):
        """The main window as a PNG; returns the path."""
        if path is None:
            path = os.path.join(self.root, f"shot-{time.monotonic_ns()}.png")
        x, y = self.origin
        self._x([IMPORT, "-window", "root", "-crop", f"{layout.MAIN_W}x{layout.MAIN_H}+{x}+{y}", "+repage",
                 path], timeout=30)
        return path

    def doc_screenshot(self, name):
        """Writes docs/<name>.png when ZANDRELO_SCREENSHOTS=1."""
        if not self.screenshots:
            return
        self.settle(0.5)
        self.screenshot(os.path.join(self.source_dir, "docs", name + ".png"))

    def capture(self):
        """A picture of the main window as it is now."""
        x, y = self.origin
        data = self._x([IMPORT, "-window", "root", "-crop", f"{layout.MAIN_W}x{layout.MAIN_H}+{x}+{y}", "+repage",
                        "-depth", "8", "ppm:-"], timeout=30, binary=True).stdout
        return Picture(data)

    def pixel(self, point):
        """(r, g, b) at a point of the main window, read from a fresh picture."""
        return self.pixels([point])[0]

    def pixels(self, points):
        shot = self.capture()
        return [shot.rgb(*self.window_point(p)) for p in points]


class Picture:
    """A binary PPM (P6, 8 bits) as ImageMagick writes it."""

    def __init__(self, data):
        fields = []
        at = 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure("unexpected picture format from import")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = data[at + 1:]

    def rgb(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def lum(self, x, y):
        return sum(self.rgb(x, y)) / 3
