// SPDX-License-Identifier: GPL-2.0-or-later
// The tool in Japanese. Every message of the sources has its Japanese: lupdate
// reads the sources into a copy of the .ts, as the update_translations target
// does, and any message it leaves unfinished, any empty translation and any
// translation that drops or adds a %1 fails, named by its English. Fault
// files prove the check catches each. Then the real binary, run under a
// Japanese locale, refuses, reports check's findings and prints its help in
// Japanese, and in English under any other; its Japanese manual page
// names every option, path and number the English one does.
#include "support.h"

#include "data/verb_record.h"
#include "tools/words/translation.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a .ts file. The flag covers more than its name: ReadTs also sets it for entries
// typed vanished or obsolete.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

// Pulls the file element by element and keeps two things between turns: the context named last,
// and the message being filled. It relies on the order a .ts has: a context's name before its
// messages, and a message's source before its translation. A file that cannot be opened or parsed
// ends the whole run through qFatal, so a caller never gets a partial list.
QList<Message> ReadTs(const QString& path) {
    QList<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        // readElementText reads on to the closing tag and raises a parse error if it meets a child
        // element. The texts read here must therefore be plain text.
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Starting afresh keeps the source, translation or unfinished mark of the message
            // before from leaking into this one.
            m = Message{context, {}, {}, false};
        } else if (xml.name() == u"source") {
            m.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const auto type = xml.attributes().value(QStringLiteral("type"));
            m.unfinished = type == u"unfinished" || type == u"vanished" || type == u"obsolete";
            m.translation = xml.readElementText();
            // The translation closes a message, so this is where it is stored. An entry with no
            // translation element is not listed at all.
            out << m;
        }
    }
    // atEnd is also true after a parse error, so the loop above ends the same way for a good file
    // and a broken one; this test tells them apart.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return out;
}

// The places (%1, %2, …) a text fills.
QSet<QString> Places(const QString& text) {
    // Matches %1 to %99, with the second digit taken when there is one, so %10 is not read as %1.
    // The results go into a set: order and repeats do not count, and "%2: %1" fills the same
    // places as "%1: %2".
    static const QRegularExpression place(QStringLiteral("%[1-9][0-9]?"));
    QSet<QString> out;
    for (const auto& m : place.globalMatch(text)) out << m.captured();
    return out;
}

// What keeps the sources in `sourceDir` from being Japanese with the .ts at
// `ts`: one line a message, naming it by its English.
QStringList Untranslated(const QString& ts, const QString& sourceDir) {
    // lupdate rewrites the .ts it is given, so it works on a copy and the tree's file stays as it
    // is. The directory goes away with the copy when the function returns.
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("check_ja.ts"));
    if (!QFile::copy(ts, copy))
        qFatal("cannot copy %s", qPrintable(ts));
    QProcess lupdate;
    // lupdate's error output is merged into what readAll returns, so the qFatal below can show why
    // it failed.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -no-obsolete drops the entries whose message is gone from the sources, so they are not
    // counted as missing Japanese. -I adds the source root for includes, whichever directory is
    // scanned.
    lupdate.start(
        QStringLiteral(RBK_LUPDATE),
        {sourceDir, QStringLiteral("-I"), QStringLiteral(RBK_SOURCE_DIR),
         QStringLiteral("-extensions"), QStringLiteral("cpp,h"), QStringLiteral("-locations"),
         QStringLiteral("none"), QStringLiteral("-no-obsolete"), QStringLiteral("-silent"),
         QStringLiteral("-ts"), copy});
    // waitForFinished is false both after 60 seconds and when the program never started. The exit
    // code means something only after a normal exit, so it is asked last.
    if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit ||
        lupdate.exitCode() != 0)
        qFatal("lupdate failed: %s", lupdate.readAll().constData());
    QStringList out;
    // The copy is read after lupdate has updated it: a message new in the sources now stands there
    // as an unfinished entry, and that is how it gets reported.
    for (const Message& m : ReadTs(copy)) {
        const QString name = m.context + QStringLiteral(": \"") + m.source + u'"';
        // Emptiness needs its own test: "no verb to write" has no places, so an empty translation
        // of it would pass the comparison below. A message gives one line at most, and missing
        // Japanese comes before differing places.
        if (m.unfinished || m.translation.isEmpty())
            out << name + QStringLiteral(" has no Japanese");
        else if (Places(m.translation) != Places(m.source))
            out << name + QStringLiteral(" and its Japanese \"") + m.translation +
                       QStringLiteral("\" fill different places");
    }
    return out;
}

