# SPDX-License-Identifier: GPL-2.0-or-later
"""The handout of `ronberika-verbs print`, printed by a real browser.

Headless Chromium prints the page to PDF as a teacher's browser would; poppler
reads back the text with its positions. Each verb's every form must be on the
page of the verb's heading, on one line beside its subject (a form wrapped or
a verb split across pages fails), no two words may overlap and no word may
pass the page's margins (a table that overflows fails), every page is
numbered, the title is the teacher's whole or 活用表 and the file's own name,
and a student's page holds no English word, record number or teachers' note.

    test_handout_print.py TOOL DEFAULT_DATA VERBISTE_DIR

The handouts: the lesson (être, avoir, se lever: two pages at most), a few
verbs of every kind (pronominal, impersonal with its il row alone, an
aspirate h, a mute h, a record of 20-character forms, markup characters and
an empty slot that check reports) in real letters and in our notation, the
whole default file, lessons and worksheets of the passé composé (its
auxiliary kept off the worksheet), a title of 87 characters, and a lesson of
five verbs: its pages balanced, vous's agreement marks, its worksheet's rows
as tall as written ones and level with the tables beside them.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata
from html import unescape
from xml.etree import ElementTree

A4 = (595.28, 841.89)  # points
SIDE_MARGIN = 11 / 25.4 * 72  # the page's @page margin, left and right
VOWELS = set("aeiouâàäéèêëîïôöûùüœæ")
PERSONS = ["je", "tu", "il", "nous", "vous", "ils"]
TENSES = ["直説法現在", "直説法半過去", "直説法単純未来", "接続法現在", "接続法半過去", "条件法現在",
          "直説法単純過去", "命令法"]
HEAD_LABELS = ["過去分詞", "現在分詞", "助動詞", "ジェロンディフ"]
COMPOUND = ["複合過去", "直説法大過去", "直説法前未来", "条件法過去", "接続法過去"]
# Words a page for students must not hold: the tool's English, a record's
# number, the teachers' notes.
ENGLISH = ["No.", "record", "records", "warning", "field", "fields", "characters", "expected",
           "check", "standard", "input", "verbs", "verb", "the", "and", "of", "page"]

failures = []


def fail(what):
    failures.append(what)
    print("FAIL: " + what, file=sys.stderr)


def run(args, **kw):
    done = subprocess.run(args, capture_output=True, **kw)
    if done.returncode != 0:
        sys.exit("%s: exit %d\n%s" % (" ".join(args), done.returncode,
                                      done.stderr.decode("utf-8", "replace")))
    return done.stdout


def need(program):
    path = shutil.which(program)
    if not path:
        # Never a skip: the test command installs them (scripts/packages.sh).
        sys.exit("%s not found: Debian's chromium and poppler-utils are needed "
                 "(bash scripts/test installs them)" % program)
    return path


def chromium_pdf(chromium, page, pdf, home):
    args = [chromium, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--user-data-dir=" + os.path.join(home, "chromium-profile"),
            "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + page]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        args.insert(1, "--no-sandbox")  # Chromium will not start as root without it
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home, XDG_CACHE_HOME=home)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    run(args, env=env, timeout=600)
    if not os.path.exists(pdf):
        sys.exit("chromium wrote no " + pdf)


def aspirate_h(verbiste_dir):
    """The infinitives whose h is aspirate, from verbiste's own list."""
    with open(os.path.join(verbiste_dir, "verbs-fr.xml"), encoding="utf-8") as f:
        text = f.read()
    return set(re.findall(r"<v><i>([^<]+)</i>\s*<t>[^<]*</t>\s*<aspirate-h/>", text))


def records(tool, dat):
    """Each record's 53 fields in real letters, from export."""
    tsv = run([tool, "export", "--no-header", dat]).decode("utf-8")
    return [line.split("\t") for line in tsv.splitlines()]


def typed_records(tool, dat):
    """Each record's 53 fields as stored, in our notation, from show."""
    typed = []
    shown = run([tool, "show", dat]).decode("utf-8")
    for block in re.split(r"^record \d+: ", shown, flags=re.M)[1:]:
        lines = block.split("\n")
        fields = [lines[0]] + [l[24:] for l in lines[1:5]]
        fields += [l[10:] for l in lines[5:] if l.startswith("    ")]
        typed.append(fields)
    return typed


