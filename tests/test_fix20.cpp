// SPDX-License-Identifier: GPL-2.0-or-later
// FIX20 and the data file's text decoding.
#include "helpers.h"

#include "data/cp932.h"
#include "data/fix20.h"
#include "data/verb_record.h"

#include <QTest>

#include <iconv.h>

using namespace data;

// Checks how text and raw bytes become fixed 20-character fields, and how a file's length becomes
// a record count. Most tests come in pairs: a _data slot fills a table, and Qt Test runs the slot
// of the same name once per row, which fetches the columns by name. The tests keep no members, so
// they can run in any order. Decoding is held to fixed expectations first, then to iconv over a
// sweep of byte pairs.
class TestFix20 : public QObject {
    Q_OBJECT
private slots:
    void assign_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty is 20 spaces") << QString() << QString(20, u' ');
        QTest::newRow("short is padded") << "aimer"
                                         << "aimer" + QString(15, u' ');
        QTest::newRow("exactly 20") << "abcdefghijklmnopqrst"
                                    << "abcdefghijklmnopqrst";
        QTest::newRow("long keeps first 20") << "abcdefghijklmnopqrstuvwxyz"
                                             << "abcdefghijklmnopqrst";
        QTest::newRow("leading space kept") << " je"
                                            << " je" + QString(17, u' ');
        // Six ASCII characters and three Japanese ones make nine, so 11 spaces follow, although
        // the Japanese ones take two bytes each in the data file.
        QTest::newRow("Japanese counts per character") << "aimer 愛する"
                                                       << "aimer 愛する" + QString(11, u' ');
        // A QString holds U+1F600 as two UTF-16 units, yet it fills one place: with the x that
        // makes two characters and 18 spaces, so the QString is 21 units long. Padding by
        // QString::size() would add one space too few.
        QTest::newRow("a character beyond the basic plane is one")
            << QString::fromUcs4(U"\U0001F600x")
            << QString::fromUcs4(U"\U0001F600x") + QString(18, u' ');
    }
    void assign() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        FIX20 f(text);
        QCOMPARE(f.Text(), expected);
        // Assigning text that is already padded or cut must change nothing more.
        QCOMPARE(f, FIX20(expected));
    }

    // Comparison is on the padded 20 characters, so trailing spaces do not count while leading
    // spaces and case do.
    void equality() {
        QVERIFY(FIX20("aime") == FIX20("aime   "));
        QVERIFY(!(FIX20("aime") == FIX20("Aime")));
        QVERIFY(!(FIX20("aime") == FIX20(" aime")));
        // These differ only in the 21st character, which assignment drops.
        QVERIFY(FIX20("abcdefghijklmnopqrstX") == FIX20("abcdefghijklmnopqrstY"));
        // A fresh field is 20 NULs: equal to no text, not even the empty one.
        QCOMPARE(FIX20().Text(), QString(20, QChar(u'\0')));
        // An empty string assigns 20 spaces, and a NUL is not a space.
        QVERIFY(!(FIX20() == FIX20(QString())));
    }

    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascii") << QByteArray("aimer") << "aimer";
        // Some Shift-JIS tables turn 0x5C into a yen sign and 0x7E into an overline; here both
        // must stay as they are.
        QTest::newRow("backslash and tilde stay ASCII") << QByteArray("a\\b~") << "a\\b~";
        QTest::newRow("double-byte Japanese") << QByteArray("\x88\xa4\x82\xb7\x82\xe9") << "愛する";
        QTest::newRow("half-width katakana") << QByteArray("\xb1") << "ｱ";
        // The literal is split before the b because a hex escape takes in all hex digits after it:
        // \xfdb would be one escape, not two bytes.
        QTest::newRow("bytes that never decode, one mark each") << QByteArray(
                                                                       "a\x80\xa0\xfd"
                                                                       "b")
                                                                << "a\uFFFD\uFFFD\uFFFDb";
        QTest::newRow("lead byte cut short at the end") << QByteArray("ab\x88") << "ab\uFFFD";
        // A space cannot be a trail byte, so only 0x88 becomes a mark; decoding resumes at the
        // space and does not swallow it.
        QTest::newRow("lead byte before a bad trail byte") << QByteArray("\x88 x") << "\uFFFD x";
        // The lengths are passed because a bare literal would end at its NUL.
        QTest::newRow("NUL bytes decode as NUL")
            << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\0b", 3);
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(DecodeCp932(bytes.constData(), bytes.size()), expected);
    }

    // A field's 20 bytes: every NUL after its text is padding, as C tools
    // write it, among spaces or not; a NUL before the text's end is part of it.
    void decodeField_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        const QString nul(1, QChar(u'\0'));
        QTest::newRow("padded with spaces")
            << QByteArray("suis").leftJustified(20, ' ') << Padded("suis");
        QTest::newRow("padded with NULs: spaces")
            << QByteArray("suis").leftJustified(20, '\0') << Padded("suis");
        // Ten bytes of text decode to eight characters, so the result needs 12 spaces though only
        // 10 NULs follow: filling out goes by characters, not bytes.
        QTest::newRow("Japanese padded with NULs: spaces")
            << QByteArray("aller \x8d\x73\x82\xad").leftJustified(20, '\0') << Padded("aller 行く");
        QTest::newRow("spaces then NULs: spaces")
            << (QByteArray("ai  ") + QByteArray(16, '\0')) << Padded("ai");
        // The text ends at the last byte, so the 19 NULs before it are inside the text and none is
        // padding.
        QTest::newRow("text in the last byte")
            << QByteArray(19, '\0') + "x" << QString(19, QChar(u'\0')) + "x";
        QTest::newRow("NULs only: empty") << QByteArray(20, '\0') << Padded("");
        QTest::newRow("NULs and spaces only: empty")
            << QByteArray("\0 \0\0  ", 6).leftJustified(20, '\0') << Padded("");
        QTest::newRow("a NUL inside a form stays")
            << QByteArray("a\0b", 3).leftJustified(20, '\0') << Padded("a" + nul + "b");
        QTest::newRow("a NUL inside a form padded with spaces stays")
            << QByteArray("e\0st", 4).leftJustified(20, ' ') << Padded("e" + nul + "st");
        QTest::newRow("one NUL then spaces, as strcpy leaves it: spaces")
            << QByteArray("suis\0", 5).leftJustified(20, ' ') << Padded("suis");
        QTest::newRow("NULs and spaces mixed: spaces")
            << QByteArray("ai\0 \0\0 ", 7).leftJustified(20, ' ') << Padded("ai");
        QTest::newRow("Japanese, one NUL then spaces: spaces")
            << QByteArray("aller \x8d\x73\x82\xad\0", 11).leftJustified(20, ' ')
            << Padded("aller 行く");
    }
    void decodeField() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        // DecodeField and FieldText get a pointer without a length, so a row of another size must
        // stop here. leftJustified does not shorten input that is too long.
        QCOMPARE(bytes.size(), 20);
        QCOMPARE(DecodeField(bytes.constData()).Text(), expected);
        QCOMPARE(FieldText(bytes.constData()), expected);  // as the lists show it
    }

    // The decoder remembers what the C library's converter makes of each byte
    // and byte pair; every pair, in the middle and at the end of a field, must
    // decode as the converter run over the whole text decodes it.
    void decodeMatchesTheConverter() {
        // iconv_open takes the target first. Naming the byte order keeps a byte order mark out of
        // the output.
        iconv_t cd = iconv_open("UTF-16LE", "CP932");
        QVERIFY(cd != reinterpret_cast<iconv_t>(-1));
        // The bytes come by value because iconv wants a writable pointer and moves it along.
        const auto reference = [cd](QByteArray bytes) {
            QString out;
            // Clears conversion state left by the previous call, since one descriptor serves all
            // inputs.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            char* in = bytes.data();
            size_t left = static_cast<size_t>(bytes.size());
            while (left > 0) {
                char16_t buf[64];
                char* o = reinterpret_cast<char*>(buf);
                size_t room = sizeof buf;
                // Even when it fails, iconv moves the pointers past what it converted, so the good
                // text before a bad byte is in buf. Inputs have at most four bytes, so 64 units
                // cannot run out; a full buffer would be taken for a bad byte below.
                const size_t rc = iconv(cd, &in, &left, &o, &room);
                out.append(reinterpret_cast<const QChar*>(buf),
                           static_cast<qsizetype>((sizeof buf - room) / 2));
                if (rc != static_cast<size_t>(-1))
                    break;
                // One mark per undecodable byte, then a restart at the next: 88 20 78 gives a
                // mark, a space and x.
                out += QChar(QChar::ReplacementCharacter);
                ++in, --left;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
            }
            return out;
        };
        int checked = 0;
        for (int lead = 0x80; lead <= 0xFF; ++lead) {
            for (int trail = 0; trail <= 0xFF; ++trail) {
                const QByteArray pair{static_cast<char>(lead), static_cast<char>(trail)};
                // The b after the pair matters when the second byte is itself a lead: in B1 88 62,
                // B1 stands alone and 88 joins with the b. At the end of the text the same 88 is
                // cut short.
                for (const QByteArray& bytes :
                     {"a" + pair + "b", "xy" + pair, QByteArray(1, char(lead))}) {
                    const QString want = reference(bytes);
                    if (DecodeCp932(bytes.constData(), bytes.size()) != want)
                        QFAIL(qPrintable(
                            QStringLiteral("bytes %1").arg(QString::fromLatin1(bytes.toHex()))));
                    ++checked;
                }
            }
        }
        iconv_close(cd);
        // Guards against a pass in which the loops compared nothing.
        QVERIFY(checked > 0);
        // A whole field as listed is the decoded field filled out to 20 characters.
        QByteArray field(20, ' ');
        const QByteArray text(
            "aller \x8d\x73\x82\xad\x88");  // "aller 行く" and a lead byte before a space
        field.replace(0, text.size(), text);
        QCOMPARE(FieldText(field.constData()), DecodeField(field.constData()).Text());
        // The 20 bytes decode to only 18 characters, as two of them took two bytes each, so two
        // more spaces must be added.
        QCOMPARE(FieldText(field.constData()).size(), 20);
    }

    void encodeRoundTrip() {
        QByteArray bytes;
        QVERIFY(EncodeCp932(QStringLiteral("aller 行く"), &bytes));
        // Six ASCII bytes and two characters of two bytes each.
        QCOMPARE(bytes.size(), 10);
        QCOMPARE(DecodeCp932(bytes.constData(), bytes.size()), QStringLiteral("aller 行く"));
        QVERIFY(!EncodeCp932(QStringLiteral("é"), &bytes));  // CP932 has no accented letters
    }

    // CP932 has no U+FEFF: refused wherever it stands, at the start too, where a
    // converter might take it for a byte order mark and drop it unsaid.
    void encodeRefusesByteOrderMark_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("at the start") << QStringLiteral("\uFEFFaimer 愛する");
        QTest::newRow("alone") << QStringLiteral("\uFEFF");
        QTest::newRow("inside") << QStringLiteral("ai\uFEFFmer 愛する");
        QTest::newRow("at the end") << QStringLiteral("aimer 愛する\uFEFF");
    }
    void encodeRefusesByteOrderMark() {
        QFETCH(QString, text);
        QByteArray bytes;
        // Only the refusal is checked; what is left in bytes is not.
        QVERIFY(!EncodeCp932(text, &bytes));
    }

    // The count is the length over 1060, rounded to nearest with ties to the even number. The LL
    // suffixes matter: a row value must have exactly the column's type, qint64.
    void recordCount_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("records");
        QTest::newRow("empty") << 0LL << 0LL;
        QTest::newRow("less than half a record") << 529LL << 0LL;
        QTest::newRow("exactly half a record, tie to 0") << 530LL << 0LL;
        QTest::newRow("one record") << 1060LL << 1LL;
        QTest::newRow("one byte short of one and a half") << 1589LL << 1LL;
        QTest::newRow("exactly one and a half, tie to 2") << 1590LL << 2LL;
        QTest::newRow("one byte over one and a half") << 1591LL << 2LL;
        // 2650 / 1060 is 2.5, and the expected 2 tells ties-to-even from rounding halves up, which
        // would give 3.
        QTest::newRow("exactly two and a half, tie to 2") << 2650LL << 2LL;
        QTest::newRow("exactly three and a half, tie to 4") << 3710LL << 4LL;
        // 42,400,000 bytes; the count is above 32,767, so a signed 16-bit result would fail here.
        QTest::newRow("past the 16-bit limit") << 40000LL * 1060 << 40000LL;
    }
    void recordCount() {
        QFETCH(qint64, bytes);
        QFETCH(qint64, records);
        QCOMPARE(RecordCount(bytes), records);
    }
};

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestFix20)
#include "test_fix20.moc"