QByteArray TsText(const QString& path) {
    return ReadFile(path);
}

// The tool under a locale: the environment's language settings replaced by
// `locale` ("LANG=ja_JP.UTF-8", …), run in `dir`.
struct Run {
    // Stays -1 when the tool does not start, runs too long or crashes. The rows expect 0, 1 or 2,
    // so such a run cannot pass.
    int status = -1;
    QString out;
    QString err;
};
// Runs the tool to its end and returns its exit code and both outputs. The rest of the environment
// is handed on unchanged, and relative file names in `args` are looked up in `dir`.
Run Tool(const QStringList& locale, const QStringList& args, const QString& dir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Whatever language the developer's own session has set would otherwise mix with the row's: an
    // inherited LC_ALL, for one, overrides LANG.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // Splits at the first equals sign and keeps all that follows: "LANGUAGE=en:ja" becomes the
    // name LANGUAGE and the value "en:ja".
    for (const QString& setting : locale)
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.setWorkingDirectory(dir);
    // The path of the binary comes from the environment when the test runs, not from the build.
    // With RBK_VERBTOOL unset nothing starts, and the status stays -1.
    tool.start(qEnvironmentVariable("RBK_VERBTOOL"), args);
    Run run;
    // On a timeout the process is killed and waited for, so that it is not still running when the
    // QProcess is destroyed. The outputs are left empty.
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished();
        return run;
    }
    run.status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

bool HasJapanese(const QString& line) {
    // Hiragana, katakana and the common ideographs. One such character is enough, so an option
    // name or FILE may share the line with it. Japanese brackets such as 「 lie outside these
    // ranges and do not count by themselves.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
    return line.contains(japanese);
}

const QString JA = QStringLiteral("LANG=ja_JP.UTF-8");

}  // namespace

// The tests share dir_. Qt Test calls a test's _data function before the test's rows, so the files
// written there are in place when the rows run. The directory lasts as long as the test object.
class TestTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // A verb file of one record whose past participle is empty: check's
    // fault "empty, but a form is expected".
    QString FaultyFile() {
        QByteArray record = ReadFile(QStringLiteral(RBK_DEFAULT_DATA)).left(data::RECORD_BYTES);
        // Fields have a fixed width, so a field starts at its index times that width. Putting in
        // exactly as many spaces as are taken out keeps the record's length and leaves the later
        // fields where they were.
        const qsizetype at = data::PAST_PART_FIELD * data::FIELD_BYTES;
        record.replace(at, data::FIELD_BYTES, QByteArray(data::FIELD_BYTES, ' '));
        QString path = dir_.filePath(QStringLiteral("one.dat"));
        WriteFile(path, record);
        return path;
    }

