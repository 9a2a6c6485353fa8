#!/usr/bin/env python3
"""Times how long the program's window takes to answer while another program holds the clipboard
and never answers. Run by tools/frozen-clipboard.sh under a virtual X server; talks to the X
server through libX11 (ctypes), so it needs no package of its own.

The window "answers" when it returns a _NET_WM_PING: that reply is sent from the window's event
loop, which stands still while the window waits on the clipboard's owner. Each step does one
thing to the window, pings it 0.1 s later and prints the time from the thing done to the reply.
"""
import ctypes
import select
import subprocess
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
Display = ctypes.c_void_p
x11.XOpenDisplay.restype = Display
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [Display]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [Display, ctypes.c_char_p, ctypes.c_int]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [Display, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
    [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
x11.XSetSelectionOwner.argtypes = [Display, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XGetSelectionOwner.restype = ctypes.c_ulong
x11.XGetSelectionOwner.argtypes = [Display, ctypes.c_ulong]
x11.XSelectInput.argtypes = [Display, ctypes.c_ulong, ctypes.c_long]
x11.XFlush.argtypes = [Display]
x11.XSync.argtypes = [Display, ctypes.c_int]
x11.XPending.argtypes = [Display]
x11.XConnectionNumber.argtypes = [Display]

CLIENT_MESSAGE = 33
# How far above the bottom edge of the Open dialog the middle of its file name box stands (Qt's
# own dialog in the default style and font), where a middle click goes.
NAME_BOX_FROM_BOTTOM = 74
STRUCTURE_NOTIFY = 1 << 17
SUBSTRUCTURE_NOTIFY = 1 << 19


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", Display), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


x11.XSendEvent.argtypes = [Display, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.POINTER(Event)]
x11.XNextEvent.argtypes = [Display, ctypes.POINTER(Event)]


class Pinger:
    """Pings the window and waits for its reply, which comes to the root window."""

    def __init__(self, window):
        self.dpy = x11.XOpenDisplay(None)
        self.root = x11.XDefaultRootWindow(self.dpy)
        self.protocols = x11.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        self.ping = x11.XInternAtom(self.dpy, b"_NET_WM_PING", 0)
        self.window = window
        self.serial = 1000
        x11.XSelectInput(self.dpy, self.root, STRUCTURE_NOTIFY | SUBSTRUCTURE_NOTIFY)
        x11.XSync(self.dpy, 0)

    def answer(self, timeout=60.0):
        """Sends a ping and returns when it came back (a monotonic time), or None."""
        self.serial += 1
        ev = Event()
        ev.xclient.type = CLIENT_MESSAGE
        ev.xclient.window = self.window
        ev.xclient.message_type = self.protocols
        ev.xclient.format = 32
        ev.xclient.data[0] = self.ping
        ev.xclient.data[1] = self.serial
        ev.xclient.data[2] = self.window
        x11.XSendEvent(self.dpy, self.window, 0, 0, ctypes.byref(ev))
        x11.XFlush(self.dpy)
        end = time.monotonic() + timeout
        fd = x11.XConnectionNumber(self.dpy)
        while time.monotonic() < end:
            while x11.XPending(self.dpy):
                got = Event()
                x11.XNextEvent(self.dpy, ctypes.byref(got))
                c = got.xclient
                if (got.type == CLIENT_MESSAGE and c.message_type == self.protocols
                        and c.data[0] == self.ping and c.data[1] == self.serial):
                    return time.monotonic()
            select.select([fd], [], [], max(0.0, end - time.monotonic()))
        return None

    def settle(self):
        """Waits until the window answers within half a second."""
        for _ in range(200):
            start = time.monotonic()
            done = self.answer()
            if done is not None and done - start < 0.5:
                return
        sys.exit("the window does not settle")


class FrozenOwner:
    """Takes the clipboard (or the X selection, PRIMARY) on a connection of its own and never
    reads it again: every request for its formats or text goes unanswered, as with an owner that
    hangs."""

    def __init__(self):
        self.dpy = x11.XOpenDisplay(None)
        root = x11.XDefaultRootWindow(self.dpy)
        self.window = x11.XCreateSimpleWindow(self.dpy, root, 0, 0, 1, 1, 0, 0, 0)
        x11.XSync(self.dpy, 0)

    def take(self, name=b"CLIPBOARD"):
        atom = x11.XInternAtom(self.dpy, name, 0)
        x11.XSetSelectionOwner(self.dpy, atom, self.window, 0)
        x11.XSync(self.dpy, 0)
        if x11.XGetSelectionOwner(self.dpy, atom) != self.window:
            sys.exit("could not take " + name.decode())


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def timed(pinger, name, act, after=None):
    pinger.settle()
    start = time.monotonic()
    act()
    time.sleep(0.1)
    done = pinger.answer()
    took = "no answer" if done is None else f"{done - start:5.1f} s"
    print(f"{name:<40} {took}", flush=True)
    if after is not None:
        after()


def main():
    window = int(sys.argv[1])
    editor_x, editor_y = int(sys.argv[2]), int(sys.argv[3])
    pinger = Pinger(window)
    owner = FrozenOwner()
    xdotool("mousemove", "--window", str(window), str(editor_x), str(editor_y), "click", "1")
    timed(pinger, "the owner takes the clipboard", owner.take)
    timed(pinger, "a key in the editor (Right)", lambda: xdotool("key", "Right"))
    timed(pinger, "a right click in the editor", lambda: xdotool("click", "3"),
          after=lambda: (xdotool("key", "Escape"), time.sleep(0.3)))
    timed(pinger, "Ctrl+V in the editor", lambda: xdotool("key", "ctrl+v"))
    timed(pinger, "a key after the paste (Left)", lambda: xdotool("key", "Left"))
    # The find box, a one-line box of a dialog: its own menu from the keyboard, then a paste.
    xdotool("key", "ctrl+f")
    time.sleep(1)
    timed(pinger, "the menu key in the find box", lambda: xdotool("key", "Menu"),
          after=lambda: (xdotool("key", "Escape"), time.sleep(0.3)))
    timed(pinger, "Ctrl+V in the find box", lambda: xdotool("key", "ctrl+v"))
    xdotool("key", "Escape")
    # The name box of the Open dialog, a box of Qt's own: the paste keys, then a middle click,
    # which pastes the X selection, once the owner holds that too.
    time.sleep(0.3)
    xdotool("key", "ctrl+o")
    time.sleep(1.5)
    timed(pinger, "Ctrl+V in the file dialog's name box", lambda: xdotool("key", "ctrl+v"))
    timed(pinger, "Shift+Insert in the file dialog's name box",
          lambda: xdotool("key", "shift+Insert"))
    timed(pinger, "the owner takes the X selection", lambda: owner.take(b"PRIMARY"))
    dialog = subprocess.run(["xdotool", "getactivewindow"], check=True, capture_output=True,
                            text=True).stdout.strip()
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", dialog], check=True,
                              capture_output=True, text=True).stdout
    place = {key: int(value) for key, value in (line.split("=") for line in geometry.split())}
    box_x = place["X"] + place["WIDTH"] // 2
    box_y = place["Y"] + place["HEIGHT"] - NAME_BOX_FROM_BOTTOM
    xdotool("mousemove", str(box_x), str(box_y))
    timed(pinger, "a middle click in the file dialog's name box", lambda: xdotool("click", "2"))
    xdotool("key", "Escape")


if __name__ == "__main__":
    main()