def verb_and_gloss(name):
    """A name field's verb and its Japanese gloss, which starts at the first
    word with a kana or kanji."""
    words = name.split(" ")
    verb = []
    for w in words:
        if any(ord(c) >= 0x3000 for c in w):
            break
        verb.append(w)
    return " ".join(verb), " ".join(words[len(verb):])


def subject(person, form, verb, aspirate, tense=0):
    first = form[:1].lower()
    if person == 0 and (first in VOWELS or (first == "h" and verb not in aspirate)):
        label = "j'"
    else:
        label = PERSONS[person]
    if tense in (3, 4):  # the subjunctive: « que », qu' before il and ils
        return ("qu'" if person in (2, 5) else "que ") + label
    return label


class Pdf:
    """The words of each page, as lines of text with their positions."""

    def __init__(self, path):
        self.info = run(["pdfinfo", path]).decode("utf-8")
        self.pages = int(re.search(r"^Pages:\s+(\d+)", self.info, re.M).group(1))
        size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", self.info, re.M)
        self.size = (float(size.group(1)), float(size.group(2)))
        root = ElementTree.fromstring(
            run(["pdftotext", "-bbox", path, "-"]).decode("utf-8").replace(
                ' xmlns="http://www.w3.org/1999/xhtml"', ""))
        self.words = []  # per page: (xMin, yMin, xMax, yMax, text)
        for page in root.iter("page"):
            self.words.append([(float(w.get("xMin")), float(w.get("yMin")),
                                float(w.get("xMax")), float(w.get("yMax")), unescape(w.text or ""))
                               for w in page.iter("word")])
        self.lines = [self._lines(ws) for ws in self.words]
        self.fonts = run(["pdffonts", path]).decode("utf-8")

    @staticmethod
    def _lines(words):
        """Words grouped by their vertical middle, each line left to right."""
        lines = []
        for w in sorted(words, key=lambda w: (w[1] + w[3]) / 2):
            mid = (w[1] + w[3]) / 2
            if lines and abs(lines[-1][0] - mid) < 4:
                lines[-1][1].append(w)
            else:
                lines.append([mid, [w]])
        return [(mid, sorted(ws)) for mid, ws in lines]

    def text(self, page, top, bottom):
        """The lines of a page between two heights, each as one string."""
        return [" ".join(w[4] for w in ws) for mid, ws in self.lines[page] if top <= mid < bottom]


def typed_length(form):
    """The characters a form in real letters takes in our notation: a mark
    after its letter (é as e'), œ as oe."""
    return len(unicodedata.normalize("NFD", form)) + form.count("œ") + form.count("Œ")


def has(lines, *wanted, begins=False):
    """Whether a line holds one of the wanted texts as whole words; the star
    that marks a field check faults is not part of the field. With `begins`,
    the last word may go on (a form stored cut, printed whole or marked …)."""
    for line in lines:
        padded = " " + " ".join(line.replace("*", " ").split()) + " "
        if any(" " + w + ("" if begins else " ") in padded for w in wanted):
            return True
    return False


