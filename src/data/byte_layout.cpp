/*
 * Moves records to and from bytes by walking a Layout table. Encode and Decode visit each element
 * of each field and call themselves for nested records, while Locate and IsContiguous use the same
 * tables to find a field by path and to check the offsets.
 */
#include "data/byte_layout.h"

#include <cstring>

namespace tmk::layout {

namespace {

// Takes the bytes from the lowest up and mirrors the position for Big: 0x1234 in width 2 is stored
// as 34 12 in Little and 12 34 in Big.
void PutInt(uint8_t* out, uint32_t value, std::size_t width, Endian endian) {
    for (std::size_t b = 0; b < width; ++b) {
        const uint8_t byte = static_cast<uint8_t>(value >> (8 * b));
        out[endian == Endian::Little ? b : width - 1 - b] = byte;
    }
}

uint32_t GetInt(const uint8_t* in, std::size_t width, Endian endian) {
    uint32_t value = 0;
    // Widened before the shift, since a plain uint8_t would become a signed int and a top byte of
    // 0x80 or more would not fit it.
    for (std::size_t b = 0; b < width; ++b)
        value |= static_cast<uint32_t>(in[endian == Endian::Little ? b : width - 1 - b]) << (8 * b);
    return value;
}

}  // namespace

// buf must hold layout.size bytes. Bytes that no field covers are left as they were.
void Encode(const Layout& layout, const void* record, uint8_t* buf, Endian endian) {
    void* rec = const_cast<void*>(record);  // read only: At() is shared with Decode
    for (const Field& f : layout.fields) {
        for (std::size_t i = 0; i < f.count; ++i) {
            uint8_t* out = buf + f.offset + i * f.width;
            void* element = f.at(rec, i);
            switch (f.kind) {
                case Kind::Int16:
                    PutInt(out, static_cast<uint16_t>(*static_cast<const int16_t*>(element)), 2, endian);
                    break;
                case Kind::Int32:
                    PutInt(out, static_cast<uint32_t>(*static_cast<const int32_t*>(element)), 4, endian);
                    break;
                case Kind::Text: std::memcpy(out, element, f.width); break;
                // The sub-layout's offsets count from its own element, so the call gets the
                // element's position in buf.
                case Kind::Record: Encode(*f.sub, element, out, endian); break;
            }
        }
    }
}

void Decode(const Layout& layout, void* record, const uint8_t* buf, Endian endian) {
    for (const Field& f : layout.fields) {
        for (std::size_t i = 0; i < f.count; ++i) {
            const uint8_t* in = buf + f.offset + i * f.width;
            void* element = f.at(record, i);
            switch (f.kind) {
                case Kind::Int16:
                    *static_cast<int16_t*>(element) = static_cast<int16_t>(GetInt(in, 2, endian));
                    break;
                case Kind::Int32:
                    *static_cast<int32_t*>(element) = static_cast<int32_t>(GetInt(in, 4, endian));
                    break;
                case Kind::Text: std::memcpy(element, in, f.width); break;
                case Kind::Record: Decode(*f.sub, element, in, endian); break;
            }
        }
    }
}

// With the data file layout, "CH[3].RxFre" gives 80 + 3 * 78 + 4 = 318. An unknown name, an index
// beyond the list or a dot after a plain field gives nullopt.
std::optional<Located> Locate(const Layout& layout, std::string_view path) {
    const auto dot = path.find('.');
    std::string_view head = path.substr(0, dot);
    std::size_t index = 0;
    if (const auto bracket = head.find('['); bracket != std::string_view::npos) {
        index = 0;
        // The characters between the brackets must be decimal digits.
        for (std::size_t k = bracket + 1; k < head.size() && head[k] != ']'; ++k)
            index = index * 10 + static_cast<std::size_t>(head[k] - '0');
        head = head.substr(0, bracket);
    }
    for (const Field& f : layout.fields) {
        if (f.name != head) continue;
        if (index >= f.count) return std::nullopt;
        const std::size_t offset = f.offset + index * f.width;
        if (dot == std::string_view::npos) return Located{offset, &f};
        if (f.kind != Kind::Record) return std::nullopt;
        auto inner = Locate(*f.sub, path.substr(dot + 1));
        if (!inner) return std::nullopt;
        // Each level adds its own start, so the result counts from the outermost record.
        inner->offset += offset;
        return inner;
    }
    return std::nullopt;
}

bool IsContiguous(const Layout& layout) {
    // The end of the fields so far; the next one must start exactly there, so the table has to be
    // in offset order.
    std::size_t next = 0;
    for (const Field& f : layout.fields) {
        if (f.offset != next) return false;
        if (f.kind == Kind::Record && (f.sub->size != f.width || !IsContiguous(*f.sub))) return false;
        next += f.size();
    }
    return next == layout.size;
}

}  // namespace tmk::layout
