"""Runs design_dump and checks that its output is the JSON the page's tests read."""
import json
import subprocess
import sys

KINDS = {"button", "label", "picture", "checkbox", "combobox"}
RECT_KEYS = ["left", "top", "width", "height"]


def fail(message):
    sys.exit(f"design_dump: {message}")


def check_rect(where, rect):
    if list(rect) != RECT_KEYS or not all(isinstance(rect[k], int) for k in RECT_KEYS):
        fail(f"{where}: rect {rect} is not four whole pixels")


def main(tool):
    output = subprocess.run([tool], check=True, capture_output=True).stdout
    dump = json.loads(output.decode("utf-8"))
    windows = dump["windows"]
    names = [window["name"] for window in windows]
    if names != ["Form1", "Form2", "Form3", "Form4", "Form5"]:
        fail(f"windows {names}")
    for window in windows:
        if list(window) != ["name", "caption", "client", "openedBy", "controls", "focusOrder"]:
            fail(f"{window['name']} has keys {list(window)}")
        check_rect(window["name"], window["client"])
        seen = set()
        for control in window["controls"]:
            where = f"{window['name']}.{control['name']}"
            if list(control) != ["name", "kind", "rect", "caption", "visible", "enabled",
                                 "accessibleName", "accessibleDescription", "decorative"]:
                fail(f"{where} has keys {list(control)}")
            if control["kind"] not in KINDS:
                fail(f"{where} is of kind {control['kind']}")
            if control["name"] in seen:
                fail(f"{where} is named twice")
            seen.add(control["name"])
            check_rect(where, control["rect"])
            if not all(isinstance(control[flag], bool) for flag in ("visible", "enabled",
                                                                     "decorative")):
                fail(f"{where} has flags that are not true or false")
            if not isinstance(control["accessibleName"], str) or not isinstance(
                    control["accessibleDescription"], str):
                fail(f"{where} has an accessible name or description that is not a text")
        strays = [name for name in window["focusOrder"] if name not in seen]
        if strays or len(set(window["focusOrder"])) != len(window["focusOrder"]):
            fail(f"{window['name']}'s focus order names {strays or 'a control twice'}")
    # Every secondary window has the main window's button that opens it, each its own.
    openers = [window["openedBy"] for window in windows]
    main_controls = {control["name"] for control in windows[0]["controls"]}
    if openers[0] != "" or len(set(openers[1:])) != 4 or not set(openers[1:]) <= main_controls:
        fail(f"the windows are opened by {openers}")
    # A catalogue window: a heading per category, a box and a field per product.
    for window, categories in ((windows[1], range(1, 5)), (windows[2], range(5, 11))):
        expected = {f"heading {c}" for c in categories}
        expected |= {f"{part} {c}.{r}" for part in ("box", "field") for c in categories
                     for r in range(1, 11)}
        if {control["name"] for control in window["controls"]} != expected:
            fail(f"{window['name']} does not hold one heading per category and one box and "
                 f"field per product")
    # Quotes inside a text survive the escaping.
    help_text = next(c for c in windows[3]["controls"] if c["name"] == "helpText")["caption"]
    if '"Начать игру"' not in help_text:
        fail("the help text lost its quotes")


if __name__ == "__main__":
    main(sys.argv[1])
