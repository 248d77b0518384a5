"""Plays level 1 of the program on Wayland through the accessibility bus, and starts level 2:
every press, tick and close is the control's or window's own accessible action, the way an
assistive tool acts on it, and what the program shows is read back from the same bus. Both
catalogue windows are opened, one product is ticked in each category (by the box's name, by
Toggle in one category and Press in the next), the total is read after each tick against the
level's scores, both windows are closed and "Сделано!" opens level 2, where a tick scores that
level's score. Texts and names come from design_dump, the scores from level_scores.

Usage: wayland_play.py <path to design_dump> <path to level_scores> <the program's process id>"""
import json
import subprocess
import sys
import time

import pyatspi


def dump(tool):
    return json.loads(subprocess.run([tool], check=True, capture_output=True).stdout)


design_dump, level_scores, program_pid = sys.argv[1], sys.argv[2], int(sys.argv[3])
windows = {window["name"]: window for window in dump(design_dump)["windows"]}
levels = {level["level"]: level for level in dump(level_scores)["levels"]}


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
        time.sleep(0.1)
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


def has(accessible, state):
    return accessible.getState().contains(state)


def pressable(accessible):
    return has(accessible, pyatspi.STATE_SHOWING) and has(accessible, pyatspi.STATE_ENABLED)


def frame_named(caption):
    return next((f for f in frames() if f.name == caption and has(f, pyatspi.STATE_SHOWING)),
                None)


def act(accessible, action):
    actions = accessible.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail(f"\"{accessible.name}\" offers no {action}, only {names}")
    actions.doAction(names.index(action))


main = windows["Form1"]
controls = {c["name"]: c for c in main["controls"]}
catalogues = [windows["Form2"], windows["Form3"]]


def spoken(control):
    return control["accessibleName"] or control["caption"]


def press(frame, *names):
    """Presses the button on screen that is one of the main window's controls named so in the
    designs, by the name a screen reader is told."""
    texts = [spoken(controls[name]) for name in names]
    button = wait_for(
        f"no button \"{' or '.join(texts)}\" to press on screen in \"{frame.name}\"",
        lambda: pyatspi.findDescendant(
            frame, lambda a: a.name in texts and a.getRole() == pyatspi.ROLE_PUSH_BUTTON
            and pressable(a)))
    act(button, "Press")


def total(points):
    return f"{controls['Label3']['caption']} {points}"


def wait_for_total(points, why):
    wait_for(f"the total is not named \"{total(points)}\" {why}",
             lambda: pyatspi.findDescendant(
                 main_frame, lambda a: a.getRole() == pyatspi.ROLE_LABEL
                 and a.name == total(points) and has(a, pyatspi.STATE_SHOWING)))


def start_level(level):
    press(main_frame, level_buttons[level])
    # Each level has a start button of its own; the quiz shows the one of the level.
    press(main_frame, *starts)
    wait_for(f"\"Начать\" does not put level {level}'s task into the caption",
             lambda: main_frame.name == levels[level]["prompt"])


def open_catalogue(window):
    press(main_frame, window["openedBy"])
    frame = wait_for(f"\"{window['caption']}\" does not open its window",
                     lambda: frame_named(window["caption"]))
    # Every box the window is designed with, found by its name once the window shows them all.
    names = {c["accessibleName"]: c["name"].removeprefix("box ") for c in window["controls"]
             if c["name"].startswith("box ")}

    def all_boxes():
        found = {box.name: box for box in pyatspi.findAllDescendants(
            frame, lambda a: a.getRole() == pyatspi.ROLE_CHECK_BOX and a.name in names)}
        return found if len(found) == len(names) else None

    boxes = wait_for(f"\"{window['caption']}\" does not show its {len(names)} boxes", all_boxes)
    return frame, {names[name]: box for name, box in boxes.items()}


level_buttons = {1: "Command7", 2: "Command9"}
starts = [c["name"] for c in main["controls"] if c["caption"] == controls["Command17"]["caption"]]
main_frame = wait_for("the main window does not show on the accessibility bus",
                      lambda: frame_named(main["caption"]))

press(main_frame, "Command1")
start_level(1)
wait_for_total(0, "when level 1 starts")
opened = [open_catalogue(window) for window in catalogues]
# The button of the window behind brings it forward, which weston refuses and mutter grants;
# either way the program prints nothing of it (its stderr is read when it ends).
press(main_frame, catalogues[0]["openedBy"])

points = 0
scores = levels[1]["scores"]
for window, (frame, boxes) in zip(catalogues, opened):
    categories = sorted({int(item.split(".")[0]) for item in boxes})
    for category in categories:
        # Row by category, so that the scores added differ from tick to tick.
        item, neighbour = f"{category}.{category}", f"{category}.{category % 10 + 1}"
        box = boxes[item]
        act(box, "Toggle" if category % 2 else "Press")
        points += scores[item]
        wait_for_total(points, f"after \"{box.name}\" is ticked")
        wait_for(f"\"{box.name}\" shows no tick", lambda: has(box, pyatspi.STATE_CHECKED))
        wait_for(f"\"{boxes[neighbour].name}\" is not locked by the tick in its category",
                 lambda: not has(boxes[neighbour], pyatspi.STATE_SENSITIVE))
if points == 0 or len(scores) != sum(len(boxes) for _, boxes in opened):
    fail("the windows' boxes are not the level's products")

for window in catalogues:
    act(frame_named(window["caption"]), "Close")
    wait_for(f"\"{window['caption']}\" does not close", lambda: not frame_named(window["caption"]))
press(main_frame, "Command2")
start_level(2)
wait_for_total(points, "when level 2 starts")
frame, boxes = open_catalogue(catalogues[0])
act(boxes["1.1"], "Toggle")
wait_for_total(points + levels[2]["scores"]["1.1"], "after a tick in level 2")
print(f"PASS: level 1 played to {points} and level 2 started through the accessibility bus")
