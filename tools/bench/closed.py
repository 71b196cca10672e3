"""What Dovan keeps once its windows have closed: its resident memory ten seconds after the settings window and after
the arcade, beside the bare tray program, and whether the emulator is still mapped.

DOVAN_BENCH_MAPS=FOLDER keeps /proc/PID/smaps at each moment measured, for finding what the memory is.
"""

import os
import pathlib
import shutil
import statistics
import subprocess
import time

from measuring import program, report, resident_megabytes, running, start_services, store_preferences, wait_until
from soak import settled, window_name
from windows import open_and_close_settings, tray_icon, visible

SETTLING_SECONDS = 10
PLAYING_SECONDS = 30
ALLOWED_GROWTH_MB = 5
OPENING_SLOWDOWN = 1.1
AGAIN = 5
# First openings, each in a Dovan of its own.
FIRSTS = 3
EMULATOR_LIBRARIES = ("emulator.so", "libmgba")


def keep_maps(process, moment):
    folder = os.environ.get("DOVAN_BENCH_MAPS")
    if folder:
        pathlib.Path(folder).mkdir(parents=True, exist_ok=True)
        shutil.copyfile(f"/proc/{process.pid}/smaps", pathlib.Path(folder, f"{moment}.smaps"))


def mapped_emulator(process):
    """The emulator's own files among those the process has mapped."""
    files = {line.split()[-1] for line in pathlib.Path(f"/proc/{process.pid}/maps").read_text().splitlines()}
    return sorted(pathlib.Path(name).name for name in files if any(part in name for part in EMULATOR_LIBRARIES))


def settled_memory(process, moment):
    time.sleep(SETTLING_SECONDS)
    keep_maps(process, moment)
    return resident_megabytes(process)


def report_kept(what, after, before, bare):
    growth = after - before
    report(what, f"{after:.1f} MB against {bare:.1f} MB: {after / bare:.2f}x ({before / bare:.2f}x before)",
           f"at most {(before + ALLOWED_GROWTH_MB) / bare:.2f}x", growth <= ALLOWED_GROWTH_MB)


def open_arcade():
    """The About pane's "Dovan Arcade" link, once the pane is scrolled to its end, opens the arcade's library."""
    subprocess.run([program("dovan"), "open-pane", "about"], stdout=subprocess.DEVNULL, check=True)
    x, y, width, height = settled("^About$")
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "--repeat", "20", "5"],
                   check=True)
    time.sleep(1)
    return x, y, height


def play(link, seconds):
    """Starts the selected game, plays it for a while and closes the arcade. Answers how long the game took to show
    from the press of Return, in milliseconds."""
    x, y, height = link
    subprocess.run(["xdotool", "mousemove", str(x + 411), str(y + height - 250), "click", "1"], check=True)
    wait_until(lambda: visible("^Dovan Arcade$"), 0.01)
    window = visible("^Dovan Arcade$")[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    start = time.perf_counter()
    subprocess.run(["xdotool", "key", "Return"], check=True)
    # The window takes the game's title once its first picture is there.
    wait_until(lambda: window_name(window) not in ("", "Dovan Arcade"), 0.002)
    opening = (time.perf_counter() - start) * 1000
    time.sleep(seconds)
    subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"], check=True)
    wait_until(lambda: window not in visible("."), 0.01)
    return opening


def first_opening_in_a_new_dovan():
    """A game's first opening in a Dovan that has shown no game yet."""
    with running("dovan"):
        wait_until(lambda: subprocess.run([program("dovan"), "get-state"], capture_output=True).returncode == 0, 0.05)
        tray_icon()
        return play(open_arcade(), 1)


if __name__ == "__main__":
    start_services("logind", "sound", "tray")
    store_preferences(showNotification=False)
    with running("dovan") as dovan, running("bare-tray") as bare:
        wait_until(lambda: subprocess.run([program("dovan"), "get-state"], capture_output=True).returncode == 0, 0.05)
        tray_icon()
        idle = settled_memory(dovan, "idle")
        mapped_in_tray = mapped_emulator(dovan)
        open_and_close_settings()
        after_settings = settled_memory(dovan, "settings")
        yardstick = resident_megabytes(bare)
        report_kept(f"Memory {SETTLING_SECONDS} s after the settings window", after_settings, idle, yardstick)

        link = open_arcade()
        before_arcade = settled_memory(dovan, "before-arcade")
        firsts = [play(link, PLAYING_SECONDS)]
        after_arcade = settled_memory(dovan, "arcade")
        mapped = mapped_emulator(dovan)
        report_kept(f"Memory {SETTLING_SECONDS} s after the arcade", after_arcade, before_arcade, yardstick)
        report("Emulator mapped in the tray, after the arcade",
               f"{', '.join(mapped_in_tray) or 'none'}, {', '.join(mapped) or 'none'}", "none", not mapped_in_tray + mapped)
        # Every game starts the emulator's program anew. An opening of some 20 ms, timed by asking the window's title
        # again and again, varies by a few milliseconds: each side is the median of several.
        again = statistics.median(play(link, 1) for _ in range(AGAIN))
    firsts += [first_opening_in_a_new_dovan() for _ in range(FIRSTS - 1)]
    first = statistics.median(firsts)
    report("Opening a game again, against the first time", f"{again:.0f} ms against {first:.0f} ms: "
           f"{again / first:.2f}x", f"at most {OPENING_SLOWDOWN}x", again <= first * OPENING_SLOWDOWN)