def check_pdf(pdf, recs, selected, title, aspirate, notation=None, max_pages=None,
              full_pages=False, pdf_title=None):
    where = title + (" (--notation)" if notation else "")
    if abs(pdf.size[0] - A4[0]) > 1 or abs(pdf.size[1] - A4[1]) > 1:
        fail("%s: pages of %s, not A4" % (where, pdf.size))
    if max_pages and pdf.pages > max_pages:
        fail("%s: %d pages, more than %d" % (where, pdf.pages, max_pages))
    if not re.search(r"^Title:\s+" + re.escape(pdf_title or "活用表 " + os.path.basename(title))
                     + "$", pdf.info, re.M):
        fail("%s: the PDF's title does not name the file:\n%s" % (where, pdf.info))
    for font in ("IPAPGothic", "LiberationSerif"):
        if font not in pdf.fonts:
            fail("%s: no %s in the PDF's fonts:\n%s" % (where, font, pdf.fonts))
    if re.search(r"^\S*(DejaVuSans|Noto|Droid)", pdf.fonts, re.M):
        fail("%s: a fallback font, so a letter is missing from the page's fonts:\n%s"
             % (where, pdf.fonts))

    # Where each verb starts: its heading, in the order the verbs were chosen.
    starts = {}
    found = headings(pdf)
    if len(found) != len(selected):
        fail("%s: %d verb headings for %d verbs" % (where, len(found), len(selected)))
    for n, (page, mid, _) in zip(selected, found):
        starts.setdefault(n, []).append((page, mid))
    folder = os.path.dirname(title)
    for page in range(pdf.pages):
        if folder and folder in " ".join(pdf.text(page, 0, pdf.size[1])):
            fail("%s: page %d shows the file's folder %s" % (where, page + 1, folder))
        number = "%d / %d" % (page + 1, pdf.pages)
        if not has(pdf.text(page, pdf.size[1] - 60, pdf.size[1]), number):
            fail("%s: page %d has no page number \"%s\"" % (where, page + 1, number))
        for x0, y0, x1, y1, text in pdf.words[page]:
            if x0 < SIDE_MARGIN - 1 or x1 > pdf.size[0] - SIDE_MARGIN + 1:
                fail("%s: page %d: \"%s\" runs past the margin (%.1f to %.1f of %.1f)"
                     % (where, page + 1, text, x0, x1, pdf.size[0]))
        for mid, ws in pdf.lines[page]:
            for a, b in zip(ws, ws[1:]):
                if b[0] < a[2] - 0.5:
                    fail("%s: page %d: \"%s\" and \"%s\" overlap: a cell overflows"
                         % (where, page + 1, a[4], b[4]))
        if full_pages and page < pdf.pages - 1:
            on_page = sum(1 for n in starts for p, _ in starts[n] if p == page)
            if on_page < 2:
                fail("%s: page %d holds %d verbs, where two fit" % (where, page + 1, on_page))

    order = sorted((p, mid, n) for n, at in starts.items() for p, mid in at)
    for n in selected:
        if len(starts.get(n, [])) != 1:
            fail("%s: record %d has %d headings" % (where, n, len(starts.get(n, []))))
            continue
        page, top = starts[n][0]
        later = [mid for p, mid, _ in order if p == page and mid > top]
        lines = pdf.text(page, top - 12, later[0] - 12 if later else pdf.size[1] - 40)
        rec = recs[n - 1]
        shown = notation[n - 1] if notation else rec
        verb, gloss = verb_and_gloss(shown[0])

        def expect(what, *texts, begins=False):
            if not has(lines, *texts, begins=begins):
                fail("%s: record %d (%s): %s not on its page %d as one line, in:\n  %s"
                     % (where, n, verb, what, page + 1, "\n  ".join(lines)))

        expect("the name", verb + (" " + gloss if gloss else ""))
        for k, label in enumerate(HEAD_LABELS, 1):
            expect(label, label + " " + (shown[k] or "–"))
        persons = printed_persons(rec)
        if persons != list(range(6)):
            # An impersonal verb: its il row alone, no row of dashes.
            for p in set(range(6)) - set(persons):
                if has(lines, PERSONS[p] + " –"):
                    fail("%s: record %d (%s) prints a row \"%s –\" though impersonal:\n  %s"
                         % (where, n, verb, PERSONS[p], "\n  ".join(lines)))
        for t, tense in enumerate(TENSES):
            expect(tense, tense)
            for p in persons:
                form = shown[5 + t * 6 + p]
                if t == 7:
                    if form:
                        expect("the imperative's " + PERSONS[p], "(%s) %s" % (PERSONS[p], form))
                    continue
                label = subject(p, rec[5 + t * 6 + p], verb_and_gloss(rec[0])[0], aspirate, t)
                cell = form or "–"
                # A form of 20 characters may be a longer one stored cut.
                expect("%s %s" % (tense, PERSONS[p]), label + " " + cell, label + cell,
                       begins=typed_length(rec[5 + t * 6 + p]) == 20)
    return starts


