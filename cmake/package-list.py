#!/usr/bin/env python3
"""Writes the list of packages that Dovan is built with and runs on, each with its licence as the package ships it.

Usage: package-list.py OUTPUT NODE_MODULES
"""

import json
import pathlib
import re
import subprocess
import sys

# Identity, name, where it comes from (a Debian package, or "npm:" and a package), and its home.
PACKAGES = [
    ("qt6-base", "Qt 6", "libqt6core6", "https://www.qt.io"),
    ("qt6-svg", "Qt 6 SVG", "libqt6svg6", "https://www.qt.io"),
    ("qt6-multimedia", "Qt 6 Multimedia", "libqt6multimedia6", "https://www.qt.io"),
    ("qcoro", "QCoro", "libqcoro6core0", "https://qcoro.github.io"),
    ("mgba", "mGBA", "libmgba0.10", "https://mgba.io"),
    ("sdl2", "SDL 2", "libsdl2-2.0-0", "https://www.libsdl.org"),
    ("libsecret", "libsecret", "libsecret-1-0", "https://gitlab.gnome.org/GNOME/libsecret"),
    ("libpulse", "PulseAudio client library", "libpulse0", "https://www.freedesktop.org/wiki/Software/PulseAudio/"),
    ("linux-pam", "Linux-PAM", "libpam0g", "https://github.com/linux-pam/linux-pam"),
    ("openssl", "OpenSSL", "libssl3", "https://www.openssl.org"),
    ("libx11", "libX11", "libx11-6", "https://gitlab.freedesktop.org/xorg/lib/libx11"),
    ("libxtst", "libXtst", "libxtst6", "https://gitlab.freedesktop.org/xorg/lib/libxtst"),
    ("libxscrnsaver", "libXScrnSaver", "libxss1", "https://gitlab.freedesktop.org/xorg/lib/libxscrnsaver"),
    ("libxkbcommon", "libxkbcommon", "libxkbcommon0", "https://xkbcommon.org"),
    ("gstreamer", "GStreamer", "libgstreamer1.0-0", "https://gstreamer.freedesktop.org"),
    ("inter", "Inter", "fonts-inter", "https://rsms.me/inter/"),
    ("bootstrap-icons", "Bootstrap Icons", "npm:bootstrap-icons", "https://icons.getbootstrap.com"),
]

COMMON_LICENSE = re.compile(r"/usr/share/common-licenses/([A-Za-z0-9+-]+(?:\.[0-9]+)?)")
# Past this a licence page would take long to lay out; the package's own file says where the full texts are.
LONGEST = 160_000


def debian_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], capture_output=True, text=True)
    return result.stdout.strip() if result.returncode == 0 else None


def debian_license(package):
    copyright_file = pathlib.Path("/usr/share/doc") / package / "copyright"
    if not copyright_file.is_file():
        return None
    text = copyright_file.read_text(encoding="utf-8", errors="replace")
    for name in dict.fromkeys(COMMON_LICENSE.findall(text)):
        common = pathlib.Path("/usr/share/common-licenses") / name
        if common.is_file():
            addition = f"\n\n{'-' * 72}\n{name}\n\n" + common.read_text(encoding="utf-8", errors="replace")
            if len(text) + len(addition) <= LONGEST:
                text += addition
    return text


def npm_package(node_modules, name):
    folder = pathlib.Path(node_modules) / name
    manifest = json.loads((folder / "package.json").read_text())
    license_file = next((f for f in sorted(folder.glob("LICENSE*")) if f.is_file()), None)
    return manifest.get("version"), license_file.read_text(encoding="utf-8") if license_file else None


def main(output, node_modules):
    records = []
    for identity, name, source, location in PACKAGES:
        if source.startswith("npm:"):
            version, license_text = npm_package(node_modules, source[4:])
            kind = "npm"
        else:
            version, license_text = debian_version(source), debian_license(source)
            kind = "debian"
        record = {"kind": kind, "identity": identity, "name": name, "location": location}
        if version:
            record["version"] = version
        if license_text:
            record["license"] = license_text
        records.append(record)
    pathlib.Path(output).write_text(json.dumps(records, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:3])
