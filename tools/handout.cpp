// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/handout.h"

#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/file_io.h"
#include "tools/message.h"
#include "tools/verb_file.h"
#include "tools/vocabulary.h"

#include <QMap>

using namespace data;

namespace {

// A head field's Japanese label, the participle drill's: "過去分詞" of the
// tab-separated header's "過去分詞 pp".
QString HeadLabel(int k) {
    const QString label = ColumnLabel(k);
    // A label without a space comes back whole: indexOf gives -1, and left() with a negative
    // length returns the entire string.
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
.tenses { display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); gap: 3mm 3mm; }
table.tense { width: 100%; table-layout: fixed; border-collapse: collapse; font-size: 11pt; }
caption { text-align: left; font-family: "IPAPGothic", "IPAGothic", sans-serif; font-size: 8.5pt; font-weight: bold; border-bottom: 0.75pt solid #000; padding-bottom: 0.3mm; }
th, td { padding: 0.2mm 0; vertical-align: baseline; line-height: 1.45; }
th { width: 2.4em; text-align: right; padding-right: 0.35em; font-weight: normal; font-style: italic; color: #333; }
td { white-space: pre-wrap; overflow-wrap: anywhere; }
th.elided { padding-right: 0; }
tr.none th, tr.none td { color: #666; }
.fault { text-decoration: underline dotted; }
.fault::after { content: "*"; font-weight: bold; }
@media screen and (max-width: 150mm) {
  .tenses { grid-template-columns: repeat(2, minmax(0, 1fr)); }
}
@media print {
  body { padding: 0; max-width: none; }
}
)";

// Escapes both kinds of quote as well as the markup characters, so the result can stand in element
// text and in a quoted attribute. Apply it once, as the last step: a second pass would turn the &
// of &lt; into &amp;lt;.
QString Escaped(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
            case u'&':
                out += u"&amp;";
                break;
            case u'<':
                out += u"&lt;";
                break;
            case u'>':
                out += u"&gt;";
                break;
            case u'"':
                out += u"&quot;";
                break;
            case u'\'':
                out += u"&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A CSS string of any text, safe inside <style>: quotes, backslashes, angle
// brackets and controls as hexadecimal escapes.
QString CssString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // The space after the digits ends the CSS escape and is swallowed by it. Without it a
        // following hexadecimal digit would join the number: "<b" becomes \3c b, where \3cb would
        // be a single other character. Escaping < also keeps a name containing </style> from
        // closing the element.
        if (u == u'"' || u == u'\\' || u == u'<' || u == u'>' || u == u'&' || u < 0x20 || u == 0x7f)
            out += u'\\' + QString::number(u, 16) + u' ';
        else
            out += c;
    }
    return out + u'"';
}

// Drops the padding at the end of a field; leading spaces stay, so callers that look at the first
// letter trim again.
QString Trimmed(const FIX20& f) {
    QString s = f.Text();
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}

// Record n, filled out with spaces where the file ends first, as check reads it.
VerbRecord Record(const QByteArray& bytes, qint64 n) {
    // Records count from 1, so record 3 starts at byte 2 * RECORD_BYTES. Past the end of the file
    // mid() gives nothing, and the record then decodes from spaces alone.
    QByteArray rec = bytes.mid((n - 1) * RECORD_BYTES, RECORD_BYTES);
    // DecodeRecord receives a bare pointer with no length, so the buffer must hold a full record
    // before the call.
    if (rec.size() < RECORD_BYTES)
        rec.append(RECORD_BYTES - rec.size(), ' ');
    VerbRecord decoded;
    DecodeRecord(rec.constData(), &decoded);
    return decoded;
}

// Expects the form in the drill's notation, where an accent follows its letter: é is typed e', so
// testing the plain first letter covers accented vowels too. An empty form does not elide, and h
// elides unless the verb is marked aspirate.
bool Elides(const QString& typed, bool aspirateH) {
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return false;
    const char16_t c = t[0].toLower().unicode();
    return (c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u') ||
           (c == u'h' && !aspirateH);
}

// Gives the infinitive with real accents, not as typed. Verb looks this spelling up in
// request_.aspirateH, so the entries there must be spelt the same way.
QString Infinitive(const VerbRecord& rec) {
    return FromNotation(VerbOfName(Trimmed(rec.NAME)));
}

// Builds one page by appending to out_ in document order. The bytes and the request are held by
// reference and must outlive the object. Make adds to both faults_ and out_, so an object serves
// for one call.
class Page {
public:
    Page(const QByteArray& bytes, const HandoutRequest& request)
        : bytes_(bytes), request_(request) {}

    QString Make() {
        // Sorts the findings by record before anything is printed, since Notes and FaultClass both
        // look them up here. Key 0 holds those about the file as a whole.
        for (const Fault& f : CheckFile(bytes_)) faults_[f.record].append(f);
        const QString file = FileShown(request_.fileName);
        QString style = QString::fromUtf8(STYLE);
        // HTML entities are not decoded inside <style>, so the name goes in as a CSS string here,
        // while the title and the heading take it through Escaped.
        style.replace(QStringLiteral("FILE_TITLE"), CssString(QStringLiteral("活用表 ") + file));
        // The count is the number of entries in request_.records. The hint that e' stands for é is
        // added when the forms are printed as typed.
        out_ += QStringLiteral(
                    "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                    "<meta name=\"viewport\" content=\"width=device-width\"/>\n<title>活用表 ") +
                Escaped(file) + QStringLiteral("</title>\n<style>") + style +
                QStringLiteral("</style>\n</head>\n<body>\n<h1>活用表 <span class=\"fr\">") +
                Escaped(file) + QStringLiteral("</span></h1>\n<p class=\"about\">") +
                QString::number(request_.records.size()) +
                (request_.notation ? QStringLiteral("語。綴りはドリルで入力するとおり（e' = é）。")
                                   : QStringLiteral("語。")) +
                QStringLiteral(
                    "主語は活用形の左に添えてあります（代名動詞は je me lève のように）。</p>\n");
        Notes(0);
        // Verbs come out in the order of the request, not of the file.
        for (qint64 n : request_.records) Verb(n);
        out_ += QStringLiteral("</body>\n</html>\n");
        return out_;
    }

private:
    // A field's text as printed: trimmed, in the page's letters, controls shown
    // as check shows them.
    QString Text(const FIX20& field) const { return Text(Trimmed(field)); }
    // The order matters: letters are converted first, then controls made visible, and HTML
    // escaping comes last so that it covers what the earlier steps produced. The result is markup
    // and must not be escaped again.
    QString Text(const QString& t) const {
        return Escaped(Shown(request_.notation ? t : PrintedLetters(t)));
    }

    // An empty field, which the drill expects as an empty box.
    static QString Dashed(const QString& form) {
        return form.isEmpty() ? QStringLiteral("–") : form;
    }

    // Returns a whole attribute with its leading space, to be placed inside an open tag, or
    // nothing. The h2, dd and td it is added to carry no other class. One finding on the field is
    // enough, and value() gives an empty list for a record without any.
    QString FaultClass(qint64 n, int k) const {
        for (const Fault& f : faults_.value(n))
            if (f.field == k)
                return QStringLiteral(" class=\"fault\"");
        return QString();
    }

    // Check's findings for record n (0: the file as a whole).
    void Notes(qint64 n) {
        // A record without findings prints no box at all.
        const QList<Fault> found = faults_.value(n);
        if (found.isEmpty())
            return;
        out_ +=
            QStringLiteral("<div class=\"note\" lang=\"en\"><p class=\"what\" lang=\"ja\">") +
            (n ? QStringLiteral(
                     "ronberika-verbs check の指摘（＊の欄。この語はデータのまま印刷しています）")
               : QStringLiteral("ronberika-verbs check の指摘（ファイル全体）")) +
            QStringLiteral("</p>\n");
        for (const Fault& f : found)
            out_ += QStringLiteral("<p>") +
                    (f.IsWarning() ? QStringLiteral("warning: ") : QString()) + Escaped(f.message) +
                    QStringLiteral("</p>\n");
        out_ += QStringLiteral("</div>\n");
    }

    void Verb(qint64 n) {
        const VerbRecord rec = Record(bytes_, n);
        const QString name = Trimmed(rec.NAME);
        const QString verb = VerbOfName(name);
        // The gloss is what follows the verb in the name field. If the name is "parler 話す" and the
        // verb "parler", the verb is found at 0 with length 6, and the rest from index 6 is
        // trimmed to "話す". With no verb the search gives 0 and the whole name would be taken, so
        // the gloss is cleared below and the heading shows the full name instead.
        QString gloss = name.mid(name.indexOf(verb) + verb.size()).trimmed();
        if (verb.isEmpty())
            gloss.clear();
        // Decided once for the verb from its infinitive, then used for each of its forms.
        const bool aspirate = request_.aspirateH.contains(Infinitive(rec));
        out_ += QStringLiteral("<article class=\"verb\" id=\"r") + QString::number(n) +
                QStringLiteral("\">\n<div class=\"title\"><h2 lang=\"fr\"") +
                FaultClass(n, NAME_FIELD) + u'>' +
                (verb.isEmpty() ? Escaped(Shown(name)) : Text(verb)) + QStringLiteral("</h2>");
        if (!gloss.isEmpty())
            out_ += QStringLiteral("<span class=\"gloss\">") + Escaped(Shown(gloss)) +
                    QStringLiteral("</span>");
        out_ += QStringLiteral("<span class=\"record\">No. ") + QString::number(n) +
                QStringLiteral("</span></div>\n<dl class=\"head\">");
        // Starts after the name, which the heading already shows.
        for (int k = PAST_PART_FIELD; k < HEAD_FIELDS; ++k)
            out_ += QStringLiteral("<div><dt>") + HeadLabel(k) +
                    QStringLiteral("</dt><dd lang=\"fr\"") + FaultClass(n, k) + u'>' +
                    Dashed(Text(rec.Field(k))) + QStringLiteral("</dd></div>");
        out_ += QStringLiteral("</dl>\n");
        // Placed inside the article, so the findings stay on the same page as the verb they
        // concern.
        Notes(n);
        out_ += QStringLiteral("<div class=\"tenses\">\n");
        for (int t = 0; t < TENSE_COUNT; ++t) {
            out_ += QStringLiteral("<table class=\"tense\" lang=\"fr\"><caption lang=\"ja\">") +
                    TenseLabels()[static_cast<size_t>(t)] + QStringLiteral("</caption>\n");
            for (int p = 0; p < PERSON_COUNT; ++p) {
                const int k = ConjField(t, p);
                const FIX20& field = rec.Field(k);
                // The form is ready markup, with letters converted and characters escaped; it is
                // empty exactly when the trimmed field is, which selects the grey row and the
                // dash.
                const QString form = Text(field);
                // The subject is chosen from the typed field, not from the printed form. A typed
                // "oeuvre" prints as "œuvre", and Elides knows o but not œ, so the printed form
                // would lose its j'.
                const QString subject = SubjectLabel(t, p, Trimmed(field), aspirate);
                // An elided subject drops the cell's right padding so that j' touches the verb.
                // Imperative rows have an empty subject and take the plain cell.
                out_ += (form.isEmpty() ? QStringLiteral("<tr class=\"none\">")
                                        : QStringLiteral("<tr>")) +
                        (subject.endsWith(u'\'') ? QStringLiteral("<th class=\"elided\">")
                                                 : QStringLiteral("<th>")) +
                        Escaped(subject) + QStringLiteral("</th><td") + FaultClass(n, k) + u'>' +
                        Dashed(form) + QStringLiteral("</td></tr>\n");
            }
            out_ += QStringLiteral("</table>\n");
        }
        out_ += QStringLiteral("</div>\n</article>\n");
    }

    const QByteArray& bytes_;
    const HandoutRequest& request_;
    // Findings by record number, counted from 1, with 0 for the whole file; filled at the start of
    // Make.
    QMap<qint64, QList<Fault>> faults_;
    QString out_;
};

}  // namespace

// Tells whether the aspirateH set can affect these records: Elides consults it just for forms
// beginning with h. An empty list of records gives false.
bool NeedsAspirateH(const QByteArray& bytes, const QList<qint64>& records) {
    for (qint64 n : records) {
        const VerbRecord rec = Record(bytes, n);
        // Looks at the first person's form in each tense before the imperative, at index t *
        // PERSON_COUNT, since SubjectLabel gives the imperative no subject. The inner trimmed()
        // drops leading spaces, as Elides does.
        for (int t = 0; t < IMPERATIVE; ++t)
            if (Trimmed(rec.CONJ[static_cast<size_t>(t * PERSON_COUNT)])
                    .trimmed()
                    .startsWith(u'h', Qt::CaseInsensitive))
                return true;
    }
    return false;
}

QByteArray HandoutPage(const QByteArray& bytes, const HandoutRequest& request) {
    // The encoding must stay UTF-8 to agree with the charset the page declares. The Page lives
    // within this expression, so its references remain valid.
    return Page(bytes, request).Make().toUtf8();
}

QString PrintedLetters(const QString& typed) {
    QString s = FromNotation(typed);
    // The ligature is made before u and il, so "oeuvrer" becomes "œuvrer", while "coexister" keeps
    // its separate letters. The replacements are case-sensitive, hence one for each capitalisation
    // handled.
    s.replace(QStringLiteral("oeu"), QStringLiteral("œu"))
        .replace(QStringLiteral("Oeu"), QStringLiteral("Œu"))
        .replace(QStringLiteral("OEU"), QStringLiteral("ŒU"))
        .replace(QStringLiteral("oeil"), QStringLiteral("œil"))
        .replace(QStringLiteral("Oeil"), QStringLiteral("Œil"));
    return s;
}

// Takes the form as typed, in notation, because Elides tests its first plain letter. The label is
// plain text, which the caller escapes.
QString SubjectLabel(int tense, int person, const QString& typed, bool aspirateH) {
    if (tense == IMPERATIVE)
        return QString();
    if (person == JE && Elides(typed, aspirateH))
        return QStringLiteral("j'");
    // The person indexes PERSONS directly and must be within its range. An empty je form also ends
    // here, with the full label.
    return QString::fromLatin1(PERSONS[person]);
}
