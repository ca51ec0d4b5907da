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
p.about { font-size: 9pt; margin: 0 0 3mm; color: #222; }
.note { border: 1pt dashed #000; padding: 1mm 2mm; margin: 1.5mm 0; font-size: 8.5pt; break-inside: avoid; }
.note p { margin: 0.5mm 0; overflow-wrap: anywhere; }
.note .what { font-weight: bold; }
article.verb { break-inside: avoid; page-break-inside: avoid; border-top: 1.5pt solid #000; padding: 2mm 0 5mm; }
.title { display: flex; align-items: baseline; gap: 4mm; }
h2 { margin: 0; font-size: 17pt; font-weight: bold; overflow-wrap: anywhere; }
.gloss { font-family: "IPAPMincho", "IPAMincho", serif; font-size: 12pt; }
.record { margin-left: auto; font-size: 9pt; color: #222; white-space: nowrap; }
dl.head { display: flex; flex-wrap: wrap; gap: 0.5mm 7mm; margin: 1.5mm 0 2.5mm; font-size: 10.5pt; }
dl.head div { display: flex; align-items: baseline; gap: 2mm; }
dl.head dt { font-size: 9.5pt; color: #222; }
dl.head dd { margin: 0; white-space: pre-wrap; overflow-wrap: anywhere; }
.tenses { display: grid; grid-template-columns: repeat(4, minmax(0, 1fr)); gap: 3mm 2.5mm; }
table.tense { width: 100%; table-layout: fixed; border-collapse: collapse; font-size: 11pt; }
table.compound { grid-column: span 2; }
caption { text-align: left; font-family: "IPAPGothic", "IPAGothic", sans-serif; font-size: 10.5pt; font-weight: bold; border-bottom: 0.75pt solid #000; padding-bottom: 0.3mm; }
th, td { padding: 0.2mm 0; vertical-align: baseline; line-height: 1.45; }
th { width: 2.1em; text-align: right; padding-right: 0.3em; font-weight: normal; font-style: italic; color: #222; }
table.que th { width: 4em; font-size: 9pt; }
table.que th, table.que td { line-height: 16pt; }
td { white-space: pre-wrap; overflow-wrap: anywhere; }
td.long { font-size: 10pt; }
td.longer { font-size: 9.5pt; }
td.longest { font-size: 9pt; }
td.blank { border-bottom: 0.6pt dotted #000; }
th.elided { padding-right: 0; }
tr.none th, tr.none td { color: #555; }
td.fault, dd.fault, h2.fault { text-decoration: underline dotted; }
h2.fault::after, dd.fault::after, td.fault::after { content: "\2009*"; font-weight: bold; font-style: normal; }
.cut::after { content: "…"; font-size: 70%; }
section.key { break-before: page; page-break-before: always; }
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
        : bytes_(bytes), request_(request) {
        tenses_ = request_.tenses;
        if (tenses_.isEmpty())
            for (int t = 0; t < TENSE_COUNT; ++t) tenses_ << t;
    }

    // The head; each verb; on a worksheet the key's head and each verb again;
    // the end.
    bool Next(QByteArray* piece) {
        const qsizetype verbs = request_.records.size();
        const qsizetype passes = request_.exercise ? 2 : 1;
        if (next_ < 0) {
            Head();
        } else if (next_ < passes * (verbs + 1) - 1) {
            const qsizetype pass = next_ / (verbs + 1);
            const qsizetype i = next_ % (verbs + 1);
            blank_ = request_.exercise && pass == 0;
            if (i < verbs) {
                Verb(request_.records[i]);
            } else {
                out_ += QStringLiteral("</section>\n<section class=\"key\">\n<h1>") +
                        Escaped(Title()) +
                        QStringLiteral(" <span class=\"part\">解答</span></h1>\n");
            }
        } else if (next_ == passes * (verbs + 1) - 1) {
            out_ += QStringLiteral("</section>\n</body>\n</html>\n");
        } else {
            return false;
        }
        ++next_;
        *piece = out_.toUtf8();
        out_.clear();
        return true;
    }

private:
    QString Title() const {
        return request_.title.isEmpty() ? QStringLiteral("活用表 ") + FileShown(request_.fileName)
                                        : Shown(request_.title);
    }

    void Head() {
        // The file's own findings come first in check's order; the records'
        // are taken one record at a time, which bounds the memory they take.
        const CheckReport file = CheckFile(bytes_, FILE_FINDINGS);
        for (const Fault& f : file.listed)
            if (f.field < 0)
                fileFaults_.append(f);
        const QString title = Title();
        QString style = QString::fromUtf8(STYLE);
        style.replace(QStringLiteral("FILE_TITLE"), CssString(title));
        // Without a title of the teacher's the file's name follows 活用表, in
        // the Latin letters of a file name.
        const QString heading = request_.title.isEmpty()
                                    ? QStringLiteral("活用表 <span class=\"fr\">") +
                                          Escaped(FileShown(request_.fileName)) +
                                          QStringLiteral("</span>")
                                    : Escaped(title);
        out_ += QStringLiteral(
                    "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                    "<meta name=\"viewport\" content=\"width=device-width\"/>\n<title>") +
                Escaped(title) + QStringLiteral("</title>\n<style>") + style +
                QStringLiteral("</style>\n</head>\n<body>\n<section>\n<h1>") + heading +
                (request_.exercise && !title.contains(QStringLiteral("練習"))
                     ? QStringLiteral(" <span class=\"part\">練習</span>")
                     : QString()) +
                QStringLiteral("</h1>\n<p class=\"about\">") +
                QString::number(request_.records.size()) +
                (request_.notation ? QStringLiteral("語。綴りはドリルで入力するとおり（e' = é）。")
                                   : QStringLiteral("語。")) +
                (request_.exercise ? QStringLiteral("主語に合わせて、点線の上に活用形を書きましょう"
                                                    "。解答は後のページにあります。</p>\n")
                                   : QStringLiteral("主語は活用形の左に添えてあります（代名動詞は "
                                                    "je me lève のように）。</p>\n"));
        // The file's own findings that no printed verb shows, with check's count.
        QList<Fault> whole;
        for (const Fault& f : fileFaults_)
            if (f.record == 0 || !request_.records.contains(f.record))
                whole.append(f);
        if (request_.notes && !whole.isEmpty())
            Notes(whole, QStringLiteral("ronberika-verbs check の指摘（ファイル全体）: 不具合 ") +
                             QString::number(file.faults) + QStringLiteral("、警告 ") +
                             QString::number(file.warnings));
    }

    // A field's text as printed: trimmed, in the page's letters, controls shown
    // as check shows them.
    QString Text(const FIX20& field) const { return Text(Trimmed(field)); }
    QString Text(const QString& t) const { return Escaped(Plain(t)); }
    QString Plain(const QString& t) const {
        return Shown(request_.notation ? t : PrintedLetters(t));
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

    // Check's findings under a heading, in Japanese; past VERB_FINDINGS they
    // are counted, so that a verb's notes never push it past a page.
    void Notes(const QList<Fault>& found, const QString& heading) {
        out_ += QStringLiteral("<div class=\"note\"><p class=\"what\">") + Escaped(heading) +
                QStringLiteral("</p>\n");
        for (const Fault& f : found.first(std::min(found.size(), VERB_FINDINGS)))
            out_ +=
                QStringLiteral("<p>") + Escaped(FindingInJapanese(f)) + QStringLiteral("</p>\n");
        if (found.size() > VERB_FINDINGS)
            out_ += QStringLiteral("<p>ほかに ") + QString::number(found.size() - VERB_FINDINGS) +
                    QStringLiteral(" 件（ronberika-verbs check ですべて表示されます）</p>\n");
        out_ += QStringLiteral("</div>\n");
    }

    // One row of a tense: the subject, then the form (blank on a worksheet,
    // a line to write on), check's mark on it.
    void Row(const QString& subject, const QString& plain, const QString& fault, bool que,
             bool cut) {
        const QString th = Escaped(subject);
        QString cls;
        // A long form beside « que », or one marked cut, is set a little
        // smaller, so that it stays on one line in its column.
        const qsizetype letters = plain.size() + (cut ? 1 : 0);
        const QString form = Escaped(plain);
        if (form.isEmpty() && fault.isEmpty())
            ;
        else if (blank_)
            cls = QStringLiteral("blank");
        else if ((que && letters > 19) || (!que && cut))
            cls = que ? QStringLiteral("longest") : QStringLiteral("long");
        else if (que && letters > 18)
            cls = QStringLiteral("longer");
        else if (que && letters > 16)
            cls = QStringLiteral("long");
        if (cut && !blank_)
            cls += cls.isEmpty() ? QStringLiteral("cut") : QStringLiteral(" cut");
        if (!fault.isEmpty())
            cls += cls.isEmpty() ? QStringLiteral("fault") : QStringLiteral(" fault");
        out_ += (form.isEmpty() && fault.isEmpty() ? QStringLiteral("<tr class=\"none\">")
                                                   : QStringLiteral("<tr>")) +
                (subject.endsWith(u'\'') ? QStringLiteral("<th class=\"elided\">")
                                         : QStringLiteral("<th>")) +
                th + QStringLiteral("</th><td") +
                (cls.isEmpty() ? QString() : QStringLiteral(" class=\"") + cls + u'"') + u'>' +
                (form.isEmpty() ? QStringLiteral("–")
                 : blank_       ? QString()
                                : form) +
                QStringLiteral("</td></tr>\n");
    }

    void Verb(qint64 n) {
        const QList<Fault> found = HandoutFindings(bytes_, request_, n);
        // Marks go with the notes: without them the page shows the data alone.
        const QList<Fault> marked = request_.notes ? found : QList<Fault>();
        const VerbRecord rec = Record(bytes_, n);
        const QString name = Trimmed(rec.NAME);
        const QString verb = VerbOfName(name);
        QString gloss = name.mid(name.indexOf(verb) + verb.size()).trimmed();
        if (verb.isEmpty())
            gloss.clear();
        const bool aspirate = request_.aspirateH.contains(Infinitive(rec));
        // A form stored cut prints whole where verbiste gives it, else marked cut.
        const QHash<int, QString> whole = request_.whole.value(n);
        const auto stored = [&](int k) {
            const QString field = Trimmed(rec.Field(k));
            const auto w = whole.constFind(k);
            return w == whole.cend() || w->isEmpty() ? field : *w;
        };
        const auto cut = [&](int k) {
            const auto w = whole.constFind(k);
            return w != whole.cend() && w->isEmpty();
        };
        out_ += QStringLiteral("<article class=\"verb\" id=\"") +
                (blank_ ? QStringLiteral("w") : QStringLiteral("r")) + QString::number(n) +
                QStringLiteral("\">\n<div class=\"title\"><h2 lang=\"fr\"") +
                FaultClass(marked, NAME_FIELD) + u'>' +
                (verb.isEmpty() ? Escaped(Shown(name)) : Text(verb)) + QStringLiteral("</h2>");
        if (!gloss.isEmpty())
            out_ += QStringLiteral("<span class=\"gloss\">") + Escaped(Shown(gloss)) +
                    QStringLiteral("</span>");
        out_ += QStringLiteral("<span class=\"record\">No. ") + QString::number(n) +
                QStringLiteral("</span></div>\n<dl class=\"head\">");
        for (int k = PAST_PART_FIELD; k < HEAD_FIELDS; ++k)
            out_ += QStringLiteral("<div><dt>") + HeadLabel(k) +
                    QStringLiteral("</dt><dd lang=\"fr\"") +
                    (cut(k) ? QStringLiteral(" class=\"cut\"") : FaultClass(marked, k)) + u'>' +
                    Dashed(Text(stored(k))) + QStringLiteral("</dd></div>");
        out_ += QStringLiteral("</dl>\n");
        if (!marked.isEmpty() && !blank_)
            Notes(marked, QStringLiteral("ronberika-verbs check の指摘（＊の欄。この語はデータの"
                                         "まま印刷しています）"));
        out_ += QStringLiteral("<div class=\"tenses\">\n");
        const QString typedVerb = VerbOfName(name);
        for (int t : tenses_) {
            const bool compound = t >= TENSE_COUNT;
            const bool que = t == SUBJ_PRESENT || t == SUBJ_IMPERFECT || t == SUBJ_PASSE;
            out_ += QStringLiteral("<table class=\"tense") +
                    (compound ? QStringLiteral(" compound") : QString()) +
                    (que ? QStringLiteral(" que") : QString()) +
                    QStringLiteral("\" lang=\"fr\"><caption lang=\"ja\">") + PrintedTenseLabel(t) +
                    QStringLiteral("</caption>\n");
            for (int p = 0; p < PERSON_COUNT; ++p) {
                if (compound) {
                    // A person the verb lacks (an impersonal verb's) in the
                    // present lacks the compound tenses too.
                    const QString present = Trimmed(rec.Field(ConjField(IND_PRESENT, p)));
                    const QString typed = present.isEmpty()
                                              ? QString()
                                              : CompoundForm(t, p, typedVerb, Trimmed(rec.AUX),
                                                             stored(PAST_PART_FIELD));
                    Row(SubjectLabel(t, p, typed, false), Plain(typed), QString(), que,
                        cut(PAST_PART_FIELD));
                    continue;
                }
                const int k = ConjField(t, p);
                const QString typed = stored(k);
                Row(SubjectLabel(t, p, typed, aspirate), Plain(typed), FaultClass(marked, k), que,
                    cut(k));
            }
            out_ += QStringLiteral("</table>\n");
        }
        out_ += QStringLiteral("</div>\n</article>\n");
    }

    const QByteArray& bytes_;
    const HandoutRequest& request_;
    QList<int> tenses_;
    QList<Fault> fileFaults_;
    QString out_;          // the piece being made
    qsizetype next_ = -1;  // the head, then the records' places, then the end
    bool blank_ = false;   // the worksheet's verbs, before the key's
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
            if (Trimmed(rec.CONJ[static_cast<size_t>(t) * PERSON_COUNT])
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
    QString subject = person == JE && Elides(typed, aspirateH)
                          ? QStringLiteral("j'")
                          : QString::fromLatin1(PERSONS[person]);
    if (tense != SUBJ_PRESENT && tense != SUBJ_IMPERFECT && tense != SUBJ_PASSE)
        return subject;
    // que elides before il and ils only: "que j'aie", "qu'il ait".
    return (person == IL || person == ILS ? QStringLiteral("qu'") : QStringLiteral("que ")) +
           subject;
}

namespace {

struct TenseName {
    const char* key;
    const char* label;
};
// The compound tenses' labels as Japanese textbooks of French name them.
const TenseName COMPOUND_NAMES[PRINTED_TENSES - TENSE_COUNT] = {
    {"pc", "複合過去"},          {"pqp", "直説法大過去"},     {"futant", "直説法前未来"},
    {"condpasse", "条件法過去"}, {"subjpasse", "接続法過去"},
};

// avoir and être in the tense each compound tense puts them in, in our
// notation (test_handout holds them against verbiste's tables).
const char* const AVOIR[PRINTED_TENSES - TENSE_COUNT][PERSON_COUNT] = {
    {"ai", "as", "a", "avons", "avez", "ont"},
    {"avais", "avais", "avait", "avions", "aviez", "avaient"},
    {"aurai", "auras", "aura", "aurons", "aurez", "auront"},
    {"aurais", "aurais", "aurait", "aurions", "auriez", "auraient"},
    {"aie", "aies", "ait", "ayons", "ayez", "aient"},
};
const char* const ETRE[PRINTED_TENSES - TENSE_COUNT][PERSON_COUNT] = {
    {"suis", "es", "est", "sommes", "e^tes", "sont"},
    {"e'tais", "e'tais", "e'tait", "e'tions", "e'tiez", "e'taient"},
    {"serai", "seras", "sera", "serons", "serez", "seront"},
    {"serais", "serais", "serait", "serions", "seriez", "seraient"},
    {"sois", "sois", "soit", "soyons", "soyez", "soient"},
};

// Pronominal verbs whose pronoun is an indirect object (demander à
// soi-même, se parler l'un à l'autre): their participle does not agree with
// the subject ("elle s'est demandé", "ils se sont parlé"). The rule is the
// grammars' (Grevisse, Le bon usage §952); the verbs are those of our lists.
const char* const INDIRECT_REFLEXIVE[] = {
    "se demander", "se dire",     "se parler",        "se te'le'phoner", "se sourire",
    "se plaire",   "se nuire",    "se mentir",        "se ressembler",   "se succe'der",
    "se suffire",  "se rappeler", "se rendre compte",
};

}  // namespace

QString PrintedTenseLabel(int tense) {
    if (tense < TENSE_COUNT)
        return TenseLabels()[static_cast<size_t>(tense)];
    return QString::fromUtf8(COMPOUND_NAMES[tense - TENSE_COUNT].label);
}

QString PrintedTenseKey(int tense) {
    if (tense < TENSE_COUNT)
        return QString::fromLatin1(TENSE_KEYS[tense]);
    return QString::fromLatin1(COMPOUND_NAMES[tense - TENSE_COUNT].key);
}

std::optional<int> PrintedTenseNamed(const QString& name) {
    const QString wanted = name.trimmed();
    for (int t = 0; t < PRINTED_TENSES; ++t)
        if (wanted == PrintedTenseLabel(t) ||
            wanted.compare(PrintedTenseKey(t), Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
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

QString CompoundForm(int tense, int person, const QString& verb, const QString& aux,
                     const QString& pastPart) {
    const int t = tense - TENSE_COUNT;
    const bool etre = aux.trimmed() == u"e^tre";
    const QString auxForm = QString::fromLatin1(etre ? ETRE[t][person] : AVOIR[t][person]);
    // The reflexive pronoun, elided before a vowel and before en.
    QString pronoun;
    const bool en = verb.startsWith(u"s'en ");
    if (verb.startsWith(u"se ") || verb.startsWith(u"s'")) {
        static const char* const FULL[PERSON_COUNT] = {"me", "te", "se", "nous", "vous", "se"};
        const QString p = QString::fromLatin1(FULL[person]);
        const bool elides = person != NOUS && person != VOUS &&
                            (en || QStringLiteral("aeiouh").contains(auxForm[0]));
        pronoun =
            (elides ? p.left(1) + u'\'' : p + u' ') + (en ? QStringLiteral("en ") : QString());
    }
    QString participle = pastPart;
    const bool agrees =
        etre && std::none_of(std::begin(INDIRECT_REFLEXIVE), std::end(INDIRECT_REFLEXIVE),
                             [&](const char* v) { return verb == QLatin1String(v); });
    if (agrees && !participle.isEmpty()) {
        // As textbooks print it: je suis allé(e), nous sommes allé(e)s, vous
        // êtes allé(e)(s), ils sont allés; a participle in -s takes no
        // second s (nous sommes assis(es), ils sont assis).
        const bool s = participle.endsWith(u's');
        static const char* const ENDING[PERSON_COUNT] = {"(e)", "(e)", "", "(e)s", "(e)(s)", "s"};
        static const char* const ENDING_S[PERSON_COUNT] = {"(e)", "(e)", "", "(es)", "(es)", ""};
        participle += QString::fromLatin1(s ? ENDING_S[person] : ENDING[person]);
    }
    return pronoun + auxForm + u' ' + participle;
}
