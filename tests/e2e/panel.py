"""A panel along one edge of the X screen, as a desktop's panel or top bar is: a dock window
that reserves its strip (_NET_WM_STRUT_PARTIAL), so that the window manager takes it off the
work area. Talks to Xlib through ctypes, so that it needs nothing beyond Python and libX11.
Prints "ready" once the window manager has taken the strip off the work area, then stays
until it is ended.

Usage: panel.py top|bottom <thickness in pixels>"""
import ctypes
import ctypes.util
import sys
import time

edge, thickness = sys.argv[1], int(sys.argv[2])
xlib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XDefaultRootWindow.restype = ctypes.c_ulong
xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XCreateSimpleWindow.restype = ctypes.c_ulong
xlib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                     ctypes.c_ulong]
xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                 ctypes.c_int, ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
xlib.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XFlush.argtypes = [ctypes.c_void_p]
xlib.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
    ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.POINTER(ctypes.c_long))]

display = xlib.XOpenDisplay(None)
if not display:
    sys.exit("panel.py: no X display")
root = xlib.XDefaultRootWindow(display)
width, height = xlib.XDisplayWidth(display, 0), xlib.XDisplayHeight(display, 0)
top = 0 if edge == "top" else height - thickness
window = xlib.XCreateSimpleWindow(display, root, 0, top, width, thickness, 0, 0, 0x404040)


def atom(name):
    return xlib.XInternAtom(display, name.encode(), 0)


def set_cardinals(name, kind, values):
    data = (ctypes.c_long * len(values))(*values)
    xlib.XChangeProperty(display, window, atom(name), atom(kind), 32, 0, data, len(values))


set_cardinals("_NET_WM_WINDOW_TYPE", "ATOM", [atom("_NET_WM_WINDOW_TYPE_DOCK")])
# left, right, top, bottom, then the start and end of each strip along its edge
strut = [0, 0, thickness, 0] if edge == "top" else [0, 0, 0, thickness]
along = [0, 0, 0, 0, 0, width - 1, 0, 0] if edge == "top" else [0, 0, 0, 0, 0, 0, 0, width - 1]
set_cardinals("_NET_WM_STRUT_PARTIAL", "CARDINAL", strut + along)
set_cardinals("_NET_WM_STRUT", "CARDINAL", strut)
xlib.XMapWindow(display, window)
# The window manager places a new window by its own rule; moved afterwards, it goes to its edge.
xlib.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
xlib.XSync(display, 0)
time.sleep(0.2)
xlib.XMoveWindow(display, window, 0, top)
xlib.XFlush(display)


def work_area_height():
    kind, form, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
    values = ctypes.POINTER(ctypes.c_long)()
    if xlib.XGetWindowProperty(display, root, atom("_NET_WORKAREA"), 0, 4, 0, 0, ctypes.byref(kind),
                               ctypes.byref(form), ctypes.byref(count), ctypes.byref(after),
                               ctypes.byref(values)) != 0 or count.value < 4:
        return None
    return values[3]


for _ in range(100):
    if work_area_height() == height - thickness:
        print("ready", flush=True)
        break
    time.sleep(0.1)
else:
    sys.exit("panel.py: the window manager does not take the panel's strip off the work area")
while True:
    time.sleep(60)
