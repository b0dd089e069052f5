#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "core/FieldIO.h"

// A record part described once: for every field its member, its names in the dump and in the
// server's protocol, its form and capacity in the data file and its Czech caption. The file
// reader and writer, the dump and the server requests walk the same table; the walk is a fold
// over a constexpr tuple, so each field compiles to the same direct code a hand-written
// reader has. Walks that pass over stored fields (checking a record, reading one field of it)
// are made from the same tables.
namespace fields {

// A field's form in the data file (little-endian; texts with a length prefix of their width).
enum class Stored {
    U1,
    U2,
    U4,
    I4,     // signed, -1 as FF FF FF FF
    Flag,   // one byte, not 0 is true
    Text8,  // Windows-1250 text, complemented bytes
    Text16,
    Text32,
    Bytes32,  // bytes kept as they are (thumbnails)
    Date4,    // day, month UInt1, year UInt2
    Stamp7,   // Date4 and hour, minute, second
    Ids,      // count UInt4, then the identifiers as UInt4
    Items,    // a sub-list: version UInt2, count UInt4, then the items as their own table says
};

constexpr std::string_view storedName(Stored s) {
    constexpr std::array<std::string_view, 13> kNames = {
        "u1", "u2", "u4", "i4", "flag", "text8", "text16", "text32", "bytes32", "date4", "stamp7", "ids", "items"};
    return kNames[static_cast<size_t>(s)];
}

// The fewest bytes the form takes; a count read from a file is checked against these.
constexpr uint32_t minBytes(Stored s) {
    switch (s) {
        case Stored::U1:
        case Stored::Flag:
        case Stored::Text8:
            return 1;
        case Stored::U2:
        case Stored::Text16:
            return 2;
        case Stored::U4:
        case Stored::I4:
        case Stored::Text32:
        case Stored::Bytes32:
        case Stored::Date4:
        case Stored::Ids:
            return 4;
        case Stored::Stamp7:
            return 7;
        case Stored::Items:
            return 6;
    }
    return 0;
}

// The largest number, or the most bytes of a text, the form holds; 0 where neither applies.
constexpr uint64_t capacity(Stored s) {
    switch (s) {
        case Stored::U1:
        case Stored::Text8:
            return 0xFF;
        case Stored::U2:
        case Stored::Text16:
            return 0xFFFF;
        case Stored::U4:
        case Stored::Text32:
        case Stored::Bytes32:
            return 0xFFFFFFFF;
        case Stored::I4:
            return 0x7FFFFFFF;
        case Stored::Flag:
            return 1;
        default:
            return 0;
    }
}

// Which way a field with a server name travels.
enum class Server {
    Both,      // sent with an upload and taken from an auto-fill answer
    SendOnly,  // only sent
    FillOnly,  // only taken from an answer
};

// What the table says of a field besides its member and form. A field with no dump name is not
// shown by the dump; one with no server name never leaves the program.
struct About {
    std::string_view dump = {};
    std::string_view server = {};
    Server way = Server::Both;
    std::string_view caption = {};                   // Czech, UTF-8, without the colon
    int since = 1;                                   // the file version that added the field
    int sendRank = 0;                                // an upload sends lower ranks first, equal ones in table order
    int64_t limit = 0;                               // what the program accepts when less than the form holds
    std::string_view unit = {};                      // shown after a number
    std::span<const std::string_view> choices = {};  // a number that picks one of these texts
    bool gapAfter = false;                           // a readable description leaves a blank line after the field
    bool secret = false;                             // the dump tells only whether there is one
    bool dateOnly = false;                           // the dump shows a stamp's date only
};

template <class Owner, class T, Stored S>
struct Field {
    using OwnerType = Owner;
    using ValueType = T;
    static constexpr Stored kStored = S;

    T Owner::*member;
    About about;
    bool Owner::*storedIf = nullptr;     // stored only while this flag is set
    void (Owner::*setter)(T) = nullptr;  // what reading calls instead of assigning
    uint8_t first = 0;                   // of an array member, the elements first to first + count - 1
    uint8_t count = 0;                   // 0: the whole array