def printed_persons(rec):
    """The persons a record's tables show: an impersonal verb's il (and ils,
    where it has one) alone, else all six."""
    others = [rec[5 + t * 6 + p] for t in range(8) for p in (0, 1, 3, 4)]
    imperative = [rec[5 + 7 * 6 + p] for p in range(6)]
    if any(others) or any(imperative) or not rec[5 + 2]:
        return list(range(6))
    return [2, 5] if any(rec[5 + t * 6 + 5] for t in range(7)) else [2]


def headings(pdf):
    """Each verb's heading in page order: (page, mid, text). A heading is the
    name in 17 pt serif at the left margin, a box of about 19 pt (Japanese
    words have taller boxes, the rest of the page smaller letters)."""
    found = []
    for page in range(pdf.pages):
        for mid, ws in pdf.lines[page]:
            first = ws[0]
            if abs(first[0] - SIDE_MARGIN) < 1.5 and 17 < first[3] - first[1] < 21 and \
                    not any(ord(c) >= 0x3000 for c in first[4]):
                found.append((page, mid, " ".join(w[4] for w in ws)))
    return found


def tables(pdf, page, top, bottom):
    """The tense tables of one verb, between two heights of a page: for each
    caption its label, its left and middle and the middles of its rows (each
    row a line of Latin words under the caption, in the caption's columns)."""
    words = [w for w in pdf.words[page] if top <= (w[1] + w[3]) / 2 < bottom]
    captions = [w for w in words if w[4] in TENSES or w[4] in COMPOUND]
    column = (pdf.size[0] - 2 * SIDE_MARGIN) / 4
    found = []
    for c in captions:
        span = 2 if c[4] in COMPOUND else 1
        cmid = (c[1] + c[3]) / 2
        below = [o for o in captions if abs(o[0] - c[0]) < 2 and (o[1] + o[3]) / 2 > cmid + 5]
        end = min([(o[1] + o[3]) / 2 for o in below] + [bottom])
        mids = []
        for w in sorted(words, key=lambda w: (w[1] + w[3]) / 2):
            mid = (w[1] + w[3]) / 2
            if c[0] - 1 <= w[0] < c[0] + span * column - 4 and cmid + 5 < mid < end - 5 and \
                    not any(ord(ch) >= 0x3000 for ch in w[4]):
                if not mids or mid - mids[-1] > 3:
                    mids.append(mid)
        found.append((c[4], c[0], cmid, mids))
    return found


def lesson_lines(pdf):
    return [l for page in range(pdf.pages) for l in pdf.text(page, 0, pdf.size[1])]


def check_lesson(tool, chromium, home, default_data, default, index):
    """A lesson as the man page shows it: the teacher's title, the tenses
    chosen, the passé composé built from the auxiliary and the participle."""
    run([tool, "print", default_data, "aller", "avoir", "se lever", "finir",
         "--title", "第3課 複合過去", "--tenses", "pres,pc,subj", "-o", "lesson3.html"])
    chromium_pdf(chromium, os.path.join(home, "lesson3.html"), "lesson3.pdf", home)
    pdf = Pdf("lesson3.pdf")
    where = "lesson3.pdf"
    if not re.search(r"^Title:\s+第3課 複合過去$", pdf.info, re.M):
        fail("%s: the PDF's title is not the teacher's:\n%s" % (where, pdf.info))
    lines = lesson_lines(pdf)
    if not has(lines, "第3課 複合過去"):
        fail("%s: no title on the page" % where)
    for wanted in ("je suis allé(e)", "il est allé", "nous sommes allé(e)s",
                   "vous êtes allé(e)(s)", "ils sont allés", "j'ai eu", "nous avons eu",
                   "je me suis levé(e)", "tu t'es levé(e)", "nous nous sommes levé(e)s",
                   "ils se sont levés", "j'ai fini", "que j'aille", "qu'il aille",
                   "que nous nous levions", "qu'ils finissent", "que j'aie"):
        # An elided subject beside its form may come back from the PDF as two words.
        if not has(lines, wanted, wanted.replace("'", "' ", 1)):
            fail("%s: \"%s\" not on a line of its own:\n  %s" % (where, wanted, "\n  ".join(lines)))
    for absent in ("直説法半過去", "接続法半過去", "命令法"):
        if has(lines, absent):
            fail("%s: %s printed, though not chosen" % (where, absent))
    captions = [l for l in lines if l.startswith("直説法現在")]
    if not captions or captions[0].split() != ["直説法現在", "複合過去", "接続法現在"]:
        fail("%s: the tenses are not in the order chosen: %s" % (where, captions))


