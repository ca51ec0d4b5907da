// SPDX-License-Identifier: GPL-2.0-or-later
#include "data/program_words.h"

#include "data/verb_record.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace data {

// Supplies display text, spoken text and failure messages, looked up through tr() at the moment of
// the call, so most of them follow whichever translation is loaded then. TenseLabels() is the
// exception, as it stores what Tense() returned on its first call. For a data file fault, Cause()
// words an errno and KindOf() words a file mode, and VerbStore passes the result as the cause to
// CannotOpen(), CannotCreate() or CannotRead(). None of these functions reports anything itself:
// the finished line goes back to the caller.
QString Words::ProgramTitle() {
    return tr("ロンベリカ");
}

QString Words::MakerName() {
    return tr("ロンベリカソフト");
}
QString Words::ProgramSubtitle() {
    return tr("フランス語 活用練習ドリル");
}
QString Words::VerbsButton() {
    return tr("動詞");
}
QString Words::PronounsButton() {
    return tr("代名詞");
}
QString Words::OthersButton() {
    return tr("その他");
}
QString Words::ParticiplesButton() {
    return tr("分詞");
}
QString Words::QuitButton() {
    return tr("終了");
}
QString Words::FlagPicture() {
    return tr("フランス国旗");
}
QString Words::NoVerbData() {
    return tr("活用表データがありません");
}

QString Words::StartButton() {
    return tr("開始");
}
QString Words::CancelButton() {
    return tr("キャンセル");
}
QString Words::HintButton() {
    return tr("？");
}
QString Words::HintButtonSpoken() {
    return tr("ヒント");
}
QString Words::VerdictTitle() {
    return tr("判定");
}
QString Words::FirstPerson() {
    return tr("１人称");
}
QString Words::SecondPerson() {
    return tr("２人称");
}
QString Words::ThirdPerson() {
    return tr("３人称");
}
QString Words::Singular() {
    return tr("単数");
}
QString Words::Plural() {
    return tr("複数");
}
QString Words::BoxName(const QString& row, const QString& column) {
    return tr("%1 %2").arg(row, column);
}
// The label is known only at run time, so the lookup goes by its characters in the data::Words
// context. A label marked under another context would come back untranslated.
QString Words::TableRow(const char* label) {
    return tr(label);
}

// The trailing space belongs to the source text and so to the translation key: trimming it here
// would orphan an existing translation.
QString Words::Right() {
    return tr("Vrai ");
}
QString Words::Wrong() {
    return tr("Faux ");
}
QString Words::RightSpoken() {
    return tr("正解 Vrai");
}
QString Words::WrongSpoken() {
    return tr("不正解 Faux");
}
QString Words::EmptyFormSpoken() {
    return tr("空欄");
}
QString Words::HintSpoken(const QString& box, const QString& form) {
    return tr("%1: %2").arg(box, form);
}

QString Words::SpeechOn() {
    return tr("フランス語の読み上げ オン");
}
QString Words::SpeechOff() {
    return tr("フランス語の読み上げ オフ");
}
QString Words::SpeechNoServer() {
    return tr(
        "フランス語を読み上げるには speech-dispatcher のパッケージを"
        "インストールしてください。");
}
QString Words::SpeechNoVoice() {
    return tr(
        "フランス語の音声が見つかりません。speech-dispatcher-espeak-ng のパッケージを"
        "インストールしてください。");
}
QString Words::SpeechUnavailable() {
    return tr("フランス語の読み上げは使えません");
}

QString Words::VerbCaption() {
    return tr("動詞の活用練習");
}
QString Words::VerbListTitle() {
    return tr("動詞");
}
QString Words::TenseListTitle() {
    return tr("時制");
}
QString Words::ChooseVerb() {
    return tr("動詞を選択してください");
}
QString Words::ChooseTense() {
    return tr("時制を選択してください");
}
QString Words::ParticipleCaption() {
    return tr("分詞の活用練習");
}
QString Words::PastParticiple() {
    return tr("過去分詞");
}
QString Words::PresentParticiple() {
    return tr("現在分詞");
}
QString Words::Auxiliary() {
    return tr("助動詞");
}
QString Words::Gerund() {
    return tr("ジェロンディフ");
}
QString Words::PronounCaption() {
    return tr("代名詞の活用練習");
}
QString Words::PronounListTitle() {
    return tr("代名詞");
}
QString Words::ChoosePronoun() {
    return tr("代名詞を選択してください");
}
QString Words::OthersCaption() {
    return tr("その他の活用練習");
}
QString Words::OthersListTitle() {
    return tr("項目");
}
QString Words::ChooseOthers() {
    return tr("項目を選択してください");
}
QString Words::Masculine() {
    return tr("男性");
}
QString Words::Feminine() {
    return tr("女性");
}

