#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""A student opens a teacher's lesson file as a file manager's double-click
does, on the installed tree: the tree installed into a prefix, its MIME and
desktop databases brought up to date there, `xdg-mime query filetype` naming
the lesson type and `gio open LESSON` starting the drill. The drill runs on a
virtual X server with a private session bus and AT-SPI bus; its verb list,
read as a screen reader reads it, shows the lesson's verbs. The student ends
the drill with its buttons; the lesson is then unchanged, and nothing is left
behind.

    test_lesson_open.py CMAKE BUILD_DIR

Exits 77 (skipped) with the reason when the machine cannot run the desktop
session; under CI=true that is a failure (status 1).
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_screen_reader import Failure, Listener, Session, check, skip  # noqa: E402

LESSON_TYPE = "application/x-ronberika-lesson"
LESSON_ENTRY = "org.example.Ronberika.Lesson.desktop"
# The lesson's verbs, as the file holds them (the notation) and as the drill
# lists them (real letters). None of the default data's first verbs: a drill
# on another file would show others.
VERBS = [("re'fle'chir", "réfléchir"), ("e^tre", "être"), ("s'asseoir", "s'asseoir")]
REC_FIELDS = 53


def lesson_bytes():
    out = b""
    for stored, _ in VERBS:
        fields = [stored] + ["%s.%d" % (stored, k) for k in range(1, REC_FIELDS)]
        out += b"".join(f.encode("ascii")[:20].ljust(20, b" ") for f in fields)
    return out


def run(args, env, what, timeout=120):
    r = subprocess.run(args, env=env, capture_output=True, text=True, timeout=timeout,
                       stdin=subprocess.DEVNULL)
    if r.returncode != 0:
        raise Failure("%s failed (%d): %s" % (what, r.returncode, (r.stdout + r.stderr).strip()))
    return r.stdout


def snapshot(folder):
    """Every entry under `folder` (links not followed): type, size, time, bytes."""
    state = {}
    for dirpath, dirnames, filenames in os.walk(folder):
        for name in dirnames + filenames:
            path = os.path.join(dirpath, name)
            st = os.lstat(path)
            entry = (st.st_mode, st.st_size, st.st_mtime_ns)
            if os.path.islink(path):
                entry += (os.readlink(path),)
            elif os.path.isfile(path):
                with open(path, "rb") as f:
                    entry += (f.read(),)
            state[os.path.relpath(path, folder)] = entry
    return state


def processes(exe):
    """The pids running `exe`."""
    pids = []
    for p in os.listdir("/proc"):
        if p.isdigit():
            try:
                if os.readlink("/proc/%s/exe" % p) == exe:
                    pids.append(int(p))
            except OSError:
                pass
    return pids


