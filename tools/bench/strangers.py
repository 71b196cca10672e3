"""What strangers on the network cost Dovan's user and a paired companion, none of them ever pairing: `dovan get-state`
and a paired `requestStatus` while strangers handshake with long certificate chains, a companion reconnecting through
a churn of connections, memory after a crowd, a companion's burst of commands as soon as it connects, the wake-ups of
connected companions, and the relay's first command after the server's outage. Each is set beside the same at rest."""

import contextlib
import os
import pathlib
import socket
import ssl
import statistics
import subprocess
import tempfile
import threading
import time

from companion import allow_pairing, get_state_seconds, output, percentile
from measuring import (idle_wake_ups, program, report, resident_megabytes, running, start_services, store_preferences,
                       wait_until)

STRANGERS = 20
CHAIN = 200
MEASURING_SECONDS = 12
LATENCY_BUDGET = 0.1
RECONNECTS = 100
CHURN_PER_SECOND = 1300
CROWD = 10000
MEMORY_BUDGET_MB = 10
BURST = 40
HEARTBEAT_SECONDS = 12
WATCHING_SECONDS = 24
# Paired companions have 16 places.
COMPANIONS = (1, 8, 16)
HEARTBEAT_WAKE_UPS = 8
OUTAGE_SECONDS = 60
RELAY_DEVICE = "5d3f1c9e-8a27-4b61-9f0e-2c7a4e81b6d3"
RELAY_ACCOUNT = ("http://127.0.0.1:8080/dav", "ada", "relay pässword")


def make_chain(folder, count):
    """A key with its self-signed certificate, followed by count - 1 other self-signed certificates, as a stranger's
    chain; and how many bytes the certificates take on the wire."""
    def self_signed(name):
        key, certificate = pathlib.Path(folder, f"{name}.key"), pathlib.Path(folder, f"{name}.pem")
        subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                        "-subj", f"/CN={name}", "-days", "2", "-keyout", key, "-out", certificate], check=True,
                       capture_output=True)
        return key, certificate.read_text()

    key, leaf = self_signed("stranger")
    chain = pathlib.Path(folder, "chain.pem")
    chain.write_text(leaf + "".join(self_signed(f"link{index}")[1] for index in range(count - 1)))
    wire = sum(len(ssl.PEM_cert_to_DER_cert(f"-----BEGIN CERTIFICATE-----{block}"))
               for block in chain.read_text().split("-----BEGIN CERTIFICATE-----")[1:])
    return str(chain), str(key), wire


class Strangers:
    """Threads that handshake non-stop, each presenting the long chain, until stopped."""

    def __init__(self, port, chain, key, count):
        self.context = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
        self.context.check_hostname = False
        self.context.verify_mode = ssl.CERT_NONE
        self.context.load_cert_chain(chain, key)
        self.port = port
        self.stopping = threading.Event()
        self.handshakes = 0
        self.threads = [threading.Thread(target=self.handshake_again_and_again, daemon=True) for _ in range(count)]

    def handshake_again_and_again(self):
        while not self.stopping.is_set():
            # Over TLS 1.3 the client is through once it has sent its certificates, and goes at once for the next.
            with contextlib.suppress(OSError), socket.create_connection(("127.0.0.1", self.port), timeout=5) as raw:
                self.context.wrap_socket(raw).close()
            self.handshakes += 1

    def __enter__(self):
        for thread in self.threads:
            thread.start()
        return self

    def __exit__(self, *_):
        self.stopping.set()
        for thread in self.threads:
            thread.join()


class Churn:
    """Opens and closes plain connections at a steady rate, until stopped."""

    def __init__(self, port, per_second):
        self.port, self.per_second = port, per_second
        self.stopping = threading.Event()
        self.count = 0
        self.thread = threading.Thread(target=self.churn, daemon=True)

    def churn(self):
        start = time.perf_counter()
        while not self.stopping.is_set():
            with contextlib.suppress(OSError):
                socket.create_connection(("127.0.0.1", self.port)).close()
            self.count += 1
            ahead = self.count / self.per_second - (time.perf_counter() - start)
            if ahead > 0:
                time.sleep(ahead)
        self.seconds = time.perf_counter() - start

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.stopping.set()
        self.thread.join()


