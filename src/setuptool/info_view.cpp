#include "setuptool/info_view.h"

#include <span>

#include "data/model_record.h"
#include "data/list_helpers.h"
#include "setuptool/setup_texts.h"

namespace tmk::setuptool {

namespace {

std::string RightTrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

ListItems BandList() { return ListItems(std::begin(kBandListItems), std::end(kBandListItems)); }
ListItems ModelList() { return {std::string(kModelName)}; }

void SetPasswordChanged(const RadioInfoRec& rec, ProtectData& protect) {
    protect.PasswordChanged = TrimNullStr(rec.ProgramPassword) != TrimNullStr(protect.OldPassword);
}

}  // namespace

StartValues AllStartValues() {
    StartValues fields;
    for (const auto& [box, field] : kWrittenBoxes) fields.insert(field);
    return fields;
}

void BoxTyped(StartValues& fields, int index) {
    for (const auto& [box, field] : kWrittenBoxes)
        if (box == index) fields.erase(field);
}

void KeepRadioValues(const StartValues& fields, const InfoImage& image, RadioInfoRec& rec, ProtectData& protect) {
    for (InfoField f : fields) ParseInfoText(image, f, rec, protect);
    SetPasswordChanged(rec, protect);
}

std::set<int> StartValueBlocks(const StartValues& fields) {
    std::set<int> blocks;
    for (InfoField f : fields)
        if (f != InfoField::ProgramPassword) blocks.insert(InfoFieldOf(f).addr / kBlockSize * kBlockSize);
    return blocks;
}

bool AnswerMatches(const ProtectData& p) {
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
    if (showProtect) *showProtect = !AnswerMatches(protect);
    return v;
}

void GetDataByShow(InfoView& v, RadioInfoRec& rec, ProtectData& protect, Prompter& prompter, Language lang) {
    rec.FMRadio = v.checks[0];
    rec.Upend = v.checks[1];
    rec.Factory = v.checks[2];
    rec.Squelch2 = v.checks[3];
    rec.RemoteTheftAlarm = v.checks[4];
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
    rec.AreaCode = RightTrim(v.text[0]);
    rec.SerialNo = RightTrim(v.text[1]);
    rec.ProductDate = RightTrim(v.text[2]);
    rec.MaintainDate = RightTrim(v.text[3]);
    rec.MaintainNote = RightTrim(v.text[4]);
    rec.MakeCode = RightTrim(v.text[6]);
    rec.UserCode = RightTrim(v.text[7]);
    rec.DealerCode = RightTrim(v.text[8]);
    rec.StockDate = RightTrim(v.text[9]);
    rec.SellDate = RightTrim(v.text[10]);
    rec.Seller = RightTrim(v.text[11]);
    rec.ProgramPassword = TrimNullStr(v.text[12]);
    SetPasswordChanged(rec, protect);
}

}  // namespace tmk::setuptool
