"""Whether Dovan's memory stays flat however much is asked of it: each way in, thousands of times, in compressed time.

Timers run TIME_SCALE times as fast (DOVAN_TIME_SCALE), so that heartbeats, relay polls and countdowns come by the
thousand in minutes. Each way in gets a Dovan of its own; its resident memory is sampled as the operations go, and the
growth is the slope of a straight line fitted to the samples after the warm-up, per thousand operations.

soak.py [--quick] [NAME...]: --quick runs a quarter of each, for trying a change; the names are those of SOAKS.
"""

import contextlib
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time

from companion import allow_pairing, output
from windows import geometry, open_and_close_popover, open_and_close_settings, tray_icon, visible
from measuring import program, report, resident_megabytes, running, start_services, store_preferences, wait_until

TIME_SCALE = 50
BUDGET_MB_PER_THOUSAND = 0.1
# The first part of each run fills caches, pools and the allocator's arenas; growth is measured after it.
WARM_UP_SHARE = 0.3
QUICK = "--quick" in sys.argv
SIZE = 0.25 if QUICK else 1


def sized(count):
    return max(int(count * SIZE), 40)


def megabytes_per_thousand(samples):
    """The slope of the least-squares line through the samples after the warm-up, in MB per thousand operations."""
    start = samples[-1][0] * WARM_UP_SHARE
    kept = [(done, megabytes) for done, megabytes in samples if done >= start]
    mean_done = sum(done for done, _ in kept) / len(kept)
    mean_megabytes = sum(megabytes for _, megabytes in kept) / len(kept)
    spread = sum((done - mean_done) ** 2 for done, _ in kept)
    slope = sum((done - mean_done) * (megabytes - mean_megabytes) for done, megabytes in kept) / spread
    return slope * 1000


def conclude(what, samples, unit="operations"):
    done = samples[-1][0]
    growth = megabytes_per_thousand(samples)
    print(f"# {what}: {' '.join(f'{d}:{m:.1f}' for d, m in samples)}", file=sys.stderr, flush=True)
    report(f"Growth per 1000 {what}", f"{growth:+.3f} MB over {done} {unit}, {samples[-1][1]:.1f} MB at the end",
           f"under {BUDGET_MB_PER_THOUSAND} MB", growth < BUDGET_MB_PER_THOUSAND)


@contextlib.contextmanager
def dovan_running(scale=TIME_SCALE, **preferences):
    store_preferences(**preferences)
    with running("dovan", environment={"DOVAN_TIME_SCALE": str(scale)}) as process:
        wait_until(lambda: output(program("dovan"), "get-state").startswith("active="), 0.05)
        yield process


def paired_companion(folder):
    """A companion that is paired with the Dovan running now; pairing is kept in the keychain for later ones."""
    state = str(pathlib.Path(folder) / "phone")
    wait_until(lambda: "deviceID=" in output(program("dovan-companion"), "discover"), pause=0.1)
    if not pathlib.Path(state, "pairing.json").exists():
        allow_pairing(state)
    return state


