"""Plays the start of a level of the program on Wayland through the accessibility bus: every
press is the button's own accessible action, the way an assistive tool presses it, and what the
program shows is read back from the same bus. Texts and names come from design_dump.

Usage: wayland_play.py <path to design_dump> <the program's process id> <level 1's caption>
    <level 2's caption>"""
import json
import subprocess
import sys
import time

import pyatspi

design_dump, program_pid, level_captions = sys.argv[1], int(sys.argv[2]), sys.argv[3:5]
designs = json.loads(subprocess.run([design_dump], check=True, capture_output=True).stdout)
windows = {window["name"]: window for window in designs["windows"]}


def fail(what):
    print(f"FAIL: {what}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree may change under a walk
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail(what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == program_pid:
            return app
    return None


def frames():
    app = application()
    return [] if app is None else [app.getChildAtIndex(i) for i in range(app.childCount)]


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def pressable(accessible):
    return showing(accessible) and accessible.getState().contains(pyatspi.STATE_ENABLED)


def frame_named(caption):
    return next((f for f in frames() if f.name == caption and showing(f)), None)


def press(frame, *names):
    """Presses the button on screen that is one of the main window's controls named so in the
    designs, by the name a screen reader is told."""
    texts = [controls[name]["accessibleName"] or controls[name]["caption"] for name in names]
    text = " or ".join(texts)
    button = wait_for(
        f"no button \"{text}\" to press on screen in \"{frame.name}\"",
        lambda: pyatspi.findDescendant(
            frame, lambda a: a.name in texts and a.getRoleName() == "push button" and pressable(a)))
    actions = button.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if "Press" not in names:
        fail(f"the button \"{text}\" offers no press, only {names}")
    actions.doAction(names.index("Press"))


def captioned(frame, caption):
    return frame.name == caption


main = windows["Form1"]
controls = {c["name"]: c for c in main["controls"]}
main_frame = wait_for("the main window does not show on the accessibility bus",
                      lambda: frame_named(main["caption"]))
equipment = windows["Form2"]
opener = equipment["openedBy"]
levels = {1: "Command7", 2: "Command9"}
starts = [c["name"] for c in main["controls"] if c["caption"] == controls["Command17"]["caption"]]

press(main_frame, "Command1")
for level in (1, 2):
    if level == 2:
        press(main_frame, "Command2")
    press(main_frame, levels[level])
    # Each level has a start button of its own; the quiz shows the one of the level.
    press(main_frame, *starts)
    wait_for(f"\"Начать\" does not put level {level}'s task into the caption",
             lambda: captioned(main_frame, level_captions[level - 1]))
    press(main_frame, opener)
    wait_for(f"\"{equipment['caption']}\" does not open its window in level {level}",
             lambda: frame_named(equipment["caption"]))
    # Pressed again, the button brings the window forward, which the compositor may refuse.
    press(main_frame, opener)
print(f"PASS: level 1 played and level 2 started through the accessibility bus")
