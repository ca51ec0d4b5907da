#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""What a learner who cannot see the screen hears, checked from outside the
program as a screen reader sees it: a virtual X server with a window manager,
a private session bus and AT-SPI bus, pyatspi listening to the program's
events and walking its objects, and Orca writing what it would say to its
debug log. One drill step on a two-verb data file: the verb, the tense, a
right and a wrong answer, a hint, moves by word in a filled box; then each
drill left and opened again.

    test_screen_reader.py PROGRAM VERB_TOOL

Exits 77 (skipped) with the reason when the machine cannot run a screen
reader session; under CI=true that is a failure (status 1), with the same
reason. Every wait is bounded. The desktop is private: its own HOME,
XDG_RUNTIME_DIR, session bus and AT-SPI bus, and an Orca of the same user
running elsewhere does not count as one running here.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77

# Two verbs, as a teacher would write them: the tool turns the letters into
# our notation. Fields: name, participles, auxiliary, gerund, eight tenses.
VERBS = [
    ["être いる・ある", "été", "étant", "avoir", "en étant",
     "suis", "es", "est", "sommes", "êtes", "sont"],
    ["préférer 好む", "préféré", "préférant", "avoir", "en préférant",
     "préfère", "préfères", "préfère", "préférons", "préférez", "préfèrent"],
]
FIELDS = 53

KEY_RETURN = 0xFF0D
KEY_HOME, KEY_LEFT, KEY_RIGHT, KEY_END = 0xFF50, 0xFF51, 0xFF53, 0xFF57
KEY_F1, KEY_F4, KEY_TAB, KEY_KP_ENTER = 0xFFBE, 0xFFC1, 0xFF09, 0xFF8D
SHIFT_MASK, CONTROL_MASK, ALT_MASK = 1 << 0, 1 << 2, 1 << 3
MENU_BUTTONS = ("動詞", "分詞", "代名詞", "その他", "終了")


# Read before the session replaces the environment.
IN_CI = os.environ.get("CI") == "true"


def skip(reason):
    """The machine cannot run the session: a skip, except in CI, where a check
    that did not run is a failure."""
    if IN_CI:
        print("FAIL: " + reason + " (CI=true: a screen reader session must run)", flush=True)
        sys.exit(1)
    print("SKIP: " + reason, flush=True)
    sys.exit(SKIP)


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok: " + what, flush=True)


