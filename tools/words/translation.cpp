// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/words/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Qt's own words in the tool's help and refusals (QCommandLineParser's
// headings and its errors, QXmlStreamReader's), which Qt looks up in every
// installed translator: marked here so that they are in our .ts and
// translated with ours.
[[maybe_unused]] constexpr const char* QT_WORDS[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
    // QXmlStreamReader's, for a verbiste table cut short or damaged.
    QT_TRANSLATE_NOOP("QXmlStream", "Premature end of document."),
    QT_TRANSLATE_NOOP("QXmlStream", "Invalid document."),
    QT_TRANSLATE_NOOP("QXmlStream", "Extra content at end of document."),
    QT_TRANSLATE_NOOP("QXmlStream", "Start tag expected."),
    QT_TRANSLATE_NOOP("QXmlStream", "Opening and ending tag mismatch."),
    QT_TRANSLATE_NOOP("QXmlStream", "Encountered incorrectly encoded content."),
    QT_TRANSLATE_NOOP("QXmlStream", "Invalid XML character."),
    QT_TRANSLATE_NOOP("QXmlStream", "Invalid XML name."),
    QT_TRANSLATE_NOOP("QXmlStream", "Unexpected '%1'."),
    QT_TRANSLATE_NOOP("QXmlStream", "Expected %1, but got '%2'."),
    QT_TRANSLATE_NOOP("QXmlStream", "Expected character data."),
    QT_TRANSLATE_NOOP("QXmlStream", "Entity '%1' not declared."),
    QT_TRANSLATE_NOOP("QXmlStream", "Invalid entity value."),
    QT_TRANSLATE_NOOP("QXmlStream", "Attribute '%1' redefined."),
    QT_TRANSLATE_NOOP("QXmlStream", "XML declaration not at start of document."),
};

QString QmFile(const QString& name, const QString& language) {
    return QStringLiteral(":/i18n/%1_%2.qm").arg(name, language);
}

}  // namespace

QString TranslationLanguage(const QString& name, const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        // "ja-JP", "ja_JP.UTF-8", "ja": the language is its first part.
        QString language =
            wanted.section(u'.', 0, 0).section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (language == u"en" || language == u"c" || language == u"posix")
            return {};
        if (!language.isEmpty() && QFileInfo::exists(QmFile(name, language)))
            return language;
    }
    return {};
}

QString InstallTranslation(const QString& name) {
    // LC_ALL=C is how a script asks for the plain words it reads: English,
    // whatever LANGUAGE says, as with the C library's own messages.
    const QByteArray all = qgetenv("LC_ALL");
    if (all == "C" || all.startsWith("C.") || all == "POSIX")
        return {};
    QString language = TranslationLanguage(name, QLocale::system().uiLanguages());
    if (language.isEmpty())
        return {};
    // Owned by the application, which outlives every message.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QmFile(name, language)) && QCoreApplication::installTranslator(translator))
        return language;
    delete translator;
    return {};
}

QString InstallToolTranslation() {
    return InstallTranslation(QStringLiteral("ronberika-verbs"));
}
