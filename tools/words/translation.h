// SPDX-License-Identifier: GPL-2.0-or-later
// The tool's words in the user's language: English as written in the
// sources, Japanese from the translation built into the program
// (ronberika-verbs_ja.ts), chosen from the system's languages, which Qt
// reads from LANGUAGE, then LC_ALL, LC_MESSAGES and LANG.
#pragma once

#include <QString>
#include <QStringList>

// The language to speak for `uiLanguages` (QLocale::uiLanguages(), most
// wanted first): the first that is English or has a translation named
// `name` ("ronberika-verbs"), as "ja"; empty for English. LANGUAGE=en:ja
// wants English, LANGUAGE=fr:ja Japanese.
QString TranslationLanguage(const QString& name, const QStringList& uiLanguages);

// Installs the translation `name` for the system's languages in the running
// QCoreApplication (which must exist). Returns the language installed, or
// empty when the words stay English. The teacher's window calls it with
// "ronberika-verbs" to show check's findings and the tool's messages in
// the tool's words, and with its own name for its own.
QString InstallTranslation(const QString& name);
// InstallTranslation("ronberika-verbs").
QString InstallToolTranslation();
