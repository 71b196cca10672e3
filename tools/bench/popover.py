"""What the tray's popover leaves behind once it has been opened and closed many times."""

import re
import subprocess
import time

from measuring import (idle_wake_ups, report, resident_megabytes, running, start_services, store_preferences,
                       wait_until)

CYCLES = 100
SETTLING_SECONDS = 3
WATCHING_SECONDS = 15


def output(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def icon_centre():
    tray = output("xdotool", "search", "--onlyvisible", "--limit", "1", "--class", "trayer").split()
    match = tray and re.search(r'(0x\w+) "[Dd]ovan"', output("xwininfo", "-tree", "-id", tray[0]))
    if not match:
        return None
    shape = dict(line.split("=") for line in output("xdotool", "getwindowgeometry", "--shell", match[1]).split())
    return int(shape["X"]) + int(shape["WIDTH"]) // 2, int(shape["Y"]) + int(shape["HEIGHT"]) // 2


def popover_is_open():
    """The popover has no title of its own, and is the only one of Dovan's windows that is wider than the icon."""
    for window in output("xdotool", "search", "--onlyvisible", "--name", "^[Dd]ovan$").split():
        shape = dict(line.split("=") for line in output("xdotool", "getwindowgeometry", "--shell", window).split())
        if int(shape["WIDTH"]) > 100:
            return True
    return False


def open_and_close(centre):
    subprocess.run(["xdotool", "mousemove", *map(str, centre), "click", "1"], check=True)
    wait_until(popover_is_open, pause=0.01)
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    wait_until(lambda: not popover_is_open(), pause=0.01)


start_services("logind", "tray")
store_preferences(showNotification=False)
with running("dovan") as dovan, running("bare-tray") as bare:
    wait_until(icon_centre, pause=0.05)
    centre = icon_centre()
    open_and_close(centre)
    time.sleep(SETTLING_SECONDS)
    before = resident_megabytes(dovan)
    for _ in range(CYCLES):
        open_and_close(centre)
    time.sleep(SETTLING_SECONDS)
    growth = resident_megabytes(dovan) - before
    report(f"Memory after opening the popover {CYCLES} times", f"{growth:+.1f} MB", "less than 2 MB", growth < 2)

    own, yardstick = idle_wake_ups(dovan, bare, settling_seconds=SETTLING_SECONDS, watching_seconds=WATCHING_SECONDS)
    report(f"Wake-ups in {WATCHING_SECONDS} s, popover closed again", f"{own} against {yardstick}", "no more",
           own <= yardstick)
