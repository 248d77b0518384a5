"""Level 1 of the page played by keys alone with Orca, in Chromium with its accessibility on, by
the same player as on the desktop (screen_reader_player.py).

page_play.py SITE DESIGN_DUMP SCREEN_FACTS [TRANSCRIPT]"""

import json
import os
import shutil
import socket
import sys
import urllib.request

import orca_session
from screen_reader_player import Facts, play_level_one_heard


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    site, design_dump, screen_facts = sys.argv[1:4]
    transcript_path = sys.argv[4] if len(sys.argv) > 4 else None
    missing = orca_session.missing_tools()
    browser = shutil.which(os.environ.get("KVARCELOT_CHROMIUM", "chromium"))
    if browser is None:
        missing.append("chromium")
    if missing:
        print("SKIP: no screen reader on this machine (missing: %s)" % ", ".join(missing))
        return 77
    if not os.path.exists(os.path.join(site, "index.html")):
        print("FAIL: no site at %s (make web-build)" % site)
        return 1
    facts = Facts(design_dump, screen_facts)
    with orca_session.OrcaSession() as session:
        port = free_port()
        session.spawn("server", ["/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1",
                                 str(port), "--directory", site])
        url = "http://127.0.0.1:%d/" % port
        session.wait_for("the site's server", lambda: served(url), 20)
        # A window of the page alone, with the renderer's accessibility on from the start, and
        # no offer to translate the page, which would take the screen reader's attention.
        profile = os.path.join(session.dir, "chromium")
        os.makedirs(os.path.join(profile, "Default"))
        with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
            json.dump({"translate": {"enabled": False}}, f)
        # Chromium refuses to start as root with its sandbox on.
        sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
        session.spawn("chromium", [browser, *sandbox, "--force-renderer-accessibility",
                                   "--no-first-run", "--no-default-browser-check",
                                   "--disable-gpu", "--disable-features=Translate",
                                   "--password-store=basic",
                                   "--user-data-dir=" + profile,
                                   "--window-position=0,0", "--window-size=1200,900",
                                   "--app=" + url])
        return play_level_one_heard(session, facts, 90, transcript_path)


def served(url):
    try:
        with urllib.request.urlopen(url, timeout=2) as answer:
            return answer.status == 200
    except OSError:
        return False


if __name__ == "__main__":
    sys.exit(main())
