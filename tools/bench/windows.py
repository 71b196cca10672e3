"""Opening and closing the settings window and the popover, again and again, must not make Dovan grow."""

import re
import subprocess

from measuring import program, report, resident_megabytes, running, start_services, store_preferences, wait_until

TIMES = 100
GROWTH_LIMIT_MB = 2


def visible(pattern):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], capture_output=True, text=True)
    return found.stdout.split()


def geometry(window):
    shown = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True, text=True)
    values = dict(line.split("=") for line in shown.stdout.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def open_and_close_settings():
    subprocess.run([program("dovan"), "open-pane", "start"], stdout=subprocess.DEVNULL, check=True)
    wait_until(lambda: visible("^Start$"), 0.01)
    window = visible("^Start$")[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"], check=True)
    wait_until(lambda: not visible("^Start$"), 0.01)


def tray_icon():
    """The icon's window inside the tray's, once it is there."""
    found = []

    def docked():
        tray = subprocess.run(["xdotool", "search", "--onlyvisible", "--limit", "1", "--class", "trayer"],
                              capture_output=True, text=True).stdout.strip()
        tree = subprocess.run(["xwininfo", "-tree", "-id", tray], capture_output=True, text=True).stdout if tray else ""
        match = re.search(r'(0x\w+) "[Dd]ovan"', tree)
        if match and geometry(match[1])[2] > 1:
            found.append(geometry(match[1]))
        return bool(found)

    wait_until(docked, 0.05)
    return found[0]


def popover_open():
    return any(geometry(w)[2] > 100 for w in visible("^[Dd]ovan$"))


def open_and_close_popover(icon):
    x, y, width, height = icon
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)
    wait_until(popover_open, 0.01)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    wait_until(lambda: not popover_open(), 0.01)


if __name__ == "__main__":
    start_services("logind", "tray")
    store_preferences()
    with running("dovan") as dovan:
        wait_until(lambda: subprocess.run([program("dovan"), "get-state"], capture_output=True).returncode == 0, 0.05)
        icon = tray_icon()
        # The first time loads what every later time shares: fonts, symbols, styles.
        open_and_close_settings()
        open_and_close_popover(icon)
        before = resident_megabytes(dovan)
        for _ in range(TIMES):
            open_and_close_settings()
            open_and_close_popover(icon)
        growth = resident_megabytes(dovan) - before
        report(f"Growth over {TIMES} openings of settings and popover", f"{growth:.1f} MB",
               f"under {GROWTH_LIMIT_MB} MB", growth < GROWTH_LIMIT_MB)