class Session:
    """X server, window manager, session bus and AT-SPI bus, all private."""

    def __init__(self, home):
        self.home = home
        self.procs = []
        self.env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS",
                     "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "QT_ACCESSIBILITY",
                     "XDG_SESSION_TYPE"):
            self.env.pop(name, None)
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, "config"),
                        XDG_DATA_HOME=os.path.join(home, "data"),
                        XDG_CACHE_HOME=os.path.join(home, "cache"),
                        NO_AT_BRIDGE="0", LANG="C.UTF-8")

    def start(self, args, env=None, **kw):
        p = subprocess.Popen(args, env=env or self.env, stdin=subprocess.DEVNULL,
                             start_new_session=True, **kw)
        self.procs.append(p)
        return p

    def up(self):
        for tool in ("Xvfb", "openbox", "dbus-daemon", "gdbus"):
            if not shutil.which(tool):
                skip(tool + " is not installed")
        launcher = "/usr/libexec/at-spi-bus-launcher"
        if not os.access(launcher, os.X_OK):
            skip("the AT-SPI bus launcher (at-spi2-core) is not installed")

        # Without GLX: probing Mesa's software GL when Orca opens the display
        # could take half a minute on a loaded machine.
        read_fd, write_fd = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x960x24",
                    "-nolisten", "tcp", "-extension", "GLX"], pass_fds=(write_fd,),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = read_line(read_fd, 15)
        if not number:
            skip("the virtual X server did not start")
        self.env["DISPLAY"] = ":" + number

        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=self.env, capture_output=True,
                             text=True, timeout=15)
        lines = bus.stdout.split()
        if bus.returncode != 0 or len(lines) < 2:
            skip("the session bus did not start: " + bus.stderr.strip())
        self.env["DBUS_SESSION_BUS_ADDRESS"] = lines[0]
        self.bus_pid = int(lines[1])

        self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        self.start([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        for prop in ("IsEnabled", "ScreenReaderEnabled"):
            deadline = time.monotonic() + 15
            while True:
                r = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                                    "--object-path", "/org/a11y/bus", "--method",
                                    "org.freedesktop.DBus.Properties.Set", "org.a11y.Status",
                                    prop, "<true>"], env=self.env, capture_output=True,
                                   text=True, timeout=15)
                if r.returncode == 0:
                    break
                if time.monotonic() > deadline:
                    skip("the AT-SPI bus did not start: " + r.stderr.strip())
                time.sleep(0.2)
        os.environ.clear()
        os.environ.update(self.env)

    def down(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for p in self.procs:
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait(timeout=5)
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass


def read_line(fd, seconds):
    import select
    data = b""
    deadline = time.monotonic() + seconds
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            break
        chunk = os.read(fd, 64)
        if not chunk:
            break
        data += chunk
    os.close(fd)
    return data.decode().strip()


def private_pgrep(home, bus):
    """A folder with a pgrep that reports only processes on the session bus
    `bus`, for Orca's check for other Orcas."""
    real = shutil.which("pgrep")
    if not real:
        skip("pgrep (procps) is not installed")
    folder = os.path.join(home, "bin")
    os.makedirs(folder)
    path = os.path.join(folder, "pgrep")
    with open(path, "w") as f:
        f.write("#!/bin/sh\n"
                "# Only the processes of this desktop: those on its session bus.\n"
                "for pid in $(%s \"$@\"); do\n"
                "    tr '\\0' '\\n' < /proc/$pid/environ 2>/dev/null |\n"
                "        grep -qxF 'DBUS_SESSION_BUS_ADDRESS=%s' && echo $pid\n"
                "done\n"
                "exit 0\n" % (real, bus))
    os.chmod(path, 0o755)
    return folder


def last_words(path):
    """The last lines a process wrote (its reason, for Orca two lines), or a
    note that it wrote nothing."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = [line.strip() for line in f if line.strip()]
    except FileNotFoundError:
        lines = []
    return " ".join(lines[-3:]) if lines else "no message"


def write_data(folder, tool):
    tsv = os.path.join(folder, "verbs.tsv")
    with open(tsv, "w", encoding="utf-8") as f:
        for verb in VERBS:
            f.write("\t".join(verb + [""] * (FIELDS - len(verb))) + "\n")
    r = subprocess.run([tool, "import", tsv, "-o", os.path.join(folder, "fra_verb.dat")],
                       capture_output=True, text=True, timeout=30)
    if r.returncode != 0:
        raise Failure("the verb tool could not write the data file: " + r.stderr)


class Listener:
    """The program's AT-SPI events, as a screen reader receives them."""

    def __init__(self, pyatspi, glib):
        self.pyatspi = pyatspi
        self.context = glib.MainContext.default()
        self.events = []
        self.on_notification = None
        for kind in ("focus:", "object:state-changed:focused", "object:state-changed:showing",
                     "object:state-changed:selected", "object:text-changed"):
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        try:
            app = event.host_application.name if event.host_application else ""
        except Exception:
            app = ""
        if app != "ronberika":
            return
        source = event.source
        entry = {"type": event.type, "detail1": event.detail1}
        try:
            entry["role"] = source.getRoleName()
            entry["name"] = source.name
        except Exception:
            entry["role"] = entry["name"] = None
        if event.type.startswith("object:text-changed"):
            entry["text"] = event.any_data
        self.events.append(entry)
        if (event.type == "object:state-changed:showing" and event.detail1
                and entry["role"] == "notification" and self.on_notification):
            self.on_notification(entry)

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(self, what, test, seconds=15, since=0):
        """The first event from the `since`th on that passes `test`."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            for e in self.events[since:]:
                if test(e):
                    return e
            self.pump(0.05)
        raise Failure("no event within %d s: %s" % (seconds, what))

    def settle(self, quiet=0.7, seconds=10):
        """Pumps until no event has come for `quiet` seconds."""
        end = time.monotonic() + seconds
        count = -1
        while time.monotonic() < end and count != len(self.events):
            count = len(self.events)
            self.pump(quiet)

    def since(self, mark):
        return self.events[mark:]


def notifications(events):
    return [e["name"] for e in events if e["type"] == "object:state-changed:showing"
            and e["detail1"] and e["role"] == "notification"]


def speech(log):
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return [line.split("SPEECH OUTPUT:", 1)[1].strip()
                    for line in f if "SPEECH OUTPUT:" in line]
    except FileNotFoundError:
        return []


def dropped_events(log):
    """Orca's own account of events it left unspoken."""
    try:
        with open(log, encoding="utf-8", errors="replace") as f:
            return [line.strip() for line in f
                    if "Speech Dispatcher" not in line
                    and any(w in line for w in ("Pruning", "deluge", "defunct", "ERROR",
                                                "not locusOfFocus", "obsolete"))]
    except FileNotFoundError:
        return []


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    program, tool = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    kept = os.path.abspath("screen_reader_orca.log")  # an earlier failure's
    if os.path.exists(kept):
        os.remove(kept)
    home = tempfile.mkdtemp(prefix="rbk-sr-")
    session = Session(home)
    try:
        session.up()
        try:
            import gi
            gi.require_version("Atspi", "2.0")
            from gi.repository import GLib
            import pyatspi
        except Exception as e:  # pyatspi is Debian's python3-pyatspi
            skip("pyatspi cannot be imported: %s" % e)
        return run(session, home, program, tool, pyatspi, GLib)
    except Failure as f:
        print("FAIL: %s" % f, flush=True)
        log = os.path.join(home, "orca.log")
        heard = speech(log)
        if heard:
            print("Orca said:\n  " + "\n  ".join(heard), flush=True)
        dropped = dropped_events(log)
        if dropped:
            print("Orca dropped:\n  " + "\n  ".join(dropped[-40:]), flush=True)
        if os.path.exists(log):
            shutil.copyfile(log, kept)
            print("Orca's whole log: " + kept, flush=True)
        return 1
    finally:
        session.down()
        shutil.rmtree(home, ignore_errors=True)


def run(session, home, program, tool, pyatspi, GLib):
    data = os.path.join(home, "work")
    os.makedirs(data)
    write_data(data, tool)
    listener = Listener(pyatspi, GLib)

    orca_log = os.path.join(home, "orca.log")
    if not shutil.which("orca"):
        skip("orca is not installed")
    prefs = os.path.join(home, "orca-prefs")
    os.makedirs(prefs)
    # Orca buffers its log; flushed line by line, it shows what Orca says as
    # it says it. Orca runs the customisations file of its settings folder.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write("import orca.debug\n"
                "if orca.debug.debugFile:\n"
                "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
    # No speech server: Orca writes what it would say to its log. With no
    # server to start it does not wait for one.
    orca_env = dict(session.env, SPEECHD_CMD=os.path.join(home, "no-speech-dispatcher"),
                    SPEECHD_ADDRESS="unix_socket:" + os.path.join(home, "no-speechd.sock"))
    # No sound either: with no GStreamer plugins Orca does not scan them all
    # into a fresh registry at every start.
    no_plugins = os.path.join(home, "no-gst-plugins")
    os.makedirs(no_plugins)
    orca_env["GST_PLUGIN_SYSTEM_PATH_1_0"] = no_plugins
    orca_env.pop("GST_PLUGIN_PATH_1_0", None)
    # Orca refuses to start while another Orca of the same user runs, found
    # by pgrep: here only an Orca on this desktop's own session bus counts.
    orca_env["PATH"] = private_pgrep(home, session.env["DBUS_SESSION_BUS_ADDRESS"]) \
        + os.pathsep + orca_env.get("PATH", os.defpath)
    orca_out = os.path.join(home, "orca.out")
    with open(orca_out, "wb") as out:
        orca = session.start(["orca", "-u", prefs, "--debug-file", orca_log], env=orca_env,
                             stdout=out, stderr=subprocess.STDOUT)
    end = time.monotonic() + 30
    while "'Screen reader on.'" not in " ".join(speech(orca_log)):
        if orca.poll() is not None:
            skip("Orca exited with status %d: %s" % (orca.returncode, last_words(orca_out)))
        if time.monotonic() > end:
            skip("Orca did not start within 30 s")
        listener.pump(0.2)
    listener.settle()

    env = dict(session.env, QT_QPA_PLATFORM="xcb")
    app_proc = subprocess.Popen([program], cwd=data, env=env, stdin=subprocess.DEVNULL,
                                start_new_session=True)
    session.procs.append(app_proc)
    desktop = pyatspi.Registry.getDesktop(0)

    def find_app():
        for a in desktop:
            if a is not None and a.name == "ronberika":
                return a
        return None

    def orca_said(text, since, seconds=20):
        """What Orca has said with `text` in it after the first `since` lines
        of its speech, waiting up to `seconds` for it."""
        end = time.monotonic() + seconds
        while True:
            hits = [line for line in speech(orca_log)[since:] if text in line]
            if hits or time.monotonic() > end:
                return hits
            listener.pump(0.1)

    def orca_idle(quiet=0.7, seconds=15):
        """Waits until Orca's log has been still for `quiet` seconds: each
        step lets Orca work through the last one's events, so that a slow
        machine does not pile them up for Orca to prune."""
        end = time.monotonic() + seconds
        size = -1
        while time.monotonic() < end:
            try:
                now = os.path.getsize(orca_log)
            except OSError:
                now = 0
            if now == size:
                return
            size = now
            listener.pump(quiet)

    listener.wait_for("the main menu's focus",
                      lambda e: e["type"] == "focus:" and e["name"] == "動詞")
    app = find_app()
    check(app is not None, "the program is on the AT-SPI bus")

    def press(keysym):
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        listener.pump(0.05)

    def press_with(mask, keysym):
        """A key with modifiers held, as locked modifiers for the one key."""
        pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_LOCKMODIFIERS)
        press(keysym)
        pyatspi.Registry.generateKeyboardEvent(mask, None, pyatspi.KEY_UNLOCKMODIFIERS)
        listener.pump(0.05)

    def type_text(text):
        for ch in text:
            press(ord(ch))

    def click(obj):
        x, y, w, h = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b1c")

    def frame(caption):
        for f in app:
            if f is not None and f.name == caption:
                return f
        raise Failure("no window " + caption)

    def find(root, role, name):
        hit = pyatspi.findDescendant(root, lambda o: o.getRoleName() == role and o.name == name)
        if hit is None:
            raise Failure("no %s %s" % (role, name))
        return hit

    main_frame = frame("ロンベリカ")
    check(main_frame.getRoleName() == "frame", "the main screen is a frame named by its caption")
    orca_idle()

    # 動詞 has the focus on the menu: Enter opens the verb drill.
    heard_mark = len(speech(orca_log))
    press(KEY_RETURN)
    listener.wait_for("the first answer box's focus",
                      lambda e: e["type"] == "focus:" and e["name"] == "１人称 単数")
    verbs_frame = frame("動詞の活用練習")
    check(verbs_frame.getRoleName() == "frame", "the verb drill is a frame named by its caption")
    check(orca_said("動詞の活用練習", heard_mark), "Orca names the verb drill's window")

    verb_list = find(verbs_frame, "list", "動詞")
    names = [verb_list.getChildAtIndex(i).name for i in range(verb_list.childCount)]
    check(names == ["être いる・ある", "préférer 好む"],
          "the verbs are read trimmed and in real letters: %s" % names)
    tense_list = find(verbs_frame, "list", "時制")

    click(verb_list.getChildAtIndex(1))
    listener.wait_for("the verb row's focus",
                      lambda e: e["type"] == "focus:" and e["name"] == "préférer 好む")
    listener.settle()
    # What Orca says after a click depends on whether it handles the mouse
    # button or the focus first (the button moves its focus silently), so the
    # clicks are checked through the events above and Orca is only waited for.
    orca_idle()

    # The tense click leaves the verb list with both chosen: the drill starts.
    mark = len(listener.events)
    click(tense_list.getChildAtIndex(0))
    listener.wait_for("the answer box's focus after the tense click",
                      lambda e: e["type"] == "focus:" and e["name"] == "１人称 単数")
    listener.settle()
    after = listener.since(mark)
    last_focus = [e for e in after if e["type"] == "focus:"][-1]
    check(last_focus["name"] == "１人称 単数" and last_focus["role"] == "text",
          "the last focus event after the tense click is the answer box's")
    focused = pyatspi.findAllDescendants(
        app, lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
    check([(o.getRoleName(), o.name) for o in focused] == [("text", "１人称 単数")],
          "exactly one object holds the focus, the answer box: %s"
          % [(o.getRoleName(), o.name) for o in focused])
    tense_rows = [e for e in after if e["type"] == "object:state-changed:selected"
                  and e["detail1"] and e["name"] == "直説法現在"]
    check(len(tense_rows) == 1, "the chosen tense row is reported selected")
    selected = [tense_list.getChildAtIndex(i).name for i in range(tense_list.childCount)
                if tense_list.getChildAtIndex(i).getState().contains(pyatspi.STATE_SELECTED)]
    check(selected == ["直説法現在"], "the tense list exposes its selected row")
    orca_idle()

    # A right answer: one announcement with the verdict; the focus moves on.
    mark = len(listener.events)
    heard_mark = len(speech(orca_log))
    type_text("pre'fe`re")
    press(KEY_RETURN)
    listener.wait_for("the focus on the next box",
                      lambda e: e["type"] == "focus:" and e["name"] == "２人称 単数")
    listener.settle()
    said = notifications(listener.since(mark))
    check(said == ["正解 Vrai"], "a right answer is announced once: %s" % said)
    check(orca_said("Vrai", heard_mark), "Orca says Vrai")
    check(orca_said("２人称 単数", heard_mark), "Orca names the box the focus moved to")
    orca_idle()

    # A wrong one: one announcement; the focus stays in its box.
    mark = len(listener.events)
    heard_mark = len(speech(orca_log))
    type_text("xx")
    press(KEY_RETURN)
    listener.wait_for("the wrong entry emptied",
                      lambda e: e["type"] == "object:text-changed:delete"
                      and e["name"] == "２人称 単数" and e.get("text") == "xx")
    listener.settle()
    later = listener.since(mark)
    said = notifications(later)
    check(said == ["不正解 Faux"], "a wrong answer is announced once: %s" % said)
    check(not [e for e in later if e["type"] == "focus:"], "the focus stays in its box")
    check(orca_said("Faux", heard_mark), "Orca says Faux")
    orca_idle()

    # The hint: announced in real letters while the form is on the screen.
    box = find(verbs_frame, "text", "２人称 単数")
    seen_in_box = []

    def read_box(entry):
        text = box.queryText()
        seen_in_box.append(text.getText(0, text.characterCount))

    listener.on_notification = read_box
    mark = len(listener.events)
    click(find(verbs_frame, "push button", "ヒント"))
    listener.wait_for("the hint emptied again",
                      lambda e: e["type"] == "object:text-changed:delete"
                      and e["name"] == "２人称 単数" and e.get("text", "").startswith("pre'fe`res"))
    listener.settle()
    listener.on_notification = None
    said = notifications(listener.since(mark))
    check(said == ["２人称 単数: préfères"],
          "the hint is announced once, with its box, in real letters: %s" % said)
    # Whether the question comes in before the pause ends depends on the
    # machine's speed, so it is only shown: the form while the program answers
    # during its pause, an empty box when the answer came after it.
    print("info: the box read when the hint was announced: %s" % seen_in_box, flush=True)

    # What Orca said, from its log, once it has said the hint and had a
    # moment for anything it might repeat.
    orca_said("préfères", 0)
    listener.pump(1)
    heard = speech(orca_log)
    for w in ("Vrai", "Faux", "préfères"):
        hits = [line for line in heard if w in line]
        check(len(hits) == 1, "Orca says %s once: %s" % (w, hits))
    orca_idle()

    # Moving by word and to either end of a filled box, as Orca follows the
    # caret and asks for the word at the end the caret left, then Enter: the
    # program still answers and Orca still speaks.
    type_text("pre'fe`res")
    orca_idle()
    for mask, key in ((CONTROL_MASK, KEY_LEFT), (CONTROL_MASK, KEY_RIGHT),
                      (CONTROL_MASK | SHIFT_MASK, KEY_LEFT), (0, KEY_HOME), (0, KEY_END)):
        press_with(mask, key)
        orca_idle()
    # Every boundary at every offset of the box, through AT-SPI.
    text = box.queryText()
    length = text.characterCount
    check(length == len("pre'fe`res"), "the program still answers: the box holds the typed form")
    boundaries = (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                  pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
                  pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
                  pyatspi.TEXT_BOUNDARY_LINE_END)
    wrong = []
    for boundary in boundaries:
        for offset in range(length + 1):
            for ask in (text.getTextBeforeOffset, text.getTextAtOffset,
                        text.getTextAfterOffset):
                piece, start, end = ask(offset, boundary)
                if piece != text.getText(start, end) and piece:
                    wrong.append((ask.__name__, offset, boundary, piece, start, end))
    check(not wrong, "every boundary at every offset answers what the box holds: %s" % wrong)
    heard_mark = len(speech(orca_log))
    mark = len(listener.events)
    press(KEY_RETURN)
    listener.wait_for("the focus on the box after the word moves",
                      lambda e: e["type"] == "focus:" and e["name"] == "３人称 単数", since=mark)
    check(orca_said("Vrai", heard_mark), "Orca says Vrai after the word moves")
    orca_idle()

    # Back into the tense list by Shift+Tab: its chosen row is spoken, and
    # where-am-I (Orca's keypad Enter) gives it too.
    mark = len(listener.events)
    click(find(verbs_frame, "text", "１人称 単数"))
    listener.wait_for("the first box's focus again",
                      lambda e: e["type"] == "focus:" and e["name"] == "１人称 単数", since=mark)
    orca_idle()
    heard_mark = len(speech(orca_log))
    press_with(SHIFT_MASK, KEY_TAB)
    check(orca_said("直説法現在", heard_mark), "Orca speaks the chosen tense as the list gets the focus")
    orca_idle()
    heard_mark = len(speech(orca_log))
    press(KEY_KP_ENTER)
    check(orca_said("直説法現在", heard_mark), "where-am-I gives the chosen tense")
    orca_idle()
    press(KEY_TAB)  # the list left with both chosen: the drill starts again
    orca_idle()
    # Tab on from the verdict box, past ヒント, into the verb list.
    mark = len(listener.events)
    click(find(verbs_frame, "text", "判定"))
    listener.wait_for("the verdict box's focus",
                      lambda e: e["type"] == "focus:" and e["name"] == "判定", since=mark)
    press(KEY_TAB)
    orca_idle()
    heard_mark = len(speech(orca_log))
    press(KEY_TAB)
    check(orca_said("préférer 好む", heard_mark),
          "Orca speaks the chosen verb as Tab enters the verb list")
    orca_idle()
    press(KEY_TAB)  # the verb list left with both chosen: the drill starts again
    orca_idle()
    # F1 in the box asks its hint, spoken with the box's name.
    heard_mark = len(speech(orca_log))
    press(KEY_F1)
    check(orca_said("１人称 単数: préfère", heard_mark), "Orca says F1's hint with its box")
    orca_idle()

    # Each drill left and opened again speaks its window and its focus, and
    # nothing said before: the verb drill closed by Alt+F4, then every drill
    # left by キャンセル after a wrong answer of its own.
    drills = (("動詞", "動詞の活用練習", None), ("分詞", "分詞の活用練習", "過去分詞"),
              ("代名詞", "代名詞の活用練習", "１人称 単数"), ("その他", "その他の活用練習", "男性 単数"),
              ("動詞", "動詞の活用練習", "１人称 単数"))
    old_words = ("Vrai", "Faux", "préfère")
    for button, caption, first_box in drills:
        if first_box:
            heard_mark = len(speech(orca_log))
            click(find(main_frame, "push button", button))
            check(orca_said(caption, heard_mark), "Orca names the %s drill" % button)
            orca_idle()
            mark = len(listener.events)
            type_text("xx")
            press(KEY_RETURN)
            listener.wait_for("the %s drill's verdict" % button,
                              lambda e: e["type"] == "object:state-changed:showing"
                              and e["detail1"] and e["role"] == "notification", since=mark)
            orca_idle()
            mark = len(listener.events)
            click(find(frame(caption), "push button", "キャンセル"))
        else:
            mark = len(listener.events)
            press_with(ALT_MASK, KEY_F4)
        listener.wait_for("the main menu back", lambda e: e["type"] == "focus:"
                          and e["name"] in MENU_BUTTONS, since=mark)
        orca_idle()
        heard_mark = len(speech(orca_log))
        click(find(main_frame, "push button", button))
        check(orca_said(caption, heard_mark), "Orca names the %s drill again" % button)
        orca_idle()
        heard = speech(orca_log)[heard_mark:]
        stale = [line for line in heard if any(w in line for w in old_words)]
        check(not stale, "nothing from before is spoken when the %s drill opens again: %s"
              % (button, stale))
        mark = len(listener.events)
        click(find(frame(caption), "push button", "キャンセル"))
        listener.wait_for("the main menu back", lambda e: e["type"] == "focus:"
                          and e["name"] in MENU_BUTTONS, since=mark)
        orca_idle()
    return 0


if __name__ == "__main__":
    sys.exit(main())