    constexpr int64_t limit() const { return about.limit > 0 ? about.limit : static_cast<int64_t>(capacity(S)); }
};

template <Stored S, class Owner, class T>
constexpr Field<Owner, T, S> field(T Owner::*member, About about = {}) {
    return {member, about};
}

// A field kept in the file only while a flag of the same part is set.
template <Stored S, class Owner, class T>
constexpr Field<Owner, T, S> storedIf(bool Owner::*flag, T Owner::*member, About about = {}) {
    return {member, about, flag};
}

// A field that reading sets through a member function, which keeps the part consistent.
template <Stored S, class Owner, class T>
constexpr Field<Owner, T, S> setBy(void (Owner::*setter)(T), T Owner::*member, About about = {}) {
    return {member, about, nullptr, setter};
}

// Some consecutive elements of an array member, where other fields lie between its elements.
template <Stored S, class Owner, class T, size_t N>
constexpr Field<Owner, std::array<T, N>, S> elements(std::array<T, N> Owner::*member, uint8_t first, uint8_t count,
                                                     About about = {}) {
    return {member, about, nullptr, nullptr, first, count};
}

// Calls fn with every field of the table, in table order.
template <class Table, class Fn>
constexpr void forEach(const Table& table, Fn&& fn) {
    std::apply([&fn](const auto&... f) { (fn(f), ...); }, table);
}

namespace detail {
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// How many values of its form a field holds.
template <class F>
constexpr uint32_t valueCount(const F& f) {
    if constexpr (IsArray<typename F::ValueType>::value)
        return f.count > 0 ? f.count : static_cast<uint32_t>(std::tuple_size_v<typename F::ValueType>);
    else
        return 1;
}

// The elements of an array member a field stands for.
template <class F, class A>
constexpr auto elementsOf(const F& f, A& array) {
    return std::span(array).subspan(f.first, valueCount(f));
}
}  // namespace detail

// The fewest bytes a part takes in the newest version, for checking counts of items.
template <class Table>
constexpr uint32_t minBytes(const Table& table) {
    uint32_t n = 0;
    forEach(table, [&n](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        if (f.storedIf == nullptr) n += minBytes(F::kStored) * detail::valueCount(f);
    });
    return n;
}

// How a list of identifiers is stored; the list's own header specialises it.
template <class T>
struct IdsForm;

namespace detail {

template <Stored S, class T, class Reader>
void readValue(Reader& r, T& v) {
    if constexpr (S == Stored::U1) {
        v = static_cast<T>(r.u1());
    } else if constexpr (S == Stored::U2) {
        v = static_cast<T>(r.u2());
    } else if constexpr (S == Stored::U4) {
        v = static_cast<T>(r.u4());
    } else if constexpr (S == Stored::I4) {
        v = static_cast<T>(r.i4());
    } else if constexpr (S == Stored::Flag) {
        v = r.boolean();
    } else if constexpr (S == Stored::Text8) {
        r.text8(v);
    } else if constexpr (S == Stored::Text16) {
        r.text16(v);
    } else if constexpr (S == Stored::Text32) {
        r.text32(v);
    } else if constexpr (S == Stored::Bytes32) {
        r.bytes32(v);
    } else if constexpr (S == Stored::Date4) {
        r.date4(v);
    } else if constexpr (S == Stored::Stamp7) {
        r.stamp7(v);
    } else if constexpr (S == Stored::Ids) {
        IdsForm<T>::read(r, v);
    } else {
        static_assert(S == Stored::Items);
        v.read(r);
    }
}

template <Stored S, class T>
void writeValue(FieldWriter& w, const T& v) {
    if constexpr (S == Stored::U1) {
        w.u1(static_cast<uint32_t>(v));
    } else if constexpr (S == Stored::U2) {
        w.u2(static_cast<uint32_t>(v));
    } else if constexpr (S == Stored::U4) {
        w.u4(static_cast<uint32_t>(v));
    } else if constexpr (S == Stored::I4) {
        w.i4(static_cast<int32_t>(v));
    } else if constexpr (S == Stored::Flag) {
        w.boolean(v);
    } else if constexpr (S == Stored::Text8) {
        w.text8(v);
    } else if constexpr (S == Stored::Text16) {
        w.text16(v);
    } else if constexpr (S == Stored::Text32) {
        w.text32(v);
    } else if constexpr (S == Stored::Bytes32) {
        w.bytes32(v);
    } else if constexpr (S == Stored::Date4) {
        w.date4(v);
    } else if constexpr (S == Stored::Stamp7) {
        w.stamp7(v);
    } else if constexpr (S == Stored::Ids) {
        IdsForm<T>::write(w, v);
    } else {
        static_assert(S == Stored::Items);
        v.write(w);
    }
}

}  // namespace detail

namespace detail {

// Any reader with FieldReader's checks: FieldReader, or ByteCursor over bytes in memory.
template <Stored S, class T, class Reader>
void skipValue(Reader& r) {
    if constexpr (S == Stored::U1 || S == Stored::Flag) {
        r.u1();
    } else if constexpr (S == Stored::U2) {
        r.u2();
    } else if constexpr (S == Stored::U4 || S == Stored::I4) {
        r.u4();
    } else if constexpr (S == Stored::Text8) {
        r.skipText(TextWidth::Text8);
    } else if constexpr (S == Stored::Text16) {
        r.skipText(TextWidth::Text16);
    } else if constexpr (S == Stored::Text32 || S == Stored::Bytes32) {
        r.skipText(TextWidth::Text32);
    } else if constexpr (S == Stored::Date4) {
        r.skip(4);
    } else if constexpr (S == Stored::Stamp7) {
        r.skip(7);
    } else if constexpr (S == Stored::Ids) {
        IdsForm<T>::skip(r);
    } else {
        static_assert(S == Stored::Items);
        T::skip(r);
    }
}

template <class F>
using ElementType = std::remove_cvref_t<decltype(*std::begin(std::declval<typename F::ValueType&>()))>;

// The value of the flag field `flag` among the fields passed so far (seen[i] for field i).
template <class Table, class Owner, size_t N>
bool flagValue(const Table& table, const std::array<bool, N>& seen, bool Owner::*flag) {
    bool value = false;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                using F = std::remove_cvref_t<decltype(std::get<I>(table))>;
                if constexpr (F::kStored == Stored::Flag && std::is_same_v<typename F::ValueType, bool> &&
                              std::is_same_v<typename F::OwnerType, Owner>)
                    if (std::get<I>(table).member == flag) value = seen[I];
            }(),
            ...);
    }
    (std::make_index_sequence<N>{});
    return value;
}

}  // namespace detail