def companion(*arguments):
    return subprocess.run([program("dovan-companion"), *arguments], capture_output=True, text=True).stdout.split()


def latencies(state):
    """get-state over and over, and a paired companion's requestStatus beside it, for MEASURING_SECONDS."""
    asking = subprocess.Popen([program("dovan-companion"), "times", state, "--count",
                               str(MEASURING_SECONDS * 40), "--every", "20"], stdout=subprocess.PIPE, text=True)
    times = []
    start = time.monotonic()
    while time.monotonic() - start < MEASURING_SECONDS or asking.poll() is None:
        times.append(get_state_seconds())
    fields = asking.stdout.read().split()
    return times, dict(zip(fields[::2], map(float, fields[1::2])))


def report_latencies(what, times, rounds, rest):
    worst = percentile(times, 0.99)
    report(f"get-state {what}", f"p99 {worst * 1000:.0f} ms, median {statistics.median(times) * 1000:.0f} ms "
           f"(rest: p99 {rest[0] * 1000:.0f} ms)", f"at most {LATENCY_BUDGET * 1000:.0f} ms", worst <= LATENCY_BUDGET)
    report(f"Paired requestStatus {what}", f"p99 {rounds['p99']:.0f} ms, median {rounds['median']:.0f} ms, "
           f"{rounds['unanswered']:.0f} unanswered (rest: p99 {rest[1]:.0f} ms)", f"at most {LATENCY_BUDGET * 1000:.0f} ms",
           rounds["p99"] <= LATENCY_BUDGET * 1000 and rounds["unanswered"] == 0)


def long_chains(state, port, folder):
    times, rounds = latencies(state)
    rest = (percentile(times, 0.99), rounds["p99"])
    report_latencies("at rest", times, rounds, rest)
    chain, key, size = make_chain(folder, CHAIN)
    with Strangers(port, chain, key, STRANGERS) as strangers:
        times, rounds = latencies(state)
    print(f"{strangers.handshakes} handshakes with {CHAIN}-certificate chains ({size / 1000:.0f} kB)", flush=True)
    report_latencies(f"while {STRANGERS} strangers send {CHAIN}-certificate chains", times, rounds, rest)


def reconnects(state, port):
    at_rest = companion("reconnect", state, "--count", str(RECONNECTS))
    with Churn(port, CHURN_PER_SECOND) as churn:
        served = companion("reconnect", state, "--count", str(RECONNECTS))
    rate = churn.count / churn.seconds
    report("Paired reconnects through a churn", f"{served[1]} of {RECONNECTS} through {rate:.0f} connections a second "
           f"(rest: {at_rest[1]})", f"{RECONNECTS} of {RECONNECTS}", served[1] == str(RECONNECTS))


def crowd_memory(dovan, port):
    before = resident_megabytes(dovan)
    for _ in range(CROWD):
        with contextlib.suppress(OSError):
            socket.create_connection(("127.0.0.1", port)).close()
    peak = resident_megabytes(dovan)
    time.sleep(15)
    after = resident_megabytes(dovan)
    report(f"Resident memory 15 s after {CROWD} strangers", f"{after:.1f} MB against {before:.1f} MB before "
           f"({peak:.1f} MB at the last)", f"within {MEMORY_BUDGET_MB} MB", after - before <= MEMORY_BUDGET_MB)


def burst(state):
    line = companion("burst", state, "--count", str(BURST))
    report(f"{BURST} commands in a paired companion's first second", " ".join(line), f"{BURST} of {BURST}",
           line[1] == str(BURST) and line[-1] == "yes")


