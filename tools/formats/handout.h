// SPDX-License-Identifier: GPL-2.0-or-later
// The handout `print` writes: one self-contained HTML page (UTF-8, its style
// inside, no script, nothing fetched) of a verb file's conjugation tables, laid
// out for A4 paper and readable in a browser window. Each verb shows its name
// and gloss, the four head fields and the eight tenses under the tense list's
// own labels, each form with its subject beside it. A record with a fault that
// check finds is printed as it is, with check's findings beside it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

struct HandoutRequest {
    QString fileName;         // the verb file as named, for the title
    QList<qint64> records;    // 1-based, in the order printed
    bool notation = false;    // forms as typed in the drill ("pre'fe`re"), not "préfère"
    QSet<QString> aspirateH;  // infinitives whose h is aspirate: "je hais", not "j'hais"
};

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
// il, nous, vous, ils; none in the imperative. A pronominal verb's form starts
// with its reflexive pronoun ("me lève", "m'appelle"), so its subject is the
// plain one: "je me lève", "je m'appelle".
QString SubjectLabel(int tense, int person, const QString& typed, bool aspirateH);