private slots:
    // The language each list of the system's languages gets.
    void languageChosen_data() {
        QTest::addColumn<QStringList>("ui");
        QTest::addColumn<QString>("language");
        QTest::newRow("Japanese") << QStringList{"ja-JP", "ja"} << "ja";
        QTest::newRow("as LANG names it") << QStringList{"ja_JP.UTF-8"} << "ja";
        // English ends the search although Japanese comes later in the list. French, in the row
        // after next, is passed over and Japanese is found behind it.
        QTest::newRow("English first") << QStringList{"en-US", "en", "ja"} << "";
        QTest::newRow("a language without words, then Japanese")
            << QStringList{"fr-FR", "fr", "ja"} << "ja";
        QTest::newRow("only a language without words") << QStringList{"fr-FR", "fr"} << "";
        QTest::newRow("the C locale") << QStringList{"C"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }
    void languageChosen() {
        QFETCH(QStringList, ui);
        QFETCH(QString, language);
        QCOMPARE(TranslationLanguage(QStringLiteral("ronberika-verbs"), ui), language);
    }

    // The tree's own messages, and fault files that each must fail.
    void everyMessageHasJapanese_data() {
        QTest::addColumn<QString>("ts");
        QTest::addColumn<QString>("sources");
        QTest::addColumn<QStringList>("expected");
        QVERIFY(dir_.isValid());
        const QString tools = QStringLiteral(RBK_SOURCE_DIR "/tools");
        const QString ts = QStringLiteral(RBK_TOOL_TS);
        QTest::newRow("ronberika-verbs") << ts << tools << QStringList{};

        const QByteArray real = TsText(ts);
        // Writes a copy of the real .ts with one text changed and returns its path. Every
        // occurrence of `from` is replaced.
        const auto fault = [&](const char* name, const QByteArray& from, const QByteArray& to) {
            QByteArray text = real;
            // Without this stop, a reworded translation would leave the copy unchanged and the row
            // would no longer test its fault. Whoever rewords one of these translations in the .ts
            // must change it here too.
            if (!text.contains(from))
                qFatal("%s: the .ts has no %s", name, from.constData());
            text.replace(from, to);
            QString path = dir_.filePath(QString::fromLatin1(name) + QStringLiteral("_ja.ts"));
            WriteFile(path, text);
            return path;
        };
        QTest::newRow("an unfinished entry")
            << fault("unfinished", "<translation>書き込む動詞がありません</translation>",
                     "<translation type=\"unfinished\">書き込む動詞がありません</translation>")
            << tools << QStringList{"ToolWords: \"no verb to write\" has no Japanese"};
        QTest::newRow("an empty translation")
            << fault("empty", "<translation>書き込む動詞がありません</translation>",
                     "<translation></translation>")
            << tools << QStringList{"ToolWords: \"no verb to write\" has no Japanese"};
        // The source's places are {%1} and the translation's are none, so the sets differ and the
        // second kind of line is reported.
        QTest::newRow("a translation that drops a place")
            << fault("dropped", "<translation>%1: 閉じられています</translation>",
                     "<translation>閉じられています</translation>")
            << tools
            << QStringList{
                   "ToolWords: \"%1: closed\" and its Japanese \"閉じられています\" fill different "
                   "places"};

        // A message in the sources that the .ts lacks: a source of its own,
        // beside which every message of the .ts has vanished (and is dropped).
        const QString extra = dir_.filePath(QStringLiteral("extra"));
        QVERIFY(QDir().mkpath(extra));
        // This text is input for lupdate, which finds the translate call by reading it; the test
        // does not compile it.
        WriteFile(extra + QStringLiteral("/extra.cpp"),
                  "#include <QCoreApplication>\n"
                  "QString Extra() { return QCoreApplication::translate(\"ToolWords\", "
                  "\"a message nobody translated\"); }\n");
        QTest::newRow("a message the .ts lacks")
            << ts << extra
            << QStringList{"ToolWords: \"a message nobody translated\" has no Japanese"};
    }
    void everyMessageHasJapanese() {
        QFETCH(QString, ts);
        QFETCH(QString, sources);
        QFETCH(QStringList, expected);
        const QStringList found = Untranslated(ts, sources);
        // The tree's own row lists everything untranslated; a fault row's
        // finding is there whatever else the tree holds.
        if (expected.isEmpty())
            QVERIFY2(found.isEmpty(),
                     qPrintable(found.join(u'\n') +
                                QStringLiteral("\n(bring the .ts up to date with `cmake --build "
                                               "build --target update_translations`, then "
                                               "translate what is unfinished)")));
        // Compares whole lines, so the expected text must match what Untranslated builds to the
        // letter. For the tree's own row the list is empty and the loop does nothing.
        for (const QString& e : expected)
            QVERIFY2(found.contains(e), qPrintable(found.join(u'\n')));
    }

    // The binary under each locale: a refusal, an unknown option, check's
    // finding and summary, and the help.
    void speaksTheLocale_data() {
        QTest::addColumn<QStringList>("locale");
        QTest::addColumn<QStringList>("args");
        // In these rows the tool exits with 2 when it refuses, 1 when check finds a fault and 0
        // for help.
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("said");
        QVERIFY(dir_.isValid());
        const QString one = FaultyFile();
        // The same bytes under the name import writes to. Its presence is what makes the import
        // row refuse, even though none.tsv does not exist.
        WriteFile(dir_.filePath(QStringLiteral("fra_verb.dat")), ReadFile(one));

        QTest::newRow("a command it lacks")
            << QStringList{JA} << QStringList{"frob"} << 2
            << QStringList{
                   "ronberika-verbs: 「frob」というコマンドはありません（ronberika-verbs --help "
                   "を参照）\n"};
        QTest::newRow("a file that is not there")
            << QStringList{JA} << QStringList{"list", "none.dat"} << 2
            << QStringList{
                   "ronberika-verbs: list: none.dat: そのようなファイルやフォルダーはありません\n"};
        QTest::newRow("a file it will not replace, LANGUAGE=ja")
            << QStringList{"LANGUAGE=ja", "LANG=C.UTF-8"} << QStringList{"import", "none.tsv"} << 2
            << QStringList{
                   "import: ここにはすでに fra_verb.dat があるので、何も書き込んでいません。"};
        QTest::newRow("an option it lacks")
            << QStringList{JA} << QStringList{"list", "--bogus", "one.dat"} << 2
            << QStringList{
                   "ronberika-verbs: list: 「bogus」というオプションはありません。\n"
                   "使い方: ronberika-verbs list [オプション] FILE\n"
                   "（ronberika-verbs list --help を参照）\n"};
        QDir(dir_.path()).mkpath(QStringLiteral("cut"));
        // The text stops inside an open <v> on its second line, hence the ":2:" in the expected
        // message. The conjugation table beside it is well formed, so the fault can come from this
        // file alone.
        WriteFile(dir_.filePath(QStringLiteral("cut/verbs-fr.xml")), "<verbs-fr>\n<v><i>aimer</i>");
        WriteFile(dir_.filePath(QStringLiteral("cut/conjugation-fr.xml")),
                  "<conjugation-fr>\n</conjugation-fr>\n");
        WriteFile(dir_.filePath(QStringLiteral("list.txt")), "aimer\n");
        QTest::newRow("a verbiste table cut short, in Qt's words")
            << QStringList{JA}
            << QStringList{"build", "--tables", "cut", "list.txt", "-o", "new.dat"} << 2
            << QStringList{
                   "ronberika-verbs: build: cut/verbs-fr.xml:2: 文書が途中で終わっています。\n"
                   "何も書き込んでいません\n"};
        QTest::newRow("check's finding") << QStringList{JA} << QStringList{"check", "one.dat"} << 1
                                         << QStringList{
                                                "one.dat: レコード 1（e^tre）欄 1（過去分詞）: "
                                                "空欄ですが、活用形が入るはずです\n",
                                                "one.dat: レコード 1 件、不具合 1 件、警告 0 件\n"};
        QTest::newRow("help") << QStringList{JA} << QStringList{"check", "--help"} << 0
                              << QStringList{"使い方: ronberika-verbs check [オプション] FILE\n",
                                             "オプション:\n",
                                             "  -h, --help  このヘルプを表示します。\n", "引数:\n"};
        QTest::newRow("the commands' help")
            << QStringList{JA} << QStringList{"--help"} << 0
            << QStringList{"使い方: ronberika-verbs コマンド [オプション] ...\n", "コマンド:\n"};

        QTest::newRow("English: C.UTF-8")
            << QStringList{"LANG=C.UTF-8"} << QStringList{"frob"} << 2
            << QStringList{"ronberika-verbs: no command \"frob\" (see ronberika-verbs --help)\n"};
        // LANG alone would give Japanese, as in the first row; LANGUAGE outranks it. The system's
        // own words for the missing file must be in English as well.
        QTest::newRow("English: LANGUAGE puts it first")
            << QStringList{JA, "LANGUAGE=en:ja"} << QStringList{"list", "none.dat"} << 2
            << QStringList{"ronberika-verbs: list: none.dat: No such file or directory\n"};
        QTest::newRow("English: LC_ALL=C over LANGUAGE=ja")
            << QStringList{"LANGUAGE=ja", "LC_ALL=C"} << QStringList{"check", "one.dat"} << 1
            << QStringList{
                   "one.dat: record 1 (e^tre) field 1 (past participle): empty, but a form is "
                   "expected\n",
                   "one.dat: 1 record, 1 fault, 0 warnings\n"};
        QTest::newRow("English: a language it has no words for")
            << QStringList{"LANG=fr_FR.UTF-8"} << QStringList{"check", "--help"} << 0
            << QStringList{"Usage: ronberika-verbs check [options] FILE\n", "Options:\n"};
    }
    void speaksTheLocale() {
        QFETCH(QStringList, locale);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QStringList, said);
        const Run run = Tool(locale, args, dir_.path());
        // Both outputs are joined, so a row does not say which of them a text belongs on. Other
        // text around the expected one is allowed.
        const QString all = run.out + run.err;
        // The two-argument arg fills both places in one pass, so a %1 inside the expected text is
        // not filled with the output.
        for (const QString& s : said)
            QVERIFY2(all.contains(s), qPrintable(QStringLiteral("no \"%1\" in:\n%2").arg(s, all)));
        QCOMPARE(run.status, status);
    }

    // The Japanese manual page names every option, path and number the
    // English one does (comments aside): a promise added to the English page
    // alone shows as what the Japanese lacks.
    void manPagesAgree_data() {
        QTest::addColumn<QByteArray>("english");
        QTest::addColumn<QByteArray>("japanese");
        QTest::addColumn<QStringList>("missing");
        const QByteArray english =
            ReadFile(QStringLiteral(RBK_SOURCE_DIR "/docs/man/ronberika-verbs.1.in"));
        const QByteArray japanese =
            ReadFile(QStringLiteral(RBK_SOURCE_DIR "/docs/man/ja/ronberika-verbs.1.in"));
        QTest::newRow("ronberika-verbs(1)") << english << japanese << QStringList{};
        // Makes a Japanese page that lacks one name by replacing each occurrence of it, and stops
        // if the page never had it. The caller gets a copy; `japanese` itself is not changed.
        const auto without = [&](const QByteArray& text, const QByteArray& instead) {
            QByteArray page = japanese;
            if (!page.contains(text))
                qFatal("the Japanese page has no %s", text.constData());
            return page.replace(text, instead);
        };
        QTest::newRow("an option left out")
            << english << without("\\-\\-notes", "notes") << QStringList{"--notes"};
        QTest::newRow("a path left out")
            << english << without("/proc/self/fd/1", "fd 1") << QStringList{"/proc/self/fd/1"};
        // The comma is part of the name: "32,767" and "32767" are two different numbers to this
        // check.
        QTest::newRow("a number left out")
            << english << without("32,767", "32767") << QStringList{"32,767"};
    }
    void manPagesAgree() {
        QFETCH(QByteArray, english);
        QFETCH(QByteArray, japanese);
        QFETCH(QStringList, missing);
        // A manual page's comment lines start with .\" and the multiline option lets ^ and $ match
        // at each line, not just at the ends of the page.
        static const QRegularExpression comment(QStringLiteral("^\\.\\\\\".*$"),
                                                QRegularExpression::MultilineOption);
        // Three kinds of name: options with the page's escaped hyphens, paths of at least two
        // parts, and numbers. A slash after a letter, as in "and/or", starts no path. The last \b
        // leaves a sentence's full stop out of a number: "32,767." gives "32,767". Digits within a
        // matched path are not counted again as a number.
        static const QRegularExpression named(QStringLiteral(
            "\\\\-\\\\-[a-z]+(\\\\-[a-z]+)*|(?<![\\w/])/[a-z]+(/[\\w.\\\\-]+)+|\\b\\d[\\d,.]*\\b"));
        const auto names = [](const QByteArray& page) {
            QSet<QString> out;
            const QString text = QString::fromUtf8(page).remove(comment);
            // Dropping the backslashes turns \-\-notes into --notes, the form the rows list.
            for (const auto& m : named.globalMatch(text)) out << m.captured().remove(u'\\');
            return out;
        };
        // The difference goes one way: a name found on the Japanese page alone is not reported.
        QStringList found = (names(english) - names(japanese)).values();
        // A set has no fixed order, so the list is sorted before it is compared.
        found.sort();
        QCOMPARE(found, missing);
    }

    // Every line of every command's help has Japanese in it: an option or a
    // text left in English shows as a line without.
    void everyHelpLineJapanese_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("ronberika-verbs") << QStringList{"--help"};
        // The commands are listed by hand; a new one is checked here once its name is added.
        for (const char* c : {"build", "list", "show", "check", "import", "export", "print"})
            QTest::newRow(c) << QStringList{QString::fromLatin1(c), QStringLiteral("--help")};
    }
    void everyHelpLineJapanese() {
        QFETCH(QStringList, args);
        const Run run = Tool({JA}, args, dir_.path());
        QCOMPARE(run.status, 0);
        // With no output the loop below would have nothing to check and the test would pass.
        QVERIFY(!run.out.isEmpty());
        for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(HasJapanese(line), qPrintable(QStringLiteral("in English: ") + line));
    }
};

// The tests need no window, so this main creates a QCoreApplication and runs without a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
