// SPDX-License-Identifier: GPL-2.0-or-later
// check's findings as the handout takes them and shows them, in Japanese.
#include "tools/formats/handout.h"

#include "data/verb_record.h"
#include "tools/formats/handout_parts.h"
#include "tools/formats/handout_words.h"
#include "tools/words/vocabulary.h"

#include <limits>

using namespace data;
using namespace handout;

// Keeps the part of the column label before its first space. A label with no space comes back
// whole, since indexOf then gives -1 and left takes a negative length as the entire string.
QString handout::HeadLabel(int k) {
    const QString label = ColumnLabel(k);
    return label.left(label.indexOf(u' '));
}

// The limit passed to check is the largest there is, so a full form listed after many other
// findings is still found.
QList<int> FullFields(const QByteArray& bytes, qint64 n) {
    QList<int> full;
    for (const Fault& f : CheckRecord(bytes, n, std::numeric_limits<qsizetype>::max()).listed)
        if (f.kind == Fault::FullForm)
            full << f.field;
    return full;
}

// A partial record's own finding goes in first, so it stays among the few that the page's notes
// list before they only count. The size test holds when record n ends past the data: with two and
// a half records in the file, it is true for n = 3 and false for n = 2.
QList<Fault> HandoutFindings(const QByteArray& bytes, const HandoutRequest& request, qint64 n) {
    QList<Fault> found;
    // A last record held in part is one of the file's findings (only that
    // record's: the file is not scanned again for each).
    if (n * RECORD_BYTES > bytes.size())
        for (const Fault& f : CheckFile(bytes, FILE_FINDINGS).listed)
            if (f.record == n && f.field < 0)
                found.append(f);
    const QHash<int, QString> whole = request.whole.value(n);
    // A full form is dropped only when a non-empty whole form is held for its field. No entry and
    // an empty entry both read as empty here, so a form that will print marked as cut keeps its
    // finding.
    for (const Fault& f : CheckRecord(bytes, n, std::numeric_limits<qsizetype>::max()).listed)
        if (f.kind != Fault::FullForm || whole.value(f.field).isEmpty())
            found.append(f);
    return found;
}

namespace {

// A kind of check's findings as the page tells it.
QString KindInJapanese(Fault::Kind kind) {
    // With no default case, a compiler that checks switches over enums can point out a kind added
    // without its text.
    switch (kind) {
        case Fault::NoRecords:
            return HandoutWords::HandoutNoRecords();
        case Fault::PartialRecord:
            return HandoutWords::HandoutPartialRecord();
        case Fault::TooManyRecords:
            return HandoutWords::HandoutTooManyRecords();
        case Fault::NulBytes:
            return HandoutWords::HandoutNulBytes();
        case Fault::Undecodable:
            return HandoutWords::HandoutUndecodable();
        case Fault::NotSpaceAfter:
            return HandoutWords::HandoutNotSpaceAfter();
        case Fault::EmptySlot:
            return HandoutWords::HandoutEmptySlot();
        case Fault::SecondCode:
            return HandoutWords::HandoutSecondCode();
        case Fault::ColumnName:
            return HandoutWords::HandoutColumnName();
        case Fault::Apostrophe:
            return HandoutWords::HandoutTypedApostrophe();
        case Fault::LeadingSpace:
            return HandoutWords::HandoutLeadingSpace();
        case Fault::DoubledSpace:
            return HandoutWords::HandoutDoubledSpace();
        case Fault::SpaceByComma:
            return HandoutWords::HandoutSpaceByComma();
        case Fault::NotAscii:
            return HandoutWords::HandoutNotAscii();
        case Fault::NameCut:
            return HandoutWords::HandoutNameCut();
        case Fault::FullForm:
            return HandoutWords::HandoutFullForm();
        case Fault::SheetText:
            return HandoutWords::HandoutSheetText();
    }
    // A kind without a case ends here, and its finding would show a label with no description.
    return QString();
}

}  // namespace

// The text is plain, not HTML: Notes escapes it when writing the page.
QString FindingInJapanese(const Fault& fault) {
    const QString what = KindInJapanese(fault.kind);
    // A negative field means the finding concerns a record or the file as a whole. Record numbers
    // start at 1, so 0 leaves nothing to name and the text stands alone.
    if (fault.field < 0)
        return fault.record > 0
                   ? HandoutWords::HandoutFinding(HandoutWords::HandoutRecord(fault.record), what)
                   : what;
    // A tense's field keeps its full column label, because cutting at the space would turn "直説法現在
    // je" into "直説法現在" and lose the person.
    return HandoutWords::HandoutFinding(
        fault.field < HEAD_FIELDS ? HeadLabel(fault.field) : ColumnLabel(fault.field), what);
}
