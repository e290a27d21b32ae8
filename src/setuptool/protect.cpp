/*
 * Decides what becomes of a changed programming password and puts password, question and answer
 * into the image. Dialog entries land in the Entered fields of ProtectData, and AnswerMatches
 * compares the entered answer with the radio's. RunProtectStep ties the parts together;
 * PasswordChanged has to be up to date before it runs, since nothing here recomputes it.
 */
#include "setuptool/protect.h"

#include "setuptool/info_view.h"
#include "setuptool/setup_texts.h"

namespace tmk::setuptool {

namespace {
void Remember(const ProtectData& p, ProtectUi& ui) {
    ui.memory.save(TrimNullStr(p.EnteredQuestion), TrimNullStr(p.EnteredAnswer));
}
}  // namespace

bool OpenProtectDialog(bool newMode, ProtectData& p, ProtectDialog& dialog, CodePage page) {
    const ProtectEntry initial{TrimNullStr(newMode ? p.EnteredQuestion.view() : p.ProtectQuestion.view()),
                               TrimNullStr(p.EnteredAnswer)};
    const auto entered = dialog.show(newMode, initial);
    if (!entered) return false;
    p.EnteredQuestion.assignWithNul(WholeChars(entered->question, p.EnteredQuestion.size(), page));
    p.EnteredAnswer.assignWithNul(WholeChars(entered->answer, p.EnteredAnswer.size(), page));
    return true;
}

bool NewProtectPassword(ProtectData& p, ProtectUi& ui) {
    if (!OpenProtectDialog(true, p, ui.dialog, CodePageOf(ui.lang))) return false;
    // An empty answer is accepted but not remembered.
    if (!TrimNullStr(p.EnteredAnswer).empty()) Remember(p, ui);
    return true;
}

bool SetProtectPassword(ProtectData& p, ProtectUi& ui) {
    if (!AnswerMatches(p)) {
        // Asks again until the answer matches or the dialog is cancelled.
        while (OpenProtectDialog(false, p, ui.dialog, CodePageOf(ui.lang)) && !AnswerMatches(p)) {
        }
    }
    if (!AnswerMatches(p)) {
        ui.prompter.ask(msg::gMsgAnswerErr(ui.lang), PromptButtons::OK, PromptIcon::None, kTitle);
        return false;
    }
    if (!TrimNullStr(p.ProtectAnswer).empty()) Remember(p, ui);
    return true;
}

// True, possible only for a changed password, asks the caller for a new question and answer: the
// radio has no password yet, or has one without an answer and the new password is not empty. With
// an answer stored, the user must give it, or the old password goes back into the record.
bool CheckProtect(ProtectData& p, RadioInfoRec& rec, ProtectUi& ui) {
    if (!p.PasswordChanged) return false;
    if (!p.HasRadioPassword) return true;
    if (p.HasProtectAnswer) {
        if (!SetProtectPassword(p, ui)) rec.ProgramPassword = p.OldPassword;
        return false;
    }
    return !TrimNullStr(rec.ProgramPassword).empty();
}

void PutProtectToImage(const RadioInfoRec& rec, const ProtectData& p, InfoImage& image) {
    const auto put = [&](InfoField f, std::string_view text) {
        const auto& spec = InfoFieldOf(f);
        PutStrToImage(image, spec.addr, spec.len, TrimNullStr(text));
    };
    put(InfoField::ProgramPassword, rec.ProgramPassword.view());
    put(InfoField::ProtectQuestion, p.ProtectQuestion.view());
    put(InfoField::ProtectAnswer, p.ProtectAnswer.view());
}

bool RunProtectStep(ProtectData& p, RadioInfoRec& rec, InfoImage& image, ProtectUi& ui) {
    const bool replaced = CheckProtect(p, rec, ui) && NewProtectPassword(p, ui);
    if (replaced) {
        p.ProtectQuestion = p.EnteredQuestion;
        p.ProtectAnswer = p.EnteredAnswer;
    }
    // Runs in either case, so the image gets the password as CheckProtect left it, new or
    // restored.
    PutProtectToImage(rec, p, image);
    return replaced;
}

bool ProtectButtonClick(ProtectData& p, ProtectUi& ui) {
    // The result is not needed: after a cancel the answer entered earlier is still there to be
    // compared.
    OpenProtectDialog(false, p, ui.dialog, CodePageOf(ui.lang));
    if (AnswerMatches(p)) {
        Remember(p, ui);
        return false;
    }
    return true;
}

}  // namespace tmk::setuptool
