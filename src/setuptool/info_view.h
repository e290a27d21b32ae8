#pragma once
// What the main window's controls hold, and the two transfers between them
// and the record (ShowByData and GetDataByShow) as rules over plain values.
// Texts are the record's bytes; the window converts them for display.
#include <array>
#include <string>

#include "platform/prompter.h"
#include "setuptool/radio_info.h"
#include "lang/lang_text.h"

namespace tmk::setuptool {

struct InfoView {
    std::array<bool, 5> checks{};   // Check1..Check5
    std::string modelText;          // Combo1(0)
    std::string bandText;           // Combo1(1)
    std::array<std::string, 13> text;  // Text1(0)..Text1(12)
    bool operator==(const InfoView&) const = default;
};

// PasswordChanged: the password to be written and the radio's differ.
void SetPasswordChanged(const RadioInfoRec& rec, ProtectData& protect);

// The entered answer matches the radio's: the radio has none, or they are equal.
bool AnswerMatches(const ProtectData& protect);

// ShowByData: the record into the controls. Returns whether Command7 shows.
InfoView ShowByData(const RadioInfoRec& rec, const ProtectData& protect, bool* showProtect = nullptr);

// GetDataByShow: the controls into the record, asking msgFreDiffer when the
// model or band differs; on any answer but OK the lists in `view` are set
// back. A text longer than its field keeps the whole characters that fit.
// Sets protect.PasswordChanged.
void GetDataByShow(InfoView& view, RadioInfoRec& rec, ProtectData& protect, Prompter& prompter, Language lang);

}  // namespace tmk::setuptool
