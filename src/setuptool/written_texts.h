#pragma once
// Which bytes a write sends for the texts it writes. A text the user changed
// is encoded from what its box holds; every other text goes back as the
// bytes it was read as, never through the text on the screen (a code page
// cannot show every byte a radio may hold, and showing is no reason to
// change what nobody touched).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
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
    // The bytes the other boxes show, as a read took them from a radio and
    // the writes since sent them. Nothing while they show what the window
    // started with: a write then gives each radio its own bytes back.
    std::optional<InfoImage> shown;
    // What each box showed (as the screen's text) while it stood for its
    // bytes: an edit that brings it back leaves the box untouched.
    std::map<InfoField, std::string> untouchedText;
};

// The user changed box `index`: its field is the user's from now on.
void BoxTyped(WrittenTexts& texts, int index);
// The window shows `text` in box `index`. A box that does not hold the
// user's text shows it for its bytes; a typed box keeps what it stood for.
void BoxShown(WrittenTexts& texts, int index, std::string_view text);
// The user changed box `index` to `text`. It holds the user's text, unless
// the changes have brought back the text it showed for its bytes: then the
// field stands for those bytes again, as if untouched (a text that cannot
// show every byte must not replace them for an edit undone).
void BoxEdited(WrittenTexts& texts, int index, std::string_view text);
// Box `index` gets the focus holding `text`: the text it takes for the user
// (`today`, the date as the system writes it, in an empty stock or sell date
// box), which is the user's value; nothing for any other box.
std::optional<std::string> TextOnFocus(WrittenTexts& texts, int index, std::string_view text, std::string_view today);
// A read has completed: every box shows the bytes of the image.
void BoxesShowImage(WrittenTexts& texts, const InfoImage& image);
// A write has completed (`sent`: the image it sent; `window`: the record as
// the write took it from the window). Boxes that showed a radio's bytes now
// show what was sent. Boxes still at their start values keep showing them,
// and every box what the user left in it, so the next radio of a series is
// treated as this one was: it gets what the user typed and keeps its own
// bytes for the rest, none of this radio's (its password least of all).
void BoxesAfterWrite(WrittenTexts& texts, const InfoImage& sent, const RadioInfoRec& window, RadioInfoRec& rec);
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
