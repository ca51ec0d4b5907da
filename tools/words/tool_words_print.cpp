// SPDX-License-Identifier: GPL-2.0-or-later
// The tool's words: print's options and the handout page's Japanese; counts.
#include "tools/words/tool_words.h"

#include "data/verb_record.h"

namespace {
// Gives the printed handout its wording: titles, instructions, the findings of check in a
// teacher's words, and also counts and field names. The Handout texts are Japanese in the source,
// so the page is Japanese with no translation loaded, while the counts and field names are
// English. A finding is a clause without a place; HandoutFinding() sets the place before it.
// Number() writes digits without grouping, whatever the locale.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

// TitleHelp() describes this default to the user, so the two texts must change together.
QString ToolWords::HandoutTitle(const QString& file) {
    return tr("活用表 %1").arg(file);
}
QString ToolWords::HandoutKey() {
    return tr("解答");
}
QString ToolWords::HandoutWorksheet() {
    return tr("練習");
}
QString ToolWords::HandoutAlone() {
    return tr("活用表");
}
// The example e' = é has to agree with the notation that the drill accepts, since learners copy
// their typing from the page.
QString ToolWords::HandoutNotationAbout() {
    return tr("綴りはドリルで入力するとおりです（e' = é）。");
}
QString ToolWords::HandoutExerciseAbout() {
    return tr("主語に合わせて、点線の上に活用形を書きましょう。");
}
// Both counts are for the whole file, not for the verbs on the page, and a zero is written out.
// The order is faults, then warnings; swapped arguments would compile.
QString ToolWords::HandoutFileNotes(qint64 faults, qint64 warnings) {
    return tr("ronberika-verbs check の指摘（ファイル全体）: 不具合 %1、警告 %2")
        .arg(Number(faults), Number(warnings));
}
// The text refers to cells marked ＊, so it makes sense only if the page puts that same mark on
// them.
QString ToolWords::HandoutVerbNotes() {
    return tr("ronberika-verbs check の指摘（＊の欄。この語はデータのまま印刷しています）");
}
// Takes the number of findings not shown, as PrintNotListed() does, and likewise points to check
// for the full list.
QString ToolWords::HandoutMoreFindings(qint64 n) {
    return tr("ほかに %1 件（ronberika-verbs check ですべて表示されます）").arg(Number(n));
}
QString ToolWords::HandoutRecord(qint64 n) {
    return tr("No. %1").arg(Number(n));
}
// The same source text in the same context shares one translation, so a translated "%1: %2"
// applies wherever the tool uses that pattern.
QString ToolWords::HandoutFinding(const QString& where, const QString& what) {
    return tr("%1: %2").arg(where, what);
}

QString ToolWords::HandoutNoRecords() {
    return tr("ファイルが空で、動詞がありません");
}
QString ToolWords::HandoutPartialRecord() {
    return tr("ファイルの最後のレコードが途中で切れています");
}
// The limit is written into the sentence with its comma, whereas PrintTooManyRecords() is given
// its limit as an argument; a change of limit has to reach both.
QString ToolWords::HandoutTooManyRecords() {
    return tr("レコードが 32,767 件を超えています");
}
QString ToolWords::HandoutNulBytes() {
    return tr("NUL バイトが入っています");
}
QString ToolWords::HandoutUndecodable() {
    return tr("CP932 ではないバイトが入っています");
}
QString ToolWords::HandoutNotSpaceAfter() {
    return tr("形のあとに空白でない文字があり、学習者には入力できません");
}
QString ToolWords::HandoutEmptySlot() {
    return tr("形があるはずの欄が空です");
}
QString ToolWords::HandoutSecondCode() {
    return tr("文字が CP932 の二つ目の符号で書かれています");
}
QString ToolWords::HandoutColumnName() {
    return tr("形ではなく列の名前です（見出し行のないファイルを pandas などが読んで書き戻した？）");
}
QString ToolWords::HandoutLeadingSpace() {
    return tr("形が空白で始まっています");
}
QString ToolWords::HandoutDoubledSpace() {
    return tr("空白が二つ続いています");
}
QString ToolWords::HandoutSpaceByComma() {
    return tr("コンマの隣に空白があります（別の形は a,b と書きます）");
}
QString ToolWords::HandoutNotAscii() {
    return tr("学習者が入力できない文字があります（形は e' のような表記で書きます）");
}
// A form stored with ’ can never be matched, because a typed ’ is read as '. The data must hold
// the plain apostrophe, which is why the text ends by saying how to write it.
QString ToolWords::HandoutTypedApostrophe() {
    return tr(
        "形に ’ があり、学習者が ’ を入力しても ' と読まれるので正解になりません（' と書きます）");
}
QString ToolWords::HandoutNameCut() {
    return tr("名前が動詞リストの幅に収まりません");
}
// Worded as a possibility: a form of exactly 20 characters may be whole, or may be the start of a
// longer one, and the stored text alone cannot tell which. The 20 is fixed in the sentence.
QString ToolWords::HandoutFullForm() {
    return tr("20 文字いっぱいの形です（もっと長い形が切れているのかもしれません）");
}
QString ToolWords::HandoutSheetText() {
    return tr("数字・日付・数式または引用符が入っています（表計算ソフトで変わった？）");
}

// Only 1 takes the singular, so 0 gives "0 verbs". The sentence is chosen before the number goes
// in, which leaves a translation two forms to fill.
QString ToolWords::Verbs(qint64 n) {
    return (n == 1 ? tr("%1 verb") : tr("%1 verbs")).arg(Number(n));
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
QString ToolWords::ConjugationField(int tense, const QString& person) {
    // QT_TR_NOOP only marks the names for translation; the table keeps the source texts, and tr()
    // runs at each call, so a translation loaded after the first call still takes effect.
    static const char* const tenses[data::TENSE_COUNT] = {
        QT_TR_NOOP("indicative present"),    QT_TR_NOOP("indicative imperfect"),
        QT_TR_NOOP("indicative future"),     QT_TR_NOOP("subjunctive present"),
        QT_TR_NOOP("subjunctive imperfect"), QT_TR_NOOP("conditional present"),
        QT_TR_NOOP("simple past"),           QT_TR_NOOP("imperative")};
    return tr("%1 %2").arg(tr(tenses[tense]), person);
}
