"""A player who hears the game through Orca and decides only from what it hears; shared by
the desktop's and the page's screen-reader runs."""

import json
import re
import subprocess
import time

from orca_session import Failure

# A product's control as Orca says it: "Мониторы, 9: Acer check box not checked",
# "Мониторы, 9: Acer combo box".
CONTROL = re.compile(r"^(?P<category>[^,]+), (?P<row>\d+): (?P<brand>.+?) "
                     r"(?P<role>check box|combo box)\b(?P<rest>.*)$", re.S)


# What Orca says of a control that takes the focus.
FOCUS = r"push button|check box|combo box"


class Facts:
    """What the player knows beforehand: the captions of the game's buttons and windows, the
    categories and the level's task, all from the designs' own tables."""

    def __init__(self, design_dump, screen_facts):
        windows = json.loads(subprocess.run([design_dump], capture_output=True, check=True,
                                            text=True).stdout)["windows"]
        controls = {}
        for window in windows:
            for control in window["controls"]:
                controls[(window["name"], control["name"])] = control
        main = lambda name: controls[("Form1", name)]
        spoken = lambda control: control["accessibleName"] or control["caption"]
        self.start_game = spoken(main("Command1"))
        self.level_one = spoken(main("Command7"))
        self.level_two = spoken(main("Command9"))
        self.start_level_one = spoken(main("Command17"))
        self.system_unit = spoken(main("Command29"))
        self.equipment = spoken(main("Command30"))
        self.done = spoken(main("Command2"))
        self.score_caption = main("Label3")["caption"]
        self.ornaments = {control["accessibleName"] for (window, _), control in controls.items()
                          if window == "Form1" and control["decorative"]}
        self.categories = {}
        self.first_lines = {}
        for (window, name), control in controls.items():
            if name.startswith("heading ") and window in ("Form2", "Form3"):
                self.categories[control["caption"]] = window
            if name.startswith("box "):
                self.first_lines[control["accessibleName"]] = \
                    control["accessibleDescription"].split("\n")[0]
        facts = subprocess.run([screen_facts], capture_output=True, check=True,
                               text=True).stdout
        self.task = re.search(r"level_prompts=\(\[1\]='([^']*)'", facts).group(1)

    def total(self, utterance):
        """The number in "Очки: 70", or None."""
        match = re.search(re.escape(self.score_caption) + r" (\d+)", utterance)
        return int(match.group(1)) if match else None


