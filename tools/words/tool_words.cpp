// SPDX-License-Identifier: GPL-2.0-or-later
// The tool's shared words.
#include "tools/words/tool_words.h"

#include "data/verb_record.h"

namespace {
// Supplies the wording that several parts of the tool share: places in files, shortened text,
// suggestions, counts, field names and trouble with characters. Many results are pieces meant to
// go into another message as an argument, so they carry no program name and no line end. Numbers
// become strings through Number() first, so that they can share one arg() call with outside text.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

QString ToolWords::At(const QString& file, qint64 line, const QString& what) {
    return tr("%1:%2: %3").arg(file, Number(line), what);
}
// The length is that of the whole text, not of what is left. Shown() keeps 40 and 30 of 100 UTF-16
// units and passes 100, so a surrogate pair counts as two.
QString ToolWords::CutText(const QString& head, const QString& tail, qint64 length) {
    return tr("%1…%2 (%3 characters)").arg(head, tail, Number(length));
}
QString ToolWords::DidYouMean(const QString& name) {
    return tr("; did you mean %1?").arg(name);
}
// For a, b and c the caller passes "a, b" and "c", which gives "; did you mean a, b or c?". The
// leading semicolon lets it follow a message directly.
QString ToolWords::DidYouMean(const QString& names, const QString& last) {
    return tr("; did you mean %1 or %2?").arg(names, last);
}
QString ToolWords::NamesSeparator() {
    return tr(", ");
}
QString ToolWords::Verbs(qint64 n) {
    return (n == 1 ? tr("%1 verb") : tr("%1 verbs")).arg(Number(n));
}
// The default case answers for the gerund and also for a k out of range, so a wrong index shows up
// as "gerund", not as an error.
QString ToolWords::HeadFieldName(int k) {
    switch (k) {
        case data::NAME_FIELD:
            return tr("name");
        case data::PAST_PART_FIELD:
            return tr("past participle");
        case data::PRES_PART_FIELD:
            return tr("present participle");
        case data::AUX_FIELD:
            return tr("auxiliary");
        default:
            return tr("gerund");
    }
}
// The tense is used as an index unchecked, so it must lie from 0 to TENSE_COUNT - 1, and the table
// must keep the order of the record's tenses. Tense 0 with "tu" gives "indicative present tu".
QString ToolWords::ConjugationField(int tense, const QString& person) {
    static const char* const tenses[data::TENSE_COUNT] = {
        QT_TR_NOOP("indicative present"),    QT_TR_NOOP("indicative imperfect"),
        QT_TR_NOOP("indicative future"),     QT_TR_NOOP("subjunctive present"),
        QT_TR_NOOP("subjunctive imperfect"), QT_TR_NOOP("conditional present"),
        QT_TR_NOOP("simple past"),           QT_TR_NOOP("imperative")};
    return tr("%1 %2").arg(tr(tenses[tense]), person);
}
QString ToolWords::Records(qint64 n) {
    return (n == 1 ? tr("%1 record") : tr("%1 records")).arg(Number(n));
}
QString ToolWords::Fields(qint64 n) {
    return (n == 1 ? tr("%1 field") : tr("%1 fields")).arg(Number(n));
}
QString ToolWords::Faults(qint64 n) {
    return (n == 1 ? tr("%1 fault") : tr("%1 faults")).arg(Number(n));
}
QString ToolWords::Warnings(qint64 n) {
    return (n == 1 ? tr("%1 warning") : tr("%1 warnings")).arg(Number(n));
}
QString ToolWords::ComesBackAs(const QString& character, const QString& back) {
    return tr("%1 comes back from CP932 as %2").arg(character, back);
}
QString ToolWords::HoldsControl(const QString& field, const QString& character) {
    return tr("%1 holds the control character %2").arg(field, character);
}
QString ToolWords::Cp932Lacks(const QString& field, const QString& text, const QString& lacked) {
    return tr("%1 \"%2\" has %3, which CP932 lacks").arg(field, text, lacked);
}
// The reason can be a whole ComesBackAs() text; as an argument, its own wording is not searched
// for places.
QString ToolWords::ComesBack(const QString& field, const QString& form, const QString& why) {
    return tr("%1 \"%2\": %3").arg(field, form, why);
}
// The code is given as bare hex digits, since "U+" is in the text: é with 00E9 gives "é (U+00E9)".
QString ToolWords::CharacterNamed(const QString& character, const QString& code) {
    return tr("%1 (U+%2)").arg(character, code);
}
