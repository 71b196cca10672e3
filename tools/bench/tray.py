"""What Dovan costs in the tray, beside a bare Qt tray program."""

import contextlib
import pathlib
import statistics
import subprocess
import time

from measuring import (idle_wake_ups, milliseconds_since, program, report, report_ratio, resident_megabytes, running,
                       start_services, store_preferences, wait_until)

ROUNDS = 21
SETTLING_SECONDS = 3
WATCHING_SECONDS = 15


def is_held():
    """Whether logind lists a hold of Dovan's. UPower holds one of its own."""
    return any("WHO=Dovan" in hold.splitlines() for hold in logind_holds())


def logind_holds():
    """The texts of the files in which logind keeps its holds, named by number, read as they come and go."""
    for path in pathlib.Path("/run/systemd/inhibit").iterdir():
        with contextlib.suppress(FileNotFoundError):
            if path.name.isdigit():
                yield path.read_text(errors="replace")


def bare_start():
    start = time.perf_counter()
    with running("bare-tray") as bare:
        bare.stdout.readline()
        return milliseconds_since(start)


def launch_until_held():
    wait_until(lambda: not is_held())
    start = time.perf_counter()
    with running("dovan"):
        wait_until(is_held)
        return milliseconds_since(start)


def get_state():
    start = time.perf_counter()
    answer = subprocess.run([program("dovan"), "get-state"], capture_output=True, check=True).stdout
    assert answer.startswith(b"active=")
    return milliseconds_since(start)



def in_turns(*measurements):
    """The medians, taken alternately so that a busy moment costs each the same."""
    return map(statistics.median, zip(*([measure() for measure in measurements] for _ in range(ROUNDS))))


start_services("logind", "tray", "charger")
store_preferences(launchActivate=True, showNotification=False)
report_ratio("Launch until logind shows the hold", *in_turns(launch_until_held, bare_start), "ms", 2)

with running("dovan") as dovan, running("bare-tray") as bare:
    wait_until(is_held)
    for state, command in ("indefinitely active", "activate"), ("inactive", "deactivate"):
        subprocess.run([program("dovan"), command], stdout=subprocess.DEVNULL, check=True)
        own, yardstick = idle_wake_ups(dovan, bare, settling_seconds=SETTLING_SECONDS, watching_seconds=WATCHING_SECONDS)
        report(f"Wake-ups in {WATCHING_SECONDS} s, {state}", f"{own} against {yardstick}", "no more", own <= yardstick)
    report_ratio("Resident memory in the tray", resident_megabytes(dovan), resident_megabytes(bare), "MB", 1.5)
    report_ratio("dovan get-state", *in_turns(get_state, bare_start), "ms", 0.6)