// The size of a form whose size never depends on its value; 0 for the others.
constexpr uint32_t fixedBytes(Stored s) {
    switch (s) {
        case Stored::Text8:
        case Stored::Text16:
        case Stored::Text32:
        case Stored::Bytes32:
        case Stored::Ids:
        case Stored::Items:
            return 0;
        default:
            return minBytes(s);
    }
}

// How a part stored in the version's form begins: its first `fields` fields have fixed sizes,
// so each lies at a known offset, and together they take `bytes`.
template <size_t N>
struct FixedStart {
    size_t fields = 0;
    uint32_t bytes = 0;
    std::array<uint32_t, N> offsets{};
};

template <class Table>
constexpr FixedStart<std::tuple_size_v<Table>> fixedStart(const Table& table, int version) {
    FixedStart<std::tuple_size_v<Table>> start;
    bool open = true;
    size_t index = 0;
    forEach(table, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        const uint32_t size = fixedBytes(F::kStored) * detail::valueCount(f);
        if (open && (f.about.since > version || (f.storedIf == nullptr && size > 0))) {
            start.offsets[index] = start.bytes;
            if (f.about.since <= version) start.bytes += size;
            start.fields = index + 1;
        } else {
            open = false;
        }
        ++index;
    });
    return start;
}

// Whether a field kept only while a flag is set depends on a flag among the first `count` fields
// (which a walk past them would not have seen).
template <class Table>
constexpr bool storedIfFlagAmongFirst(const Table& table, size_t count) {
    bool found = false;
    forEach(table, [&](const auto& f) {
        if (f.storedIf == nullptr) return;
        size_t index = 0;
        forEach(table, [&](const auto& g) {
            using G = std::remove_cvref_t<decltype(g)>;
            if constexpr (std::is_same_v<typename G::ValueType, bool> &&
                          std::is_same_v<typename G::OwnerType, typename std::remove_cvref_t<decltype(f)>::OwnerType>)
                if (index < count && g.member == f.storedIf) found = true;
            ++index;
        });
    });
    return found;
}

// What a walk over stored fields does with the next one.
enum class Step {
    Pass,   // skips it
    Taken,  // the visitor has read it and the walk goes on
    Stop,   // leaves it unread and ends the walk
};

