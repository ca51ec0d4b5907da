// SPDX-License-Identifier: GPL-2.0-or-later
// The handout page's Japanese (formats/handout*): its title, its lines about
// the page, and check's findings as the page tells them.
// Each is a tr() source text, read as it stands while no translation is
// loaded, in the one context of the tool's words ("ToolWords", which the
// .ts holds). Text from outside goes in already made safe (Shown(),
// NameShown() in tools/words/message.h) and through one arg() with all the
// parts, which reads a "%1" inside such text as text, never as a place.
#pragma once

#include <QCoreApplication>
#include <QString>

class HandoutWords {
    Q_DECLARE_TR_FUNCTIONS(ToolWords)

public:
    // The handout page's Japanese (formats/handout*): its title, its lines
    // about the page, and check's findings as the page tells them.
    static QString HandoutTitle(const QString& file);
    static QString HandoutAlone();
    static QString HandoutKey();
    static QString HandoutWorksheet();
    static QString HandoutNotationAbout();
    static QString HandoutExerciseAbout();
    static QString HandoutFileNotes(qint64 faults, qint64 warnings);
    static QString HandoutVerbNotes();
    static QString HandoutMoreFindings(qint64 n);
    static QString HandoutRecord(qint64 n);
    static QString HandoutFinding(const QString& where, const QString& what);
    // Each kind of check's findings, as the page tells it.
    static QString HandoutNoRecords();
    static QString HandoutPartialRecord();
    static QString HandoutTooManyRecords();
    static QString HandoutNulBytes();
    static QString HandoutUndecodable();
    static QString HandoutNotSpaceAfter();
    static QString HandoutEmptySlot();
    static QString HandoutSecondCode();
    static QString HandoutColumnName();
    static QString HandoutLeadingSpace();
    static QString HandoutDoubledSpace();
    static QString HandoutSpaceByComma();
    static QString HandoutNotAscii();
    static QString HandoutTypedApostrophe();
    static QString HandoutNameCut();
    static QString HandoutFullForm();
    static QString HandoutSheetText();
};