// Shares its signature with CannotCreate and CannotRead because VerbStore::Fail takes one of the
// three as a function pointer; changing one alone breaks its Message type.
QString Words::CannotOpen(const QString& file, const QString& cause) {
    return tr("%1 を開けません: %2").arg(file, cause);
}
QString Words::CannotCreate(const QString& file, const QString& cause) {
    return tr("%1 を作成できません: %2").arg(file, cause);
}
QString Words::CannotRead(const QString& file, const QString& cause) {
    return tr("%1 を読めません: %2").arg(file, cause);
}

QString Words::Cause(int err) {
    // Copied into a QString at once, since a later strerror call may overwrite the buffer. The
    // text comes in the locale's encoding, hence fromLocal8Bit.
    const QString system = QString::fromLocal8Bit(std::strerror(err));
    switch (err) {
        case ENOENT:
            return tr("ファイルがありません (%1)").arg(system);
        case EACCES:
        case EPERM:
            return tr("アクセスが許可されていません (%1)").arg(system);
        case EROFS:
            return tr("読み取り専用の場所です (%1)").arg(system);
        case ELOOP:
            return tr("リンクが循環しています (%1)").arg(system);
        case EISDIR:
            return tr("フォルダーです (%1)").arg(system);
        case ENOTDIR:
            return tr("パスの途中にフォルダーではないファイルがあります (%1)").arg(system);
        case EIO:
            return tr("読み込みエラーです (%1)").arg(system);
        // An errno without wording of its own still tells its cause through the system's text in
        // the brackets.
        default:
            return tr("エラーです (%1)").arg(system);
    }
}
QString Words::IsFolder() {
    return tr("フォルダーです (Is a directory)");
}
QString Words::IsFifo() {
    return tr("名前付きパイプです (FIFO)");
}
QString Words::IsDevice() {
    return tr("デバイスです (device)");
}
QString Words::IsSocket() {
    return tr("ソケットです (socket)");
}
QString Words::NotRegular() {
    return tr("通常のファイルではありません (not a regular file)");
}
// VerbStore passes a mode from stat or fstat, which follow links, so a link is named by what it
// points to. A link's own mode from lstat would fall through to NotRegular.
QString Words::KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return IsFolder();
    if (S_ISFIFO(mode))
        return IsFifo();
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return IsDevice();
    if (S_ISSOCK(mode))
        return IsSocket();
    return NotRegular();
}
// Used when stat finds nothing, yet the exclusive create says the name exists and lstat shows a
// link there.
QString Words::DanglingLink() {
    return tr("リンク先がありません (dangling symbolic link)");
}
QString Words::Tense(int t) {
    switch (t) {
        case IND_PRESENT:
            return tr("直説法現在");
        case IND_IMPERFECT:
            return tr("直説法半過去");
        case IND_FUTURE:
            return tr("直説法単純未来");
        case SUBJ_PRESENT:
            return tr("接続法現在");
        case SUBJ_IMPERFECT:
            return tr("接続法半過去");
        case COND_PRESENT:
            return tr("条件法現在");
        case IND_SIMPLE_PAST:
            return tr("直説法単純過去");
        // Leaves the switch for the return below, which also serves any number outside 0 to 7:
        // Tense(8) gives 命令法 too.
        case IMPERATIVE:
            break;
    }
    return tr("命令法");
}

const std::array<QString, TENSE_COUNT>& TenseLabels() {
    // Built once, on the first call, so a translation loaded later does not change these labels.
    // The index is the tense number: labels[3] is 接続法現在.
    static const std::array<QString, TENSE_COUNT> labels = [] {
        std::array<QString, TENSE_COUNT> out;
        for (int t = 0; t < TENSE_COUNT; ++t) out[static_cast<size_t>(t)] = Words::Tense(t);
        return out;
    }();
    return labels;
}

// The counts become strings first because the arg() that fills both places at once takes only
// strings. A file of 106,000,531 bytes rounds up to 100001 records and is reported against the
// limit of 100000; one byte less is a tie that rounds to 100000 and passes.
QString Words::TooManyRecords(qint64 count, qint64 most) {
    return tr("レコードが多すぎます: %1 件 (上限 %2 件) (too many records)")
        .arg(QString::number(count), QString::number(most));
}

}  // namespace data