def parent(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("PPid:"):
                return int(line.split()[1])
    return 0


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    cmake, build = sys.argv[1], os.path.abspath(sys.argv[2])
    for tool in ("update-mime-database", "update-desktop-database", "xdg-mime", "gio"):
        if not shutil.which(tool):
            skip(tool + " is not installed")
    home = tempfile.mkdtemp(prefix="rbk-lesson-")
    session = Session(home)
    try:
        return desktop(session, home, cmake, build)
    except Failure as f:
        print("FAIL: %s" % f, flush=True)
        return 1
    finally:
        session.down()
        shutil.rmtree(home, ignore_errors=True)


def desktop(session, home, cmake, build):
    prefix = os.path.join(home, "prefix")
    run([cmake, "--install", build, "--prefix", prefix], None, "cmake --install")
    share = os.path.join(prefix, "share")
    run(["update-mime-database", os.path.join(share, "mime")], None, "update-mime-database")
    run(["update-desktop-database", os.path.join(share, "applications")], None,
        "update-desktop-database")

    tmp = os.path.join(home, "tmp")
    os.makedirs(tmp)
    session.env["TMPDIR"] = tmp
    session.up()
    # The installed tree's data comes first, before the system's (an
    # installed package's entry of the same name is hidden by it); xdg-mime
    # asks gio, as on Debian's default desktop.
    env = dict(session.env, QT_QPA_PLATFORM="xcb", XDG_CURRENT_DESKTOP="GNOME",
               XDG_DATA_DIRS=os.pathsep.join(
                   [share] + (session.env.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share")
                   .split(os.pathsep)))
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
    except Exception as e:  # pyatspi is Debian's python3-pyatspi
        skip("pyatspi cannot be imported: %s" % e)

    lessons = os.path.join(home, "Downloads")
    os.makedirs(lessons)
    lesson = os.path.join(lessons, "第3課 réfléchir.ronberika")
    with open(lesson, "wb") as f:
        f.write(lesson_bytes())
    os.utime(lesson, ns=(1_600_000_000_000_000_000, 1_600_000_000_000_000_000))

    filetype = run(["xdg-mime", "query", "filetype", lesson], env, "xdg-mime query filetype")
    check(filetype.strip() == LESSON_TYPE, "xdg-mime names the lesson type: %s" % filetype.strip())
    default = run(["xdg-mime", "query", "default", LESSON_TYPE], env, "xdg-mime query default")
    check(default.strip() == LESSON_ENTRY, "the lesson's entry opens it: %s" % default.strip())

    watched = {"the lessons' folder": lessons, "the runtime folder": env["XDG_RUNTIME_DIR"],
               "TMPDIR": tmp}
    before = {name: snapshot(path) for name, path in watched.items()}
    listener = Listener(pyatspi, GLib)
    drill_exe = os.path.join(prefix, "bin", "ronberika")
    launcher_exe = os.path.join(prefix, "bin", "ronberika-lesson")
    try:
        drill_session(env, lesson, lessons, tmp, drill_exe, launcher_exe, pyatspi, GLib)
    finally:
        # Whatever a failure left running.
        for pid in processes(drill_exe) + processes(launcher_exe):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    return 0


def drill_session(env, lesson, lessons, tmp, drill_exe, launcher_exe, pyatspi, GLib):
    watched = {"the lessons' folder": lessons, "the runtime folder": env["XDG_RUNTIME_DIR"],
               "TMPDIR": tmp}
    before = {name: snapshot(path) for name, path in watched.items()}
    listener = Listener(pyatspi, GLib)
    # The programs it starts keep its output: a file, not a pipe to wait on.
    log = os.path.join(tmp, "..", "gio-open.log")
    with open(log, "wb") as out:
        opened = subprocess.run(["gio", "open", lesson], env=env, stdin=subprocess.DEVNULL,
                                stdout=out, stderr=subprocess.STDOUT, timeout=60)
    check(opened.returncode == 0, "gio open ran")
    listener.wait_for("the main menu's focus",
                      lambda e: e["type"] == "focus:" and e["name"] == "動詞", seconds=60)
    drills = processes(drill_exe)
    check(len(drills) == 1, "one drill runs: %s" % drills)
    drill = drills[0]
    launcher = parent(drill)
    check(os.readlink("/proc/%d/exe" % launcher) == launcher_exe,
          "the drill runs under the lesson launcher")
    folder = os.readlink("/proc/%d/cwd" % drill)
    link = os.readlink(os.path.join(folder, "fra_verb.dat"))
    check(link.startswith("/proc/self/fd/"), "the drill's fra_verb.dat is a descriptor: " + link)
    fd = link.rsplit("/", 1)[1]
    check(os.readlink("/proc/%d/fd/%s" % (drill, fd)) == lesson,
          "that descriptor is the lesson file itself")

    desk = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desk if a is not None and a.name == "ronberika"), None)
    check(app is not None, "the drill is on the AT-SPI bus")

    def frame(caption):
        for f in app:
            if f is not None and f.name == caption and f.getState().contains(
                    pyatspi.STATE_SHOWING):
                return f
        raise Failure("no window " + caption)

    def find(root, role, name):
        hit = pyatspi.findDescendant(root, lambda o: o.getRoleName() == role and o.name == name)
        if hit is None:
            raise Failure("no %s %s" % (role, name))
        return hit

    def click(obj):
        x, y, w, h = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        pyatspi.Registry.generateMouseEvent(x + w // 2, y + h // 2, "b1c")

    mark = len(listener.events)
    click(find(frame("ロンベリカ"), "push button", "動詞"))
    listener.wait_for("the verb drill's first answer box's focus",
                      lambda e: e["type"] == "focus:" and e["name"] == "１人称 単数"
                      and e in listener.since(mark), seconds=30)
    verb_list = find(frame("動詞の活用練習"), "list", "動詞")
    names = [verb_list.getChildAtIndex(i).name for i in range(verb_list.childCount)]
    check(names == [shown for _, shown in VERBS], "the drill lists the lesson's verbs: %s" % names)

    # The student leaves the drill and ends the program.
    mark = len(listener.events)
    click(find(frame("動詞の活用練習"), "push button", "キャンセル"))
    listener.wait_for("the main menu again",
                      lambda e: e["type"] == "focus:" and e["name"] == "動詞"
                      and e in listener.since(mark), seconds=30)
    click(find(frame("ロンベリカ"), "push button", "終了"))
    end = time.monotonic() + 30
    while processes(drill_exe) or processes(launcher_exe):
        if time.monotonic() > end:
            raise Failure("the drill or its launcher still runs 30 s after 終了")
        listener.pump(0.1)
    check(not os.path.exists(folder), "the drill's folder is gone")
    for name, path in watched.items():
        after = snapshot(path)
        changed = sorted(k for k in set(before[name]) | set(after)
                         if before[name].get(k) != after.get(k))
        check(not changed, "nothing changed in %s: %s" % (name, changed))


if __name__ == "__main__":
    sys.exit(main())