def soak_commands(what, state, dovan, commands, count):
    samples = []
    soaking = subprocess.Popen([program("dovan-companion"), "soak", state, "--commands", ",".join(commands), "--count",
                                str(count), "--every", str(max(count // 60, 10))], stdout=subprocess.PIPE, text=True)
    for line in soaking.stdout:
        samples.append((int(line.split()[1]), resident_megabytes(dovan)))
    if soaking.wait() != 0:
        sys.exit(f"The companion gave up on {what}.")
    conclude(what, samples)


def companion_link(folder):
    with dovan_running(companionSetupEnabled=True, showNotification=False) as process:
        state = paired_companion(folder)
        soak_commands("companion commands", state, process,
                      ["enableDovan", "enableAllowDisplaySleep", "disableDovan", "disableAllowDisplaySleep"],
                      sized(6000))
    with dovan_running(companionSetupEnabled=True, showNotification=False) as process:
        state = paired_companion(folder)
        soak_commands("status requests", state, process, ["requestStatus", "statusRequest"], sized(6000))


class Watcher(threading.Thread):
    """A paired companion that stays connected, counting the heartbeats that come."""

    def __init__(self, state, seconds):
        super().__init__(daemon=True)
        self.heartbeats = 0
        self.process = subprocess.Popen([program("dovan-companion"), "watch", state, "--seconds", str(seconds)],
                                        stdout=subprocess.PIPE, text=True)

    def run(self):
        for line in self.process.stdout:
            self.heartbeats += '"type":"heartbeat"' in line


def heartbeats(folder, links=8):
    """Each heartbeat goes with a snapshot to each connected companion."""
    seconds = 40 if QUICK else 120
    with dovan_running(companionSetupEnabled=True, showNotification=False) as process:
        state = paired_companion(folder)
        watchers = [Watcher(state, seconds + 30) for _ in range(links)]
        for watcher in watchers:
            watcher.start()
        samples = []
        start = time.monotonic()
        while time.monotonic() - start < seconds:
            time.sleep(1)
            samples.append((sum(watcher.heartbeats for watcher in watchers), resident_megabytes(process)))
        for watcher in watchers:
            watcher.process.terminate()
        conclude("heartbeats and snapshots", samples, "heartbeats")


RELAY_DEVICE = "0f8fad5b-d9cb-469f-a165-70867728950e"
RELAY_ACCOUNT = ("http://127.0.0.1:8080/dav", "ada", "relay pässword")


def relay_requests():
    """The requests that the WebDAV server has had so far."""
    log = pathlib.Path(os.environ["PRIVATE_DESKTOP"], "webdav/requests.log")
    return log.read_text(errors="replace").count("\n") if log.exists() else 0


def relay(_):
    """Polls and heartbeats come with compressed time; commands left in the mailbox make publishes too. Each request
    that the server has counts, the companion's own included."""
    server, user, password = RELAY_ACCOUNT
    subprocess.run([program("dovan"), "cloud", "sign-in", server, user], input=password.encode(), check=True,
                   capture_output=True)
    key = output(program("dovan"), "cloud", "show-key")
    seconds = 40 if QUICK else 150
    # A poll every 32 ms and a heartbeat every 200 ms.
    with dovan_running(scale=250, companionSetupEnabled=True, showNotification=False,
                       **{"companion.cloud.deviceID.v1": RELAY_DEVICE}) as process:
        stop = threading.Event()

        def command_again_and_again():
            for turn in range(100000):
                if stop.is_set():
                    return
                subprocess.run([program("dovan-companion"), "relay", "command",
                                "enableDovan" if turn % 2 else "disableDovan", "--server", server, "--user", user,
                                "--device", RELAY_DEVICE, "--wait", "10"], input=f"{password}\n{key}\n".encode(),
                               capture_output=True)

        companion = threading.Thread(target=command_again_and_again, daemon=True)
        companion.start()
        samples = []
        start = time.monotonic()
        first = relay_requests()
        while time.monotonic() - start < seconds:
            time.sleep(1)
            samples.append((relay_requests() - first, resident_megabytes(process)))
        stop.set()
        companion.join()
        conclude("relay requests", samples, "requests")


def dovan_command(*arguments):
    subprocess.run([program("dovan"), *arguments], stdout=subprocess.DEVNULL, check=True)


def repeatedly(what, process, step, count, steps_per_sample=None):
    samples = []
    every = steps_per_sample or max(count // 60, 5)
    for done in range(1, count + 1):
        step(done)
        if done % every == 0:
            samples.append((done, resident_megabytes(process)))
    conclude(what, samples)


def intents_and_links(_):
    words = [("activate",), ("set-duration", "4h"), ("toggle",), ("dovan://activate?source=control_center",),
             ("dovan://duration?preset=indefinite",), ("dovan://deactivate",), ("get-remaining",)]
    with dovan_running(showNotification=False) as process:
        repeatedly("command-line intents and links", process, lambda done: dovan_command(*words[done % len(words)]),
                   sized(3000))


def holds_and_countdowns(_):
    """Each countdown takes the holds, counts down two seconds of compressed time and drops them by itself."""
    with dovan_running(showNotification=False) as process:
        dovan_command("set-duration", "custom", "--seconds", "2")

        def count_down(_):
            dovan_command("activate")
            wait_until(lambda: output(program("dovan"), "get-state").startswith("active=false"), 0.005)

        repeatedly("countdowns with their holds", process, count_down, sized(2000))


def notifications(_):
    with dovan_running(showNotification=True) as process:
        repeatedly("notifications", process, lambda done: dovan_command("activate" if done % 2 else "deactivate"),
                   sized(3000))


def windows(_):
    """The popover and the settings window, opened and closed as the user would."""
    with dovan_running(showNotification=False) as process:
        icon = tray_icon()

        def open_and_close(_):
            open_and_close_settings()
            open_and_close_popover(icon)

        # Windows take and give back memory in large pieces: a thousand openings tell their steps from growth.
        repeatedly("openings of settings and popover", process, open_and_close, sized(1000), steps_per_sample=20)


def window_name(window):
    return subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()


def settled(title):
    """Where the window is once its entrance has ended and it keeps still."""
    shapes = []

    def keeps_still():
        found = visible(title)
        shapes.append(geometry(found[0]) if found else None)
        return len(shapes) > 10 and shapes[-1] and len(set(shapes[-10:])) == 1

    wait_until(keeps_still, 0.05)
    return shapes[-1]


def arcade(_):
    """A game started from the arcade's library and left by closing its window, which the About pane opens again."""
    with dovan_running(showNotification=False) as process:
        dovan_command("open-pane", "about")
        x, y, width, height = settled("^About$")
        subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "--repeat", "20",
                        "5"], check=True)
        time.sleep(1)

        def start_and_leave(_):
            # Where the pane's "Dovan Arcade" link is once it is scrolled to its end: a fixed height above the window's
            # bottom, since only the roadmap and the footer lie below it.
            subprocess.run(["xdotool", "mousemove", str(x + 411), str(y + height - 250), "click", "1"], check=True)
            wait_until(lambda: visible("^Dovan Arcade$"), 0.01)
            window = visible("^Dovan Arcade$")[0]
            subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "Return"], check=True)
            # The window takes the game's title once it plays.
            wait_until(lambda: window_name(window) not in ("", "Dovan Arcade"), 0.01)
            subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", "--clearmodifiers", "alt+F4"],
                           check=True)
            wait_until(lambda: window not in visible("."), 0.01)

        # The heap's resident pages rise by some 50 KB over the first two hundred sessions, with nothing more allocated,
        # and then keep still: a shorter run measures only that.
        repeatedly("arcade sessions started and left", process, start_and_leave, sized(600), steps_per_sample=10)


SOAKS = {"companion": companion_link, "heartbeats": heartbeats, "intents": intents_and_links,
         "countdowns": holds_and_countdowns, "notifications": notifications, "relay": relay, "windows": windows,
         "arcade": arcade}

if __name__ == "__main__":
    chosen = [name for name in sys.argv[1:] if not name.startswith("--")] or list(SOAKS)
    start_services("logind", "avahi", "keychain", "sound", "notifications", "tray", "webdav")
    with tempfile.TemporaryDirectory() as companion_folder:
        for name in chosen:
            SOAKS[name](companion_folder)
