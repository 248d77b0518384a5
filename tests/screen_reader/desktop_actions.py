"""The desktop program as AT-SPI shows it to a screen reader, switch access or voice control,
with no screen reader running: every box and field of both catalogue windows is named by its
category, row and product; the total and the task are named by what they show after each step;
a box's Toggle action is a click (it scores, locks its category and stays drawn after the next
redraw), and on a locked box it changes nothing.

desktop_actions.py KVARCELOT DESIGN_DUMP SCREEN_FACTS"""

import json
import os
import subprocess
import sys
import time

import orca_session
from screen_reader_player import Facts


def main():
    program, design_dump, screen_facts = sys.argv[1:4]
    missing = orca_session.missing_tools()
    if missing:
        print("SKIP: no accessibility bus on this machine (missing: %s)" % ", ".join(missing))
        return 77
    facts = Facts(design_dump, screen_facts)
    with orca_session.OrcaSession(with_orca=False) as session:
        session.spawn("kvarcelot", [program])
        # pyatspi joins the session's accessibility bus as it is imported.
        os.environ.update(session.env)
        import pyatspi
        try:
            problems = check(pyatspi, facts, design_dump)
        except orca_session.Failure as failure:
            problems = [str(failure)]
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        return 1
    print("PASS: every name and action as a click")
    return 0


def check(pyatspi, facts, design_dump):
    problems = []

    def eventually(what, find, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                found = find()
            except Exception:  # an object that went while it was read
                found = None
            if found:
                return found
            time.sleep(0.1)
        raise orca_session.Failure("never found " + what)

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == "kvarcelot"),
                    None)

    app = eventually("the program on the accessibility bus", application, 30)

    def all_of(root, role):
        return pyatspi.findAllDescendants(root, lambda o: o.getRole() == role)

    def named(root, role, name):
        return pyatspi.findDescendant(root, lambda o: o.getRole() == role and o.name == name)

    def act(thing, action):
        actions = thing.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action not in names:
            raise orca_session.Failure("%r offers %s, not %s" % (thing.name, names, action))
        actions.doAction(names.index(action))

    def press(caption):
        # Once it is on screen and enabled: a press before then is refused, as a click is.
        button = eventually(caption, lambda: pyatspi.findDescendant(
            app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == caption
            and o.getState().contains(pyatspi.STATE_SENSITIVE)
            and o.getState().contains(pyatspi.STATE_SHOWING)))
        act(button, "Press")

    def label_named(name):
        return lambda: named(app, pyatspi.ROLE_LABEL, name)

    total = lambda points: "%s %d" % (facts.score_caption, points)
    press(facts.start_game)
    press(facts.level_one)
    eventually("the task line named %r" % facts.task, label_named(facts.task))
    press(facts.start_level_one)
    # Shown after being hidden, the total is visible to a review of the screen, as is the rest.
    shown = eventually("the total named %r on screen" % total(0), lambda: pyatspi.findDescendant(
        app, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name == total(0)
        and o.getState().contains(pyatspi.STATE_SHOWING)))
    if not shown.getState().contains(pyatspi.STATE_VISIBLE):
        problems.append("the total is showing but not visible")
    # The ornaments are not in the tree at all.
    for ornament in facts.ornaments:
        if pyatspi.findDescendant(app, lambda o: o.name == ornament):
            problems.append("an ornament, %r, is in the tree" % ornament)

    expected = {}
    for window in json.loads(subprocess.run([design_dump], capture_output=True, check=True,
                                            text=True).stdout)["windows"]:
        for control in window["controls"]:
            if control["name"].startswith(("box ", "field ")):
                expected.setdefault(window["caption"], set()).add(
                    (control["kind"], control["accessibleName"]))

    points = 0
    for caption in (facts.equipment, facts.system_unit):
        press(caption)
        frame = eventually("the window " + caption,
                           lambda: next((w for w in app if w is not None and w.name == caption
                                         and w.getState().contains(pyatspi.STATE_SHOWING)),
                                        None))
        boxes = eventually("the boxes of " + caption,
                           lambda: all_of(frame, pyatspi.ROLE_CHECK_BOX))
        fields = all_of(frame, pyatspi.ROLE_COMBO_BOX)
        heard = {("checkbox", box.name) for box in boxes} | \
            {("combobox", field.name) for field in fields}
        if heard != expected[caption]:
            problems.append("%s: the names that differ from the designs' are %s"
                            % (caption, sorted(heard ^ expected[caption])[:4]))
        # One Toggle in each category, then a Toggle on a box its tick locked.
        by_category = {}
        for box in boxes:
            by_category.setdefault(box.name.split(",")[0], []).append(box)
        for category, row in by_category.items():
            first, other = row[0], row[1]
            before = points
            act(first, "Toggle")
            told = eventually("the total after a Toggle in " + category,
                              lambda: next((l.name for l in all_of(app, pyatspi.ROLE_LABEL)
                                            if l.name.startswith(facts.score_caption + " ")
                                            and l.name != total(before)), None), 10)
            points = facts.total(told)
            if not first.getState().contains(pyatspi.STATE_CHECKED):
                problems.append("%s: a Toggle drew no tick" % first.name)
            if other.getState().contains(pyatspi.STATE_SENSITIVE):
                problems.append("%s: a Toggle in its category did not lock it" % other.name)
            act(other, "Toggle")
            act(first, "Toggle")
        # The next redraw (the window's own, after one more input) keeps what the record holds.
        press(caption)
        time.sleep(0.5)
        for category, row in by_category.items():
            first, other = row[0], row[1]
            if not first.getState().contains(pyatspi.STATE_CHECKED):
                problems.append("%s: its tick went at the next redraw" % first.name)
            if other.getState().contains(pyatspi.STATE_CHECKED):
                problems.append("%s: a Toggle on a locked box ticked it" % other.name)
        if not named(app, pyatspi.ROLE_LABEL, total(points)):
            problems.append("the total is not named %r after the Toggles" % total(points))
    if points <= 0:
        problems.append("the Toggles scored nothing")
    return problems


if __name__ == "__main__":
    sys.exit(main())
