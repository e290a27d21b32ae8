/*
 * Sorts the written boxes into those holding the user's text and those standing for bytes, and
 * carries that split through a write. Box events move fields in and out of typed. A write then
 * asks StartValueBlocks what else to read, calls TakeUntouchedTexts before encoding and
 * KeepUnchangedBytes after it, and ends with BoxesAfterWrite. A box index outside kWrittenBoxes
 * has no effect.
 */
#include "setuptool/written_texts.h"

#include <algorithm>

#include "setuptool/info_view.h"

namespace tmk::setuptool {

namespace {

// The field's bytes of `from` into `to`, as they are.
void CopyField(InfoField field, const InfoImage& from, InfoImage& to) {
    const auto& f = InfoFieldOf(field);
    for (int a = f.addr; a < f.addr + f.len; ++a) to.at(a) = from.at(a);
}

// The bytes a box the user did not change stands for.
const InfoImage& ShownBytes(const WrittenTexts& texts, const InfoImage& radio) {
    // This is a reference into one of the two arguments, so it must not be kept past a change of
    // texts.shown.
    return texts.shown ? *texts.shown : radio;
}

// The field box `index` writes; nothing for a box whose text is not written.
std::optional<InfoField> FieldOfBox(int index) {
    for (const auto& [box, field] : kWrittenBoxes)
        if (box == index) return field;
    return std::nullopt;
}

}  // namespace

void BoxTyped(WrittenTexts& texts, int index) {
    if (const auto field = FieldOfBox(index)) texts.typed.insert(*field);
}

void BoxShown(WrittenTexts& texts, int index, std::string_view text) {
    const auto field = FieldOfBox(index);
    if (field && !texts.typed.count(*field)) texts.untouchedText[*field] = std::string(text);
}

void BoxEdited(WrittenTexts& texts, int index, std::string_view text) {
    const auto field = FieldOfBox(index);
    if (!field) return;
    // A box never shown gets an empty entry here, so emptying it counts as untouched.
    if (text == texts.untouchedText[*field]) texts.typed.erase(*field);
    else texts.typed.insert(*field);
}

std::optional<std::string> TextOnFocus(WrittenTexts& texts, int index, std::string_view text, std::string_view today) {
    const auto field = FieldOfBox(index);
    if (!field || (*field != InfoField::StockDate && *field != InfoField::SellDate) || !text.empty())
        return std::nullopt;
    // Going through BoxEdited leaves the box untouched when today's date is what it showed before
    // the user cleared it.
    BoxEdited(texts, index, today);
    return std::string(today);
}

void BoxesShowImage(WrittenTexts& texts, const InfoImage& image) {
    // The texts in untouchedText are still the old ones, so BoxShown has to follow for each box.
    // It skips typed fields, which is why typed is cleared first.
    texts.typed.clear();
    texts.shown = image;
}

void BoxesAfterWrite(WrittenTexts& texts, const InfoImage& sent, const RadioInfoRec& window, RadioInfoRec& rec) {
    if (texts.shown) {
        BoxesShowImage(texts, sent);
        return;
    }
    for (const auto& [box, field] : kWrittenBoxes) CopyRecordText(field, window, rec);
}

std::set<int> StartValueBlocks(const WrittenTexts& texts) {
    std::set<int> blocks;
    if (texts.shown) return blocks;
    // The division rounds an address down to its block start: with blocks of 16 bytes, address 37
    // would give 32. Fields in the same block add it once.
    for (const auto& [box, field] : kWrittenBoxes)
        if (field != InfoField::ProgramPassword && !texts.typed.count(field))
            blocks.insert(InfoFieldOf(field).addr / kBlockSize * kBlockSize);
    return blocks;
}

void TakeUntouchedTexts(const WrittenTexts& texts, const InfoImage& radio, RadioInfoRec& rec, ProtectData& protect) {
    for (const auto& [box, field] : kWrittenBoxes)
        if (!texts.typed.count(field)) ParseInfoText(ShownBytes(texts, radio), field, rec, protect);
    // Comes after the loop, which may have just replaced the password in the record.
    SetPasswordChanged(rec, protect);
}

void KeepUnchangedBytes(const WrittenTexts& texts, const InfoImage& radio, const RadioInfoRec& rec,
                        const ProtectData& protect, bool newProtect, InfoImage& image) {
    for (const auto& [box, field] : kWrittenBoxes)
        if (!texts.typed.count(field)) CopyField(field, ShownBytes(texts, radio), image);
    // Runs after the loop so that the radio's own password bytes win over the shown ones copied
    // there.
    if (TrimNullStr(rec.ProgramPassword) == TrimNullStr(protect.OldPassword))
        CopyField(InfoField::ProgramPassword, radio, image);
    if (!newProtect) {
        CopyField(InfoField::ProtectQuestion, radio, image);
        CopyField(InfoField::ProtectAnswer, radio, image);
    }
}

}  // namespace tmk::setuptool