// Walks the fields a file of the version holds with every check reading makes, calling
// visit(field) before each; true when a visitor stopped it (and the reader is fine). A walk may
// start past the first fields of a fixed start, the reader at the first field after them.
template <class Table, class Reader, class Visit>
bool walk(const Table& table, Reader& r, int version, Visit&& visit, size_t first = 0) {
    constexpr size_t kCount = std::tuple_size_v<Table>;
    std::array<bool, kCount> flags{};  // the flags passed, which decide whether storedIf fields follow
    bool stopped = false;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                const auto& f = std::get<I>(table);
                using F = std::remove_cvref_t<decltype(f)>;
                if (I < first || stopped || !r.ok() || f.about.since > version) return;
                if (f.storedIf != nullptr && !detail::flagValue(table, flags, f.storedIf)) return;
                const Step step = visit(f);
                if (step == Step::Stop) stopped = true;
                if (step != Step::Pass) return;
                if constexpr (detail::IsArray<typename F::ValueType>::value) {
                    for (uint32_t k = 0; k < detail::valueCount(f); ++k)
                        detail::skipValue<F::kStored, detail::ElementType<F>>(r);
                } else if constexpr (F::kStored == Stored::Flag) {
                    flags[I] = r.boolean();
                } else {
                    detail::skipValue<F::kStored, typename F::ValueType>(r);
                }
            }(),
            ...);
    }
    (std::make_index_sequence<kCount>{});
    return stopped && r.ok();
}

// Passes over a whole part as reading it would, keeping nothing.
template <class Table, class Reader>
bool skip(const Table& table, Reader& r, int version = 1, size_t first = 0) {
    walk(
        table, r, version, [](const auto&) { return Step::Pass; }, first);
    return r.ok();
}

// Whether a table's field is the one of that member.
template <class F, class Owner, class T>
constexpr bool isField(const F& f, T Owner::*member) {
    if constexpr (std::is_same_v<typename F::ValueType, T> && std::is_same_v<typename F::OwnerType, Owner>)
        return f.member == member;
    else
        return false;
}

// Reads one field of a part stored in the version's form into `value`: false when the part
// does not store it (a later version's field, a flag that leaves it out) or the reader failed.
template <class Table, class Reader, class Owner, class T>
bool readOne(const Table& table, Reader& r, T Owner::*member, T& value, int version, size_t first = 0) {
    return walk(
        table, r, version,
        [&](const auto& f) {
            using F = std::remove_cvref_t<decltype(f)>;
            if constexpr (std::is_same_v<typename F::ValueType, T> && std::is_same_v<typename F::OwnerType, Owner>) {
                if (f.member != member) return Step::Pass;
                detail::readValue<F::kStored>(r, value);
                return Step::Stop;
            } else {
                return Step::Pass;
            }
        },
        first);
}

// The place of a member's field in the table; the table's size when it has none.
template <class Table, class Owner, class T>
constexpr size_t indexOf(const Table& table, T Owner::*member) {
    size_t found = std::tuple_size_v<Table>, index = 0;
    forEach(table, [&](const auto& f) {
        if (isField(f, member)) found = index;
        ++index;
    });
    return found;
}

// Reads the fields a file of the version holds; the others keep their values. Reading on past
// a failure is harmless (the reader's failure is sticky), so only the caller checks r.ok().
template <class Table, class Owner>
void read(const Table& table, FieldReader& r, Owner& part, int version = 1) {
    forEach(table, [&](const auto& f) {
        if (f.about.since > version) return;
        if (f.storedIf != nullptr && !(part.*f.storedIf)) return;
        using F = std::remove_cvref_t<decltype(f)>;
        auto& value = part.*f.member;
        if constexpr (detail::IsArray<typename F::ValueType>::value) {
            for (auto& v : detail::elementsOf(f, value)) detail::readValue<F::kStored>(r, v);
        } else if (f.setter != nullptr) {
            typename F::ValueType v{};
            detail::readValue<F::kStored>(r, v);
            (part.*f.setter)(v);
        } else {
            detail::readValue<F::kStored>(r, value);
        }
    });
}

// Always the newest version.
template <class Table, class Owner>
void write(const Table& table, FieldWriter& w, const Owner& part) {
    forEach(table, [&](const auto& f) {
        if (f.storedIf != nullptr && !(part.*f.storedIf)) return;
        using F = std::remove_cvref_t<decltype(f)>;
        const auto& value = part.*f.member;
        if constexpr (detail::IsArray<typename F::ValueType>::value) {
            for (const auto& v : detail::elementsOf(f, value)) detail::writeValue<F::kStored>(w, v);
        } else {
            detail::writeValue<F::kStored>(w, value);
        }
    });
}

}  // namespace fields
