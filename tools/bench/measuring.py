"""What the benchmarks share: starting programs, reading their cost from /proc, and reporting against a budget."""

import atexit
import contextlib
import json
import os
import pathlib
import re
import subprocess
import sys
import time


def program(name):
    return os.path.join(os.environ["DOVAN_BUILD"], "bin", name)


def start_services(*names):
    subprocess.run(["desktop-service", "start", *names], check=True)


def store_preferences(**values):
    """The preferences of a user who is past the introduction and this release's notes and wants no window at launch,
    with these on top."""
    info = json.loads(pathlib.Path(os.environ["DOVAN_BUILD"], "share/dovan/info.json").read_text())
    path = pathlib.Path.home() / ".config/dovan/preferences.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps({"showWindow": False, "dovan.onboarding.state": "completed",
                                "dovan.whatsNew.lastSeenRelease": f"{info['version']} ({info['build']})", **values}))


@contextlib.contextmanager
def running(name, *arguments, environment=None):
    process = subprocess.Popen([program(name), *arguments], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               env={**os.environ, **(environment or {})})
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


def wait_until(condition, pause=0.0005):
    deadline = time.monotonic() + 30
    while not condition():
        if time.monotonic() > deadline:
            sys.exit("Gave up waiting.")
        time.sleep(pause)


def milliseconds_since(start):
    return (time.perf_counter() - start) * 1000


def resident_megabytes(process):
    return int(re.search(r"VmRSS:\s+(\d+)", pathlib.Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


def wake_ups(process):
    """How often each of its threads, by number, has gone to sleep so far."""
    counts = {}
    for status in pathlib.Path(f"/proc/{process.pid}/task").glob("*/status"):
        with contextlib.suppress(FileNotFoundError):
            switches = re.search(r"^voluntary_ctxt_switches:\s+(\d+)", status.read_text(), re.M)
            counts[status.parent.name] = int(switches[1])
    return counts


def idle_wake_ups(*processes, settling_seconds=3, watching_seconds=15):
    """How often each process woke while left alone for a while, after it has settled."""
    time.sleep(settling_seconds)
    before = [wake_ups(process) for process in processes]
    time.sleep(watching_seconds)
    # A thread that has ended meanwhile is not counted; one that began is counted whole.
    return [sum(count - earlier.get(thread, 0) for thread, count in wake_ups(process).items())
            for process, earlier in zip(processes, before)]


def report(what, measured, budget, is_met):
    print(f"{what:<46} {measured:<42} {budget:<16} {'ok' if is_met else 'MISSED'}", flush=True)
    if not is_met:
        atexit.register(os._exit, 1)


def report_ratio(what, value, yardstick, unit, limit):
    ratio = value / yardstick
    report(what, f"{value:.1f} {unit} against {yardstick:.1f} {unit}: {ratio:.2f}x", f"at most {limit}x", ratio <= limit)