def student_pages_plain(pdf, pages, where):
    """No English word, record number or note for teachers on the pages a
    student gets."""
    for page in pages:
        text = " ".join(pdf.text(page, 0, pdf.size[1]))
        for word in ENGLISH:
            if re.search(r"(?<![\w.])" + re.escape(word) + r"(?![\w])", text):
                fail("%s: page %d, a student's, holds the English \"%s\":\n%s"
                     % (where, page + 1, word, text))
        if "主語は活用形の左" in text:
            fail("%s: page %d holds the note on subjects meant for teachers" % (where, page + 1))


def check_worksheet(tool, chromium, home, default_data, default, index):
    """A worksheet: the forms blank beside their subjects, then the key on
    pages of its own, with the record numbers there only, and no verb split.
    A compound tense's auxiliary is an answer: not in the head line, and the
    subject is je, never the j' of "j'ai"."""
    names = ["e^tre", "avoir", "aller", "finir", "se lever"]
    run([tool, "print", default_data, *names, "--exercise", "--tenses", "pres,pc",
         "--title", "第4課", "-o", "sheet.html"])
    chromium_pdf(chromium, os.path.join(home, "sheet.html"), "sheet.pdf", home)
    pdf = Pdf("sheet.pdf")
    where = "sheet.pdf"
    numbers = [index[FROM_TYPED.get(n, n)] + 1 for n in names]
    key_page = None
    for page in range(pdf.pages):
        for line in pdf.text(page, 0, pdf.size[1]):
            if line.startswith("第4課 解答") and key_page is None:
                key_page = page
    if key_page is None:
        fail("%s: no key (第4課 解答)" % where)
        return
    found = headings(pdf)
    if len(found) != 2 * len(names):
        fail("%s: %d headings for %d verbs twice" % (where, len(found), len(names)))
        return
    starts = {}
    for n, (page, mid, _) in zip(numbers + numbers, found):
        starts.setdefault(n, []).append((page, mid))
    for n in numbers:
        at = starts[n]
        if not (at[0][0] < key_page <= at[1][0]):
            fail("%s: record %d's headings at %s, not once before the key's page %d and once on "
                 "or after it" % (where, n, at, key_page + 1))
            return
    student_pages_plain(pdf, range(key_page), where)
    order = sorted((p, mid, n) for n, at in starts.items() for p, mid in at)
    for n in numbers:
        rec = default[n - 1]
        for copy, (page, top) in enumerate(starts[n]):
            later = [mid for p, mid, _ in order if p == page and mid > top]
            bottom = later[0] - 12 if later else pdf.size[1] - 40
            lines = pdf.text(page, top - 12, bottom)
            if copy == 0 and has(lines, "助動詞"):
                fail("%s: record %d's auxiliary is on the worksheet of a compound tense:\n  %s"
                     % (where, n, "\n  ".join(lines)))
            if copy == 1 and not has(lines, "助動詞 " + rec[3]):
                fail("%s: record %d's auxiliary is not in the key" % (where, n))
            if copy == 1 and not has(lines, "No. %d" % n):
                fail("%s: record %d's number is not in the key" % (where, n))
            for p in range(6):
                form = rec[5 + p]
                label = subject(p, form, verb_and_gloss(rec[0])[0], set())
                if copy == 0:
                    # The subject kept, the form the student's to write.
                    if has(lines, form.split(" ")[-1]):
                        fail("%s: record %d's form %s is on the worksheet:\n  %s"
                             % (where, n, form, "\n  ".join(lines)))
                    if not has(lines, label):
                        fail("%s: record %d: no subject %s on the worksheet:\n  %s"
                             % (where, n, label, "\n  ".join(lines)))
                elif not has(lines, label + " " + form, label + form):
                    fail("%s: record %d: \"%s %s\" not in the key on its page %d"
                         % (where, n, label, form, page + 1))
            # The passé composé's subjects: je on the worksheet (avoir's
            # "j'ai eu" would tell the auxiliary), elided in the key.
            pc = [t for t in tables(pdf, page, top - 12, bottom) if t[0] == "複合過去"]
            pc_words = [w[4] for w in pdf.words[page]
                        if pc and pc[0][1] - 1 <= w[0] < pc[0][1] + 60
                        and abs((w[1] + w[3]) / 2 - (pc[0][3] or [0])[0]) < 2]
            if not pc_words:
                fail("%s: record %d: no passé composé table" % (where, n))
            elif copy == 0 and pc_words[0] != "je":
                fail("%s: record %d: the passé composé's je row begins %s on the worksheet"
                     % (where, n, pc_words))


