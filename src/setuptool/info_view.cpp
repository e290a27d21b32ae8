/*
 * Moves values between the radio's record and the plain values the controls show, in both
 * directions. ShowByData builds a fresh view; GetDataByShow writes an edited one back and asks the
 * user before it changes model or band. The password state in ProtectData follows from the record,
 * so it is worked out last, once the new password is in place.
 */
#include "setuptool/info_view.h"

#include <span>

#include "data/model_record.h"
#include "data/list_helpers.h"
#include "setuptool/setup_texts.h"

namespace tmk::setuptool {

namespace {

std::string RightTrim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

ListItems BandList() { return ListItems(std::begin(kBandListItems), std::end(kBandListItems)); }
ListItems ModelList() { return {std::string(kModelName)}; }

}  // namespace

void SetPasswordChanged(const RadioInfoRec& rec, ProtectData& protect) {
    protect.PasswordChanged = TrimNullStr(rec.ProgramPassword) != TrimNullStr(protect.OldPassword);
}

bool AnswerMatches(const ProtectData& p) {
    // An empty answer in the radio matches whatever was entered, even nothing.
    const std::string radio = TrimNullStr(p.ProtectAnswer);
    return radio.empty() || TrimNullStr(p.EnteredAnswer) == radio;
}

InfoView ShowByData(const RadioInfoRec& rec, const ProtectData& protect, bool* showProtect) {
    InfoView v;
    v.checks = {rec.FMRadio != 0, rec.Upend != 0, rec.Factory != 0, rec.Squelch2 != 0, rec.RemoteTheftAlarm != 0};
    v.modelText = FindComboItem(ModelList(), GetModelName(rec.ModelCode));
    v.bandText = FindComboItem(BandList(), GetFreStr(rec.BandIndex));
    v.text[0] = rec.AreaCode;
    v.text[1] = TrimNullStr(rec.SerialNo);
    v.text[2] = TrimNullStr(rec.ProductDate);
    v.text[3] = TrimNullStr(rec.MaintainDate);
    v.text[4] = TrimNullStr(rec.MaintainNote);
    v.text[5] = rec.Version;
    v.text[6] = TrimNullStr(rec.MakeCode);
    v.text[7] = TrimNullStr(rec.UserCode);
    v.text[8] = TrimNullStr(rec.DealerCode);
    v.text[9] = TrimNullStr(rec.StockDate);
    v.text[10] = TrimNullStr(rec.SellDate);
    v.text[11] = TrimNullStr(rec.Seller);
    v.text[12] = TrimNullStr(rec.ProgramPassword);
    // The caller may leave showProtect null when it needs only the view.
    if (showProtect) *showProtect = !AnswerMatches(protect);
    return v;
}

void GetDataByShow(InfoView& v, RadioInfoRec& rec, ProtectData& protect, Prompter& prompter, Language lang) {
    rec.FMRadio = v.checks[0];
    rec.Upend = v.checks[1];
    rec.Factory = v.checks[2];
    rec.Squelch2 = v.checks[3];
    rec.RemoteTheftAlarm = v.checks[4];
    // The record still holds the old codes here, so the names derived from them show whether a
    // list was changed. Model and band are accepted or refused together by one answer.
    if (GetModelName(rec.ModelCode) != v.modelText || GetFreStr(rec.BandIndex) != v.bandText) {
        const auto answer = prompter.ask(msg::msgFreDiffer(lang), PromptButtons::OKCancel, PromptIcon::Warning, kTitle);
        if (answer == PromptAnswer::OK) {
            rec.ModelCode = GetModelCode(v.modelText);
            rec.BandIndex = GetFreIndex(v.bandText);
        } else {
            v.modelText = GetModelName(rec.ModelCode);
            v.bandText = FindComboItem(BandList(), GetFreStr(rec.BandIndex));
        }
    }
    // Each text as its fixed text takes it: right-trimmed, and never more
    // than the whole characters that fit.
    const CodePage page = CodePageOf(lang);
    // N comes from the field's own type, so a text is cut to the size of the field it goes into.
    // Version, text 5, is only shown and has no line below.
    const auto take = [&]<std::size_t N>(FixedText<N>& field, const std::string& text) {
        field = WholeChars(RightTrim(text), N, page);
    };
    rec.AreaCode = RightTrim(v.text[0]);
    take(rec.SerialNo, v.text[1]);
    take(rec.ProductDate, v.text[2]);
    take(rec.MaintainDate, v.text[3]);
    take(rec.MaintainNote, v.text[4]);
    take(rec.MakeCode, v.text[6]);
    take(rec.UserCode, v.text[7]);
    take(rec.DealerCode, v.text[8]);
    take(rec.StockDate, v.text[9]);
    take(rec.SellDate, v.text[10]);
    take(rec.Seller, v.text[11]);
    // Trimmed with TrimNullStr, as SetPasswordChanged does on both sides, and set before that
    // comparison reads it.
    rec.ProgramPassword = WholeChars(TrimNullStr(v.text[12]), rec.ProgramPassword.size(), page);
    SetPasswordChanged(rec, protect);
}

}  // namespace tmk::setuptool
