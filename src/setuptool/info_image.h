#pragma once
// The radio's information area (0x1A10-0x1B1F, 272 bytes) and its 16-byte
// identity block (0x0A50-0x0A5F) as the setup tool holds them, indexed by
// radio address, and the layout of the information area as one table.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tmk::setuptool {

constexpr int kInfoFirst = 0x1A10;
constexpr int kInfoLast = 0x1B1F;
constexpr int kInfoSize = kInfoLast - kInfoFirst + 1;  // 272
constexpr int kInfoLastBlock = 0x1B10;
constexpr int kBlockSize = 16;
constexpr int kFunBlockAddr = 0x0A50;
constexpr int kFunBandAddr = 0x0A56;

// A piece of radio memory kept by address: [First, First + Size).
template <int First, int Size>
struct AddressedBytes {
    static constexpr int kFirst = First;
    static constexpr int kSize = Size;
    std::array<uint8_t, Size> bytes{};

    static constexpr bool Holds(int addr, int len = 1) { return addr >= First && addr + len <= First + Size; }
    uint8_t& at(int addr) { return bytes.at(static_cast<std::size_t>(addr - First)); }
    uint8_t at(int addr) const { return bytes.at(static_cast<std::size_t>(addr - First)); }
    std::span<const uint8_t> block(int addr, int len = kBlockSize) const {
        return std::span<const uint8_t>(bytes).subspan(static_cast<std::size_t>(addr - First), static_cast<std::size_t>(len));
    }
    bool operator==(const AddressedBytes&) const = default;
};

using InfoImage = AddressedBytes<kInfoFirst, kInfoSize>;     // gInfoImage
using FunBlock = AddressedBytes<kFunBlockAddr, kBlockSize>;  // gFunBlock

enum class InfoField {
    OptionFlags, ModelCode, BandIndex, AreaCode, SerialNo, ProductDate, MakeCode, UserCode,
    ProgramPassword, MaintainDate, DealerCode, StockDate, SellDate, Seller, MaintainNote,
    ProtectQuestion, ProtectAnswer, Unused,
};

enum class InfoEncoding { Flags, Byte, Chars, Text, None };

struct InfoFieldSpec {
    InfoField field;
    std::string_view name;
    int addr;
    int len;
    InfoEncoding encoding;
    bool written;  // changed by a write (the other bytes go back as read)
};

// The information area, read like a memory map.
inline constexpr InfoFieldSpec kInfoLayout[] = {
    {InfoField::OptionFlags,     "OptionFlags",     0x1A10,  1, InfoEncoding::Flags, false},
    {InfoField::ModelCode,       "ModelCode",       0x1A11,  5, InfoEncoding::Chars, false},
    {InfoField::BandIndex,       "BandIndex",       0x1A16,  1, InfoEncoding::Byte,  true},
    {InfoField::Unused,          "",                0x1A17,  1, InfoEncoding::None,  false},
    {InfoField::AreaCode,        "AreaCode",        0x1A18,  4, InfoEncoding::Chars, false},
    {InfoField::Unused,          "",                0x1A1C,  4, InfoEncoding::None,  false},
    {InfoField::SerialNo,        "SerialNo",        0x1A20, 16, InfoEncoding::Text,  false},
    {InfoField::ProductDate,     "ProductDate",     0x1A30, 16, InfoEncoding::Text,  false},
    {InfoField::MakeCode,        "MakeCode",        0x1A40,  8, InfoEncoding::Text,  false},
    {InfoField::UserCode,        "UserCode",        0x1A48,  4, InfoEncoding::Text,  false},
    {InfoField::ProgramPassword, "ProgramPassword", 0x1A4C,  4, InfoEncoding::Text,  true},
    {InfoField::MaintainDate,    "MaintainDate",    0x1A50, 16, InfoEncoding::Text,  false},
    {InfoField::DealerCode,      "DealerCode",      0x1A60, 16, InfoEncoding::Text,  true},
    {InfoField::StockDate,       "StockDate",       0x1A70, 16, InfoEncoding::Text,  true},
    {InfoField::SellDate,        "SellDate",        0x1A80, 16, InfoEncoding::Text,  true},
    {InfoField::Seller,          "Seller",          0x1A90, 16, InfoEncoding::Text,  true},
    {InfoField::MaintainNote,    "MaintainNote",    0x1AA0, 96, InfoEncoding::Text,  false},
    {InfoField::ProtectQuestion, "ProtectQuestion", 0x1B00, 16, InfoEncoding::Text,  true},
    {InfoField::ProtectAnswer,   "ProtectAnswer",   0x1B10,  8, InfoEncoding::Text,  true},
    {InfoField::Unused,          "",                0x1B18,  8, InfoEncoding::None,  false},
};

// The table line of a field (never Unused).
const InfoFieldSpec& InfoFieldOf(InfoField field);

// The information blocks a write sends, in order; the others are never written.
inline constexpr int kWrittenInfoBlocks[] = {0x1A10, 0x1A40, 0x1A60, 0x1A70, 0x1A80, 0x1A90, 0x1B00, 0x1B10};

// The text of a field: its bytes up to the first 0x00 or 0xFF, at most len.
std::string ReadImageText(const InfoImage& image, int addr, int len);
// PutStrToImage: the text's bytes at the address, 0x00 where the text has
// none, cut after len bytes.
void PutStrToImage(InfoImage& image, int addr, int len, std::string_view text);

// A block reply's 16 data bytes into the image (0x1A10-0x1B10) or the
// identity block (0x0A50); false for any other address.
bool StoreBlock(InfoImage& image, FunBlock& fun, int addr, std::span<const uint8_t> data);

}  // namespace tmk::setuptool