def check_title(tool, chromium, home, default_data):
    """A teacher's title of 87 characters, with markup characters, printed
    whole: in the PDF's title and on the page, wrapped, never cut."""
    title = ("Leçon 12 : le passé composé avec être et l'accord du participe <passé> & "
             "exercices 第12課")
    assert len(title) == 87, len(title)
    run([tool, "print", default_data, "aller", "--title", title, "-o", "title.html"])
    chromium_pdf(chromium, os.path.join(home, "title.html"), "title.pdf", home)
    pdf = Pdf("title.pdf")
    if not re.search(r"^Title:\s+" + re.escape(title) + "$", pdf.info, re.M):
        fail("title.pdf: the PDF's title is not the teacher's whole:\n%s" % pdf.info)
    # Below the margin's line, which repeats it (cut or not, as Chromium sets it).
    top = "".join("".join(pdf.text(0, 25, 120)).split())
    if "".join(title.split()) not in top:
        fail("title.pdf: the title is not on the page whole:\n%s" % "\n".join(pdf.text(0, 0, 120)))
    # The margin repeats the title, as the manual page says (with --title it
    # names no file).
    margin = " ".join(pdf.text(0, 0, 25))
    if not margin.startswith("Leçon 12") or "title.html" in margin:
        fail("title.pdf: the margin does not repeat the title: %s" % margin)
    student_pages_plain(pdf, range(pdf.pages), "title.pdf")


