"""A paired companion's command, beside what it is made of: a bare TLS echo and one keychain read."""

import pathlib
import subprocess
import tempfile
import time

from measuring import program, report, running, start_services, store_preferences, wait_until

ROUNDS = 50
BUDGET = 3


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


if __name__ == "__main__":
    start_services("avahi", "keychain", "sound", "logind")
    store_preferences(companionSetupEnabled=True)
    with running("dovan"), tempfile.TemporaryDirectory() as folder:
        state = str(pathlib.Path(folder) / "phone")
        wait_until(lambda: "deviceID=" in output(program("dovan-companion"), "discover"), pause=0.1)
        allow_pairing(state)
        time.sleep(1)
        measured = subprocess.run([program("dovan-companion"), "bench", state, "--count", str(ROUNDS)],
                                  capture_output=True, text=True)
        print(measured.stdout, measured.stderr)
        fields = measured.stdout.split()
        figures = dict(zip(fields[::2], map(float, fields[1::2])))
        parts = figures["echo"] + figures["keychain"]
        ratio = figures["command"] / parts
        report("Paired command's round trip", f"{figures['command']:.2f} ms against {figures['echo']:.2f} ms echo "
               f"+ {figures['keychain']:.2f} ms keychain: {ratio:.2f}x", f"at most {BUDGET}x", ratio <= BUDGET)
