#pragma once
// Byte layouts declared as tables. A layout lists the fields of one record
// type with their offsets, read like a memory map; the encoder and decoder
// walk the table, so both directions of a field share one line.
//
//   constexpr Field kModelFields[] = {
//       Text<&ModelRec::ModelCode>("ModelCode", 0),
//       I16<&ModelRec::BandIndex>("BandIndex", 5),
//   };
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "data/fixed_text.h"

namespace tmk::layout {

enum class Kind { Int16, Int32, Text, Record };
enum class Endian { Little, Big };

struct Layout;

struct Field {
    std::string_view name;
    std::size_t offset = 0;  // from the start of the enclosing record
    Kind kind = Kind::Int16;
    std::size_t width = 0;   // bytes of one element
    std::size_t count = 1;   // elements of a list, stored one after the other
    // The address of element i of the field inside a record of the layout's type.
    void* (*at)(void* record, std::size_t i) = nullptr;
    const Layout* sub = nullptr;  // the element's layout for Kind::Record
    std::size_t size() const { return width * count; }
};

struct Layout {
    std::string_view name;
    std::size_t size = 0;
    std::span<const Field> fields;
};

namespace detail {
template <class T> struct MemberOf;
template <class R, class M> struct MemberOf<M R::*> { using Record = R; using Member = M; };
template <class T> struct ArrayOf { using Element = T; static constexpr std::size_t count = 1; };
template <class T, std::size_t N> struct ArrayOf<std::array<T, N>> {
    using Element = T;
    static constexpr std::size_t count = N;
};
template <class T> struct TextWidth { static constexpr std::size_t value = 0; };
template <std::size_t N> struct TextWidth<FixedText<N>> { static constexpr std::size_t value = N; };

// Address of element i: the member itself, or entry i of a std::array member;
// a text's address is that of its bytes.
template <auto M>
void* At(void* record, std::size_t i) {
    using Info = MemberOf<decltype(M)>;
    auto& member = static_cast<typename Info::Record*>(record)->*M;
    auto* element = [&]() {
        if constexpr (ArrayOf<typename Info::Member>::count > 1 ||
                      !std::is_same_v<typename ArrayOf<typename Info::Member>::Element,
                                      typename Info::Member>)
            return &member[i];
        else
            return &member;
    }();
    using E = std::remove_pointer_t<decltype(element)>;
    if constexpr (TextWidth<E>::value > 0)
        return element->bytes.data();
    else
        return element;
}

template <auto M> using Element =
    typename ArrayOf<typename MemberOf<decltype(M)>::Member>::Element;
template <auto M> constexpr std::size_t kCount =
    ArrayOf<typename MemberOf<decltype(M)>::Member>::count;
}  // namespace detail

// An int16 field, or a list of them.
template <auto M>
constexpr Field I16(std::string_view name, std::size_t offset) {
    static_assert(std::is_same_v<detail::Element<M>, int16_t>);
    return {name, offset, Kind::Int16, 2, detail::kCount<M>, &detail::At<M>, nullptr};
}
template <auto M>
constexpr Field I32(std::string_view name, std::size_t offset) {
    static_assert(std::is_same_v<detail::Element<M>, int32_t>);
    return {name, offset, Kind::Int32, 4, detail::kCount<M>, &detail::At<M>, nullptr};
}
// A fixed text (FixedText<N>), or a list of them.
template <auto M>
constexpr Field Text(std::string_view name, std::size_t offset) {
    constexpr std::size_t n = detail::TextWidth<detail::Element<M>>::value;
    static_assert(n > 0);
    return {name, offset, Kind::Text, n, detail::kCount<M>, &detail::At<M>, nullptr};
}
// A nested record, or a list of them, with its own layout.
template <auto M>
constexpr Field Rec(std::string_view name, std::size_t offset, const Layout& sub) {
    return {name, offset, Kind::Record, sub.size, detail::kCount<M>, &detail::At<M>, &sub};
}

// Encodes the record into buf (layout.size bytes); decodes buf into the record.
void Encode(const Layout& layout, const void* record, uint8_t* buf, Endian endian = Endian::Little);
void Decode(const Layout& layout, void* record, const uint8_t* buf, Endian endian = Endian::Little);

// The absolute offset and the field of a dotted path such as "Model.ModelCode"
// or "CH.RxFre" with an element index for lists ("CH[3].RxFre", counting from 0).
struct Located {
    std::size_t offset = 0;
    const Field* field = nullptr;
};
std::optional<Located> Locate(const Layout& layout, std::string_view path);

// True when the fields of the layout (and of every nested layout) follow one
// another without gap or overlap and fill the declared size exactly.
bool IsContiguous(const Layout& layout);

}  // namespace tmk::layout