def check_five(tool, chromium, home, default_data, default, index):
    """The teacher's lesson of five verbs: the pages balanced, the agreement
    marks by one rule, and on its worksheet every row as tall as a written
    one, the tables side by side lined up row by row."""
    verbs = ["aller", "avoir", "se lever", "finir", "s'asseoir"]
    for tenses in ("pres,pc,subj", "pres,pc,subj,imper"):
        run([tool, "print", default_data, *verbs, "--tenses", tenses, "-o", "five.html"])
        chromium_pdf(chromium, os.path.join(home, "five.html"), "five.pdf", home)
        pdf = Pdf("five.pdf")
        where = "five.pdf (%s)" % tenses
        found = headings(pdf)
        counts = [sum(1 for h in found if h[0] == page) for page in range(pdf.pages)]
        if sum(counts) != 5 or max(counts) - min(counts) > 1:
            fail("%s: verbs per page %s, not balanced" % (where, counts))
        student_pages_plain(pdf, range(pdf.pages), where)
        lines = lesson_lines(pdf)
        for wanted in ("vous êtes allé(e)(s)", "vous vous êtes assis(e)(s)",
                       "nous nous sommes assis(es)", "ils se sont assis", "il s'est assis",
                       "vous vous êtes levé(e)(s)"):
            if not has(lines, wanted):
                fail("%s: \"%s\" not on a line of its own:\n  %s"
                     % (where, wanted, "\n  ".join(lines)))
        if has(lines, "assis(es)") and not has(lines, "sommes assis(es)"):
            fail("%s: assis(es) printed beside another subject than nous" % where)

    run([tool, "print", default_data, *verbs, "--tenses", "pres,pc,subj,imper", "--exercise",
         "-o", "five-sheet.html"])
    chromium_pdf(chromium, os.path.join(home, "five-sheet.html"), "five-sheet.pdf", home)
    pdf = Pdf("five-sheet.pdf")
    where = "five-sheet.pdf"
    found = headings(pdf)
    if len(found) != 10:
        fail("%s: %d headings, not 5 twice" % (where, len(found)))
        return
    pitch = {True: [], False: []}  # rows' heights, on the worksheet and in the key
    for i, (page, top, text) in enumerate(found):
        later = [mid for p, mid, _ in found if p == page and mid > top]
        bottom = later[0] - 12 if later else pdf.size[1] - 40
        sheet = i < 5
        got = tables(pdf, page, top - 12, bottom)
        if [t[0] for t in got] != ["直説法現在", "複合過去", "接続法現在", "命令法"]:
            fail("%s: %s: tables %s" % (where, text, [t[0] for t in got]))
            continue
        for label, x, cmid, mids in got:
            if len(mids) != 6:
                fail("%s: %s: %s has %d rows, not 6 (a blank row lost its height?)"
                     % (where, text, label, len(mids)))
            pitch[sheet] += [b - a for a, b in zip(mids, mids[1:])]
        # Tables side by side: the same rows, person by person.
        for label, x, cmid, mids in got[1:3]:
            if len(mids) == len(got[0][3]) and \
                    any(abs(a - b) > 0.6 for a, b in zip(mids, got[0][3])):
                fail("%s: %s: the rows of %s are not level with the present's: %s and %s"
                     % (where, text, label, mids, got[0][3]))
        if sheet:
            imper = [w[4] for w in pdf.words[page]
                     if got[3][1] - 1 <= w[0] < got[3][1] + 60 and got[3][2] + 5 <
                     (w[1] + w[3]) / 2 < bottom]
            if imper != ["–", "(tu)", "–", "(nous)", "(vous)", "–"]:
                fail("%s: %s: the imperative's rows on the worksheet read %s"
                     % (where, text, imper))
    if pitch[True] and pitch[False]:
        if min(pitch[True]) < min(pitch[False]) - 0.5:
            fail("%s: a worksheet row %.1f pt high, a written row %.1f pt"
                 % (where, min(pitch[True]), min(pitch[False])))
        print("rows: %.2f to %.2f pt on the worksheet, %.2f to %.2f pt in the key"
              % (min(pitch[True]), max(pitch[True]), min(pitch[False]), max(pitch[False])))


# The verbs a test names in our notation, by their real letters.
FROM_TYPED = {"e^tre": "être"}


