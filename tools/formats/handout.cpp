// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/handout.h"

#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/formats/check.h"
#include "tools/formats/records.h"
#include "tools/io/file_io.h"
#include "tools/words/message.h"
#include "tools/words/vocabulary.h"

#include <algorithm>
#include <limits>

using namespace data;

namespace {

// The file's own findings (empty, a record held in part, too many records)
// are at most three, and check lists them first.
constexpr qsizetype FILE_FINDINGS = 3;
// A verb's findings listed beside it; the rest are counted.
constexpr qsizetype VERB_FINDINGS = 6;

// A head field's Japanese label, the participle drill's: "過去分詞" of the
// tab-separated header's "過去分詞 pp".
QString HeadLabel(int k) {
    const QString label = ColumnLabel(k);
    return label.left(label.indexOf(u' '));
}

// A4 portrait. Chromium (131 on) draws @page margin boxes, so the page
// numbers and the file's name come from the page itself, whatever the
// browser's own header and footer setting. A verb is never split across
// pages; a form too long for its column wraps inside it rather than run past
// the margin. Black on white, greys dark enough for a black-and-white printer.
const char STYLE[] = R"(
@page {
  size: A4 portrait;
  margin: 12mm 11mm 13mm;
  @top-left { content: FILE_TITLE; font: 8pt "IPAPGothic", "IPAGothic", sans-serif; color: #333; }
  @bottom-center { content: counter(page) " / " counter(pages); font: 9pt "Liberation Serif", "DejaVu Serif", serif; }
}
html { font-family: "IPAPGothic", "IPAGothic", sans-serif; color: #000; background: #fff; }
body { margin: 0 auto; padding: 6mm 4mm; max-width: 188mm; }
:lang(fr), .fr { font-family: "Liberation Serif", "DejaVu Serif", serif; }
h1 { font-size: 13pt; margin: 0 0 1mm; }
h1 .fr { font-weight: normal; }
p.about { font-size: 8.5pt; margin: 0 0 3mm; color: #333; }
.note { border: 1pt dashed #000; padding: 1mm 2mm; margin: 1.5mm 0; font-size: 8.5pt; break-inside: avoid; }
.note p { margin: 0.5mm 0; overflow-wrap: anywhere; }
.note .what { font-weight: bold; }
article.verb { break-inside: avoid; page-break-inside: avoid; border-top: 1.5pt solid #000; padding: 2mm 0 5mm; }
.title { display: flex; align-items: baseline; gap: 4mm; }
h2 { margin: 0; font-size: 17pt; font-weight: bold; overflow-wrap: anywhere; }
.gloss { font-family: "IPAPMincho", "IPAMincho", serif; font-size: 12pt; }
.record { margin-left: auto; font-size: 8pt; color: #333; white-space: nowrap; }
dl.head { display: flex; flex-wrap: wrap; gap: 0.5mm 7mm; margin: 1.5mm 0 2.5mm; font-size: 10.5pt; }
dl.head div { display: flex; align-items: baseline; gap: 2mm; }
dl.head dt { font-size: 8pt; color: #333; }
dl.head dd { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; }
.tenses { display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); gap: 3mm 2.5mm; }
table.tense { width: 100%; table-layout: fixed; border-collapse: collapse; font-size: 11pt; }
caption { text-align: left; font-family: "IPAPGothic", "IPAGothic", sans-serif; font-size: 8.5pt; font-weight: bold; border-bottom: 0.75pt solid #000; padding-bottom: 0.3mm; }
th, td { padding: 0.2mm 0; vertical-align: baseline; line-height: 1.45; }
th { width: 2.1em; text-align: right; padding-right: 0.3em; font-weight: normal; font-style: italic; color: #333; }
td { white-space: pre-wrap; overflow-wrap: anywhere; }
th.elided { padding-right: 0; }
tr.none th, tr.none td { color: #666; }
td.fault, dd.fault, h2.fault { text-decoration: underline dotted; }
h2.fault::after, dd.fault::after, th.fault::before { content: "*"; font-weight: bold; font-style: normal; }
@media screen and (max-width: 150mm) {
  .tenses { grid-template-columns: repeat(2, minmax(0, 1fr)); }
}
@media print {
  body { padding: 0; max-width: none; }
}
)";

// Qt's escaping covers & < > "; a field may also hold ' (aujourd'hui).
QString Escaped(const QString& text) {
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

// A CSS string of any text, safe inside <style>: quotes, backslashes, angle
// brackets and controls as hexadecimal escapes.
QString CssString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\' || u == u'<' || u == u'>' || u == u'&' || u < 0x20 || u == 0x7f)
            out += u'\\' + QString::number(u, 16) + u' ';
        else
            out += c;
    }
    return out + u'"';
}

QString Trimmed(const FIX20& f) {
    QString s = f.Text();
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// Record n, filled out with spaces where the file ends first, as check reads it.
VerbRecord Record(const QByteArray& bytes, qint64 n) {
    QByteArray rec = bytes.mid((n - 1) * RECORD_BYTES, RECORD_BYTES);
    if (rec.size() < RECORD_BYTES)
        rec.append(RECORD_BYTES - rec.size(), ' ');
    VerbRecord decoded;
    DecodeRecord(rec.constData(), &decoded);
    return decoded;
}

bool Elides(const QString& typed, bool aspirateH) {
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return false;
    const char16_t c = t[0].toLower().unicode();
    return (c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u') ||
           (c == u'h' && !aspirateH);
}

QString Infinitive(const VerbRecord& rec) {
    return FromNotation(VerbOfName(Trimmed(rec.NAME)));
}

}  // namespace

class HandoutPieces::Page {
public:
    Page(const QByteArray& bytes, const HandoutRequest& request)
        : bytes_(bytes), request_(request) {}

    bool Next(QByteArray* piece) {
        if (next_ < 0)
            Head();
        else if (next_ < request_.records.size())
            Verb(request_.records[next_]);
        else if (next_ == request_.records.size())
            out_ += QStringLiteral("</body>\n</html>\n");
        else
            return false;
        ++next_;
        *piece = out_.toUtf8();
        out_.clear();
        return true;
    }

private:
    void Head() {
        // The file's own findings come first in check's order; the records'
        // are taken one record at a time, which bounds the memory they take.
        const CheckReport file = CheckFile(bytes_, FILE_FINDINGS);
        for (const Fault& f : file.listed)
            if (f.field < 0)
                fileFaults_.append(f);
        const QString name = FileShown(request_.fileName);
        QString style = QString::fromUtf8(STYLE);
        style.replace(QStringLiteral("FILE_TITLE"), CssString(QStringLiteral("活用表 ") + name));
        out_ += QStringLiteral(
                    "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                    "<meta name=\"viewport\" content=\"width=device-width\"/>\n<title>活用表 ") +
                Escaped(name) + QStringLiteral("</title>\n<style>") + style +
                QStringLiteral("</style>\n</head>\n<body>\n<h1>活用表 <span class=\"fr\">") +
                Escaped(name) + QStringLiteral("</span></h1>\n<p class=\"about\">") +
                QString::number(request_.records.size()) +
                (request_.notation ? QStringLiteral("語。綴りはドリルで入力するとおり（e' = é）。")
                                   : QStringLiteral("語。")) +
                QStringLiteral(
                    "主語は活用形の左に添えてあります（代名動詞は je me lève のように）。</p>\n");
        // The file's own findings that no printed verb shows, with check's count.
        QList<Fault> whole;
        for (const Fault& f : fileFaults_)
            if (f.record == 0 || !request_.records.contains(f.record))
                whole.append(f);
        if (!whole.isEmpty())
            Notes(whole, QStringLiteral("ronberika-verbs check の指摘（ファイル全体）: ") +
                             Counted(file.faults, "fault", "faults") + QStringLiteral(", ") +
                             Counted(file.warnings, "warning", "warnings"));
    }

    // A field's text as printed: trimmed, in the page's letters, controls shown
    // as check shows them.
    QString Text(const FIX20& field) const { return Text(Trimmed(field)); }
    QString Text(const QString& t) const {
        return Escaped(Shown(request_.notation ? t : PrintedLetters(t)));
    }

    // An empty field, which the drill expects as an empty box.
    static QString Dashed(const QString& form) {
        return form.isEmpty() ? QStringLiteral("–") : form;
    }

    static QString FaultClass(const QList<Fault>& found, int k) {
        for (const Fault& f : found)
            if (f.field == k)
                return QStringLiteral(" class=\"fault\"");
        return QString();
    }

    // Check's findings under a heading; past VERB_FINDINGS they are counted,
    // so that a verb's notes never push it past a page.
    void Notes(const QList<Fault>& found, const QString& heading) {
        out_ += QStringLiteral("<div class=\"note\" lang=\"en\"><p class=\"what\" lang=\"ja\">") +
                Escaped(heading) + QStringLiteral("</p>\n");
        for (const Fault& f : found.first(std::min(found.size(), VERB_FINDINGS)))
            out_ += QStringLiteral("<p>") +
                    (f.IsWarning() ? QStringLiteral("warning: ") : QString()) + Escaped(f.message) +
                    QStringLiteral("</p>\n");
        if (found.size() > VERB_FINDINGS)
            out_ += QStringLiteral("<p>… and ") + QString::number(found.size() - VERB_FINDINGS) +
                    QStringLiteral(" more (ronberika-verbs check lists them all)</p>\n");
        out_ += QStringLiteral("</div>\n");
    }

    void Verb(qint64 n) {
        QList<Fault> found;
        for (const Fault& f : fileFaults_)
            if (f.record == n)
                found.append(f);  // a last record held in part
        found += CheckRecord(bytes_, n, std::numeric_limits<qsizetype>::max()).listed;
        const VerbRecord rec = Record(bytes_, n);
        const QString name = Trimmed(rec.NAME);
        const QString verb = VerbOfName(name);
        QString gloss = name.mid(name.indexOf(verb) + verb.size()).trimmed();
        if (verb.isEmpty())
            gloss.clear();
        const bool aspirate = request_.aspirateH.contains(Infinitive(rec));
        out_ += QStringLiteral("<article class=\"verb\" id=\"r") + QString::number(n) +
                QStringLiteral("\">\n<div class=\"title\"><h2 lang=\"fr\"") +
                FaultClass(found, NAME_FIELD) + u'>' +
                (verb.isEmpty() ? Escaped(Shown(name)) : Text(verb)) + QStringLiteral("</h2>");
        if (!gloss.isEmpty())
            out_ += QStringLiteral("<span class=\"gloss\">") + Escaped(Shown(gloss)) +
                    QStringLiteral("</span>");
        out_ += QStringLiteral("<span class=\"record\">No. ") + QString::number(n) +
                QStringLiteral("</span></div>\n<dl class=\"head\">");
        for (int k = PAST_PART_FIELD; k < HEAD_FIELDS; ++k)
            out_ += QStringLiteral("<div><dt>") + HeadLabel(k) +
                    QStringLiteral("</dt><dd lang=\"fr\"") + FaultClass(found, k) + u'>' +
                    Dashed(Text(rec.Field(k))) + QStringLiteral("</dd></div>");
        out_ += QStringLiteral("</dl>\n");
        if (!found.isEmpty())
            Notes(found, QStringLiteral("ronberika-verbs check の指摘（＊の欄。この語はデータのま"
                                        "ま印刷しています）"));
        out_ += QStringLiteral("<div class=\"tenses\">\n");
        for (int t = 0; t < TENSE_COUNT; ++t) {
            out_ += QStringLiteral("<table class=\"tense\" lang=\"fr\"><caption lang=\"ja\">") +
                    TenseLabels()[static_cast<size_t>(t)] + QStringLiteral("</caption>\n");
            for (int p = 0; p < PERSON_COUNT; ++p) {
                const int k = ConjField(t, p);
                const FIX20& field = rec.Field(k);
                const QString form = Text(field);
                const QString subject = SubjectLabel(t, p, Trimmed(field), aspirate);
                const QString fault = FaultClass(found, k);
                // An empty slot greyed, unless check faults it.
                out_ += (form.isEmpty() && fault.isEmpty() ? QStringLiteral("<tr class=\"none\">")
                                                           : QStringLiteral("<tr>")) +
                        // The star goes before the subject, so that the form keeps its width.
                        (subject.endsWith(u'\'')
                             ? (fault.isEmpty() ? QStringLiteral("<th class=\"elided\">")
                                                : QStringLiteral("<th class=\"elided fault\">"))
                             : QStringLiteral("<th") + fault + u'>') +
                        Escaped(subject) + QStringLiteral("</th><td") + fault + u'>' +
                        Dashed(form) + QStringLiteral("</td></tr>\n");
            }
            out_ += QStringLiteral("</table>\n");
        }
        out_ += QStringLiteral("</div>\n</article>\n");
    }

    const QByteArray& bytes_;
    const HandoutRequest& request_;
    QList<Fault> fileFaults_;
    QString out_;          // the piece being made
    qsizetype next_ = -1;  // the head, then the records' places, then the end
};

HandoutPieces::HandoutPieces(const QByteArray& bytes, const HandoutRequest& request)
    : page_(std::make_unique<Page>(bytes, request)) {}

HandoutPieces::~HandoutPieces() = default;

bool HandoutPieces::Next(QByteArray* piece) {
    return page_->Next(piece);
}

bool NeedsAspirateH(const QByteArray& bytes, const QList<qint64>& records) {
    for (qint64 n : records) {
        const VerbRecord rec = Record(bytes, n);
        for (int t = 0; t < IMPERATIVE; ++t)
            if (Trimmed(rec.CONJ[static_cast<size_t>(t * PERSON_COUNT)])
                    .trimmed()
                    .startsWith(u'h', Qt::CaseInsensitive))
                return true;
    }
    return false;
}

QByteArray HandoutPage(const QByteArray& bytes, const HandoutRequest& request) {
    HandoutPieces pieces(bytes, request);
    QByteArray page, piece;
    while (pieces.Next(&piece)) page += piece;
    return page;
}

QString PrintedLetters(const QString& typed) {
    QString s = FromNotation(typed);
    s.replace(QStringLiteral("oeu"), QStringLiteral("œu"))
        .replace(QStringLiteral("Oeu"), QStringLiteral("Œu"))
        .replace(QStringLiteral("OEU"), QStringLiteral("ŒU"))
        .replace(QStringLiteral("oeil"), QStringLiteral("œil"))
        .replace(QStringLiteral("Oeil"), QStringLiteral("Œil"));
    return s;
}

QString SubjectLabel(int tense, int person, const QString& typed, bool aspirateH) {
    if (tense == IMPERATIVE)
        return QString();
    if (person == JE && Elides(typed, aspirateH))
        return QStringLiteral("j'");
    return QString::fromLatin1(PERSONS[person]);
}
