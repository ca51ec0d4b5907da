# SPDX-License-Identifier: GPL-2.0-or-later
"""The default data through the roads a teacher takes to edit it: pandas, and
the comma-separated text (CSV) LibreOffice Calc and Gnumeric save by default.

Each road edits one field. What comes back is either the default data byte
for byte with that one field changed, or a refusal whose words say what
happened and what to do; never a file that imports with a verb damaged.

    test_spreadsheet_roads.py TOOL DEFAULT_DATA

pandas is Debian's python3-pandas, and the CSV files are written by the
programs themselves, run without a display and on a private HOME (Debian's
gnumeric for ssconvert, libreoffice-calc-nogui for soffice; scripts/
packages.sh): each converts the export, with the teacher's edits made in
it, to its default comma-separated CSV. LibreOffice reads the export with
every column as text, as the guide tells a teacher to choose (by default
both programs turn "01" into 1 and "1/2" into a date, and Gnumeric works
out "=1+1"; no field of the default data looks like one, so Gnumeric's
defaults are left as a teacher finds them).
"""
import os
import shutil
import subprocess
import sys
import tempfile

FIELD, RECORD = 20, 1060
failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what, file=sys.stderr)


def tool_run(tool, *args):
    done = subprocess.run([tool, *args], capture_output=True)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def must(tool, *args):
    status, out, err = tool_run(tool, *args)
    if status != 0:
        sys.exit("%s: status %d\n%s" % (" ".join(args), status, err))
    return out


def with_field(dat, n, k, value):
    """The data with record n's field k (both from 0) as `value`, CP932,
    filled out with spaces."""
    code = value.encode("cp932")
    assert len(code) <= FIELD, value
    at = n * RECORD + k * FIELD
    return dat[:at] + code.ljust(FIELD, b" ") + dat[at + FIELD:]


def verb_of(name):
    """A name field's verb: its words before the first with a kana or kanji."""
    words = []
    for w in name.split(" "):
        if any(ord(c) >= 0x3000 for c in w):
            break
        words.append(w)
    return " ".join(words)


def typed(text):
    """Real letters in our notation, as import stores them: é as e'."""
    marks = {"'": "é", "`": "àèù", "^": "âêîôû", ":": "ëïüÿ", ";": "ç"}
    out = ""
    for c in text:
        mark = next((m for m, letters in marks.items() if c.lower() in letters), None)
        out += c if mark is None else {"ç": "c"}.get(c, _base(c)) + mark
    return out


def _base(c):
    import unicodedata
    return unicodedata.normalize("NFD", c)[0]


def rows_of(tsv):
    return [line.split("\t") for line in tsv.decode("utf-8").split("\n") if line]


def converted(program, tsv, tmp):
    """The CSV `program` saves from `tsv` by default, its own bytes."""
    if shutil.which(program) is None:
        # Never a skip: the test command installs it (scripts/packages.sh).
        package = {"ssconvert": "gnumeric", "soffice": "libreoffice-calc-nogui"}[program]
        sys.exit("%s not found: Debian's %s is needed (bash scripts/test installs it)"
                 % (program, package))
    home = os.path.join(tmp, program + "-home")
    os.makedirs(home, exist_ok=True)
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=home)
    out = os.path.join(tmp, program + ".csv")
    if program == "ssconvert":
        args = ["ssconvert", tsv, out]
    else:
        # Tab-separated UTF-8 (76) in, every one of the 53 columns as text
        # (2); out: Calc's "Text CSV" as its dialog offers it, comma (44),
        # double quotes (34), UTF-8.
        outdir = os.path.join(tmp, "calc")
        text = "/".join("%d/2" % (k + 1) for k in range(53))
        args = ["soffice", "--headless", "--norestore",
                "-env:UserInstallation=file://" + os.path.join(home, "profile"),
                "--infilter=CSV:9,34,76,1," + text,
                "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", outdir,
                tsv]
        out = os.path.join(outdir, os.path.splitext(os.path.basename(tsv))[0] + ".csv")
    done = subprocess.run(args, env=env, capture_output=True, timeout=300)
    if done.returncode != 0 or not os.path.exists(out):
        sys.exit("%s: status %d, no %s\n%s" % (" ".join(args), done.returncode, out,
                                                done.stderr.decode("utf-8", "replace")))
    with open(out, "rb") as f:
        return f.read()


