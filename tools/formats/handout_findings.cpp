// SPDX-License-Identifier: GPL-2.0-or-later
// check's findings as the handout takes them and shows them, in Japanese.
#include "tools/formats/handout.h"

#include "data/verb_record.h"
#include "tools/formats/handout_parts.h"
#include "tools/words/tool_words.h"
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

namespace {

// A kind of check's findings as the page tells it.
QString KindInJapanese(Fault::Kind kind) {
    switch (kind) {
        case Fault::NoRecords:
            return ToolWords::HandoutNoRecords();
        case Fault::PartialRecord:
            return ToolWords::HandoutPartialRecord();
        case Fault::TooManyRecords:
            return ToolWords::HandoutTooManyRecords();
        case Fault::NulBytes:
            return ToolWords::HandoutNulBytes();
        case Fault::Undecodable:
            return ToolWords::HandoutUndecodable();
        case Fault::NotSpaceAfter:
            return ToolWords::HandoutNotSpaceAfter();
        case Fault::EmptySlot:
            return ToolWords::HandoutEmptySlot();
        case Fault::SecondCode:
            return ToolWords::HandoutSecondCode();
        case Fault::ColumnName:
            return ToolWords::HandoutColumnName();
        case Fault::Apostrophe:
            return ToolWords::HandoutTypedApostrophe();
        case Fault::LeadingSpace:
            return ToolWords::HandoutLeadingSpace();
        case Fault::DoubledSpace:
            return ToolWords::HandoutDoubledSpace();
        case Fault::SpaceByComma:
            return ToolWords::HandoutSpaceByComma();
        case Fault::NotAscii:
            return ToolWords::HandoutNotAscii();
        case Fault::NameCut:
            return ToolWords::HandoutNameCut();
        case Fault::FullForm:
            return ToolWords::HandoutFullForm();
        case Fault::SheetText:
            return ToolWords::HandoutSheetText();
    }
    return QString();
}

}  // namespace

QString FindingInJapanese(const Fault& fault) {
    const QString what = KindInJapanese(fault.kind);
    if (fault.field < 0)
        return fault.record > 0
                   ? ToolWords::HandoutFinding(ToolWords::HandoutRecord(fault.record), what)
                   : what;
    return ToolWords::HandoutFinding(
        fault.field < HEAD_FIELDS ? HeadLabel(fault.field) : ColumnLabel(fault.field), what);
}
