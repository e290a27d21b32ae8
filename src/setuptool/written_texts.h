#pragma once
// Which bytes a write sends for the texts it writes. A text the user changed
// is encoded from what its box holds; every other text goes back as the
// bytes it was read as, never through the text on the screen (a code page
// cannot show every byte a radio may hold, and showing is no reason to
// change what nobody touched).
#include <optional>
#include <set>
#include <utility>

#include "setuptool/info_image.h"
#include "setuptool/radio_info.h"

namespace tmk::setuptool {

// The boxes whose texts a write sends, and their fields.
inline constexpr std::pair<int, InfoField> kWrittenBoxes[] = {
    {8, InfoField::DealerCode}, {9, InfoField::StockDate}, {10, InfoField::SellDate},
    {11, InfoField::Seller},    {12, InfoField::ProgramPassword}};

// Where the value of each written box comes from.
struct WrittenTexts {
    // The boxes the user changed (typed, pasted, dropped, or a value the
    // window put in for the user): a write encodes their texts.
    std::set<InfoField> typed;
    // The bytes the other boxes show, as a read took them from a radio or
    // the last write sent them. Nothing while they show what the window
    // started with: a write then gives the radio its own bytes back.
    std::optional<InfoImage> shown;
};

// The user changed box `index`: its field is the user's from now on.
void BoxTyped(WrittenTexts& texts, int index);
// A read or a write has completed: every box shows the bytes of the image.
void BoxesShowImage(WrittenTexts& texts, const InfoImage& image);
// The information blocks a write reads besides its own, for the boxes that
// still show start values (the password's block is read by every write).
std::set<int> StartValueBlocks(const WrittenTexts& texts);

// Before a write encodes: the fields of the boxes the user did not change
// take the texts of their bytes (`radio`: the image as this write read it
// from the radio). Sets protect.PasswordChanged.
void TakeUntouchedTexts(const WrittenTexts& texts, const InfoImage& radio, RadioInfoRec& rec, ProtectData& protect);

// After a write has encoded its texts (EncodeDealerInfo and the protect
// step): every written text that the write does not change goes back as its
// bytes. The boxes the user did not change send the bytes they show (the
// radio's own for start values); a password the radio keeps (unchanged, or
// a change the protect step refused) and a protect question and answer the
// protect step did not replace (`newProtect` false) send the radio's bytes.
void KeepUnchangedBytes(const WrittenTexts& texts, const InfoImage& radio, const RadioInfoRec& rec,
                        const ProtectData& protect, bool newProtect, InfoImage& image);

}  // namespace tmk::setuptool
