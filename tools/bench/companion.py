"""A paired companion's command, beside what it is made of: a bare TLS echo and one keychain read. Then how
`dovan get-state` answers while that companion floods commands, and how fast strangers are refused."""

import os
import pathlib
import selectors
import socket
import statistics
import subprocess
import tempfile
import threading
import time

from measuring import program, report, running, start_services, store_preferences, wait_until

ROUNDS = 50
BUDGET = 3
FLOOD = int(os.environ.get("DOVAN_BENCH_FLOOD", "10000"))
FLOOD_COMMANDS = [["requestStatus"], ["setDuration", "--index", "3"], ["setOutputVolume", "--level", "0.5"]]
FLOOD_BUDGET = 0.1
STRANGERS = 1000


def output(*arguments):
    return subprocess.run(arguments, capture_output=True, text=True).stdout.strip()


def allow_pairing(state):
    """Pairs as the user would, answering the alert with the keyboard."""
    pairing = subprocess.Popen([program("dovan-companion"), "pair", state], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = []
    wait_until(lambda: window.append(output("xdotool", "search", "--onlyvisible", "--name", "Pairing Request")) or
               window[-1], pause=0.05)
    alert = window[-1].split()[0]
    wait_until(lambda: subprocess.run(["xdotool", "windowactivate", alert], capture_output=True) and
               output("xdotool", "getactivewindow") == alert, pause=0.05)
    subprocess.run(["xdotool", "key", "--delay", "50", "shift+Tab", "space"], check=True)
    if pairing.wait(timeout=30) != 0:
        raise SystemExit("Pairing failed.")


def get_state_seconds():
    start = time.perf_counter()
    subprocess.run([program("dovan"), "get-state"], capture_output=True, check=True)
    return time.perf_counter() - start


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(len(ordered) * share))]


def flood(state, command):
    """The times of get-state while the companion sends FLOOD commands, and the flood's own line."""
    process = subprocess.Popen([program("dovan-companion"), "flood", state, *command, "--count", str(FLOOD)],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    times = []
    while process.poll() is None:
        times.append(get_state_seconds())
    return times, process.stdout.read().strip()


def refused_per_second(port):
    """Strangers that open a connection and send what is not TLS, 64 at a time, each until Dovan closes it."""
    selector = selectors.DefaultSelector()
    opened = closed = 0
    start = time.perf_counter()
    while closed < STRANGERS:
        while opened < STRANGERS and opened - closed < 64:
            stranger = socket.create_connection(("127.0.0.1", port))
            stranger.sendall(b"GET / HTTP/1.0\r\n\r\n")
            selector.register(stranger, selectors.EVENT_READ)
            opened += 1
        for key, _ in selector.select(timeout=30):
            try:
                data = key.fileobj.recv(4096)
            except ConnectionError:
                data = b""
            if not data:
                selector.unregister(key.fileobj)
                key.fileobj.close()
                closed += 1
    return STRANGERS / (time.perf_counter() - start)


if __name__ == "__main__":
    start_services("avahi", "keychain", "sound", "logind")
    store_preferences(companionSetupEnabled=True)
    with running("dovan"), tempfile.TemporaryDirectory() as folder:
        state = str(pathlib.Path(folder) / "phone")
        wait_until(lambda: "deviceID=" in output(program("dovan-companion"), "discover"), pause=0.1)
        allow_pairing(state)
        time.sleep(1)
        measured = subprocess.run([program("dovan-companion"), "bench", state, "--count", str(ROUNDS)], capture_output=True,
                                  text=True)
        print(measured.stdout, measured.stderr)
        fields = measured.stdout.split()
        figures = dict(zip(fields[::2], map(float, fields[1::2])))
        parts = figures["echo"] + figures["keychain"]
        ratio = figures["command"] / parts
        report("Paired command's round trip", f"{figures['command']:.2f} ms against {figures['echo']:.2f} ms echo "
               f"+ {figures['keychain']:.2f} ms keychain: {ratio:.2f}x", f"at most {BUDGET}x", ratio <= BUDGET)

        at_rest = [get_state_seconds() for _ in range(ROUNDS)]
        rest = statistics.median(at_rest)
        for command in FLOOD_COMMANDS:
            times, line = flood(state, command)
            print(line)
            worst = percentile(times, 0.99)
            report(f"get-state while {FLOOD} x {command[0]}",
                   f"p99 {worst * 1000:.0f} ms, median {statistics.median(times) * 1000:.0f} ms: "
                   f"{worst / rest:.1f}x rest", f"at most {FLOOD_BUDGET * 1000:.0f} ms", worst <= FLOOD_BUDGET)

        port = int(output(program("dovan-companion"), "discover").split("\t")[2])
        rate = refused_per_second(port)
        report("Strangers refused", f"{rate:.0f} a second, {STRANGERS} in all", "none", True)
