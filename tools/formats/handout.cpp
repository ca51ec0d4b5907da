// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/formats/handout.h"

#include "data/notation.h"
#include "data/verb_record.h"
#include "tools/formats/check.h"
#include "tools/formats/handout_parts.h"
#include "tools/formats/handout_words.h"
#include "tools/formats/records.h"
#include "tools/io/file_io.h"
#include "tools/words/message.h"
#include "tools/words/vocabulary.h"

#include <algorithm>
#include <cmath>

using namespace data;
using namespace handout;

namespace {

// A verb's findings listed beside it; the rest are counted.
constexpr qsizetype VERB_FINDINGS = 6;

// The page's measures in millimetres, as the style sheet sets them
// (handout_style.cpp; test_handout_print holds the pages they make): the
// A4 page less its margins, and the fixed heights of a verb's lines.
constexpr double MM_PER_PT = 25.4 / 72;
constexpr double PAGE = 297 - 12 - 13;
constexpr double WIDTH = 210 - 2 * 11;
constexpr int COLUMNS = 4;
constexpr double TITLE_LINE = 18 * MM_PER_PT;
constexpr double TITLE_GAP = 1;
constexpr double ABOUT = 13 * MM_PER_PT + 3;
// The rule above a verb, its padding and its name's line; a head line with
// its margins; a caption with its rule; a row; the gap between the grid's rows.
constexpr double VERB_FRAME = 1.5 * MM_PER_PT + 2 + 5 + 22 * MM_PER_PT;
constexpr double HEAD_LINE = 15 * MM_PER_PT + 4;
constexpr double CAPTION = 15 * MM_PER_PT + 0.3 + 0.75 * MM_PER_PT;
constexpr double ROW = 16 * MM_PER_PT + 0.4;
constexpr double GRID_GAP = 3;
// What the estimate adds for a browser's rounding.
constexpr double SAFETY = 1.03;

// Qt's escaping covers & < > "; a field may also hold ' (aujourd'hui).
QString Escaped(const QString& text) {
    return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&#39;"));
}

using field_text::Trimmed;

// Record n, filled out with spaces where the file ends first, as check reads it.
VerbRecord Record(const QByteArray& bytes, qint64 n) {
    VerbRecord decoded;
    DecodeRecord(field_text::RecordBytes(bytes, n).constData(), &decoded);
    return decoded;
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
        compound_ =
            std::any_of(tenses_.cbegin(), tenses_.cend(), [](int t) { return t >= TENSE_COUNT; });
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
                Verb(request_.records[i], pageStarts_.contains(i));
            } else {
                out_ += QStringLiteral("</section>\n<section class=\"key\">\n<h1>") +
                        Escaped(Title()) + QStringLiteral(" <span class=\"part\">") +
                        HandoutWords::HandoutKey() + QStringLiteral("</span></h1>\n");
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
    // The file's own name, never its folders (a student needs neither), or
    // nothing for the standard input.
    QString FileTitle() const {
        const QString& path = request_.fileName;
        if (path.isEmpty() || path == u"-")
            return QString();
        const QString name = path.mid(path.lastIndexOf(u'/') + 1);
        return name.isEmpty() ? QString() : NameShown(name);
    }

    // The teacher's title whole, however long (the page wraps it); without
    // one, 活用表 and the file's name.
    QString Title() const {
        if (!request_.title.isEmpty())
            return NameShown(request_.title);
        const QString file = FileTitle();
        return file.isEmpty() ? HandoutWords::HandoutAlone() : HandoutWords::HandoutTitle(file);
    }

    void Head() {
        // The file's own findings come first in check's order; the records'
        // are taken one record at a time, which bounds the memory they take.
        const CheckReport file = CheckFile(bytes_, FILE_FINDINGS);
        for (const Fault& f : file.listed)
            if (f.field < 0)
                fileFaults_.append(f);
        const QString title = Title();
        const QString style = Style(title);
        // Without a title of the teacher's the file's name follows 活用表, in
        // the Latin letters of a file name.
        const QString heading =
            request_.title.isEmpty() && !FileTitle().isEmpty()
                ? HandoutWords::HandoutTitle(QStringLiteral("<span class=\"fr\">") +
                                             Escaped(FileTitle()) + QStringLiteral("</span>"))
                : Escaped(title);
        // What a student reads before the tables: how to fill the worksheet
        // in, and how the forms are spelt when they are as the drill types them.
        QString about;
        if (request_.exercise)
            about += HandoutWords::HandoutExerciseAbout();
        if (request_.notation)
            about += HandoutWords::HandoutNotationAbout();
        out_ += QStringLiteral(
                    "<!DOCTYPE html>\n<html lang=\"ja\">\n<head>\n<meta charset=\"utf-8\"/>\n"
                    "<meta name=\"viewport\" content=\"width=device-width\"/>\n<title>") +
                Escaped(title) + QStringLiteral("</title>\n<style>") + style +
                QStringLiteral("</style>\n</head>\n<body>\n<section>\n<h1>") + heading +
                (request_.exercise && !title.contains(HandoutWords::HandoutWorksheet())
                     ? QStringLiteral(" <span class=\"part\">") + HandoutWords::HandoutWorksheet() +
                           QStringLiteral("</span>")
                     : QString()) +
                QStringLiteral("</h1>\n") +
                (about.isEmpty()
                     ? QString()
                     : QStringLiteral("<p class=\"about\">") + about + QStringLiteral("</p>\n"));
        // The file's own findings that no printed verb shows, with check's count.
        QList<Fault> whole;
        for (const Fault& f : fileFaults_)
            if (f.record == 0 || !request_.records.contains(f.record))
                whole.append(f);
        if (request_.notes && !whole.isEmpty())
            Notes(whole, HandoutWords::HandoutFileNotes(file.faults, file.warnings));
        // Findings on the page have lengths no measure here foresees: with
        // notes the browser alone breaks the pages.
        if (!request_.notes)
            Balance(title, !about.isEmpty());
    }

    // The persons a record's tables show: the six, or an impersonal verb's
    // il (and ils, where it has one) alone.
    static QList<int> Persons(const QByteArray& raw, const VerbRecord& rec) {
        if (!field_text::Impersonal(raw.constData()))
            return {JE, TU, IL, NOUS, VOUS, ILS};
        for (int t = 0; t < IMPERATIVE; ++t)
            if (!Trimmed(rec.Field(ConjField(t, ILS))).isEmpty())
                return {IL, ILS};
        return {IL};
    }

    // A verb's height in millimetres as the style sheet lays it out: every
    // line in it has a fixed height (handout_style.cpp), so only the number
    // of tables' rows, the grid's rows and a head line that wraps vary.
    double VerbHeight(qint64 n) const {
        const QByteArray raw = field_text::RecordBytes(bytes_, n);
        VerbRecord rec;
        DecodeRecord(raw.constData(), &rec);
        const qsizetype persons = Persons(raw, rec).size();
        int gridRows = 0;
        int column = COLUMNS;
        for (int t : tenses_) {
            const int span = t >= TENSE_COUNT ? 2 : 1;
            if (column + span > COLUMNS) {
                ++gridRows;
                column = 0;
            }
            column += span;
        }
        // The head's four fields, about 2 mm a letter beside their labels.
        double head = 0;
        for (int k = PAST_PART_FIELD; k < HEAD_FIELDS; ++k)
            head += 20 + 2.0 * static_cast<double>(Trimmed(rec.Field(k)).size());
        const int headLines = head > WIDTH ? 2 : 1;
        return VERB_FRAME + headLines * HEAD_LINE +
               gridRows * (CAPTION + static_cast<double>(persons) * ROW) +
               (gridRows - 1) * GRID_GAP;
    }

    // Where the browser is to start each page: as many pages as the verbs
    // need, filled as evenly as their order allows, so that the last page
    // is not one verb alone where the verbs fit more evenly.
    void Balance(const QString& title, bool about) {
        const qsizetype verbs = request_.records.size();
        if (verbs < 2)
            return;
        QList<double> heights;
        heights.reserve(verbs);
        for (qint64 n : request_.records) heights << VerbHeight(n) * SAFETY;
        // The section's head on its first page: the title, wrapped at about
        // 4.6 mm a full-width letter and 2.5 mm another.
        double titleWidth = 0;
        for (QChar c : title) titleWidth += c.unicode() >= 0x2e80 ? 4.6 : 2.5;
        const double head =
            (std::floor(titleWidth / WIDTH) + 1) * TITLE_LINE + TITLE_GAP + (about ? ABOUT : 0);
        // Pages of at most `most` millimetres each (the first less its head).
        const auto breaks = [&](double most, QSet<qsizetype>* starts) {
            qsizetype pages = 1;
            double room = std::min(most, PAGE - head);
            for (qsizetype i = 0; i < verbs; ++i) {
                if (heights[i] > room && i > 0) {
                    ++pages;
                    room = most;
                    if (starts)
                        starts->insert(i);
                }
                room -= heights[i];
            }
            return pages;
        };
        const qsizetype pages = breaks(PAGE, nullptr);
        if (pages < 2)
            return;
        // The least fill that still takes no more pages.
        double low = *std::max_element(heights.cbegin(), heights.cend()), high = PAGE;
        for (int step = 0; step < 30; ++step) {
            const double mid = (low + high) / 2;
            (breaks(mid, nullptr) <= pages ? high : low) = mid;
        }
        breaks(high, &pageStarts_);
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
            out_ += QStringLiteral("<p>") +
                    HandoutWords::HandoutMoreFindings(found.size() - VERB_FINDINGS) +
                    QStringLiteral("</p>\n");
        out_ += QStringLiteral("</div>\n");
    }

    // One row of a tense: the subject, then the form (blank on a worksheet,
    // a line to write on), check's mark on it. Every row is one line of the
    // same height, written in or not, so that tables side by side line up.
    void Row(const QString& subject, const QString& plain, const QString& fault, bool que,
             bool cut) {
        const QString th = Escaped(subject);
        QString cls;
        // A long form beside « que » or an imperative's (tu), or one marked
        // cut, is set a little smaller, so that it stays on one line in its
        // column.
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

    // The imperative's persons as textbooks label them: (tu), (nous), (vous).
    static QString ImperativeLabel(int person) {
        return HasImperativeForm(person) ? u'(' + QString::fromLatin1(PERSONS[person]) + u')'
                                         : QString();
    }

    void Verb(qint64 n, bool newPage) {
        const QList<Fault> found = HandoutFindings(bytes_, request_, n);
        // Marks go with the notes: without them the page shows the data alone.
        const QList<Fault> marked = request_.notes ? found : QList<Fault>();
        const QByteArray raw = field_text::RecordBytes(bytes_, n);
        const VerbRecord rec = Record(bytes_, n);
        const QList<int> persons = Persons(raw, rec);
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
        out_ += QStringLiteral("<article class=\"verb") +
                (newPage ? QStringLiteral(" page") : QString()) + QStringLiteral("\" id=\"") +
                (blank_ ? QStringLiteral("w") : QStringLiteral("r")) + QString::number(n) +
                QStringLiteral("\">\n<div class=\"title\"><h2 lang=\"fr\"") +
                FaultClass(marked, NAME_FIELD) + u'>' +
                (verb.isEmpty() ? Escaped(Shown(name)) : Text(verb)) + QStringLiteral("</h2>");
        if (!gloss.isEmpty())
            out_ += QStringLiteral("<span class=\"gloss\">") + Escaped(Shown(gloss)) +
                    QStringLiteral("</span>");
        // The record's number, for the teacher who looks the verb up in the
        // data, only in a worksheet's key: a student has no use for it.
        if (request_.exercise && !blank_)
            out_ += QStringLiteral("<span class=\"record\">") + HandoutWords::HandoutRecord(n) +
                    QStringLiteral("</span>");
        out_ += QStringLiteral("</div>\n<dl class=\"head\">");
        for (int k = PAST_PART_FIELD; k < HEAD_FIELDS; ++k) {
            // In a worksheet of a compound tense the auxiliary is an answer.
            if (k == AUX_FIELD && blank_ && compound_)
                continue;
            out_ += QStringLiteral("<div><dt>") + HeadLabel(k) +
                    QStringLiteral("</dt><dd lang=\"fr\"") +
                    (cut(k) ? QStringLiteral(" class=\"cut\"") : FaultClass(marked, k)) + u'>' +
                    Dashed(Text(stored(k))) + QStringLiteral("</dd></div>");
        }
        out_ += QStringLiteral("</dl>\n");
        if (!marked.isEmpty() && !blank_)
            Notes(marked, HandoutWords::HandoutVerbNotes());
        out_ += QStringLiteral("<div class=\"tenses\">\n");
        const QString typedVerb = VerbOfName(name);
        for (int t : tenses_) {
            const bool compound = t >= TENSE_COUNT;
            const bool que = t == SUBJ_PRESENT || t == SUBJ_IMPERFECT || t == SUBJ_PASSE;
            out_ += QStringLiteral("<table class=\"tense") +
                    (compound ? QStringLiteral(" compound") : QString()) +
                    (que ? QStringLiteral(" que") : QString()) +
                    (t == IMPERATIVE ? QStringLiteral(" imper") : QString()) +
                    QStringLiteral("\" lang=\"fr\"><caption lang=\"ja\">") + PrintedTenseLabel(t) +
                    QStringLiteral("</caption>\n");
            for (int p : persons) {
                if (compound) {
                    // A person the verb lacks (an impersonal verb's) in the
                    // present lacks the compound tenses too.
                    const QString present = Trimmed(rec.Field(ConjField(IND_PRESENT, p)));
                    const QString typed = present.isEmpty()
                                              ? QString()
                                              : CompoundForm(t, p, typedVerb, Trimmed(rec.AUX),
                                                             stored(PAST_PART_FIELD));
                    // On the worksheet the subject does not tell the
                    // auxiliary: je, not the j' of "j'ai".
                    Row(SubjectLabel(t, p, blank_ ? QStringLiteral("x") : typed, false),
                        Plain(typed), QString(), que, cut(PAST_PART_FIELD));
                    continue;
                }
                const int k = ConjField(t, p);
                const QString typed = stored(k);
                Row(t == IMPERATIVE ? ImperativeLabel(p) : SubjectLabel(t, p, typed, aspirate),
                    Plain(typed), FaultClass(marked, k), que || t == IMPERATIVE, cut(k));
            }
            out_ += QStringLiteral("</table>\n");
        }
        out_ += QStringLiteral("</div>\n</article>\n");
    }

    const QByteArray& bytes_;
    const HandoutRequest& request_;
    QList<int> tenses_;
    bool compound_ = false;  // a compound tense among them
    QList<Fault> fileFaults_;
    QSet<qsizetype> pageStarts_;  // the verbs (by place) that start a page
    QString out_;                 // the piece being made
    qsizetype next_ = -1;         // the head, then the records' places, then the end
    bool blank_ = false;          // the worksheet's verbs, before the key's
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
