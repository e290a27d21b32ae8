// The setup tool's information image on any bytes the radio may hold: the
// blocks are stored as a read stores them, the record and the window's
// values are made from them, and a write to the same radio follows, in which
// the user types into one of the dealer boxes (a text in place of the box's,
// one key into the text the box shows, or one of its characters deleted) or
// changes nothing (the
// model-or-band question, when it comes, is answered Cancel). The write's
// image is encoded as the engine encodes it. Every byte a write does not
// change goes back as it was read; a text nobody changed goes back byte for
// byte; the typed text goes in its field as a start of it, with the rest of
// the field 0x00 (all of it when it fits); the identity block changes in its
// band byte only, to the radio's own band. Each text the window and the
// protect dialog show, in either code page, is its bytes: the box's text
// comes back as those bytes, and cut to its own length it stays whole. A
// key the box's rule allows and its field has room for, or a deletion, is
// refused exactly when it would leave bytes joined into another character
// (its own with a kept byte next to it, or the two on either side of what
// was deleted); an edit the box takes reaches the radio so that the text
// read back is the text the box showed.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "setuptool/info_image.h"
#include "setuptool/info_view.h"
#include "setuptool/protect.h"
#include "setuptool/radio_info.h"
#include "setuptool/text_rules.h"
#include "setuptool/written_texts.h"
#include "support/scripted_prompter.h"

using namespace tmk;
using namespace tmk::setuptool;

namespace {

// The fields of the dealer boxes Text1(8)..Text1(11), as the window lays them out.
struct TypedBox {
    int index;
    int addr;
    int len;
};
constexpr TypedBox kDealerBoxes[] = {{8, 0x1A60, 16}, {9, 0x1A70, 16}, {10, 0x1A80, 16}, {11, 0x1A90, 16}};

// The first character of UTF-8 text, and its length in bytes (nothing when
// the text is empty).
std::pair<char32_t, std::size_t> FirstChar(std::string_view utf8) {
    if (utf8.empty()) return {0, 0};
    const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    const std::size_t n = b(0) < 0x80 ? 1 : b(0) < 0xE0 ? 2 : b(0) < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b(0) : b(0) & (0x7F >> n);
    for (std::size_t i = 1; i < n && i < utf8.size(); ++i) c = c << 6 | (b(i) & 0x3F);
    return {c, n};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const bool chinese = in.byte() & 1;
    std::string bytes = in.bytes(kInfoSize + kBlockSize);
    bytes.resize(kInfoSize + kBlockSize, '\xFF');
    const auto* raw = reinterpret_cast<const uint8_t*>(bytes.data());
    // 1-4: the user types the rest of the input into that dealer box; 5-8:
    // one key into that box, 9-12: one of its characters deleted (the place
    // and the key from the rest of the input); else nothing.
    const int typedChoice = in.byte();
    const TypedBox* typed = typedChoice >= 1 && typedChoice <= 4 ? &kDealerBoxes[typedChoice - 1] : nullptr;
    const TypedBox* keyed = typedChoice >= 5 && typedChoice <= 12 ? &kDealerBoxes[(typedChoice - 5) % 4] : nullptr;
    const bool deletion = typedChoice >= 9;
    // What a box can hold: it refuses control characters (NUL among them).
    std::string typedText = in.bytes(24);
    std::erase_if(typedText, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; });

    // The read.
    InfoImage image;
    FunBlock fun;
    for (int addr = kInfoFirst; addr <= kInfoLastBlock; addr += kBlockSize)
        FUZZ_CHECK(StoreBlock(image, fun, addr, std::span<const uint8_t>(raw + (addr - kInfoFirst), kBlockSize)));
    FUZZ_CHECK(StoreBlock(image, fun, kFunBlockAddr, std::span<const uint8_t>(raw + kInfoSize, kBlockSize)));
    FUZZ_CHECK(!StoreBlock(image, fun, kInfoFirst - kBlockSize, std::span<const uint8_t>(raw, kBlockSize)));
    const InfoImage read = image;
    const FunBlock readFun = fun;

