// SPDX-License-Identifier: GPL-2.0-or-later
// Reading any verb data file: the faults `check` reports, and the
// tab-separated form that `import` and `export` turn records into and back.
#include "support.h"

#include "data/cp932.h"
#include "data/verb_record.h"
#include "tools/formats/check.h"
#include "tools/formats/records.h"
#include "tools/formats/tables.h"
#include "tools/formats/tsv.h"
#include "tools/words/message.h"
#include "tools/words/near_names.h"
#include "tools/words/vocabulary.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTest>

#include <set>

using namespace data;

namespace {

// A full, clean record: every slot filled but the imperative's je, il, ils.
QByteArray GoodRecord() {
    // The list starts with the five head fields in file order: name (0), past participle (1),
    // present participle (2), auxiliary (3) and gerund (4). The conjugated forms follow from field
    // 5, and the field numbers used throughout the tests depend on this layout.
    QStringList fields{"aimer 愛する", "aime'", "aimant", "avoir", "en aimant"};
    for (int k = 0; k < CONJ_COUNT; ++k) {
        // Slots run person by person within a tense, so k / PERSON_COUNT is the tense and k %
        // PERSON_COUNT the person. Tense 7 is the imperative: its blanks fall at k = 42, 44 and
        // 47, which are fields 47, 49 and 52. Slot k = 0 gets "aimeaa" and k = 46 gets "aimebu",
        // so no two slots hold the same form and a form that moved to another column would show.
        const int person = k % PERSON_COUNT;
        const bool none = k / PERSON_COUNT == 7 && (person == 0 || person == 2 || person == 5);
        // Letters, not digits, which check takes for a spreadsheet's numbers.
        fields << (none ? QString()
                        : QStringLiteral("aime") + QChar(u'a' + k / 26) + QChar(u'a' + k % 26));
    }
    return Record(fields);
}

// An impersonal verb: only il forms, no present participle or gerund.
QByteArray ImpersonalRecord() {
    // The empty strings keep the places of the present participle and the gerund. Leaving them out
    // would shift the auxiliary and all the forms to wrong fields.
    QStringList fields{"falloir", "fallu", "", "avoir", ""};
    // Person 2 is il, so "faut" lands in seven fields, 7, 13, 19 and so on up to 43, and the
    // imperative stays blank. The "good" row of check_data relies on check accepting all these
    // blanks.
    for (int k = 0; k < CONJ_COUNT; ++k)
        fields << (k % PERSON_COUNT == 2 && k / PERSON_COUNT < 7 ? QStringLiteral("faut")
                                                                 : QString());
    return Record(fields);
}

// Overwrites field k, counted from 0, of a single record: field 7 is bytes 140 to 159. The record
// is taken by value, so the caller's copy stays as it was. leftJustified pads but does not
// shorten, so `bytes` must be at most FIELD_BYTES long; a longer value would lengthen the record
// and shift the fields after it.
QByteArray WithField(QByteArray rec, int k, const QByteArray& bytes) {
    return rec.replace(k * FIELD_BYTES, FIELD_BYTES, bytes.leftJustified(FIELD_BYTES, ' '));
}

using Kinds = std::set<int>;

// What the list command prints of a file holding `bytes`, run as a teacher runs it.
QString Listed(const QByteArray& bytes) {
    WorkDir dir;
    // The name is relative and no working directory is set for the child, so the tool inherits
    // this process's directory and opens the same in.dat.
    WriteFile("in.dat", bytes);
    QProcess tool;
    // Starts from the whole inherited environment and changes only the locale, so that whatever
    // the tool needs to start, such as library paths, is still there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));  // the English heading
    tool.setProcessEnvironment(env);
    // RBK_VERBTOOL must hold the tool's path. Unset, it reads as an empty string, the process does
    // not start, and the wait below returns false.
    tool.start(qEnvironmentVariable("RBK_VERBTOOL"), {QStringLiteral("list"), "in.dat"});
    // waitForFinished gives up after two minutes. The exit status is tested before the exit code,
    // since the code means something only after a normal exit. A failure is returned as text
    // rather than reported here: callers look for content this text lacks, and their own check
    // then fails.
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return QStringLiteral("list failed: ") + QString::fromUtf8(tool.readAllStandardError());
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// One line of the tab-separated form: these fields, then blank ones to 53.
QByteArray Line(QStringList fields) {
    while (fields.size() < FIELD_COUNT) fields << QString();
    // 53 fields make 52 tabs, with no line break at the end: callers add the one they want to
    // test. The text is UTF-8 and goes in as written, so real letters, quotes and control
    // characters all reach the importer.
    return fields.join(u'\t').toUtf8();
}

}  // namespace

// Lets the set travel through QTest's data table, in addColumn and QFETCH. The macro specializes a
// Qt template, so it has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Kinds)

class TestVerbFile : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a file, the set of fault kinds expected, and the one place all of them must
    // name. Records count from 1 and fields from 0; record 0 with field -1 stands for the file as
    // a whole, and is also what the rows without a fault carry.
    void check_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Kinds>("kinds");
        QTest::addColumn<qint64>("record");
        QTest::addColumn<int>("field");
        const QByteArray good = GoodRecord();
        // The second record has blanks in most of its persons, both -ant forms and the whole
        // imperative, so this row also shows that an impersonal verb raises no EmptySlot.
        QTest::newRow("good") << good + ImpersonalRecord() << Kinds{} << qint64(0) << -1;
        QTest::newRow("empty file") << QByteArray() << Kinds{Fault::NoRecords} << qint64(0) << -1;
        // 700 of 1060 bytes is 35 whole fields and no more. The fault names record 2 but no field,
        // and the cut record must not also raise a fault for each field it lacks.
        QTest::newRow("partial last record")
            << good + good.left(700) << Kinds{Fault::PartialRecord} << qint64(2) << -1;
        QTest::newRow("tab after the text") << good + WithField(good, 7, "aime\t\t")
                                            << Kinds{Fault::NotSpaceAfter} << qint64(2) << 7;
        // The literal is split because a hex escape takes in every hex digit that follows: written
        // in one piece, "\x7fais" would read the a as part of the escape.
        QTest::newRow("text after a control byte")
            << WithField(good, 12,
                         "aim\x7f"
                         "ais")
            << Kinds{Fault::NotSpaceAfter} << qint64(1) << 12;
        // The length is given because a QByteArray made from a plain C string stops at the first
        // NUL. Here 5 letters and 3 NULs make 8 bytes, then WithField adds 12 spaces. No text
        // follows the NULs, so NulBytes stands alone.
        QTest::newRow("NUL bytes") << WithField(good, 1, QByteArray("aime'\0\0\0", 8))
                                   << Kinds{Fault::NulBytes} << qint64(1) << 1;
        // The one row that expects two kinds. With "me" after the NUL, the same field holds a NUL
        // and also has text after its end, and both faults must name record 1, field 7.
        QTest::newRow("a NUL between two letters")
            << WithField(good, 7, QByteArray("ai\0me", 5))
            << Kinds{Fault::NulBytes, Fault::NotSpaceAfter} << qint64(1) << 7;
        // 0x88 opens a two-byte character, but a space cannot be its second byte, and 0xFF is no
        // character either. Two bad spots in one field still make a single fault.
        QTest::newRow("bytes that do not decode") << WithField(good, 0, "aimer \x88\x20\xff")
                                                  << Kinds{Fault::Undecodable} << qint64(1) << 0;
        QTest::newRow("32,767 records, the most the format counts")
            << good.repeated(32767) << Kinds{} << qint64(0) << -1;
        // One record over the limit gives one fault for the whole file, not one for the record
        // that is too many.
        QTest::newRow("more than 32,767 records")
            << good.repeated(32768) << Kinds{Fault::TooManyRecords} << qint64(0) << -1;
        QTest::newRow("empty past participle")
            << WithField(good, 1, "") << Kinds{Fault::EmptySlot} << qint64(1) << 1;
        // Field 30 is 5 + 4 * 6 + 1, tense 4, person tu. The other persons of that tense are
        // filled, which sets this blank apart from those an impersonal verb has.
        QTest::newRow("empty form in a tense")
            << good + WithField(good, 30, "") << Kinds{Fault::EmptySlot} << qint64(2) << 30;
        // Field 51 is 5 + 7 * 6 + 4, the imperative's vous. The blanks that GoodRecord leaves for
        // je, il and ils pass; a blank for vous among filled persons does not.
        QTest::newRow("imperative with a person missing")
            << WithField(good, 51, "") << Kinds{Fault::EmptySlot} << qint64(1) << 51;
        QTest::newRow("tab inside a form")
            << WithField(good, 9, "ai\tme") << Kinds{Fault::NotSpaceAfter} << qint64(1) << 9;
        QTest::newRow("line break after a form")
            << WithField(good, 9, "aime\n") << Kinds{Fault::NotSpaceAfter} << qint64(1) << 9;
        // 0xFA4A and 0x8754 are both Roman numeral one; CP932 writes it 0x8754.
        QTest::newRow("a character's second code")
            << WithField(good, 0, "aimer \xfa\x4a") << Kinds{Fault::SecondCode} << qint64(1) << 0;
        // pandas' names for a header's empty and repeated columns, stored as
        // forms by a file read without its header line: faults, not a
        // spreadsheet's digits.
        QTest::newRow("pandas' name of an empty column")
            << WithField(good, 47, "Unnamed: 47") << Kinds{Fault::ColumnName} << qint64(1) << 47;
        // Field 5 is set to "sois" first so that "sois.1" in field 6 has an earlier column to
        // repeat. Only the repeat is reported, not the form it repeats.
        QTest::newRow("pandas' name of a repeated column")
            << WithField(WithField(good, 5, "sois"), 6, "sois.1") << Kinds{Fault::ColumnName}
            << qint64(1) << 6;
        // The counterpart of the second code above: the same numeral in the code CP932 writes must
        // pass, so the fault is tied to the code and not to the character.
        QTest::newRow("a character's usual code")
            << WithField(good, 0, "aimer \x87\x54") << Kinds{} << qint64(0) << -1;
        // Warnings: forms a learner could match only by typing the spaces exactly.
        QTest::newRow("leading space")
            << WithField(good, 6, " aimes") << Kinds{Fault::LeadingSpace} << qint64(1) << 6;
        QTest::newRow("doubled space") << good + WithField(good, 4, "en  aimant")
                                       << Kinds{Fault::DoubledSpace} << qint64(2) << 4;
        QTest::newRow("space before a comma")
            << WithField(good, 7, "paie ,paye") << Kinds{Fault::SpaceByComma} << qint64(1) << 7;
        QTest::newRow("space after a comma")
            << WithField(good, 7, "paie, paye") << Kinds{Fault::SpaceByComma} << qint64(1) << 7;
        // A bare comma between alternatives is the accepted spelling, so the two rows before it
        // fail for their spaces and not for the comma.
        QTest::newRow("alternatives without spaces")
            << WithField(good, 7, "paie,paye") << Kinds{} << qint64(0) << -1;
        // A learner types forms in our ASCII notation: a full-width letter
        // (82 60) is never matched; nor is a typographic apostrophe (81 66),
        // since the drill reads a typed one as ', a fault of its own.
        QTest::newRow("typographic apostrophe in a form")
            << WithField(good, 5,
                         "m\x81\x66"
                         "aime")
            << Kinds{Fault::Apostrophe} << qint64(1) << 5;
        // The same two bytes 81 66 that are a fault in a form are accepted in the name field,
        // whose gloss is not typed by the learner.
        QTest::newRow("typographic apostrophe in a gloss")
            << WithField(good, 0, "aimer \x88\xa4\x81\x66") << Kinds{} << qint64(0) << -1;
        QTest::newRow("full-width letters in a form")
            << good + WithField(good, 50, "\x82\x60") << Kinds{Fault::NotAscii} << qint64(2) << 50;
        QTest::newRow("the name is only listed: its spaces are free")
            << WithField(good, 0, " aimer  \x88\xa4\x82\xb7\x82\xe9") << Kinds{} << qint64(0) << -1;
        // The verb lists draw 16 columns of a name whole; a full-width
        // character takes two.
        QTest::newRow("name as wide as the list")
            << good + WithField(good, 0, "s'asseoir \x8d\xc0\x82\xe9") << Kinds{} << qint64(0)
            << -1;
        // A gloss past the list's width is elided; only the verb must show.
        QTest::newRow("gloss past the list's width")
            << good + WithField(good, 0, "se lever \x8b\x4e\x82\xab\x82\xe9") << Kinds{}
            << qint64(0) << -1;
        // The name has exactly 16 letters, the widest that passes; the next row is one wider.
        QTest::newRow("verb as wide as the list, drawn narrower")
            << good + WithField(good, 0, "s'entre-regarder") << Kinds{} << qint64(0) << -1;
        // 17 bytes, since the apostrophe that marks the accent in e' counts as a column of its
        // own. The name still fits its 20-byte field, so only the width of the list is exceeded.
        QTest::newRow("verb one column wider than the list")
            << good + WithField(good, 0, "s'entre-de'chirer") << Kinds{Fault::NameCut} << qint64(2)
            << 0;
        QTest::newRow("name of 18 letters, no gloss")
            << WithField(good, 0, "de'sapprovisionner") << Kinds{Fault::NameCut} << qint64(1) << 0;
        // What a spreadsheet's Standard columns make of a form, and quotes
        // taken as text: no French form has a digit or a double quote.
        QTest::newRow("a number") << WithField(good, 8, "1") << Kinds{Fault::SheetText} << qint64(1)
                                  << 8;
        QTest::newRow("a date") << good + WithField(good, 20, "1/2") << Kinds{Fault::SheetText}
                                << qint64(2) << 20;
        QTest::newRow("a time") << WithField(good, 3, "12:30") << Kinds{Fault::SheetText}
                                << qint64(1) << 3;
        QTest::newRow("a formula")
            << WithField(good, 9, "=A1&B1") << Kinds{Fault::SheetText} << qint64(1) << 9;
        // The name field is not exempt from this check: a double quote is reported here too, while
        // the next row shows that a digit in a gloss is not.
        QTest::newRow("a name in quotes")
            << WithField(good, 0, "\"e^tre \x82\xc5\x82\xa0\x82\xe9\"") << Kinds{Fault::SheetText}
            << qint64(1) << 0;
        QTest::newRow("a gloss may hold a digit")
            << WithField(good, 0, "aimer 2\x88\xa4") << Kinds{} << qint64(0) << -1;
    }
    // Runs one row in three steps: the set of kinds, then the number of faults, then the place
    // each one names. QCOMPARE returns from the function when it fails, so a later step can rely
    // on the earlier ones.
    void check() {
        QFETCH(QByteArray, file);
        QFETCH(Kinds, kinds);
        QFETCH(qint64, record);
        QFETCH(int, field);
        // Without a limit CheckFile returns the faults as a plain list, warnings included; with
        // one, as in warningsAreNotFaults, it returns a CheckReport with separate counts.
        const QList<Fault> faults = CheckFile(file);
        Kinds found;
        for (const Fault& f : faults) found.insert(f.kind);
        QCOMPARE(found, kinds);
        // An empty expected set has just been matched by an empty found set, so there are no
        // faults left to look at, and the row's record and field are not used.
        if (kinds.empty())
            return;
        // The set above hides repeats. Comparing the sizes makes sure that each expected kind was
        // reported once and not, say, twice for the same field.
        QCOMPARE(faults.size(), qsizetype(kinds.size()));
        for (const Fault& f : faults) {
            QCOMPARE(f.record, record);
            QCOMPARE(f.field, field);
        }
    }

    void warningsAreNotFaults() {
        // Field 6 starts with a space and field 7 has a doubled one: one record with two warnings.
        // The limit of 100 is far above that, so nothing is left off the list.
        const CheckReport report =
            CheckFile(WithField(WithField(GoodRecord(), 6, " aimes"), 7, "a  b"), 100);
        QCOMPARE(report.faults, qint64(0));
        QCOMPARE(report.warnings, qint64(2));
        // Warnings go into the same list as faults, in file order, and IsWarning tells them apart;
        // only the two counters are separate.
        QCOMPARE(report.listed.size(), 2);
        QVERIFY(report.listed[0].IsWarning());
        QCOMPARE(report.listed[0].message,
                 QStringLiteral("record 1 (aimer) field 6 (indicative present tu): starts with a "
                                "space"));
    }

    // A file of zeros: every field of every record at fault, all counted,
    // only the first few kept with a message.
    void checkKeepsABoundedList() {
        // 5 records of 53 fields give 265 faults, exactly one for each field: a field of NULs is
        // not reported a second time as empty.
        const QByteArray zeros(5 * RECORD_BYTES, '\0');
        const qint64 all = CheckFile(zeros).size();
        QCOMPARE(all, qint64(5 * FIELD_COUNT));
        // The limit bounds the list alone. The fault counter must go on to 265 after the seventh
        // entry, so that a summary can give the true number.
        const CheckReport report = CheckFile(zeros, 7);
        QCOMPARE(report.listed.size(), 7);
        QCOMPARE(report.faults, all);
        // Seven entries taken in file order are fields 0 to 6 of record 1, so the last one kept
        // names field 6.
        QCOMPARE(report.listed[6].record, qint64(1));
        QCOMPARE(report.listed[6].field, 6);
        QVERIFY(!report.listed[6].message.isEmpty());
    }

    // A field that would change the columns of the tab-separated form is
    // refused by export and reported by check.
    void exportRefuses_data() {
        // `held` is only the part of the message that differs from row to row; exportRefuses puts
        // the place and the rest of the sentence around it.
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("held");
        QTest::newRow("tab") << QByteArray("ai\tme") << "the control byte <U+0009>";
        QTest::newRow("line feed") << QByteArray("aime\n") << "the control byte <U+000A>";
        QTest::newRow("carriage return") << QByteArray("ai\rme") << "the control byte <U+000D>";
        // The explicit length of 5 keeps the NUL after "aime"; without it the field would be a
        // plain valid form and export would succeed.
        QTest::newRow("NUL") << QByteArray("aime\0", 5) << "the control byte <U+0000>";
        QTest::newRow("escape") << QByteArray("\x1b[2J") << "the control byte <U+001B>";
        QTest::newRow("bell") << QByteArray("aime\x07") << "the control byte <U+0007>";
        // Exported as U+FFFD, it would come back as a character CP932 lacks.
        QTest::newRow("bytes that are not CP932")
            << QByteArray("aim\xff") << "bytes that are not CP932 (\"61 69 6d ff\")";
    }
    void exportRefuses() {
        QFETCH(QByteArray, field);
        QFETCH(QString, held);
        // The fault sits in the second record, so export has already met one it can write when it
        // fails. The message must still name record 2, and nothing of record 1 may be left in the
        // output.
        const QByteArray file = GoodRecord() + WithField(GoodRecord(), 7, field);
        // Filled beforehand so that the isEmpty check below means something: a failed export has
        // to clear the caller's buffer, not merely leave it alone.
        QByteArray tsv = "old";
        QString error;
        QVERIFY(!ExportTsv(file, false, &tsv, &error));
        QCOMPARE(error, "record 2 (aimer) field 7 (indicative present il): holds " + held +
                            ", which the tab-separated form cannot hold (check lists such faults)");
        QVERIFY(tsv.isEmpty());
        bool reported = false;
        // The message sends the user to check, so check has to report something for the same
        // record and field, and as a fault rather than a warning.
        for (const Fault& f : CheckFile(file))
            reported = reported || (!f.IsWarning() && f.record == 2 && f.field == 7);
        QVERIFY(reported);
    }

    // list and show print a file's control bytes as check names them, so that
    // a record cannot retitle or clear the terminal, nor hide a form behind
    // another with a carriage return.
    void controlBytesShownVisibly_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("terminal title") << QByteArray("\x1b]0;x\x07") << "<U+001B>]0;x<U+0007>";
        QTest::newRow("clear screen") << QByteArray("\x1b[2J") << "<U+001B>[2J";
        QTest::newRow("carriage return") << QByteArray("faux\rvrai") << "faux<U+000D>vrai";
        QTest::newRow("delete") << QByteArray("ai\x7fme") << "ai<U+007F>me";
    }
    void controlBytesShownVisibly() {
        QFETCH(QByteArray, field);
        QFETCH(QString, shown);
        QByteArray rec = GoodRecord();
        // Three fields get the bytes: two that list prints, and a conjugated form that only show
        // prints. The counts of 2 and 3 below follow from this.
        for (int k : {NAME_FIELD, PAST_PART_FIELD, ConjField(IND_PRESENT, IL)})
            rec = WithField(rec, k, field);
        const QByteArray file = GoodRecord() + rec;
        // Line feeds are allowed because the output is made of lines. Any other character below
        // 0x20, and 0x7F, would have reached the terminal as it is.
        const auto visible = [](const QString& out) {
            return std::none_of(out.cbegin(), out.cend(), [](QChar c) {
                return c != u'\n' && (c.unicode() < 0x20 || c.unicode() == 0x7f);
            });
        };
        // If the tool fails, the text returned may pass the test for visible characters, but it
        // then fails the count of `shown`, so a failed run does not go unnoticed.
        const QString list = Listed(file);
        QVERIFY2(visible(list), qPrintable(list));
        QCOMPARE(list.count(shown), 2);  // the name and the past participle
        const QString show = ShowRecord(file, 2);
        QVERIFY2(visible(show), qPrintable(show));
        QCOMPARE(show.count(shown), 3);
        // The name comes first in show's output, and the line must end right after it: the control
        // bytes are replaced there too and cut nothing off.
        QVERIFY(show.startsWith(QStringLiteral("record 2: ") + shown + u'\n'));
    }

    void looksLikeText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::newRow("records") << GoodRecord() + GoodRecord() << false;
        // No header line and a single verb are enough for the bytes to be taken for text.
        QTest::newRow("a tab-separated file") << Line({"aimer", "aimé"}) + "\n" << true;
        QTest::newRow("a list") << QByteArray("aimer\nfinir\n") << true;
        // One tab in a later record does not turn verb data into text. Such a file stays data, and
        // check can then report the tab with its record and field.
        QTest::newRow("a tab after the first record only")
            << GoodRecord() + WithField(GoodRecord(), 3, "\t") << false;
        // An empty file is not called text, which leaves it to check to report that there are no
        // records.
        QTest::newRow("empty") << QByteArray() << false;
    }
    void looksLikeText() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QString why;
        // `why` is looked at only when the answer is yes; what it holds otherwise is not part of
        // the contract tested here.
        QCOMPARE(LooksLikeText(bytes, &why), text);
        if (text)
            QVERIFY2(why.startsWith(u"not verb data"), qPrintable(why));
    }

    // show finds a verb by either spelling, pronominal or not.
    void findVerb_data() {
        // The numbers are record numbers, counted from 1, in the four-record file that findVerb
        // builds.
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QList<qint64>>("found");
        QTest::newRow("plain") << "aimer" << QList<qint64>{1};
        QTest::newRow("real letters") << "préférer" << QList<qint64>{2};
        QTest::newRow("our notation") << "pre'fe'rer" << QList<qint64>{2};
        QTest::newRow("pronominal") << "se lever" << QList<qint64>{3};
        // Spaces around the name are dropped and a run of them counts as one, so a name typed
        // carelessly still matches.
        QTest::newRow("pronominal, extra spaces") << " se  lever " << QList<qint64>{3};
        QTest::newRow("pronominal, real letters") << "s'écrier" << QList<qint64>{4};
        QTest::newRow("pronominal, our notation") << "s'e'crier" << QList<qint64>{4};
        QTest::newRow("typographic apostrophe") << "s’écrier" << QList<qint64>{4};
        // Each é is typed here as e followed by U+0301. The lookup has to compose the two before
        // it compares, or the verb would seem to be missing.
        QTest::newRow("letters not composed") << "pre\u0301fe\u0301rer" << QList<qint64>{2};
        // "se" is the first word of record 3, but a lookup takes the whole pronominal name and
        // must not stop at the pronoun.
        QTest::newRow("the gloss is not the name") << "se" << QList<qint64>{};
        QTest::newRow("a form is not the name") << "aime" << QList<qint64>{};
    }
    void findVerb() {
        QFETCH(QString, asked);
        QFETCH(QList<qint64>, found);
        // Records with a name alone are enough, since the index reads nothing else here. Three of
        // them have a gloss and the fourth has none, so both kinds of name are covered.
        const QByteArray file = Record({"aimer 愛する"}) + Record({"pre'fe'rer より好む"}) +
                                Record({"se lever 起きる"}) + Record({"s'e'crier"});
        // The index show and print look names up in; a verb listed twice is
        // found in both its records.
        QCOMPARE(VerbIndex(file).Find(asked), found);
        // Names come in file order, in real letters and without the gloss, whichever notation the
        // file uses.
        QCOMPARE(VerbIndex(file).Names(),
                 QStringList({"aimer", "préférer", "se lever", "s'écrier"}));
        // The added record 5 repeats "aimer" without a gloss. Only the row that found record 1 may
        // gain a match, making two; the others must keep the size they had.
        QCOMPARE(VerbIndex(file + Record({"aimer"})).Find(asked).size(),
                 found.size() + (found == QList<qint64>{1} ? 1 : 0));
    }

    void nearNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("near");
        // Without accents the asked name equals "préférer", which therefore comes first. The other
        // two are one letter off, and the one that starts with the same p precedes "référer".
        QTest::newRow("accents only, real letters")
            << "préfèrer" << QStringList{"préférer", "proférer", "référer"};
        QTest::newRow("accents only, our notation")
            << "pre'fe`rer" << QStringList{"préférer", "proférer", "référer"};
        QTest::newRow("no accents") << "preferer" << QStringList{"préférer", "proférer", "référer"};
        // "faner" and "finir" start with the same letter as "finer", so they precede "biner",
        // although all three are one letter off. "dîner" would be as near with its accent ignored
        // but is not returned: none of the lists here has more than three names.
        QTest::newRow("one letter off, same start first")
            << "finer" << QStringList{"faner", "finir", "biner"};
        QTest::newRow("nothing near") << "xyzzyq" << QStringList{};
        // "faner" is two changes away from "fair" and is left out. For a short name, two changes
        // would bring in words that have little to do with it.
        QTest::newRow("short: one letter off at most") << "fair" << QStringList{"faire"};
    }
    void nearNames() {
        QFETCH(QString, name);
        QFETCH(QStringList, near);
        // The known names are in alphabetical order with accents ignored, as the expected lists
        // are among equally near names.
        const QStringList known{"aimer", "biner",    "dîner",    "faire",  "faner",
                                "finir", "préférer", "proférer", "référer"};
        QCOMPARE(NearNames(name, known), near);
    }

    void shown_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Percent signs in a file's text must come out as they went in, even where the result is
        // later put into a message with QString::arg.
        QTest::newRow("plain") << "aimer %1%2"
                               << "aimer %1%2";
        QTest::newRow("control characters") << "a\tb\x1b[2J"
                                            << "a<U+0009>b<U+001B>[2J";
        // 80 characters is the longest text shown whole; the next row, with 100, is shortened.
        QTest::newRow("80 characters stay") << QString(80, u'x') << QString(80, u'x');
        // What is kept is the first 40 characters and the last 30, with the full length added, so
        // the reader can see both that text was cut and how much. Of the 50 a's 40 remain, of the
        // 50 z's 30.
        QTest::newRow("longer: start and end")
            << QString(50, u'a') + QString(50, u'z')
            << QString(40, u'a') + "…" + QString(30, u'z') + " (100 characters)";
    }
    void shown() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(Shown(text), shown);
    }

    void checkNamesTheVerbAndField() {
        // Field 30 minus the 5 head fields is slot 25: 25 / 6 gives tense 4 and 25 % 6 gives
        // person 1, which the message must spell out as the subjunctive imperfect, tu.
        const QList<Fault> faults = CheckFile(WithField(GoodRecord(), 30, ""));
        QCOMPARE(faults.size(), 1);
        QCOMPARE(faults[0].message,
                 QStringLiteral("record 1 (aimer) field 30 (subjunctive imperfect tu): "
                                "empty, but a form is expected"));
    }

    void checkTellsHowMuchOfANameIsCut() {
        const QList<Fault> faults = CheckFile(WithField(GoodRecord(), 0, "s'entre-de'chirer"));
        QCOMPARE(faults.size(), 1);
        // The message gives the width found and the width available, 17 against 16, so a teacher
        // can see how much has to go.
        QCOMPARE(faults[0].message,
                 QStringLiteral("record 1 (s'entre-de'chirer) field 0 (name): "
                                "\"s'entre-de'chirer\" is 17 columns wide: the verb lists show "
                                "16, the rest is cut off"));
        // The data still works: a warning, which leaves check's exit status 0.
        QVERIFY(faults[0].IsWarning());
    }

    // One width rule, the field's own: as many columns as CP932 bytes. The
    // verb is measured, not a gloss after it, which the lists elide.
    void widthIsCp932Bytes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("letters") << "abcdefghijklmn" << false;
        QTest::newRow("kanji") << "aimer 好きだ" << false;
        // Half-width kana are one byte each in CP932 and so one column each: 6 for "aimer " and 6
        // for the kana make 12.
        QTest::newRow("half-width kana") << "aimer ｱｲｽﾙｺﾄ" << false;
        QTest::newRow("yen and overline") << "aimer ¥‾¥‾¥‾¥‾" << false;
        QTest::newRow("a gloss over is elided") << "aimer 大好きです" << false;
        // There is no space in this name, so all of it is the verb: 8 characters of two bytes fill
        // the 16 columns exactly. The ninth character in the next row makes 18.
        QTest::newRow("kanji") << "大好き大好き大好" << false;
        QTest::newRow("kanji over") << "大好き大好き大好き" << true;
        QTest::newRow("Greek") << "ααααααα" << false;
        QTest::newRow("Greek over") << "ααααααααa" << true;
        QTest::newRow("Cyrillic over") << "ЖЖЖЖЖЖЖЖЖ" << true;
        // Without a space before them the lines belong to the verb: 5 letters and 6 characters of
        // two columns make 17.
        QTest::newRow("box drawing over") << "aimer──────" << true;
    }
    void widthIsCp932Bytes() {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        QByteArray bytes;
        QVERIFY(EncodeCp932(name, &bytes));
        // ListWidth measures the whole name, gloss included, and must agree with the encoder byte
        // for byte. Whether the name counts as cut is a separate question, put to CheckFile below.
        QCOMPARE(ListWidth(name), bytes.size());
        // The encoded name has to fit in 20 bytes, which keeps the rows that are over the list's
        // 16 columns between 17 and 20; a longer one would spoil the record WithField builds.
        const QList<Fault> faults = CheckFile(WithField(GoodRecord(), NAME_FIELD, bytes));
        QCOMPARE(faults.size(), cut ? 1 : 0);
        if (cut)
            QCOMPARE(faults[0].kind, Fault::NameCut);
    }

    void importExportRoundTrip() {
        // This first verb has a form in each of its 48 slots; the second is mostly blank. Together
        // they show that filled and empty columns both come back in their places.
        QStringList aimer{"aimer 愛する", "aimé", "aimant", "avoir", "en aimant"};
        QStringList etre{"être", "été", "étant", "avoir", "en étant"};
        for (int f = HEAD_FIELDS; f < FIELD_COUNT; ++f) {
            // Field 31 is slot 26, tense 4, person il, the form with a circumflex. The other
            // fields get letters from their number, "aimaf" for 5 and "aimca" for 52, so a column
            // out of place would be seen.
            aimer << (f == 31
                          ? QStringLiteral("aimât")
                          : QStringLiteral("aim") + QChar(u'a' + f / 26) + QChar(u'a' + f % 26));
            // Only two forms are filled: field 44 (tense 6, nous) and field 48 (the imperative's
            // tu). The rest stay empty, so this line ends in a run of tabs that export must write
            // again.
            etre << (f == 44   ? QStringLiteral("fûmes")
                     : f == 48 ? QStringLiteral("sois")
                               : QString());
        }
        const QByteArray tsv = (aimer.join(u'\t') + u'\n' + etre.join(u'\t') + u'\n').toUtf8();
        QByteArray records;
        QString error;
        QVERIFY2(ImportTsv(tsv, "verbs.tsv", &records, &error), qPrintable(error));
        QCOMPARE(records.size(), 2 * RECORD_BYTES);
        // In the file: our notation, CP932, filled out with spaces.
        QCOMPARE(records.mid(0, 20),
                 QByteArray("aimer \x88\xa4\x82\xb7\x82\xe9") + QByteArray(8, ' '));
        QCOMPARE(records.mid(20, 20), QByteArray("aime'").leftJustified(20, ' '));
        // Field 31 starts at byte 620. The accent is stored after its letter as a character of its
        // own, so "aimât" takes 6 bytes instead of 5.
        QCOMPARE(records.mid(31 * 20, 20), QByteArray("aima^t").leftJustified(20, ' '));
        QCOMPARE(records.mid(RECORD_BYTES + 44 * 20, 20),
                 QByteArray("fu^mes").leftJustified(20, ' '));
        // Only the first record is given to check: it is complete, while the second is there for
        // the conversion and has just two of its 48 forms.
        QVERIFY(CheckFile(records.left(RECORD_BYTES)).isEmpty());
        QByteArray exported;
        QVERIFY2(ExportTsv(records, false, &exported, &error), qPrintable(error));
        // The comparison is of the bytes: accents return as real letters, the spaces that filled
        // the fields are gone, and the tabs of empty columns at a line's end are kept.
        QCOMPARE(exported, tsv);

        // With the header line, which import skips.
        QVERIFY2(ExportTsv(records, true, &exported, &error), qPrintable(error));
        QCOMPARE(exported, (TsvHeader().join(u'\t') + u'\n').toUtf8() + tsv);
        QByteArray again;
        // The records must match those from the import without a header, so the header line added
        // no verb and changed none.
        QVERIFY2(ImportTsv(exported, "header.tsv", &again, &error), qPrintable(error));
        QCOMPARE(again, records);
    }

    // Every character CP932 has, in every kind of field, one record each: a
    // record check passes comes back through export and import byte for
    // byte, and so does one whose only fault is a ’ in a form (import keeps
    // what it was given). The rest check faults for their bytes alone.
    void everyCp932CharacterComesBack_data() {
        QTest::addColumn<int>("field");
        QTest::newRow("gloss") << NAME_FIELD;
        QTest::newRow("past participle") << PAST_PART_FIELD;
        QTest::newRow("present participle") << PRES_PART_FIELD;
        QTest::newRow("auxiliary") << AUX_FIELD;
        QTest::newRow("gerund") << GERUND_FIELD;
        QTest::newRow("a tense's form") << ConjField(SUBJ_IMPERFECT, NOUS);
        QTest::newRow("the imperative's form") << ConjField(IMPERATIVE, VOUS);
    }
    void everyCp932CharacterComesBack() {
        QFETCH(int, field);
        QList<QByteArray> codes;
        // Builds every code CP932 could have. The 196 bytes that are not lead bytes stand alone;
        // each of the 60 lead bytes is paired with the 188 second bytes from 0x40 to 0xFC, leaving
        // out 0x7F. That makes 11,476 candidates, so even with one record each they stay below the
        // 32,767 a file may hold.
        for (int b = 0; b < 0x100; ++b) {
            const bool lead = (b >= 0x81 && b <= 0x9f) || (b >= 0xe0 && b <= 0xfc);
            if (!lead) {
                codes << QByteArray(1, char(b));
                continue;
            }
            for (int t = 0x40; t <= 0xfc; ++t)
                if (t != 0x7f)
                    codes << QByteArray(1, char(b)) + char(t);
        }
        const QByteArray good = GoodRecord();
        QByteArray kept;
        QList<QByteArray> keptCodes;
        std::set<int> faulted;
        qsizetype characters = 0;
        for (const QByteArray& code : codes) {
            // Codes without a character decode to U+FFFD and are skipped, so only real characters
            // are counted and tested.
            const QString c = DecodeCp932(code.constData(), code.size());
            if (c.contains(QChar(QChar::ReplacementCharacter)))
                continue;  // no character
            ++characters;
            // In a gloss the character follows "aimer ", so the verb itself stays valid. In the
            // other fields it stands between two letters, so that a space or a control byte falls
            // inside the text and cannot pass for the spaces that fill the field.
            const QByteArray text = field == NAME_FIELD ? "aimer " + code : "a" + code + "b";
            const QByteArray rec = WithField(good, field, text);
            Kinds kinds;
            // Warnings are left out on purpose: a full-width letter in a form raises NotAscii, for
            // example, yet it must still come back unchanged and so belongs among the records
            // kept.
            for (const Fault& f : CheckFile(rec))
                if (!f.IsWarning())
                    kinds.insert(f.kind);
            faulted.insert(kinds.begin(), kinds.end());
            // kept and keptCodes grow together: record i of kept holds code i, which the loop at
            // the end uses to name the character that failed.
            if (kinds.empty() || kinds == Kinds{Fault::Apostrophe}) {
                kept += rec;
                keptCodes << code;
            }
        }
        // What a field cannot hold: control bytes, second codes, ’ in a form.
        QVERIFY(faulted.erase(Fault::NulBytes) + faulted.erase(Fault::NotSpaceAfter) > 0);
        QVERIFY(faulted.erase(Fault::SecondCode) > 0);
        // The typographic apostrophe is a fault in a form but not in a gloss, so exactly one kind
        // goes for the fields with forms and none for the name.
        QCOMPARE(faulted.erase(Fault::Apostrophe), size_t(field == NAME_FIELD ? 0 : 1));
        // Any kind still left would mean that check faults some character for a reason the test
        // does not account for.
        QCOMPARE(faulted, Kinds{});
        // Every character but the controls and those of two codes.
        QVERIFY2(keptCodes.size() > characters - 450, qPrintable(QString::number(characters)));
        QByteArray tsv, back;
        QString error;
        QVERIFY2(ExportTsv(kept, false, &tsv, &error), qPrintable(error));
        QVERIFY2(ImportTsv(tsv, "all.tsv", &back, &error), qPrintable(error));
        // The sizes are compared first, because the loop finds record i by its offset in both
        // arrays.
        QCOMPARE(back.size(), kept.size());
        // Compares record by record instead of all at once, so that a failure names the CP932 code
        // and shows the bytes that came back.
        for (qsizetype i = 0; i < keptCodes.size(); ++i)
            QVERIFY2(back.mid(i * RECORD_BYTES, RECORD_BYTES) ==
                         kept.mid(i * RECORD_BYTES, RECORD_BYTES),
                     qPrintable(
                         "CP932 " + keptCodes[i].toHex(' ') + " comes back as " +
                         back.mid(i * RECORD_BYTES + field * FIELD_BYTES, FIELD_BYTES).toHex(' ')));
    }

    // Excel's "Unicode text": UTF-16 with a byte order mark, little- or
    // big-endian, CRLF line ends, is read exactly as the UTF-8 it came from.
    void utf16RoundTrip_data() {
        // The encoding is held as a plain int, a type QTest can store in its table without more
        // ado; utf16RoundTrip casts it back to the Qt enumeration.
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("crlf");
        QTest::newRow("little-endian") << int(QStringConverter::Utf16LE) << false;
        QTest::newRow("big-endian") << int(QStringConverter::Utf16BE) << false;
        QTest::newRow("little-endian, CRLF") << int(QStringConverter::Utf16LE) << true;
        QTest::newRow("big-endian, CRLF") << int(QStringConverter::Utf16BE) << true;
    }
    void utf16RoundTrip() {
        QFETCH(int, encoding);
        QFETCH(bool, crlf);
        // Kanji, kana, accented letters and empty columns all occur in these three records, so
        // bytes swapped or lost in either byte order would change them.
        const QByteArray records =
            GoodRecord() + WithField(ImpersonalRecord(), 0, "falloir \x95\x4b\x97\x76") +
            WithField(GoodRecord(), 0, "e^tre \x82\xa0\x82\xe9");  // 必要, ある
        QByteArray exported;
        QString error;
        // The header is included so that its Japanese labels go through UTF-16 as well: import
        // must recognize them before it can skip the line.
        QVERIFY2(ExportTsv(records, true, &exported, &error), qPrintable(error));
        QString text = QString::fromUtf8(exported);
        if (crlf)
            text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        // WriteBom makes the encoder put the byte order mark before the first text it converts, in
        // the chosen byte order.
        QStringEncoder utf16(QStringConverter::Encoding(encoding),
                             QStringConverter::Flag::WriteBom);
        const QByteArray unicode = utf16(text);
        // Makes sure of the input itself: without the mark, import would be given a different
        // case, one that importErrors expects it to refuse.
        QVERIFY(
            unicode.startsWith(encoding == QStringConverter::Utf16LE ? "\xFF\xFE" : "\xFE\xFF"));
        QByteArray back;
        QVERIFY2(ImportTsv(unicode, "unicode.txt", &back, &error), qPrintable(error));
        QCOMPARE(back, records);
    }

    void utf16Errors_data() {
        QTest::addColumn<QByteArray>("tsv");
        QTest::addColumn<QString>("message");
        const QByteArray line = QByteArray(FIELD_COUNT - 1, '\t') + "\n";
        QByteArray le = "\xFF\xFE", be = "\xFE\xFF";
        // Widens ASCII text by hand: in little-endian order the zero byte follows each letter, in
        // big-endian order, on the next line, it precedes it.
        for (char c : "aimer" + line) le += QByteArray(1, c) + '\0';
        for (char c : "aimer" + line) be += '\0' + QByteArray(1, c);
        QTest::newRow("odd byte at the end") << le + "a"
                                             << "in.tsv:2: not UTF-16 text, though it starts as "
                                                "UTF-16 does";
        // 0xD800 must be followed by a low surrogate, and the next unit is the letter a. The
        // length of 4 is given because the bytes include a NUL.
        QTest::newRow("high surrogate alone")
            << be + QByteArray("\xD8\x00\x00a", 4)
            << "in.tsv:2: not UTF-16 text, though it starts as UTF-16 does";
        // The units are the letter a and then 0xDC00, a low surrogate with no high one before it.
        QTest::newRow("low surrogate alone")
            << le + QByteArray("a\0\x00\xDC", 4)
            << "in.tsv:2: not UTF-16 text, though it starts as UTF-16 does";
        // A second mark is a U+FEFF in the text, refused as anywhere else.
        const QString feff =
            "U+FEFF ZERO WIDTH NO-BREAK SPACE (invisible; a program's byte order mark inside the "
            "text: save it as UTF-8), which CP932 lacks";
        // le.left(2) is the mark alone, so the file starts with two. The first tells the byte
        // order and is dropped; the second is the first character of field 0.
        QTest::newRow("doubled byte order mark")
            << le.left(2) + le << "in.tsv:1: field 0 (name) \"<U+FEFF>aimer\" has " + feff;
        QTest::newRow("doubled byte order mark, big-endian")
            << be.left(2) + be << "in.tsv:1: field 0 (name) \"<U+FEFF>aimer\" has " + feff;
        // The text is converted in slices of 32,768 units: one starts here.
        QTest::newRow("U+FEFF where a slice starts")
            << "\xFF\xFE" + QByteArray("\n\0", 2).repeated(1 << 15) + le
            << "in.tsv:32769: field 0 (name) \"<U+FEFF>aimer\" has " + feff;
        // Read as text, its faults are named as in UTF-8.
        QTest::newRow("a line of one field")
            << le + QByteArray("a\0\n\0", 4)
            << "in.tsv:2: 1 field where a verb has 53, one a column, separated by tabs: field 1 "
               "(past participle) and those after it are missing, and a verb has a form there (a "
               "spreadsheet leaves out only the empty columns at a line's end)";
    }
    void utf16Errors() {
        QFETCH(QByteArray, tsv);
        QFETCH(QString, message);
        // Filled beforehand, as in exportRefuses, to show that a refused import empties the
        // caller's buffer.
        QByteArray records = "old";
        QString error;
        QVERIFY(!ImportTsv(tsv, "in.tsv", &records, &error));
        QCOMPARE(error, message);
        QVERIFY(records.isEmpty());
    }

    void header() {
        const QStringList labels = TsvHeader();
        QCOMPARE(labels.size(), FIELD_COUNT);
        QCOMPARE(labels[0], QStringLiteral("名前 name"));
        QCOMPARE(labels[1], QStringLiteral("過去分詞 pp"));
        QCOMPARE(labels[2], QStringLiteral("現在分詞 ppr"));
        QCOMPARE(labels[3], QStringLiteral("助動詞 aux"));
        QCOMPARE(labels[4], QStringLiteral("ジェロンディフ gerund"));
        // The labels that follow the head fields run through the six persons of a tense and then
        // go on to the next: 5 to 10 are the present from je to ils, and 11 is je again in the
        // next tense.
        QCOMPARE(labels[5], QStringLiteral("直説法現在 je"));
        QCOMPARE(labels[10], QStringLiteral("直説法現在 ils"));
        QCOMPARE(labels[11], QStringLiteral("直説法半過去 je"));
        QCOMPARE(labels[52], QStringLiteral("命令法 ils"));
        // No record can hold the gerund's label: a line with it is never a verb.
        QByteArray encoded;
        // The seven kana take 14 bytes and " gerund" takes 7, 21 in all, one more than a field
        // holds. If this label is ever shortened, a header line could be mistaken for a verb, and
        // this check fails first.
        QVERIFY(EncodeCp932(labels[4], &encoded));
        QVERIFY(encoded.size() > FIELD_BYTES);
    }

    // A pronominal verb's apostrophes and hyphens survive export and import,
    // and its whole name (not "se") finds it.
    void pronominalRecords() {
        // Eleven fields are written out, the five head fields and the present tense; the loop
        // below fills the other 42, starting at field 11.
        QStringList appeler{"s'appeler",     "appele'",      "s'appelant", "e^tre",
                            "en s'appelant", "m'appelle",    "t'appelles", "s'appelle",
                            "nous appelons", "vous appelez", "s'appellent"};
        QStringList lever{"se lever 起きる", "leve'",      "se levant", "e^tre",
                          "en se levant",    "me le`ve",   "te le`ves", "se le`ve",
                          "nous levons",     "vous levez", "se le`vent"};
        for (int k = appeler.size(); k < FIELD_COUNT; ++k) {
            // The imperative begins at field 5 + 7 * 6 = 47, so 48 is tu and 51 is vous. The
            // made-up forms before it, such as "s'appel11", contain digits; that does no harm,
            // since these records are not given to check.
            const bool imperative = k >= HEAD_FIELDS + 7 * PERSON_COUNT;
            appeler << (imperative ? (k == 48   ? "appelle-toi"
                                      : k == 51 ? "appelez-vous"
                                                : "")
                                   : QStringLiteral("s'appel%1").arg(k));
            lever << (imperative ? (k == 48 ? "le`ve-toi" : "")
                                 : QStringLiteral("se lev%1").arg(k));
        }
        const QByteArray records = Record(appeler) + Record(lever);
        QByteArray exported;
        QString error;
        QVERIFY2(ExportTsv(records, false, &exported, &error), qPrintable(error));
        const QString tsv = QString::fromUtf8(exported);
        // The apostrophe after s or m must stay one, while the one after the e of "appele'"
        // becomes an accent. The tabs in the expected text show that the fields are whole.
        QVERIFY2(tsv.startsWith(u"s'appeler\tappelé\ts'appelant\têtre\ten s'appelant\tm'appelle\t"),
                 qPrintable(tsv));
        QVERIFY(tsv.contains(u"\tse lève\t"));
        // Two empty columns, il and nous, lie between the tu and the vous form, so three tabs in a
        // row are expected.
        QVERIFY(tsv.contains(u"\tappelle-toi\t\t\tappelez-vous\t"));
        QVERIFY(tsv.contains(u"\tlève-toi\t"));
        QByteArray back;
        QVERIFY2(ImportTsv(exported, "verbs.tsv", &back, &error), qPrintable(error));
        QCOMPARE(back, records);

        const VerbIndex index(records);
        QCOMPARE(index.Find("s'appeler"), QList<qint64>{1});
        QCOMPARE(index.Find("se lever"), QList<qint64>{2});
        // Both records are pronominal, and "se" is a whole word in the second name, yet it must
        // find neither.
        QCOMPARE(index.Find("se"), QList<qint64>{});
        // The gloss is Japanese, so this also shows that the tool writes readable UTF-8 under the
        // locale that Listed sets.
        QVERIFY(Listed(records).contains(u"se lever 起きる"));
        QVERIFY(ShowRecord(records, 1).contains(u"appelle-toi"));
    }

    // Found by fuzzing: a line ending "\r\r\n" (a file converted to CRLF
    // twice) kept one CR in its last field, which export then wrote at the end
    // of the line and a second import dropped.
    void carriageReturnsEndTheLineOnly() {
        // 52 tabs put the x into field 52, the last one, which is the field that touches the line
        // end.
        const QByteArray line = "aimer" + QByteArray(52, '\t') + "x";
        QByteArray records, again, exported;
        QString error;
        QVERIFY(ImportTsv(line + "\r\r\n", "crlf.tsv", &records, &error));
        // Both carriage returns must be gone: one left behind would be stored in the field right
        // after the x.
        QCOMPARE(records.mid(52 * FIELD_BYTES, FIELD_BYTES),
                 QByteArray("x").leftJustified(20, ' '));
        QVERIFY(ExportTsv(records, false, &exported, &error));
        QVERIFY(ImportTsv(exported, "again.tsv", &again, &error));
        QCOMPARE(again, records);
    }

    // Accepted spellings of the same one verb.
    void importAccepts_data() {
        QTest::addColumn<QByteArray>("tsv");
        QTest::addColumn<QByteArray>("records");
        // The line has a name and a past participle and 51 empty columns. Import takes it although
        // a complete verb has more, as missing forms are left for check to report.
        const QByteArray line = Line({"aimer", "aimé"});
        const QByteArray aimer = Record({"aimer", "aime'"});
        const QByteArray header = (TsvHeader().join(u'\t') + u'\n').toUtf8();
        QTest::newRow("53 fields") << line + "\n" << aimer;
        // A spreadsheet leaves out the empty columns at a line's end: the
        // imperative's ils, a verb's whole imperative (pouvoir).
        QTest::newRow("52 fields") << line.chopped(1) + "\n" << aimer;
        // Six tabs less make 47 columns, fields 0 to 46, so the line ends just before the
        // imperative.
        QTest::newRow("no imperative") << line.left(line.size() - 6) + "\n" << aimer;
        // Extra columns are accepted as long as they are empty; the "54 fields" row of
        // importErrors_data has an x in the extra one and is refused.
        QTest::newRow("empty columns past the last") << line + "\t\t\n" << aimer;
        // Gnumeric and Python's csv module quote a field with a space.
        QTest::newRow("quoted fields")
            << "\"aimer\"\t\"aimé\"\t\"\"" + line.mid(line.indexOf("\t\t") + 1) + "\n"
            << aimer;
        // Inside a quoted column two double quotes stand for one, and the outer pair is dropped.
        // The inner quotes are stored as given: import does not refuse them.
        QTest::newRow("a quote inside a quoted field") << Line({"\"aimer \"\"x\"\"\""}) + "\n"
                                                       << Record({"aimer \"x\""});
        // There is no line feed in this file, so a lone CR ends a line and two verbs are read.
        // Compare the row "CR inside a line" below, where a line feed is present and the CR is an
        // error.
        QTest::newRow("CR line ends") << line + "\r" + line + "\r" << aimer + aimer;
        QTest::newRow("no final line break") << line << aimer;
        QTest::newRow("CRLF") << line + "\r\n" << aimer;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + line + "\n" << aimer;
        QTest::newRow("header line") << header + line + "\n" << aimer;
        // chopped(1) takes the header's line feed off so that CRLF can take its place. The mark in
        // front must not keep the first label from being recognized.
        QTest::newRow("byte order mark, CRLF header")
            << "\xEF\xBB\xBF" + header.chopped(1) + "\r\n" + line + "\r\n"
            << aimer;
        QTest::newRow("empty lines around") << "\n" + line + "\n\n\r\n" << aimer;
        // A spreadsheet writes the rows it has no verb in as tabs only.
        const QByteArray tabs(FIELD_COUNT - 1, '\t');
        QTest::newRow("rows of tabs around")
            << tabs + "\n" + line + "\n" + tabs + "\r\n" + tabs + "\n"
            << aimer;
        // Kept as given, so that a gloss's ’ comes back (check reports one in a form).
        QTest::newRow("typographic apostrophe")
            << Line({"s’appeler 呼ぶ’", "appelé", "s’appelant"}) + "\n"
            << Record({"s\u2019appeler 呼ぶ\u2019", "appele'", "s\u2019appelant"});
        // As some editors save: a letter, then its combining accent.
        QTest::newRow("decomposed letters") << Line({"aimer", "aime\u0301"}) + "\n" << aimer;
        // Only decomposed letters are composed: Å (U+212B) and 朗 (U+F929) have
        // CP932 codes of their own, which composing the whole field would lose.
        QTest::newRow("decomposed beside compatibility characters")
            << Line({"aimer", "aime\u0301", "\u212b\uf929e\u0300"}) + "\n"
            << Record({"aimer", "aime'", "\u212b\uf929e`"});
        // U+02BC becomes a plain apostrophe, unlike the typographic one above, which is kept as it
        // was given.
        QTest::newRow("modifier letter apostrophe") << Line({"s\u02bcappeler", "appelé"}) + "\n"
                                                    << Record({"s'appeler", "appele'"});
        // The format counts its records in 16 bits: 32,767 verbs, and rows of
        // tabs after them, are a file it holds.
        QTest::newRow("32,767 verbs") << (line + "\n").repeated(32767) + tabs + "\n"
                                      << aimer.repeated(32767);
    }
    void importAccepts() {
        QFETCH(QByteArray, tsv);
        QFETCH(QByteArray, records);
        QByteArray got;
        QString error;
        QVERIFY2(ImportTsv(tsv, "in.tsv", &got, &error), qPrintable(error));
        QCOMPARE(got, records);
    }

    void importErrors_data() {
        QTest::addColumn<QByteArray>("tsv");
        QTest::addColumn<QString>("message");
        const QByteArray good = Line({"aimer"}) + "\n";
        QTest::newRow("form too long")
            << good + "\n" + Line({"venir", "désapprovisionnement"})
            << "in.tsv:3: field 1 (past participle) \"de'sapprovisionnement\" is longer than "
               "20 bytes";
        // 6 bytes for "aimer " and 2 for each of the 9 Japanese characters make 24, though the
        // text has only 15 characters.
        QTest::newRow("gloss too long in CP932")
            << Line({"aimer 愛する愛する愛する"})
            << "in.tsv:1: field 0 (name) \"aimer 愛する愛する愛する\" is longer than 20 bytes";
        // The character lies beyond U+FFFF and is two units in a QString; the message must join
        // them and give the one code point.
        QTest::newRow("no CP932 form")
            << Line({"aimer 😀"})
            << "in.tsv:1: field 0 (name) \"aimer 😀\" has 😀 (U+1F600), which CP932 lacks";
        // iconv would drop it as a byte order mark, and the form come back short.
        QTest::newRow("zero-width no-break space")
            << good + Line({"aimer", "", "", "", "", QChar(0xFEFF) + QString("aime")})
            << "in.tsv:2: field 5 (indicative present je) \"<U+FEFF>aime\" has U+FEFF ZERO WIDTH "
               "NO-BREAK SPACE (invisible; a program's byte order mark inside the text: save it "
               "as UTF-8), which CP932 lacks";
        QTest::newRow("zero-width space")
            << Line({"aimer", "aim\u200be"})
            << "in.tsv:1: field 1 (past participle) \"aim<U+200B>e\" has U+200B ZERO WIDTH SPACE "
               "(invisible), which CP932 lacks";
        // Shown, never obeyed: raw, it would turn the rest of the message around.
        QTest::newRow("right-to-left override")
            << good + Line({"aimer", "\u202Eaime"})
            << "in.tsv:2: field 1 (past participle) \"<U+202E>aime\" has U+202E RIGHT-TO-LEFT "
               "OVERRIDE (invisible), which CP932 lacks";
        QTest::newRow("54 fields") << Line({"aimer"}) + "\tx"
                                   << "in.tsv:1: 54 fields where a verb has 53, one a column, "
                                      "separated by tabs";
        // A spreadsheet leaves out empty columns at the end, never a form.
        QTest::newRow("one field") << QByteArray("aimer\n")
                                   << "in.tsv:1: 1 field where a verb has 53, one a column, "
                                      "separated by tabs: field 1 (past participle) and those "
                                      "after it are missing, and a verb has a form there (a "
                                      "spreadsheet leaves out only the empty columns at a "
                                      "line's end)";
        // 5 head fields, 42 forms, an empty je and the tu form make 49 columns, fields 0 to 48.
        // Field 49, il, is rightly empty, so the first form really missing is field 50, nous, and
        // the message names that one.
        QStringList upToTu{"aimer", "aimé", "aimant", "avoir", "en aimant"};
        upToTu << QStringList(42, "aime") << ""
               << "aime";
        QTest::newRow("cut in the imperative")
            << upToTu.join(u'\t').toUtf8()
            << "in.tsv:1: 49 fields where a verb has 53, one a column, separated by tabs: field 50 "
               "(imperative nous) and those after it are missing, and a verb has a form there (a "
               "spreadsheet leaves out only the empty columns at a line's end)";
        // Faults of quoting are placed by column, counted from 1, while faults of a form are
        // placed by field, counted from 0: column 2 is field 1.
        QTest::newRow("quote left open") << Line({"aimer", "\"aimé"})
                                         << "in.tsv:1: column 2: a column opens a double quote "
                                            "that the line does not close (a form holds no quote "
                                            "and no line break)";
        QTest::newRow("text after a closing quote")
            << Line({"aimer", "\"aim\"é"})
            << "in.tsv:1: column 2: a column has text after its closing double quote; a quoted "
               "column is quoted whole, with \"\" for a quote inside";
        // An encoder made without flags writes no byte order mark. Import does not guess the byte
        // order but refuses the file and says how to save it.
        QTest::newRow("UTF-16 without a byte order mark")
            << QByteArray(QStringEncoder(QStringConverter::Utf16LE)(QString::fromUtf8(good + good)))
            << "in.tsv:1: UTF-16 text without a byte order mark (a NUL byte beside each letter), "
               "which cannot be read for sure: save it again as UTF-8 text, or as UTF-16 "
               "(\"Unicode text\") with its byte order mark";
        QTest::newRow("NUL") << Line({"aimer", QString(QChar(0))})
                             << "in.tsv:1: field 1 (past participle) holds the control character "
                                "<U+0000>";
        QTest::newRow("control byte") << good + Line({"aimer", "", "", "", "", "ai\x01me"})
                                      << "in.tsv:2: field 5 (indicative present je) holds the "
                                         "control character <U+0001>";
        // The file has a line feed, so lines end there and the CR is left inside the name as a
        // control character.
        QTest::newRow("CR inside a line")
            << Line({"aim\rer"}) + "\n"
            << "in.tsv:1: field 0 (name) holds the control character <U+000D>";
        QTest::newRow("DEL") << Line({"aimer", "\x7f"})
                             << "in.tsv:1: field 1 (past participle) holds the control character "
                                "<U+007F>";
        // The byte is put in after the conversion to UTF-8, since Line could only produce valid
        // text. 0xE9 begins a longer sequence, which the tab after it breaks off.
        QTest::newRow("not UTF-8")
            << good + Line({"aimer"}).replace("aimer", "aim\xe9")
            << "in.tsv:2: not UTF-8 text: save it again as UTF-8 (or as UTF-16, \"Unicode text\")";
        QTest::newRow("empty input") << QByteArray() << "in.tsv: no verbs (an empty file?)";
        QTest::newRow("only empty lines")
            << QByteArray("\r\n\n") << "in.tsv: no verbs (an empty file?)";
        QTest::newRow("only the header")
            << (TsvHeader().join(u'\t') + u'\n').toUtf8() << "in.tsv: only a header line, no verbs";
        // Index 7 is column 8 in the message. The remaining labels are intact, so the line is
        // still recognized as a header and refused for the one that differs.
        QStringList labels = TsvHeader();
        labels[7] = "il";
        QTest::newRow("a header with a column renamed")
            << (labels.join(u'\t') + u'\n').toUtf8() + good
            << "in.tsv:1: a header line, but column 8 reads \"il\" where \"直説法現在 il\" belongs";
        // A list of 53 empty strings, filled in only where needed. It serves two rows in turn, so
        // the first row's field 47 has to be cleared before the second is built.
        QStringList renamed(FIELD_COUNT);
        renamed[0] = "e^tre";
        renamed[47] = "Unnamed: 47";
        QTest::newRow("pandas' name of an empty column")
            << Line(renamed)
            << "in.tsv:1: column 48: \"Unnamed: 47\" is the name pandas gives a column without "
               "one: this verb's line was read as the header (the file had no header line) and "
               "written back as column names. Export with the header line (the default), read "
               "it with pandas' header=0";
        renamed[47].clear();
        // Field 23 is slot 18, tense 3, person je. The message gives this earlier column as the
        // one repeated, and the repeat itself as column 25.
        renamed[23] = "sois";
        renamed[24] = "sois.1";
        QTest::newRow("pandas' name of a repeated column")
            << Line(renamed)
            << "in.tsv:1: column 25: \"sois.1\" is the name pandas gives a column named again "
               "(\"sois\" is field 23 (subjunctive present je)): this verb's line was read as "
               "the header (the file had no header line) and written back as column names. "
               "Export with the header line (the default), read it with pandas' header=0";
        // Comma-separated text is read as RFC 4180 writes it; a line of
        // another width has a form's comma unquoted.
        const QByteArray csv = QByteArray(good).replace('\t', ',');
        // "aimer,x" without quotes splits into two columns. The first line sets the width at 53,
        // and the second is measured against it.
        QTest::newRow("CSV with a comma unquoted")
            << csv + QByteArray(good).replace('\t', ',').replace("aimer", "aimer,x")
            << "in.tsv:2: 54 comma-separated columns where the first line has 53: a form with "
               "a comma not in double quotes? (a spreadsheet quotes it; or save as tab-separated "
               "text)";
        QTest::newRow("CSV with a quote unclosed")
            << csv + QByteArray(good).replace('\t', ',').replace("aimer", "\"aimer")
            << "in.tsv:2: column 1: a column opens a double quote that the line does not close "
               "(a form holds no quote and no line break)";
        // A header whose gerund's label was changed is no verb: its labels
        // would be stored as forms.
        QTest::newRow("a line of the header's labels is no verb")
            << Line({"名前 name", "x", "y", "z", "ジェロンディフ"}) + "\n" + Line({"aimer", "\x02"})
            << "in.tsv:1: column 1: \"名前 name\" is a column label of the header line, not a "
               "form: a header line whose labels were changed (export writes it whole; keep it "
               "as it is, at the top)";
        QTest::newRow("a header line later on")
            << good + (TsvHeader().join(u'\t') + u'\n').toUtf8()
            << "in.tsv:2: a header line, which belongs only at the top";
        // Characters that CP932 gives back as others: stored, the form could
        // never be typed as the teacher wrote it.
        for (const auto& [written, back] :
             {std::pair(u"〜", u"～"), std::pair(u"¢", u"￠"), std::pair(u"¬", u"￢"),
              std::pair(u"—", u"―"), std::pair(u"‖", u"∥"), std::pair(u"−", u"－")}) {
            // The pairs hold UTF-16 literals, here made into strings for the row's title, the
            // input line and the message.
            const QString c = QString::fromUtf16(written);
            const QString b = QString::fromUtf16(back);
            // Writes a character with its code in at least four hex digits, so that the cent sign
            // gives U+00A2 and not U+A2.
            const auto code = [](const QString& s) {
                return s + " (U+" +
                       QString::number(s[0].unicode(), 16).toUpper().rightJustified(4, u'0') + ")";
            };
            QTest::addRow("%s comes back as %s", qPrintable(c), qPrintable(b))
                << good + Line({"aimer", "", "", "", "", "a" + c + "b"})
                << "in.tsv:2: field 5 (indicative present je) \"a" + c + "b\": " + code(c) +
                       " comes back from CP932 as " + code(b);
        }
        // The format counts its records in 16 bits.
        QTest::newRow("more than 32,767 verbs")
            << good.repeated(32767) + QByteArray(FIELD_COUNT - 1, '\t') + "\n" + good
            << "in.tsv:32769: verb 32768, one past the 32767 that the format's 16-bit record "
               "count holds";
        QTest::newRow("only rows of tabs") << QByteArray(FIELD_COUNT - 1, '\t') + "\r\n"
                                           << "in.tsv: no verbs (an empty file?)";
        // 300 x's and 4 more characters make 304. The last 30 shown are 26 x's and "%1%2", which
        // must not be taken for places to fill in while the message is put together.
        QTest::newRow("a long name is shortened")
            << Line({QString(300, u'x') + "%1%2"})
            << "in.tsv:1: field 0 (name) \"" + QString(40, u'x') + "…" + QString(26, u'x') +
                   "%1%2 (304 characters)\" is longer than 20 bytes";
    }
    // The default data as each spreadsheet and program saves its TSV form
    // again: read back byte for byte, or refused by the line and the cause.
    void spreadsheetRoundTrip_data() {
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("refusal");  // words the message holds; empty: read back
        for (bool header : {false, true}) {
            // A row without a refusal expects the data back. The header flag is part of the row's
            // title, so each variant has two rows with different names.
            const auto row = [&](const char* variant, const QString& refusal = QString()) {
                QTest::addRow("%s%s", variant, header ? ", header" : "")
                    << header << QString::fromLatin1(variant) << refusal;
            };
            row("as exported");
            row("trailing empty columns dropped");
            row("fields with a space quoted");
            row("every field quoted");
            row("CRLF");
            row("CR");
            row("UTF-16 with a byte order mark");
            row("UTF-16 without a byte order mark", ":1: UTF-16 text without a byte order mark");
            // The stray characters may fall in any line, so the row asks only for the cause; that
            // a line is named is checked by pattern in the test itself.
            row("stray U+FEFF", "U+FEFF ZERO WIDTH NO-BREAK SPACE");
            row("decomposed");
            // What LibreOffice and Gnumeric save by default: commas, a field
            // quoted where it holds one (LibreOffice) or a space too (Gnumeric).
            row("comma-separated, as LibreOffice");
            row("comma-separated, as Gnumeric");
        }
    }
    void spreadsheetRoundTrip() {
        QFETCH(bool, header);
        // The variant's name is also what selects the change made below, by comparing strings. A
        // row whose name matches none of them tests the text as exported, so a new variant needs
        // its name spelled alike in both places.
        QFETCH(QString, variant);
        QFETCH(QString, refusal);
        QFile file(QStringLiteral(RBK_DEFAULT_DATA));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        // Guards against a wrong or nearly empty data file, with which the comparisons below would
        // hold but say little.
        QVERIFY(data.size() > 100 * RECORD_BYTES);
        QByteArray exported;
        QString error;
        QVERIFY2(ExportTsv(data, header, &exported, &error), qPrintable(error));
        // The export ends with a line feed, so the split leaves one empty string after the last
        // line. It is taken off here, or it would be rewritten as a line of its own.
        QStringList lines = QString::fromUtf8(exported).split(u'\n');
        QCOMPARE(lines.takeLast(), QString());
        // Quotes a field as CSV does: any double quote inside is doubled, then one is put at each
        // end.
        const auto quoted = [](const QString& field) {
            return u'"' + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
                   u'"';
        };
        for (QString& line : lines) {
            QStringList fields = line.split(u'\t');
            // The loop needs no test for an empty list, because the first column, a name or its
            // label, is not empty and ends it.
            if (variant == "trailing empty columns dropped")
                while (fields.last().isEmpty()) fields.removeLast();
            const bool csv = variant.startsWith("comma-separated");
            // The conditions follow the programs named in the rows: both comma variants quote a
            // field that holds a comma or a double quote, and the Gnumeric one also quotes a field
            // with a space.
            for (QString& f : fields)
                if (variant == "every field quoted" ||
                    (variant == "fields with a space quoted" && f.contains(u' ')) ||
                    (csv && (f.contains(u',') || f.contains(u'"'))) ||
                    (variant.endsWith("Gnumeric") && f.contains(u' ')))
                    f = quoted(f);
            line = fields.join(csv ? u',' : u'\t');
        }
        // Puts back the line feed removed with the empty last string, so that "as exported" gives
        // import exactly the bytes that export wrote.
        QString text = lines.join(u'\n') + u'\n';
        // These changes work on the whole text, not field by field. Decomposing splits kana with
        // voicing marks as well as accented letters, so import has to compose both to return the
        // same bytes.
        if (variant == "CRLF")
            text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        else if (variant == "CR")
            text.replace(u'\n', u'\r');
        else if (variant == "decomposed")
            text = text.normalized(QString::NormalizationForm_D);
        else if (variant == "stray U+FEFF")
            for (qsizetype i = 1000; i < text.size(); i += 1000) text.insert(i, QChar(0xFEFF));
        QByteArray tsv = text.toUtf8();
        // The UTF-8 bytes are replaced for these two variants. "with a" does not occur in "without
        // a", so the test picks the byte order mark for the right one.
        if (variant.startsWith("UTF-16"))
            tsv =
                QStringEncoder(QStringConverter::Utf16LE,
                               variant.contains("with a") ? QStringConverter::Flag::WriteBom
                                                          : QStringConverter::Flag::Default)(text);
        QByteArray back;
        const bool read = ImportTsv(tsv, "saved.txt", &back, &error);
        if (refusal.isEmpty()) {
            // Only a success with identical bytes will do: the comparison is with the data file
            // itself, not with an import of the unchanged text.
            QVERIFY2(read, qPrintable(error));
            QVERIFY(back == data);
        } else {
            QVERIFY(!read);
            // The message has to begin with the file name given to ImportTsv and to hold the words
            // that tell the cause.
            QVERIFY2(error.startsWith("saved.txt:") && error.contains(refusal), qPrintable(error));
            // The line is named.
            static const QRegularExpression named("^saved.txt:[0-9]+: ");
            QVERIFY2(named.match(error).hasMatch(), qPrintable(error));
        }
    }

    void importErrors() {
        QFETCH(QByteArray, tsv);
        QFETCH(QString, message);
        // As in utf16Errors, the old content shows whether a failed import clears the records. The
        // messages are compared whole, so a change in wording has to be made in the rows as well.
        QByteArray records = "old";
        QString error;
        QVERIFY(!ImportTsv(tsv, "in.tsv", &records, &error));
        QCOMPARE(error, message);
        QVERIFY(records.isEmpty());
    }
};
// Every CP932 character in every kind of field takes its time: CTest runs
// that function as an entry of its own (tests/CMakeLists.txt).
int main(int argc, char** argv) {
    // Created before the tests run, since they start a child process through QProcess and Qt
    // expects an application object by then.
    QCoreApplication app(argc, argv);
    TestVerbFile test;
    // Records where this source file lies, as Qt's own QTEST_MAIN does, so that a hand-written
    // main leaves QTest's search for test data working.
    QTEST_SET_MAIN_SOURCE_PATH
    return RunTestsAllBut(&test, argc, argv);
}
#include "test_verb_file.moc"
