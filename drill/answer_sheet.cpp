// SPDX-License-Identifier: GPL-2.0-or-later
#include "drill/answer_sheet.h"

#include "data/notation.h"
#include "data/program_words.h"

namespace drill {

namespace {
constexpr int ENTER = 13;

// A form as a speech engine should read it: real letters, no padding.
QString Spoken(const data::FIX20& form) {
    QString text = form.Text();
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);  // as the box cuts it
    text = data::SpokenText(text);
    return text.isEmpty() ? data::Words::EmptyFormSpoken() : text;
}
}  // namespace

AnswerSheet::AnswerSheet(AnswerList& answer, const Widgets& widgets, std::function<void()> leave)
    : ANSWER(answer), w_(widgets), leave_(std::move(leave)) {
    for (int i = 0; i < N(); ++i) {
        tk::TextBox* box = w_.V_CONJ[static_cast<size_t>(i)];
        box->SetForeColor(tk::Blue());
        // A Japanese input method left on would turn the letters full-width;
        // accented letters from a French layout or a compose key still come.
        box->SetInputMethod(false);
        box->GotFocus = [this, i] { OnBoxFocus(i); };
        box->KeyPress = [this, i](int& k) { OnBoxKey(i, k); };
        box->HelpKey = [this, i] { OnHintKey(i); };
    }
    w_.V_MSG->SetForeColor(tk::Blue());
    w_.Command3->Click = [this] { OnHint(); };
    w_.Command2->Click = [this] { OnCancel(); };
}

void AnswerSheet::LoadAnswers(std::span<const data::FIX20> forms) {
    for (int i = 0; i < N() && i < static_cast<int>(forms.size()); ++i)
        ANSWER[static_cast<size_t>(i)] = forms[static_cast<size_t>(i)];
}

void AnswerSheet::ClearSheet() {
    for (tk::TextBox* box : w_.V_CONJ) box->SetText(QString());
    w_.V_MSG->SetText(QString());
}

void AnswerSheet::OnBoxFocus(int i) {
    CUR_BOX = static_cast<qint16>(i);
}

void AnswerSheet::OnBoxKey(int i, int& keyCode) {
    if (keyCode != ENTER)
        return;
    keyCode = 0;
    const auto at = static_cast<size_t>(i);
    tk::TextBox* box = w_.V_CONJ[at];
    // Real accented letters count as the notation the data is written in. The
    // box shows the entry as it was read, so a right answer typed "préfères"
    // stays as "pre'fe`res", the very form the hint shows. Only the part that
    // decides the 20 compared characters is read; the rest stays after it as
    // typed, so a long right answer shows whole ("nous inte'ressassions").
    // An entry that the notation would make longer than the box holds
    // stays as typed: cut to fit, it would lose letters from its end.
    const QString text = box->Text();
    const data::EntryParts entry = data::SplitEntry(text);
    if (const QString shown = entry.read + entry.rest;
        shown != text && shown.size() <= tk::TextBox::LENGTH_LIMIT)
        box->SetText(shown);
    TYPED[at] = entry.read;
    if (!(TYPED[at] == ANSWER[at])) {
        w_.V_MSG->SetForeColor(tk::Red());
        w_.V_MSG->SetText(data::Words::Wrong());
        box->SetText(QString());
        box->SetFocus();
        // What a screen reader says: the Japanese word, then the French one shown.
        tk::Announce(box->Widget(), data::Words::WrongSpoken());
        return;
    }
    w_.V_MSG->SetForeColor(tk::Blue());
    w_.V_MSG->SetText(data::Words::Right());
    // Only a right answer is said in French: then that is the verdict a
    // screen reader hears, and the two voices never tell the same twice.
    const bool french = Speak && Speak(i);
    if (i == N() - 1) {
        ClearSheet();
        w_.home->SetFocus();
    } else {
        w_.V_CONJ[at + 1]->SetFocus();
    }
    if (!french)
        tk::Announce(box->Widget(), data::Words::RightSpoken());
}

void AnswerSheet::OnHint() {
    const auto c = static_cast<size_t>(CUR_BOX);
    tk::TextBox* box = w_.V_CONJ[c];
    box->SetForeColor(tk::Red());
    box->SetText(ANSWER[c].Text());
    box->SetFocus();
    // The learner must see the form during the wait: paint now, before the
    // wait's first turn of the event loop.
    tk::PaintNow(box->Widget());
    // Named with its box: the click moved the focus there, maybe from afar.
    // The form said in French, the screen reader names only the box.
    if (Speak && Speak(static_cast<int>(c)))
        tk::Announce(box->Widget(), box->accessibleName());
    else
        tk::Announce(box->Widget(),
                     data::Words::HintSpoken(box->accessibleName(), Spoken(ANSWER[c])));
    // The wait answers a screen reader's questions about the form it was told
    // of; no handler of ours runs in it, and the learner's input waits.
    {
        const tk::HeldHandlers held;
        Pause(*clock);
    }
    box->SetForeColor(tk::Blue());
    box->SetText(QString());
}

void AnswerSheet::OnHintKey(int i) {
    OnBoxFocus(i);
    OnHint();
}

void AnswerSheet::OnCancel() {
    for (tk::TextBox* box : w_.V_CONJ) box->SetText(QString());
    for (int i = 0; i < N(); ++i) ANSWER[static_cast<size_t>(i)] = data::FIX20::Spaces();
    w_.V_MSG->SetText(QString());
    if (leave_)
        leave_();
}

}  // namespace drill
