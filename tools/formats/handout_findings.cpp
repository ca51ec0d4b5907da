// SPDX-License-Identifier: GPL-2.0-or-later
// check's findings as the handout takes them and shows them, in Japanese.
#include "tools/formats/handout.h"

#include "data/verb_record.h"
#include "tools/formats/handout_parts.h"
#include "tools/words/vocabulary.h"

#include <limits>

using namespace data;
using namespace handout;

QString handout::HeadLabel(int k) {
    const QString label = ColumnLabel(k);
    return label.left(label.indexOf(u' '));
}

QList<int> FullFields(const QByteArray& bytes, qint64 n) {
    QList<int> full;
    for (const Fault& f : CheckRecord(bytes, n, std::numeric_limits<qsizetype>::max()).listed)
        if (f.kind == Fault::FullForm)
            full << f.field;
    return full;
}

QList<Fault> HandoutFindings(const QByteArray& bytes, const HandoutRequest& request, qint64 n) {
    QList<Fault> found;
    // A last record held in part is one of the file's findings (only that
    // record's: the file is not scanned again for each).
    if (n * RECORD_BYTES > bytes.size())
        for (const Fault& f : CheckFile(bytes, FILE_FINDINGS).listed)
            if (f.record == n && f.field < 0)
                found.append(f);
    const QHash<int, QString> whole = request.whole.value(n);
    for (const Fault& f : CheckRecord(bytes, n, std::numeric_limits<qsizetype>::max()).listed)
        if (f.kind != Fault::FullForm || whole.value(f.field).isEmpty())
            found.append(f);
    return found;
}

QString FindingInJapanese(const Fault& fault) {
    QString what;
    switch (fault.kind) {
        case Fault::NoRecords:
            what = QStringLiteral("ファイルが空で、動詞がありません");
            break;
        case Fault::PartialRecord:
            what = QStringLiteral("ファイルの最後のレコードが途中で切れています");
            break;
        case Fault::TooManyRecords:
            what = QStringLiteral("レコードが 32,767 件を超えています");
            break;
        case Fault::NulBytes:
            what = QStringLiteral("NUL バイトが入っています");
            break;
        case Fault::Undecodable:
            what = QStringLiteral("CP932 ではないバイトが入っています");
            break;
        case Fault::NotSpaceAfter:
            what = QStringLiteral("形のあとに空白でない文字があり、学習者には入力できません");
            break;
        case Fault::EmptySlot:
            what = QStringLiteral("形があるはずの欄が空です");
            break;
        case Fault::SecondCode:
            what = QStringLiteral("文字が CP932 の二つ目の符号で書かれています");
            break;
        case Fault::LeadingSpace:
            what = QStringLiteral("形が空白で始まっています");
            break;
        case Fault::DoubledSpace:
            what = QStringLiteral("空白が二つ続いています");
            break;
        case Fault::SpaceByComma:
            what = QStringLiteral("コンマの隣に空白があります（別の形は a,b と書きます）");
            break;
        case Fault::NotAscii:
            what = QStringLiteral(
                "学習者が入力できない文字があります（形は e' のような表記で書きます）");
            break;
        case Fault::NameCut:
            what = QStringLiteral("名前が動詞リストの幅に収まりません");
            break;
        case Fault::FullForm:
            what = QStringLiteral(
                "20 文字いっぱいの形です（もっと長い形が切れているのかもしれません）");
            break;
        case Fault::SheetText:
            what = QStringLiteral(
                "数字・日付・数式または引用符が入っています（表計算ソフトで変わった？）");
            break;
    }
    if (fault.field < 0)
        return fault.record > 0 ? QStringLiteral("No. ") + QString::number(fault.record) +
                                      QStringLiteral(": ") + what
                                : what;
    return (fault.field < HEAD_FIELDS ? HeadLabel(fault.field) : ColumnLabel(fault.field)) +
           QStringLiteral(": ") + what;
}
