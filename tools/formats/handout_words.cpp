// SPDX-License-Identifier: GPL-2.0-or-later
// The handout page's Japanese.
#include "tools/formats/handout_words.h"

#include "data/verb_record.h"

namespace {
// Digits go in as plain text with no group separators, so 1234 reads "1234" in any locale. Being a
// string, the number can also go through the arg() overload that fills several places at once.
QString Number(qint64 n) {
    return QString::number(n);
}
}  // namespace

QString HandoutWords::HandoutTitle(const QString& file) {
    return tr("活用表 %1").arg(file);
}
QString HandoutWords::HandoutKey() {
    return tr("解答");
}
QString HandoutWords::HandoutWorksheet() {
    return tr("練習");
}
QString HandoutWords::HandoutAlone() {
    return tr("活用表");
}
QString HandoutWords::HandoutNotationAbout() {
    return tr("綴りはドリルで入力するとおりです（e' = é）。");
}
QString HandoutWords::HandoutExerciseAbout() {
    return tr("主語に合わせて、点線の上に活用形を書きましょう。");
}
// The places are numbered, so a translation may put the warnings first and each count still lands
// on its own word. With 3 faults and 12 warnings the line ends in "不具合 3、警告 12".
QString HandoutWords::HandoutFileNotes(qint64 faults, qint64 warnings) {
    return tr("ronberika-verbs check の指摘（ファイル全体）: 不具合 %1、警告 %2")
        .arg(Number(faults), Number(warnings));
}
QString HandoutWords::HandoutVerbNotes() {
    return tr("ronberika-verbs check の指摘（＊の欄。この語はデータのまま印刷しています）");
}
// There is no special case for zero: n = 0 would print "ほかに 0 件", so the caller decides whether
// the line is wanted at all.
QString HandoutWords::HandoutMoreFindings(qint64 n) {
    return tr("ほかに %1 件（ronberika-verbs check ですべて表示されます）").arg(Number(n));
}
QString HandoutWords::HandoutRecord(qint64 n) {
    return tr("No. %1").arg(Number(n));
}
// Both parts go in at once: were `where` to hold "%2", a second, chained arg() would put `what`
// there as well.
QString HandoutWords::HandoutFinding(const QString& where, const QString& what) {
    return tr("%1: %2").arg(where, what);
}
// From here on the texts take no arguments. The Japanese source is also the key a translation is
// found by, so changing even one character here needs the same change in the .ts.
QString HandoutWords::HandoutNoRecords() {
    return tr("ファイルが空で、動詞がありません");
}
QString HandoutWords::HandoutPartialRecord() {
    return tr("ファイルの最後のレコードが途中で切れています");
}
// The limit is spelled out in the sentence, not passed in, so a change of the limit must be made
// here by hand too.
QString HandoutWords::HandoutTooManyRecords() {
    return tr("レコードが 32,767 件を超えています");
}
QString HandoutWords::HandoutNulBytes() {
    return tr("NUL バイトが入っています");
}
QString HandoutWords::HandoutUndecodable() {
    return tr("CP932 ではないバイトが入っています");
}
QString HandoutWords::HandoutNotSpaceAfter() {
    return tr("形のあとに空白でない文字があり、学習者には入力できません");
}
QString HandoutWords::HandoutEmptySlot() {
    return tr("形があるはずの欄が空です");
}
QString HandoutWords::HandoutSecondCode() {
    return tr("文字が CP932 の二つ目の符号で書かれています");
}
QString HandoutWords::HandoutColumnName() {
    return tr("形ではなく列の名前です（見出し行のないファイルを pandas などが読んで書き戻した？）");
}
QString HandoutWords::HandoutLeadingSpace() {
    return tr("形が空白で始まっています");
}
QString HandoutWords::HandoutDoubledSpace() {
    return tr("空白が二つ続いています");
}
QString HandoutWords::HandoutSpaceByComma() {
    return tr("コンマの隣に空白があります（別の形は a,b と書きます）");
}
QString HandoutWords::HandoutNotAscii() {
    return tr("学習者が入力できない文字があります（形は e' のような表記で書きます）");
}
QString HandoutWords::HandoutTypedApostrophe() {
    return tr(
        "形に ’ があり、学習者が ’ を入力しても ' と読まれるので正解になりません（' と書きます）");
}
QString HandoutWords::HandoutNameCut() {
    return tr("名前が動詞リストの幅に収まりません");
}
QString HandoutWords::HandoutFullForm() {
    return tr("20 文字いっぱいの形です（もっと長い形が切れているのかもしれません）");
}
QString HandoutWords::HandoutSheetText() {
    return tr("数字・日付・数式または引用符が入っています（表計算ソフトで変わった？）");
}
