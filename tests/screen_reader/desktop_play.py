"""Level 1 of the desktop program played by keys alone with Orca, by a player who decides only
from what Orca says: it starts the game, chooses and starts level 1, opens each catalogue
window, ticks one box in every category, closes the window with Escape and presses
"Сделано!". The test checks that it heard the task after choosing the level, the total after
every tick, each field with its category and the level's end.

desktop_play.py KVARCELOT DESIGN_DUMP SCREEN_FACTS [TRANSCRIPT]"""

import sys

import orca_session
from screen_reader_player import Facts, play_level_one_heard


def main():
    program, design_dump, screen_facts = sys.argv[1:4]
    transcript_path = sys.argv[4] if len(sys.argv) > 4 else None
    missing = orca_session.missing_tools()
    if missing:
        print("SKIP: no screen reader on this machine (missing: %s)" % ", ".join(missing))
        return 77
    facts = Facts(design_dump, screen_facts)
    with orca_session.OrcaSession() as session:
        session.spawn("kvarcelot", [program])
        return play_level_one_heard(session, facts, 60, transcript_path)


if __name__ == "__main__":
    sys.exit(main())