def wake_ups(dovan, state):
    """A heartbeat needs its tick, a snapshot, whose output volume is a round trip to the sound server, and the link's
    thread to write: so much a heartbeat, whatever the number of companions, and nothing between heartbeats."""
    alone, = idle_wake_ups(dovan, watching_seconds=WATCHING_SECONDS)
    heartbeats = WATCHING_SECONDS // HEARTBEAT_SECONDS
    for count in COMPANIONS:
        watchers = [subprocess.Popen([program("dovan-companion"), "watch", state, "--seconds",
                                      str(WATCHING_SECONDS + 10)], stdout=subprocess.DEVNULL) for _ in range(count)]
        connected, = idle_wake_ups(dovan, watching_seconds=WATCHING_SECONDS)
        for watcher in watchers:
            watcher.terminate()
            watcher.wait()
        each = (connected - alone) / heartbeats
        report(f"Wake-ups in {WATCHING_SECONDS} s, {count} companions connected",
               f"{connected} against {alone} alone: {each:.1f} a heartbeat", f"at most {HEARTBEAT_WAKE_UPS} a heartbeat",
               each <= HEARTBEAT_WAKE_UPS)


def relay_after_outage():
    server, user, password = RELAY_ACCOUNT
    subprocess.run([program("dovan"), "cloud", "sign-in", server, user], input=password.encode(), check=True,
                   capture_output=True)
    key = output(program("dovan"), "cloud", "show-key")
    store_preferences(companionSetupEnabled=True, showNotification=False,
                      **{"companion.cloud.deviceID.v1": RELAY_DEVICE})

    def command(name):
        return subprocess.run([program("dovan-companion"), "relay", "command", name, "--server", server, "--user",
                               user, "--device", RELAY_DEVICE, "--wait", "40"], input=f"{password}\n{key}\n",
                              capture_output=True, text=True).stdout

    with running("dovan"):
        wait_until(lambda: '"Dovan enabled"' in command("enableDovan"), pause=1)
        at_rest = time.perf_counter()
        command("disableDovan")
        at_rest = time.perf_counter() - at_rest
        subprocess.run(["desktop-service", "stop", "webdav"], check=True)
        time.sleep(OUTAGE_SECONDS)
        start_services("webdav")
        time.sleep(10)
        sent = time.perf_counter()
        answer = command("enableDovan")
        waited = time.perf_counter() - sent
    is_run = '"Dovan enabled"' in answer
    report(f"A command 10 s after a {OUTAGE_SECONDS} s outage of the relay",
           f"{'ran' if is_run else 'did not run'} in {waited:.1f} s (rest: {at_rest:.1f} s)", "runs", is_run)


ROWS = ("burst", "chains", "reconnects", "memory", "wake-ups", "relay")

if __name__ == "__main__":
    # DOVAN_BENCH_ROWS=chains,relay runs only those rows.
    rows = os.environ.get("DOVAN_BENCH_ROWS", ",".join(ROWS)).split(",")
    start_services("avahi", "keychain", "sound", "logind", "webdav")
    store_preferences(companionSetupEnabled=True, showNotification=False)
    with tempfile.TemporaryDirectory() as folder:
        state = str(pathlib.Path(folder) / "phone")
        with running("dovan") as dovan:
            wait_until(lambda: "deviceID=" in output(program("dovan-companion"), "discover"), pause=0.1)
            allow_pairing(state)
            port = int(output(program("dovan-companion"), "discover").split("\t")[2])
            steps = {"burst": lambda: burst(state), "chains": lambda: long_chains(state, port, folder),
                     "reconnects": lambda: reconnects(state, port), "memory": lambda: crowd_memory(dovan, port),
                     "wake-ups": lambda: wake_ups(dovan, state)}
            for row in rows:
                if row in steps:
                    steps[row]()
        if "relay" in rows:
            relay_after_outage()
