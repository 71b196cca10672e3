"""org.freedesktop.ScreenSaver for the private desktop: Lock runs i3lock, and the screen counts as locked until it ends.

SetActive only makes the claim, as a locker that crashed would leave it.
"""

import os
import socket
import subprocess

import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.ScreenSaver"


class ScreenSaver(dbus.service.Object):
    active = False

    @dbus.service.method(NAME, out_signature="b")
    def GetActive(self):
        return self.active

    @dbus.service.method(NAME, in_signature="b")
    def SetActive(self, active):
        self.active = bool(active)
        self.ActiveChanged(self.active)

    @dbus.service.signal(NAME, signature="b")
    def ActiveChanged(self, active):
        pass

    @dbus.service.method(NAME)
    def Lock(self):
        if self.active:
            return
        # i3lock closes this descriptor once its window is up.
        ours, theirs = socket.socketpair()
        with ours:
            with theirs:
                locker = subprocess.Popen(["i3lock", "--nofork", "--color=202329"], pass_fds=[theirs.fileno()],
                                          env=os.environ | {"XSS_SLEEP_LOCK_FD": str(theirs.fileno())})
            ours.recv(1)
        GLib.child_watch_add(locker.pid, lambda *_: (locker.poll(), self.SetActive(False)))
        self.SetActive(True)


bus = dbus.SessionBus(mainloop=DBusGMainLoop())
ScreenSaver(bus, "/org/freedesktop/ScreenSaver")
name = dbus.service.BusName(NAME, bus)
GLib.MainLoop().run()
