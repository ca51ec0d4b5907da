// SPDX-License-Identifier: GPL-2.0-or-later
// The words of verbiste's tables, our project files and the build (verbiste/).
// Each is a tr() source text, read as it stands while no translation is
// loaded, in the one context of the tool's words ("ToolWords", which the
// .ts holds). Text from outside goes in already made safe (Shown(),
// NameShown() in tools/words/message.h) and through one arg() with all the
// parts, which reads a "%1" inside such text as text, never as a place.
#pragma once

#include <QCoreApplication>
#include <QString>

class VerbisteWords {
    Q_DECLARE_TR_FUNCTIONS(ToolWords)

public:
    // Verbiste's tables and our project files (verbiste/).
    static QString TablesNotFound(const QString& path);
    static QString TemplateWithoutInfinitive();
    static QString TemplateWithoutColon(const QString& name);
    static QString NotUtf8();
    static QString TooManyListLines(qint64 most);
    static QString NameTooLong(const QString& name, qint64 most);
    static QString WrongColumns(qint64 expected, qint64 found);
    static QString NoSuchPerson(const QString& person);
    static QString NoSuchForm(const QString& form);

    // The build (verbiste/verb_builder).
    static QString NotInTables(const QString& verb);
    static QString TemplateNotInTables(const QString& verb, const QString& templ);
    static QString WrongEnding(const QString& verb, const QString& ending, const QString& templ);
    static QString BadField(const QString& verb, qint64 field, const QString& fieldName,
                            const QString& text, const QString& why);
    static QString OutsideNotation();
    static QString StoredCut(const QString& verb, qint64 field, const QString& fieldName,
                             const QString& form, const QString& stored);
    static QString NamedTwice(const QString& verb, qint64 times);
    static QString NoVerbToWrite();

    // Our glosses file (verbiste/project_data).
    static QString GlossOf(const QString& verb);
};
