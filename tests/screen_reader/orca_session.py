"""A screen reader of its own for one test: an X server, a D-Bus session (and with it an
accessibility bus), a window manager and Orca, all started here and ended here.

Orca runs from its Python modules, not through its launcher: the launcher refuses to start
while any other Orca of the user runs, and its --replace kills every one of them. Its speech
server is off; what it would say is read from its debug log ("SPEECH OUTPUT" lines)."""

import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

ORCA_MAIN = """
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], 'w', buffering=1)
from orca import orca
manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""

# With no speech server, speech-dispatcher would freeze Orca at its first utterance.
ORCA_SETTINGS = {
    "general": {"speechServerFactory": ""},
    "pronunciations": {},
    "keybindings": {},
    "profiles": {"default": {"profile": ["Default", "default"], "speechServerFactory": ""}},
}

# An utterance ends at its closing quote, after which Orca may print the voice's state, at the
# end of a line that the next entry of the log follows; an utterance may span lines.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\{'established'[^}\n]*\})?\n"
                    r"(?=\d\d:\d\d:\d\d\.\d+ - |\n|[v^]{5}|TOTAL|\Z)", re.S)


def missing_tools():
    """What this machine lacks to run a screen reader, or an empty list."""
    missing = [tool for tool in ("Xvfb", "dbus-daemon", "openbox", "xdotool") if not shutil.which(tool)]
    probe = subprocess.run(["/usr/bin/python3", "-c", "import importlib.util as u, sys; sys.exit(not (u.find_spec('orca') and u.find_spec('pyatspi')))"],
                           capture_output=True)
    if probe.returncode != 0:
        missing.append("orca (python3 modules orca and pyatspi)")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi2-core")
    return missing


class Failure(Exception):
    pass


class OrcaSession:
    def __init__(self, with_orca=True):
        self.with_orca = with_orca
        self.dir = tempfile.mkdtemp(prefix="screen-reader-")
        self.processes = []
        self.env = dict(os.environ)
        self.log_path = os.path.join(self.dir, "orca.log")
        self.read_upto = 0

    # ---- start and end -------------------------------------------------------------------

    def start(self):
        display_file = os.path.join(self.dir, "display")
        # The server chooses a free display itself and writes its number once it accepts
        # clients.
        with open(display_file, "w") as out:
            server = subprocess.Popen(["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0",
                                       "1280x1024x24", "-nolisten", "tcp"],
                                      pass_fds=(out.fileno(),), stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(server)
        self.wait_for("the X server to start", lambda: os.path.getsize(display_file) > 0, 20)
        with open(display_file) as f:
            self.env["DISPLAY"] = ":" + f.read().split()[0]
        for name in ("config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(self.dir, name), mode=0o700)
        self.env.update({
            "XDG_CONFIG_HOME": os.path.join(self.dir, "config"),
            "XDG_DATA_HOME": os.path.join(self.dir, "data"),
            "XDG_CACHE_HOME": os.path.join(self.dir, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.dir, "runtime"),
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "GTK_MODULES": "",
            "LANG": "C.UTF-8",
        })
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.pop("AT_SPI_BUS_ADDRESS", None)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=self.env,
                               text=True, start_new_session=True)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.spawn("openbox", ["openbox"])
        if not self.with_orca:
            return
        prefs = os.path.join(self.dir, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump(ORCA_SETTINGS, f)
        launcher = os.path.join(self.dir, "orca_main.py")
        with open(launcher, "w") as f:
            f.write(ORCA_MAIN)
        self.orca = self.spawn("orca", ["/usr/bin/python3", launcher, self.log_path, prefs])
        self.wait_for("Orca to start", lambda: "Screen reader on." in self.all_speech(), 60)
        self.read_upto = len(self.all_speech())

    def spawn(self, name, command):
        log = open(os.path.join(self.dir, name + ".out"), "w")
        process = subprocess.Popen(command, env=self.env, stdout=log, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        process.name = name
        self.processes.append(process)
        return process

    def stop(self):
        # In reverse: the program and Orca before the bus and the server. Each was started in
        # a session of its own, so the bus's helpers (the accessibility bus and its registry)
        # go with the bus's group.
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        shutil.rmtree(self.dir, ignore_errors=True)

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()

    # ---- what is said --------------------------------------------------------------------

    def all_speech(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return SPEECH.findall(f.read())
        except FileNotFoundError:
            return []

    def wait_for(self, what, condition, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.05)
        raise Failure("timed out waiting for " + what)

    def key(self, keys, echo, expect=None):
        """Presses the keys and returns what was said after them: waits for Orca's echo of the
        key and, where given, for an utterance that matches `expect` (a regular expression),
        then until nothing more is said for a while."""
        start = len(self.all_speech())
        subprocess.run(["xdotool", "key", "--clearmodifiers", keys], env=self.env, check=True)
        self.wait_for("Orca to echo " + keys,
                      lambda: any(u.strip() == echo for u in self.all_speech()[start:]), 20)
        if expect is None:
            return self.settle()
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if any(re.search(expect, u) for u in self.all_speech()[start:]):
                break
            time.sleep(0.05)
        return self.settle(quiet=0.35)

    def settle(self, quiet=0.8, longest=20):
        said = self.all_speech()
        count, since = len(said), time.monotonic()
        deadline = since + longest
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self.all_speech())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                break
        fresh = self.all_speech()[self.read_upto:]
        self.read_upto = count
        return [u for u in fresh if not is_key_echo(u)]


KEY_ECHOES = {"tab", "space", "escape", "F6", "left alt", "left shift", "down", "up", "return"}


def is_key_echo(utterance):
    return utterance.strip() in KEY_ECHOES
