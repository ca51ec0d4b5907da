// SPDX-License-Identifier: GPL-2.0-or-later
// The handout `print` writes: one self-contained HTML page (UTF-8, its style
// inside, no script, nothing fetched) of a verb file's conjugation tables, laid
// out for A4 paper and readable in a browser window. Each verb shows its name
// and gloss, the four head fields and the chosen tenses (the record's eight
// by default, under the tense list's own labels; the compound ones built from
// the auxiliary and the past participle), each form with its subject beside
// it, « que » before the subjunctive's. A worksheet leaves the forms blank and
// is followed by its key. A record with a fault that check finds is printed
// as it is; check's findings go on the page, in Japanese, only when asked for.
#pragma once

#include "data/verb_record.h"
#include "tools/formats/check.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

// The tenses a handout prints: the record's own eight (data::Tense), then the
// compound tenses of a first-year book, each the auxiliary in a simple tense
// and the past participle.
enum CompoundTense : int {
    PASSE_COMPOSE = data::TENSE_COUNT,  // auxiliary in the present
    PLUS_QUE_PARFAIT,                   // in the imperfect
    FUTUR_ANTERIEUR,                    // in the future
    COND_PASSE,                         // in the conditional
    SUBJ_PASSE,                         // in the present subjunctive
    PRINTED_TENSES
};
// The tense's label: the drill's for the eight ("直説法現在"), a textbook's for
// the compound ones ("複合過去"); and its short key ("pres", "pc").
QString PrintedTenseLabel(int tense);
QString PrintedTenseKey(int tense);
// The tense a label or key names (the two spellings above, real or typed
// letters aside), or none.
std::optional<int> PrintedTenseNamed(const QString& name);

struct HandoutRequest {
    QString fileName;         // the verb file as named, for the title
    QString title;            // the page's title; empty: "活用表" and the file's name
    QList<qint64> records;    // 1-based, in the order printed
    QList<int> tenses;        // in the order printed; empty: the record's eight
    bool notation = false;    // forms as typed in the drill ("pre'fe`re"), not "préfère"
    bool exercise = false;    // forms left blank, the key on pages of their own after
    bool notes = false;       // check's findings beside each verb, in Japanese
    QSet<QString> aspirateH;  // infinitives whose h is aspirate: "je hais", not "j'hais"
    // Forms stored cut at 20 characters, by record and field: the whole form
    // in our notation where verbiste's tables give one it begins, empty where
    // they do not (then printed marked as cut).
    QHash<qint64, QHash<int, QString>> whole;
};

// The fields of a record that fill all 20 characters, as a form stored cut does.
QList<int> FullFields(const QByteArray& bytes, qint64 n);

// The findings the handout reports for record n: check's, less a full form
// that verbiste's tables confirm (it prints whole).
QList<Fault> HandoutFindings(const QByteArray& bytes, const HandoutRequest& request, qint64 n);
// A finding as the page shows it, in Japanese: "直説法現在 je: 形がありません".
QString FindingInJapanese(const Fault& fault);

// A compound tense's form without its subject, in our notation: a pronominal
// verb's reflexive pronoun, the auxiliary (avoir or e^tre, as `aux` holds it)
// in its tense, and the past participle, with its agreement after être shown
// as textbooks print it: "suis alle'(e)", "nous sommes leve'(e)s", "sont
// alle's". `verb` is the infinitive in our notation ("se lever", "s'en aller").
QString CompoundForm(int tense, int person, const QString& verb, const QString& aux,
                     const QString& pastPart);

// Whether any of the records has a je form that starts with an h, which
// only verbiste's tables can tell mute (j'habite) or aspirate (je hais).
bool NeedsAspirateH(const QByteArray& bytes, const QList<qint64>& records);

// The page, in UTF-8, a piece at a time: the head, then each verb, then the
// end, so that what is held never grows with the page (a verb is about 3 kB).
// `bytes` and `request` must outlive it.
class HandoutPieces {
public:
    HandoutPieces(const QByteArray& bytes, const HandoutRequest& request);
    ~HandoutPieces();
    HandoutPieces(const HandoutPieces&) = delete;
    HandoutPieces& operator=(const HandoutPieces&) = delete;
    // The next piece and true, or false after the last.
    bool Next(QByteArray* piece);

private:
    class Page;
    std::unique_ptr<Page> page_;
};

// The whole page at once.
QByteArray HandoutPage(const QByteArray& bytes, const HandoutRequest& request);

// A stored form in real letters as printed: the notation's marks as accented
// letters, and "oeu" and "oeil" as French writes them ("manœuvre", "œil"),
// where the plain pair never occurs.
QString PrintedLetters(const QString& typed);

// The subject printed beside a form: je (j' before a vowel or a mute h), tu,
// il, nous, vous, ils, after « que » (qu' before il and ils) in the
// subjunctive; none in the imperative. A pronominal verb's form starts with
// its reflexive pronoun ("me lève", "m'appelle"), so its subject is the plain
// one: "je me lève", "je m'appelle". `tense` is a printed tense.
QString SubjectLabel(int tense, int person, const QString& typed, bool aspirateH);