def csv_field(text, gnumeric):
    """A field as the program quotes it: LibreOffice where it holds the
    separator, a quote or a line break; Gnumeric also where it holds a space."""
    if any(c in text for c in ",\"\n") or (gnumeric and " " in text):
        return '"' + text.replace('"', '""') + '"'
    return text


def csv_text(rows, gnumeric):
    width = max(len(r) for r in rows)
    return "".join(",".join(csv_field(f, gnumeric) for f in r + [""] * (width - len(r))) + "\n"
                   for r in rows).encode("utf-8")


def back(tool, name, text, expected, where):
    """Imports `text` and holds the records against `expected`."""
    with open(name, "wb") as f:
        f.write(text)
    status, _, err = tool_run(tool, "import", name, "-o", name + ".dat")
    if status != 0:
        fail("%s: import refused it (status %d):\n%s" % (where, status, err))
        return
    with open(name + ".dat", "rb") as f:
        got = f.read()
    if got != expected:
        at = next((i for i in range(min(len(got), len(expected))) if got[i] != expected[i]),
                  min(len(got), len(expected)))
        fail("%s: the data came back changed: first at byte %d (record %d field %d): %r, not %r"
             % (where, at, at // RECORD + 1, at % RECORD // FIELD,
                got[at - at % FIELD:at - at % FIELD + FIELD],
                expected[at - at % FIELD:at - at % FIELD + FIELD]))
    status, _, err = tool_run(tool, "check", name + ".dat")
    if status != 0:
        fail("%s: check faults what came back:\n%s" % (where, err))


def refused(tool, name, text, words, where):
    """Imports `text`, which must be refused with every one of `words`."""
    with open(name, "wb") as f:
        f.write(text)
    status, _, err = tool_run(tool, "import", name, "-o", name + ".dat")
    if status == 0 or os.path.exists(name + ".dat"):
        fail("%s: import took it (status %d)" % (where, status))
    for w in words:
        if w not in err:
            fail("%s: the refusal does not say \"%s\":\n%s" % (where, w, err))