    RadioInfoRec rec = InitDefaultRecord({2026, 12, 17, "2026-12-17"});
    ProtectData protect;
    ParseInfoImage(image, rec, protect);
    (void)IsModelOK(image);
    InfoView view = ShowByData(rec, protect);
    const CodePage page = chinese ? CodePage::GB18030 : CodePage::Windows1252;
    for (const auto& [box, field] : kWrittenBoxes) {
        const auto& f = InfoFieldOf(field);
        const std::string bytes = ReadImageText(image, f.addr, f.len);
        const std::string shown = BoxText(bytes, page);
        FUZZ_CHECK(IsValidUtf8(shown));
        FUZZ_CHECK(BoxBytes(shown, page) == bytes);
        FUZZ_CHECK(WholeChars(bytes, bytes.size(), page) == bytes);
    }
    for (const std::string& bytes : {TrimNullStr(protect.ProtectQuestion), TrimNullStr(protect.ProtectAnswer)})
        FUZZ_CHECK(BoxBytes(BoxText(bytes, page), page) == bytes);
    WrittenTexts texts;
    BoxesShowImage(texts, image);

    // The write to the same radio, as the engine prepares it.
    if (typed) {
        view.text[static_cast<std::size_t>(typed->index)] = typedText;
        BoxTyped(texts, typed->index);
    }
    // One key into the text the box shows, at a place between two of its
    // characters, or the character after such a place deleted: what the box
    // holds afterwards, when it takes the edit.
    std::optional<std::string> keyedText;
    if (keyed) {
        const std::string shown = BoxText(view.text[static_cast<std::size_t>(keyed->index)], page);
        std::vector<std::size_t> places{0};
        for (std::size_t at = 0; at < shown.size();) places.push_back(at += FirstChar(shown.substr(at)).second);
        const std::size_t pick = typedText.empty() ? 0 : static_cast<unsigned char>(typedText[0]) % places.size();
        const std::size_t at = places[pick];
        const std::string chars = BoxText(typedText.empty() ? "" : typedText.substr(1), page);
        const auto [c, n] = FirstChar(chars);
        const std::string key = deletion ? std::string() : chars.substr(0, n);
        const std::string before = shown.substr(0, at);
        const std::string after = shown.substr(deletion && pick + 1 < places.size() ? places[pick + 1] : at);
        const std::string held = before + key + after;
        const bool edit = deletion ? held != shown
                                   : n > 0 && InfoTextCharAllowed(c, page) &&
                                         BoxBytes(held, page).size() <= static_cast<std::size_t>(keyed->len);
        if (edit) {
            const bool apart = StaysApart(before, key, after, page);
            FUZZ_CHECK(apart == (BoxText(BoxBytes(held, page), page) == held));
            if (apart) {
                keyedText = held;
                view.text[static_cast<std::size_t>(keyed->index)] = BoxBytes(held, page);
                BoxTyped(texts, keyed->index);
            }
        }
        if (!keyedText) keyed = nullptr;  // the box refused the key: nothing changed
    }
    if (keyed) typed = keyed;
    test::ScriptedPrompter prompter;
    prompter.answers = {PromptAnswer::Cancel};
    const InfoImage radio = image;
    GetDataByShow(view, rec, protect, prompter, chinese ? Language::Chinese : Language::English);
    TakeUntouchedTexts(texts, radio, rec, protect);
    EncodeDealerInfo(rec, image, fun);
    PutProtectToImage(rec, protect, image);  // no password change: no protect question
    KeepUnchangedBytes(texts, radio, rec, protect, false, image);

    // Only the typed box's field may differ from what was read.
    for (int a = kInfoFirst; a < kInfoFirst + kInfoSize; ++a) {
        if (typed && a >= typed->addr && a < typed->addr + typed->len) continue;
        FUZZ_CHECK(image.at(a) == read.at(a));
    }
    if (typed) {
        // What the box held, as its field stores it: right-trimmed, then cut at a NUL.
        const std::string text = TrimNullStr(keyedText ? BoxBytes(*keyedText, page) : typedText);
        const std::string field(reinterpret_cast<const char*>(&image.at(typed->addr)), static_cast<std::size_t>(typed->len));
        const std::string written = field.substr(0, field.find('\0'));
        FUZZ_CHECK(field == written + std::string(field.size() - written.size(), '\0'));
        FUZZ_CHECK(text.starts_with(written));
        if (text.size() <= field.size()) FUZZ_CHECK(written == text);
        // Read back, the field shows what the box showed (without the blanks at its end).
        if (keyedText) FUZZ_CHECK(BoxText(written, page) == TrimNullStr(*keyedText));
    }
    for (int a = kFunBlockAddr; a < kFunBlockAddr + kBlockSize; ++a)
        FUZZ_CHECK(fun.at(a) == (a == kFunBandAddr ? read.at(0x1A16) : readFun.at(a)));
    return 0;
}