class Player:
    def __init__(self, session, facts):
        self.session = session
        self.facts = facts
        self.transcript = []  # (key, [utterances])
        self.ticks = []       # (category, total heard after it)
        self.fields = {}      # field name -> the utterance that named it
        self.heard_task = False
        self.heard_end = False
        self.heard_list_line = None

    # ---- hearing ---------------------------------------------------------------------------

    def wait_to_hear(self, text, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            said = self.session.settle(quiet=0.5, longest=2)
            if said:
                self.transcript.append(("", said))
            if any(text in u for u in said):
                return said
        raise Failure("never heard %r" % text)

    def press(self, keys, echo, expect=None):
        said = self.session.key(keys, echo, expect)
        self.transcript.append((keys, said))
        return said

    def focus_line(self, said):
        """What the focus landed on: the last utterance that names a control."""
        for utterance in reversed(said):
            if any(role in utterance for role in ("push button", "check box", "combo box")):
                return utterance
        return said[-1] if said else ""

    def tab_to(self, caption, role="push button", limit=40):
        for _ in range(limit):
            said = self.press("Tab", "tab", FOCUS)
            if any(u.startswith(caption) and role in u for u in said):
                return said
        raise Failure("no %s %r within %d tabs" % (role, caption, limit))

    # ---- playing ---------------------------------------------------------------------------

    def play_level_one(self, close_key, close_echo):
        facts = self.facts
        # Each press waits for what it should make the screen reader say (up to a bound), so
        # that a slow machine does not cut it off; the verdict is in check().
        said = self.press("space", "space", re.escape(facts.level_one))  # НАЧТЬ ИГРУ has the focus
        if not any(facts.level_one in u for u in said):
            raise Failure("starting the game did not say that %r opened" % facts.level_one)
        self.tab_to(facts.level_one)
        said = self.press("space", "space", re.escape(facts.task))
        self.heard_task = any(facts.task in u for u in said)
        self.tab_to(facts.start_level_one)
        said = self.press("space", "space", re.escape(facts.score_caption))
        if not any(facts.total(u) == 0 for u in said):
            raise Failure("starting the level did not say the total")
        for window in (facts.equipment, facts.system_unit):
            self.tab_to(window)
            said = self.press("space", "space", FOCUS)
            self.play_window(said)
            said = self.press(close_key, close_echo, FOCUS)
        self.tab_to(facts.done)
        said = self.press("space", "space", re.escape(facts.level_two))
        line = " ".join(said)
        self.heard_end = facts.done in line and facts.level_two in line

    def play_window(self, said):
        ticked = set()
        seen_fields = set()
        for _ in range(300):
            control = CONTROL.match(self.focus_line(said))
            if control:
                name = "%s, %s: %s" % (control["category"], control["row"], control["brand"])
                category = control["category"]
                if control["role"] == "combo box":
                    if name in seen_fields:
                        return  # round the window once
                    seen_fields.add(name)
                    self.fields[name] = self.focus_line(said)
                    if self.heard_list_line is None:
                        self.open_list(name)
                elif "not checked" in control["rest"] and category not in ticked:
                    said = self.press("space", "space", re.escape(self.facts.score_caption))
                    ticked.add(category)
                    totals = [t for t in map(self.facts.total, said) if t is not None]
                    # Confirmed by the screen reader's word for the box's state, or by the box's
                    # own name told with the new total.
                    heard_checked = any((re.search(r"\bchecked\b", u) and "not checked" not in u)
                                        or (u.startswith(name.rstrip()) and self.facts.total(u))
                                        for u in said)
                    self.ticks.append((category, totals[-1] if totals else None, heard_checked))
                    control = CONTROL.match(self.focus_line(said))
                    if control and control["role"] == "combo box":
                        continue  # the focus moved on onto a field: take it as it is
            said = self.press("Tab", "tab", FOCUS)
        raise Failure("the window never came round to a field heard before")

    def open_list(self, name):
        said = self.press("alt+Down", "left alt", r"List with")
        first = self.facts.first_lines.get(name, "")
        self.heard_list_line = bool(first) and any(u.strip().startswith(first.strip()[:12])
                                                   for u in said)
        self.press("Escape", "escape", FOCUS)

    # ---- the verdict -----------------------------------------------------------------------

    def check(self):
        problems = []
        if not self.heard_task:
            problems.append("choosing the level did not say its task %r" % self.facts.task)
        categories = [c for c, _, _ in self.ticks]
        if sorted(categories) != sorted(self.facts.categories):
            problems.append("ticked in %s, not once in each of %s"
                            % (categories, sorted(self.facts.categories)))
        totals = [t for _, t, _ in self.ticks]
        if None in totals:
            problems.append("a tick was not followed by the total: %s" % self.ticks)
        elif totals != sorted(totals) or len(set(totals)) != len(totals):
            problems.append("the totals heard do not grow with each tick: %s" % totals)
        if not all(checked for _, _, checked in self.ticks):
            problems.append("a tick was not confirmed as checked: %s" % self.ticks)
        for name, utterance in self.fields.items():
            if name.split(",")[0] not in self.facts.categories:
                problems.append("a field was heard without its category: %r" % utterance)
        if len(self.fields) < 20:
            problems.append("only %d fields were heard" % len(self.fields))
        if not self.heard_list_line:
            problems.append("an opened list did not say its current line")
        if not self.heard_end:
            problems.append("pressing %r did not say it and that %r opened"
                            % (self.facts.done, self.facts.level_two))
        return problems

    def lines(self):
        out = []
        for key, said in self.transcript:
            out.append("[%s] %s" % (key or "…", " | ".join(u.replace("\n", " ") for u in said)))
        return out

    def dump(self):
        print("\n".join(self.lines()))

    def write_transcript(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(self.lines()) + "\n")


def play_level_one_heard(session, facts, seconds_to_start, transcript_path=None):
    """Plays level 1 by keys from what the screen reader says, once the game has been heard to
    start; prints what failed, or that it passed, and returns the test's exit status."""
    player = Player(session, facts)
    try:
        player.wait_to_hear(facts.start_game, seconds_to_start)
        player.play_level_one(close_key="Escape", close_echo="escape")
    except Failure as failure:
        player.dump()
        print("FAIL:", failure)
        return 1
    finally:
        if transcript_path:
            player.write_transcript(transcript_path)
    problems = player.check()
    player.dump()
    for problem in problems:
        print("FAIL:", problem)
    if problems:
        return 1
    print("PASS: level 1 heard through")
    return 0
