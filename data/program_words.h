// SPDX-License-Identifier: GPL-2.0-or-later
// The words the program shows and says, in one place for a translator and a
// reviewer. Each is a tr() source text, read as it stands while no
// translation is loaded. A variable part goes in through one arg() with all
// its arguments, which reads a "%1" inside a file name as text.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <sys/types.h>

namespace data {

class Words {
    Q_DECLARE_TR_FUNCTIONS(data::Words)

public:
    // Every window's caption and every message box's.
    static QString ProgramTitle();

    // The main screen.
    static QString MakerName();
    static QString ProgramSubtitle();
    static QString VerbsButton();
    static QString PronounsButton();
    static QString OthersButton();
    static QString ParticiplesButton();
    static QString QuitButton();
    static QString FlagPicture();
    static QString NoVerbData();

    // What every drill screen has.
    static QString StartButton();
    static QString CancelButton();
    static QString HintButton();
    static QString HintButtonSpoken();  // a screen reader would say "question mark"
    static QString VerdictTitle();
    static QString FirstPerson();
    static QString SecondPerson();
    static QString ThirdPerson();
    static QString Singular();
    static QString Plural();
    // An answer box as a screen reader names it: its row, then its column.
    static QString BoxName(const QString& row, const QString& column);
    // A row of a pronoun or article table (marked in place with QT_TRANSLATE_NOOP).
    static QString TableRow(const char* label);

    // The verdict, shown and as a screen reader hears it; a form read out.
    static QString Right();
    static QString Wrong();
    static QString RightSpoken();
    static QString WrongSpoken();
    static QString EmptyFormSpoken();
    // A hint as a screen reader says it: the box it is for, then its form.
    static QString HintSpoken(const QString& box, const QString& form);
    // The key that turns French speech on and off: its state as a screen
    // reader says it, and what to install where no French can be spoken.
    static QString SpeechOn();
    static QString SpeechOff();
    static QString SpeechNoServer();
    static QString SpeechNoVoice();
    static QString SpeechUnavailable();

    // The drill screens, each its own.
    static QString VerbCaption();
    static QString VerbListTitle();
    static QString TenseListTitle();
    static QString ChooseVerb();
    static QString ChooseTense();
    static QString ParticipleCaption();
    static QString PastParticiple();
    static QString PresentParticiple();
    static QString Auxiliary();
    static QString Gerund();
    static QString PronounCaption();
    static QString PronounListTitle();
    static QString ChoosePronoun();
    static QString OthersCaption();
    static QString OthersListTitle();
    static QString ChooseOthers();
    static QString Masculine();
    static QString Feminine();

    // Tense t of the conjugation block, 0 直説法現在 to 7 命令法 (TenseLabels()).
    static QString Tense(int t);

    // The data file: what went wrong with it, the file named whole.
    static QString CannotOpen(const QString& file, const QString& cause);
    static QString CannotCreate(const QString& file, const QString& cause);
    static QString CannotRead(const QString& file, const QString& cause);
    // Why, from errno, with the system's own words after.
    static QString Cause(int err);
    static QString IsFolder();
    static QString IsFifo();
    static QString IsDevice();
    static QString IsSocket();
    static QString NotRegular();
    // Which of the above a file of this st_mode is (NotRegular for a regular file).
    static QString KindOf(mode_t mode);
    static QString DanglingLink();
    static QString TooManyRecords(qint64 count, qint64 most);
};

}  // namespace data