def main():
    tool, default_data = sys.argv[1:3]
    try:
        import pandas as pd
    except ImportError:
        # Never a skip: the test command installs it (scripts/packages.sh).
        sys.exit("pandas not found: Debian's python3-pandas is needed (bash scripts/test "
                 "installs it)")
    with open(default_data, "rb") as f:
        dat = f.read()
    with tempfile.TemporaryDirectory() as tmp:
        os.chdir(tmp)
        exported = must(tool, "export", default_data)
        rows = rows_of(exported)
        if not rows[0][0].startswith("名前") or len(rows) != len(dat) // RECORD + 1:
            fail("export writes no header line by default: %r" % rows[0][:3])
        bare = must(tool, "export", "--no-header", default_data)
        if bare != exported[exported.index(b"\n") + 1:]:
            fail("export --no-header is not the export without its first line")
        names = [verb_of(r[0]) for r in rows[1:]]
        aimer, lever, asseoir = (names.index(v) for v in ("aimer", "se lever", "s'asseoir"))

        # pandas as the guide says, on the default export: a gloss edited.
        frame = pd.read_csv(_write("verbs.tsv", exported), sep="\t", dtype=str,
                            keep_default_na=False)
        frame.iat[aimer, 0] = "aimer 愛する"
        frame.to_csv("pandas.tsv", sep="\t", index=False)
        back(tool, "pandas.tsv", open("pandas.tsv", "rb").read(),
             with_field(dat, aimer, 0, "aimer 愛する"), "pandas with the header")

        # pandas on a file without its header: être's line becomes the
        # column names, renamed ("Unnamed: 47", "sois.1") and written back.
        frame = pd.read_csv(_write("bare.tsv", bare), sep="\t", dtype=str, keep_default_na=False)
        frame.iat[aimer - 1, 0] = "aimer 愛する"
        frame.to_csv("renamed.tsv", sep="\t", index=False)
        header = open("renamed.tsv", encoding="utf-8").readline().rstrip("\n").split("\t")
        if "Unnamed: 47" not in header or "sois.1" not in header:
            fail("pandas did not rename être's forms as expected: %s" % header)
        refused(tool, "renamed.tsv", open("renamed.tsv", "rb").read(),
                ["renamed.tsv:1:", "is the name pandas gives a column", "header line",
                 "Export with the header line"], "pandas without the header")
        # A data file that took such a line in (by an older import) is
        # faulted by check, by what it is, not as a spreadsheet's digits.
        damaged = dat
        for k, name in enumerate(header):
            if name != rows[1][k]:
                damaged = with_field(damaged, 0, k, typed(name))
        _write("damaged.dat", damaged)
        status, out, err = tool_run(tool, "check", "damaged.dat")
        said = out.decode("utf-8") + err
        if status != 1:
            fail("check passes a record of pandas' column names (status %d):\n%s" % (status, said))
        for w in ("Unnamed: 47", "\"sois.1\" is the name pandas gives a column named again"):
            if w not in said:
                fail("check does not say \"%s\":\n%s" % (w, said))
        if "format its columns as text" in said:
            fail("check advises formatting columns for pandas' names:\n%s" % said)

        # pandas told there is no header: the header becomes a row, and the
        # columns' numbers the header.
        frame = pd.read_csv("verbs.tsv", sep="\t", header=None, dtype=str, keep_default_na=False)
        frame.to_csv("numbered.tsv", sep="\t", index=False)
        refused(tool, "numbered.tsv", open("numbered.tsv", "rb").read(),
                ["numbered.tsv:1:", "numbers", "header=0"], "pandas with header=None")

        # Comma-separated, as LibreOffice and Gnumeric save it by default:
        # a form given an alternative with a comma, a gloss with a space.
        edited = [list(r) for r in rows]
        edited[asseoir + 1][5] = "m'assieds,m'assois"
        edited[lever + 1][0] = "se lever 起きる 立つ"
        expected = with_field(with_field(dat, asseoir, 5, "m'assieds,m'assois"), lever, 0,
                              "se lever 起きる 立つ")
        _write("edited.tsv", "".join("\t".join(r) + "\n" for r in edited).encode("utf-8"))
        calc = converted("soffice", os.path.join(tmp, "edited.tsv"), tmp)
        gnumeric = converted("ssconvert", os.path.join(tmp, "edited.tsv"), tmp)
        for text, where in ((calc, "LibreOffice's CSV"), (gnumeric, "Gnumeric's CSV")):
            if text.split(b"\n")[0].count(b",") != 52 or b"\t" in text:
                fail("%s is not comma-separated: %r" % (where, text[:80]))
        back(tool, "calc.csv", calc, expected, "LibreOffice's CSV")
        back(tool, "gnumeric.csv", gnumeric, expected, "Gnumeric's CSV")
        # Written here, as neither program on Debian saves it: CRLF line
        # ends, as Windows programs write them, from an export without the
        # header.
        back(tool, "bare.csv", csv_text(edited[1:], True).replace(b"\n", b"\r\n"), expected,
             "CSV without the header, CRLF")
        # A comma inside a form left unquoted, as a text editor leaves it
        # (the programs always quote it), would shift the columns: refused.
        broken = csv_text(edited, False).replace(b'"m\'assieds,m\'assois"', b"m'assieds,m'assois")
        refused(tool, "broken.csv", broken,
                ["broken.csv:%d:" % (asseoir + 2), "54 comma-separated columns", "53",
                 "double quotes"], "a comma unquoted")
    if failures:
        sys.exit("%d failures" % len(failures))


def _write(name, data):
    with open(name, "wb") as f:
        f.write(data)
    return name


if __name__ == "__main__":
    main()
