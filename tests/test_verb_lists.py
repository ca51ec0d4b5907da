# SPDX-License-Identifier: GPL-2.0-or-later
"""The default verb list's order and glosses, as scripts/rank-verbs makes and
checks them.

    test_verb_lists.py TOOL VERBISTE_DIR DEFAULT_DATA

- The committed list keeps every rule of its header and the teacher lists
  keep its order (rank-verbs --check).
- On a fixture, rank-verbs --write moves the verbs a rule names into the
  rule's band, spaced over it, and the result checks clean; a rule that
  cannot hold (more verbs than its band has places) fails and writes
  nothing; a list edited so that a rule is broken fails --check, naming the
  verb and its rank.
- Every verb of the default data carries its gloss, and no two glosses are
  the same.
- scripts/compare-glosses puts a gloss beside FreeDict's senses of the
  verb, as agreeing or differing, on a fixture dictionary; a listed verb
  without a gloss fails, naming it.
"""
import gzip
import json
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
RANK = os.path.join(ROOT, "scripts", "rank-verbs")
GLOSSES = os.path.join(ROOT, "scripts", "compare-glosses")
DATA = os.path.join(ROOT, "tools", "verbdata")
TOOL, TABLES, DEFAULT = sys.argv[1:4]
RECORD = 1060

# Ten verbs whose forms the fixture word lists rank in this order.
MEASURED = ["être", "avoir", "aller", "faire", "dire", "venir", "parler",
            "aimer", "manger", "chanter"]


def run(*args):
    return subprocess.run([sys.executable, RANK, "--tool", TOOL, "--tables", TABLES] + list(args),
                          capture_output=True, text=True)


