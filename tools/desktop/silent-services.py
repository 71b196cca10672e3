"""Takes the bus names given and answers nothing sent to them, as a desktop service that hangs does:
silent-services.py [--answering] NAME...

SIGUSR1, or --answering from the start, ends the silence: each Inhibit waiting so far, and every one after, is granted a cookie, and each UnInhibit
is printed with its cookie, so that a test can see a cookie that came late handed back.
"""

import signal
import sys

import dbus
import dbus.bus
import dbus.lowlevel
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

waiting = []
cookies = iter(range(1, 1 << 32))
is_answering = False


def answer(bus, message):
    reply = dbus.lowlevel.MethodReturnMessage(message)
    if message.get_member() == "Inhibit":
        reply.append(dbus.UInt32(next(cookies)))
    elif message.get_member() in ("UnInhibit", "Uninhibit"):
        print("UnInhibit", *message.get_args_list(), flush=True)
    bus.send_message(reply)


def take(bus, message):
    if not isinstance(message, dbus.lowlevel.MethodCallMessage) or message.get_interface() == "org.freedesktop.DBus":
        return dbus.lowlevel.HANDLER_RESULT_NOT_YET_HANDLED
    if is_answering:
        answer(bus, message)
    else:
        waiting.append(message)
    return dbus.lowlevel.HANDLER_RESULT_HANDLED


def start_answering():
    global is_answering
    is_answering = True
    for message in waiting:
        answer(bus, message)
    waiting.clear()
    return GLib.SOURCE_CONTINUE


arguments = sys.argv[1:]
bus = dbus.SessionBus(mainloop=DBusGMainLoop())
bus.add_message_filter(take)
if arguments[:1] == ["--answering"]:
    is_answering = True
    arguments.pop(0)
for name in arguments:
    bus.request_name(name, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, start_answering)
GLib.MainLoop().run()
