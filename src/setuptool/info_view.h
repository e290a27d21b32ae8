#pragma once
// What the main window's controls hold, and the two transfers between them
// and the record (ShowByData and GetDataByShow) as rules over plain values.
// Texts are the record's bytes; the window converts them for display.
#include <array>
#include <set>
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

// The boxes whose texts a write sends, and their fields.
inline constexpr std::pair<int, InfoField> kWrittenBoxes[] = {
    {8, InfoField::DealerCode}, {9, InfoField::StockDate}, {10, InfoField::SellDate},
    {11, InfoField::Seller},    {12, InfoField::ProgramPassword}};

// The fields of those boxes that still show what the window started with:
// they came neither from a radio (read or written in this run) nor from the
// user. A write gives the radio its own values of them back.
using StartValues = std::set<InfoField>;
StartValues AllStartValues();
// The user typed into box `index`: its field is the user's from now on.
void BoxTyped(StartValues& fields, int index);
// The fields that still show start values take the radio's values just read
// (the image holds their blocks): the write changes nothing of them.
void KeepRadioValues(const StartValues& fields, const InfoImage& image, RadioInfoRec& rec, ProtectData& protect);
// The information blocks those fields lie in (the password's block is read by every write).
std::set<int> StartValueBlocks(const StartValues& fields);

// The entered answer matches the radio's: the radio has none, or they are equal.
bool AnswerMatches(const ProtectData& protect);

// ShowByData: the record into the controls. Returns whether Command7 shows.
InfoView ShowByData(const RadioInfoRec& rec, const ProtectData& protect, bool* showProtect = nullptr);

// GetDataByShow: the controls into the record, asking msgFreDiffer when the
// model or band differs; on any answer but OK the lists in `view` are set
// back. Sets protect.PasswordChanged.
void GetDataByShow(InfoView& view, RadioInfoRec& rec, ProtectData& protect, Prompter& prompter, Language lang);

}  // namespace tmk::setuptool
