"""What desktop services that own their names on the bus and never answer cost, against the same services answering:
the launch beside a panel's watcher, `dovan activate` beside a power manager and a screen saver, and the queries that
come meanwhile, during activations and during resumes."""

import contextlib
import os
import signal
import statistics
import subprocess
import sys
import threading
import time

from measuring import (milliseconds_since, program, report, report_ratio, running, start_services, store_preferences,
                       wait_until)

ROUNDS = 11
ACTIVATIONS = 20
RESUMES = 8
# Long enough for a resume's holds to be taken again, however long that takes.
AFTER_RESUME_SECONDS = 1.2
STAND_IN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../desktop/silent-services.py")
POWER_NAMES = ("org.freedesktop.PowerManagement", "org.freedesktop.ScreenSaver")
WATCHER_NAMES = ("org.kde.StatusNotifierWatcher",)


def has_owner(bus, name):
    answer = subprocess.run(["dbus-send", f"--{bus}", "--print-reply=literal", "--dest=org.freedesktop.DBus", "/",
                             "org.freedesktop.DBus.NameHasOwner", f"string:{name}"], capture_output=True, text=True)
    return "true" in answer.stdout


def wait_for(condition):
    """For conditions that take a program of their own to check."""
    wait_until(condition, pause=0.01)


@contextlib.contextmanager
def stand_in(is_answering, names=POWER_NAMES):
    """Services of those names, answering or not: the power manager and the screen saver by default."""
    process = subprocess.Popen(["/usr/bin/python3", STAND_IN, *(["--answering"] if is_answering else []), *names],
                               stdout=subprocess.DEVNULL)
    try:
        wait_for(lambda: all(has_owner("session", name) for name in names))
        yield
    finally:
        process.terminate()
        process.wait()
        wait_for(lambda: not any(has_owner("session", name) for name in names))


def dovan(*arguments):
    return subprocess.run([program("dovan"), *arguments], capture_output=True, text=True)


def activation():
    start = time.perf_counter()
    activated = dovan("activate")
    spent = milliseconds_since(start)
    if activated.returncode != 0:
        sys.exit(f"dovan activate failed: {activated.stderr.strip()}")
    dovan("deactivate")
    return spent


def launch_while_watcher(is_answering):
    """Until Dovan answers, with a panel's watcher of status items that answers nothing or answers that it has no
    host."""
    with stand_in(is_answering, WATCHER_NAMES):
        start = time.perf_counter()
        with running("dovan"):
            wait_for(lambda: dovan("get-state").stdout.startswith("active="))
            return milliseconds_since(start)


def activation_with_logind_stopped():
    """Answered without logind's hold, and so with a refusal; the time is what counts."""
    with open("/run/services/logind") as pid:
        logind = int(pid.read())
    os.kill(logind, signal.SIGSTOP)
    try:
        start = time.perf_counter()
        dovan("activate")
        return milliseconds_since(start)
    finally:
        os.kill(logind, signal.SIGCONT)
        dovan("deactivate")


def activation_while(is_answering):
    with stand_in(is_answering):
        return activation()


class Queries:
    """`dovan get-state`, asked again and again while the block runs; the times it took, in milliseconds."""

    def __init__(self):
        self.times = []
        self._is_done = threading.Event()
        self._thread = threading.Thread(target=self._ask)

    def _ask(self):
        while not self._is_done.is_set():
            start = time.perf_counter()
            assert dovan("get-state").stdout.startswith("active=")
            self.times.append(milliseconds_since(start))

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *_):
        self._is_done.set()
        self._thread.join()

    def percentile(self, share):
        return statistics.quantiles(self.times, n=100, method="inclusive")[share - 1]


def report_queries(what, queries):
    p99 = queries.percentile(99)
    report(what, f"{p99:.0f} ms at the 99th percentile (median {statistics.median(queries.times):.0f} ms)",
           "under 50 ms", p99 < 50)


def emit_sleep(is_going):
    subprocess.run(["gdbus", "call", "--system", "--dest", "org.freedesktop.login1", "--object-path",
                    "/org/freedesktop/login1", "--method", "org.freedesktop.DBus.Mock.EmitSignal",
                    "org.freedesktop.login1.Manager", "PrepareForSleep", "b", f"[<{str(is_going).lower()}>]"],
                   stdout=subprocess.DEVNULL, check=True)


store_preferences(showNotification=False)
start_services("logind", "tray")
silent, answering = (statistics.median(times) for times in zip(
    *([launch_while_watcher(False), launch_while_watcher(True)] for _ in range(ROUNDS))))
report_ratio("Launch until answering, the watcher silent", silent, answering, "ms", 1.3)
with running("dovan"):
    wait_for(lambda: dovan("get-state").returncode == 0)
    silent, answering = (statistics.median(times) for times in zip(
        *([activation_while(False), activation_while(True)] for _ in range(ROUNDS))))
    report_ratio("dovan activate, a service never answering", silent, answering, "ms", 1.3)
    with stand_in(False), Queries() as queries:
        for _ in range(ACTIVATIONS):
            activation()
    report_queries("dovan get-state during activations", queries)

    stopped = statistics.median(activation_with_logind_stopped() for _ in range(ROUNDS))
    report("dovan activate, logind stopped", f"{stopped:.1f} ms against {answering:.1f} ms", "none set", True)
subprocess.run(["desktop-service", "stop", "logind"], check=True)

# Resumes come from logind alone, which cannot sleep here: a stand-in of it sends them.
logind = subprocess.Popen(["/usr/bin/python3", "-m", "dbusmock", "--system", "--template", "logind"],
                          stdout=subprocess.DEVNULL)
wait_for(lambda: has_owner("system", "org.freedesktop.login1"))
with running("dovan"), stand_in(False):
    wait_for(lambda: dovan("get-state").returncode == 0)
    dovan("activate")
    with Queries() as queries:
        for _ in range(RESUMES):
            emit_sleep(True)
            emit_sleep(False)
            time.sleep(AFTER_RESUME_SECONDS)
    report_queries("dovan get-state during resumes", queries)
logind.terminate()
logind.wait()