def main():
    tool, default_data, verbiste_dir = sys.argv[1:4]
    chromium = need("chromium")
    for program in ("pdftotext", "pdfinfo", "pdffonts"):
        need(program)
    aspirate = aspirate_h(verbiste_dir)
    with tempfile.TemporaryDirectory() as home:
        os.chdir(home)
        default = records(tool, default_data)
        index = {verb_and_gloss(r[0])[0]: i for i, r in enumerate(default)}

        # The lesson of the man page: two pages at most.
        run([tool, "print", default_data, "e^tre", "avoir", "se lever", "-o", "lesson.html"])
        chromium_pdf(chromium, os.path.join(home, "lesson.html"), "lesson.pdf", home)
        lesson = [index["être"] + 1, index["avoir"] + 1, index["se lever"] + 1]
        check_pdf(Pdf("lesson.pdf"), default, lesson, default_data, aspirate, max_pages=2)

        # A few verbs of every kind, and one made to be hard: 20-character
        # forms, markup characters, an empty slot that check reports.
        kinds = ["se lever", "falloir", "haïr", "habiter", "s'appeler", "pleuvoir"]
        # A verb of the data with a form cut at 20 characters, if it has one.
        cut = [verb_and_gloss(default[i][0])[0]
               for i, r in enumerate(typed_records(tool, default_data))
               if any(len(f) == 20 for f in r[1:])]
        kinds += cut[:1]
        rows = [default[index[v]] for v in kinds]
        odd = ["x<b>&\"' 試し", "nous nous souviendri", "se souvenant<&>\"'",
               "e^tre", "en se souvenant & c"]
        for t in range(8):
            for p in range(6):
                odd.append("" if (t, p) == (0, 1) or (t == 7 and p in (0, 2, 5))
                           else ("me rappellerais bien", "te ressouviendrais b",
                                 "se ressouviendrait b", "nous nous souviendri",
                                 "vous vous souviendri", "se ressouviendraient")[p])
        rows.append(odd)
        with open("few.tsv", "w", encoding="utf-8") as f:
            f.write("".join("\t".join(r) + "\n" for r in rows))
        run([tool, "import", "few.tsv", "-o", "few.dat"])
        few = records(tool, "few.dat")
        run([tool, "print", "--notes", "few.dat", "-o", "few.html"])
        html = open("few.html", encoding="utf-8").read()
        for bad in ("<b>", "<&>"):
            if bad in html:
                fail("few.html holds %s unescaped" % bad)
        chromium_pdf(chromium, os.path.join(home, "few.html"), "few.pdf", home)
        pdf = Pdf("few.pdf")
        starts = check_pdf(pdf, few, range(1, len(few) + 1), "few.dat", aspirate,
                           max_pages=(len(few) + 1) // 2 + 1)
        # The faulty record keeps its place, with check's finding on its page.
        if len(few) in starts:
            page, top = starts[len(few)][0]
            text = " ".join(pdf.text(page, top, pdf.size[1]))
            if "直説法現在 tu: 形があるはずの欄が空です" not in text:
                fail("few.dat: check's finding is not beside record %d:\n%s" % (len(few), text))
        # The star marks the form, never its subject (once "*nousnous").
        stars = [w[4] for ws in pdf.words for w in ws if "*" in w[4]]
        if not stars:
            fail("few.dat: --notes marks no field with a star")
        for w in stars:
            if any(w.lstrip("*").startswith(p) for p in PERSONS + ["j'", "que", "qu'"]):
                fail("few.dat: a star touches a subject: \"%s\"" % w)
        # The key to the drill: forms as typed.
        typed = typed_records(tool, "few.dat")
        run([tool, "print", "--notation", "few.dat", "-o", "key.html"])
        chromium_pdf(chromium, os.path.join(home, "key.html"), "key.pdf", home)
        check_pdf(Pdf("key.pdf"), few, range(1, len(few) + 1), "few.dat", aspirate,
                  notation=typed)

        # The whole default file: no verb split, two to a page. Printed from
        # a copy here: the heading names the file, and the clone's own path
        # may hold any word ("/check/..."), which the scan below would find.
        shutil.copyfile(default_data, "fra_verb.dat")
        run([tool, "print", "fra_verb.dat", "-o", "all.html"])
        began = time.monotonic()
        chromium_pdf(chromium, os.path.join(home, "all.html"), "all.pdf", home)
        print("chromium printed the whole default file in %.1f s" % (time.monotonic() - began))
        pdf = Pdf("all.pdf")
        check_pdf(pdf, default, range(1, len(default) + 1), "fra_verb.dat", aspirate,
                  full_pages=True)
        print("%d verbs on %d pages" % (len(default), pdf.pages))
        # Correct forms that fill 20 characters bring no note, and nothing
        # on the students' pages is in English.
        student_pages_plain(pdf, range(pdf.pages), "all.pdf")
        # A form stored cut prints whole where verbiste gives it.
        lines = [l for page in range(pdf.pages) for l in pdf.text(page, 0, pdf.size[1])]
        if not has(lines, "que nous nous intéressassions"):
            fail("all.pdf: s'intéresser's subjunctive imperfect nous is not printed whole")

        check_lesson(tool, chromium, home, default_data, default, index)
        check_worksheet(tool, chromium, home, default_data, default, index)
        check_title(tool, chromium, home, default_data)
        check_five(tool, chromium, home, default_data, default, index)
    if failures:
        sys.exit("%d failures" % len(failures))


if __name__ == "__main__":
    main()