class Fixture:
    """A folder with a default list, its teacher lists and word lists."""

    def __init__(self, test, rules, nouns=()):
        self.tmp = tempfile.TemporaryDirectory()
        test.addCleanup(self.tmp.cleanup)
        d = self.dir = self.tmp.name
        # The dictionary's entries as FreeDict writes them: a noun, and a
        # word that is a noun and a verb, which counts whole.
        self.dict = os.path.join(d, "fra-jpn.dict.dz")
        with gzip.open(self.dict, "wt", encoding="utf-8") as f:
            for w in list(nouns) + ["aller", "maison"]:
                f.write(f"{w} /x/ <n, fem>\n語\n")
            f.write("aller /ale/ <v>\n行く\n")
        self.list = os.path.join(d, "default_verbs.txt")
        self.write("default_verbs.txt", ["# SPDX-License-Identifier: GPL-2.0-or-later"] +
                   [f"# @{r}" for r in rules] + sorted(MEASURED))
        for name in ("etre_verbs.txt", "pronominal.txt", "irregular.txt", "first100.txt"):
            self.write(name, ["# a teacher list"])
        self.write("irregular.txt", ["# irregular", "faire", "être", "dire"])
        words = os.path.join(d, "words")
        os.mkdir(words)
        # The infinitives first, in the measured order, then nothing else.
        for name in ("commonWords.json", "wikipedia.json"):
            with open(os.path.join(words, name), "w", encoding="utf-8") as f:
                json.dump(MEASURED, f)
        self.words = words

    def write(self, name, lines):
        with open(os.path.join(self.dir, name), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")

    def names(self, name="default_verbs.txt"):
        with open(os.path.join(self.dir, name), encoding="utf-8") as f:
            return [l for l in (x.split("#", 1)[0].strip() for x in f) if l]

    def rank(self, *more):
        return run("--list", self.list, "--words", self.words, "--dict", self.dict, *more)


class TestOrder(unittest.TestCase):
    def test_committed_list_keeps_its_rules(self):
        r = run("--check")
        self.assertEqual(r.returncode, 0, r.stderr)

    def test_measured_order_without_rules(self):
        f = Fixture(self, [])
        r = f.rank()
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual([line.split("\t")[1] for line in r.stdout.splitlines()], MEASURED)

    def test_noun_counts_a_third(self):
        # dire, measured 5th (1/5), counts 1/15 as a noun only: after
        # chanter (1/10). aller, a noun and a verb, keeps its place.
        f = Fixture(self, [], nouns=["dire"])
        r = f.rank()
        self.assertEqual(r.returncode, 0, r.stderr)
        order = [line.split("\t")[1] for line in r.stdout.splitlines()]
        self.assertEqual(order, [v for v in MEASURED if v != "dire"] + ["dire"])

    def test_rules_hold_after_write(self):
        # chanter and manger, measured 10th and 9th, must come by 4: spaced
        # between 2 and 4 in their measured order; être, measured first,
        # must come at 6 or later; parler and aimer, measured 7th and 8th,
        # are pushed out of 7-8 by the others' moves and moved back.
        f = Fixture(self, ["early 4: chanter, manger", "late 6: être", "between 7-8: parler, aimer"])
        r = f.rank("--write")
        self.assertEqual(r.returncode, 0, r.stderr)
        order = f.names()
        self.assertEqual(order.index("manger") + 1, 2, order)
        self.assertEqual(order.index("chanter") + 1, 4, order)
        self.assertIn(order.index("être") + 1, range(6, 10), order)
        self.assertEqual(order[6:8], ["parler", "aimer"], order)
        # The verbs in no rule keep their measured order.
        free = [v for v in order if v not in ("chanter", "manger", "être", "parler", "aimer")]
        self.assertEqual(free, [v for v in MEASURED if v in free])
        self.assertEqual(f.names("first100.txt"), order)
        self.assertEqual(f.names("irregular.txt"), [v for v in order if v in ("faire", "être", "dire")])
        self.assertEqual(f.rank("--check").returncode, 0)

    def test_rule_that_cannot_hold_fails(self):
        f = Fixture(self, ["between 9-10: être, avoir, aller"])
        before = f.names()
        r = f.rank("--write")
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("no room", r.stderr)
        self.assertEqual(f.names(), before)

    def test_teacher_list_of_an_unlisted_verb_writes_nothing(self):
        f = Fixture(self, ["early 4: chanter"])
        f.write("irregular.txt", ["# irregular", "faire", "boire"])
        before = f.names()
        r = f.rank("--write")
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("boire", r.stderr)
        self.assertEqual(f.names(), before)

    def test_broken_rule_fails_check(self):
        cases = {
            "early": (["early 3: chanter"], "chanter at 10 (@early 3)"),
            "late": (["late 5: être"], "être at 1 (@late 5)"),
            "between": (["between 2-3: aimer"], "aimer at 8 (@between 2-3)"),
        }
        for name, (rules, said) in cases.items():
            with self.subTest(name):
                f = Fixture(self, rules)
                f.write("default_verbs.txt", ["# SPDX-License-Identifier: GPL-2.0-or-later"] +
                        [f"# @{r}" for r in rules] + MEASURED)
                f.write("first100.txt", MEASURED)
                r = run("--list", f.list, "--check")
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(said, r.stderr)

    def test_teacher_list_out_of_order_fails_check(self):
        f = Fixture(self, [])
        f.write("default_verbs.txt", MEASURED)
        f.write("first100.txt", list(reversed(MEASURED)))
        r = run("--list", f.list, "--check")
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("first100.txt", r.stderr)


class TestGlosses(unittest.TestCase):
    def test_every_default_verb_carries_its_own_gloss(self):
        with open(DEFAULT, "rb") as f:
            data = f.read()
        names = [data[i:i + 20].decode("cp932").rstrip() for i in range(0, len(data), RECORD)]
        bare = [n for n in names if all(ord(c) < 128 for c in n)]
        self.assertEqual(bare, [], "rows without a gloss (the name field's 20 bytes too few?)")
        glosses = {}
        for n in names:
            # The gloss starts at the first word outside ASCII ("rouler (車で)走る").
            words = n.split(" ")
            start = next(i for i, w in enumerate(words) if any(ord(c) > 127 for c in w))
            while start > 0 and words[start - 1].startswith("("):
                start -= 1
            glosses.setdefault(" ".join(words[start:]), []).append(" ".join(words[:start]))
        same = {g: v for g, v in glosses.items() if len(v) > 1}
        self.assertEqual(same, {}, "verbs sharing a gloss")


class TestGlossReference(unittest.TestCase):
    def setUp(self):
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.dir = tmp.name
        # FreeDict's shapes: senses numbered and joined by commas, a
        # pronominal verb with a typographic apostrophe, a noun, and an
        # entry without a part of speech whose senses are not the verb's.
        self.dict = os.path.join(self.dir, "fra-jpn.dict.dz")
        with gzip.open(self.dict, "wt", encoding="utf-8") as f:
            f.write("aimer /e.me/ <v>\n1. 好き, 大好き\nÉprouver de l’affection\n"
                    "s’appeler /s‿a.ple/ <v>\n名乗る\n"
                    "expliquer /ɛks.pli.ke/ <v>\n説明する\n"
                    "tousser /tu.se/ <v>\n咳をする\ntout /tu/\n1. 全て\n"
                    "regarder /ʁə.ɡaʁ.de/ <v>\n看る\n"
                    "maison /mɛ.zɔ̃/ <n, fem>\n家\n")
        self.glosses = self.write("glosses.tsv", ["# glosses", "aimer\t好きだ・愛する",
                                                  "s'appeler\t名前だ", "expliquer\t説明",
                                                  "tousser\tせきをする", "regarder\t見る",
                                                  "finir\t終える"])

    def write(self, name, lines):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        return path

    def run_on(self, verbs):
        return subprocess.run([sys.executable, GLOSSES, "--dict", self.dict, "--glosses",
                               self.glosses, "--list", self.write("list.txt", verbs)],
                              capture_output=True, text=True)

    def test_glosses_beside_the_reference(self):
        r = self.run_on(["aimer", "s'appeler", "expliquer", "tousser", "regarder", "finir"])
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(r.stdout.splitlines(), [
            "aimer\t好きだ・愛する\t好き, 大好き\tagrees",
            "s'appeler\t名前だ\t名乗る\tdiffers",
            "expliquer\t説明\t説明する\tagrees",
            "tousser\tせきをする\t咳をする\tdiffers",
            "regarder\t見る\t看る\tdiffers",
            "6 verbs: 2 agree with FreeDict, 3 differ, 1 not in it"])

    def test_a_verb_without_gloss_fails(self):
        r = self.run_on(["aimer", "manger"])
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("manger", r.stderr)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]], verbosity=2)
