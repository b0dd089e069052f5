#include "core/TextOrder.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Below this many rows comparing beats passing over them once for each digit.
constexpr size_t kRadixFromRows = 2048;

struct Row {
    uint64_t packed = 0;
    uint32_t place = 0;
};

// Rows [begin, end) have equal weights at every position before `first`.
struct Run {
    size_t begin = 0;
    size_t end = 0;
    size_t first = 0;
};

// compare() reads a text as its weights ended by the zero's weight, and stops at the shorter
// text's end. Unless some character weighs what the end weighs, that is a plain order of the
// weight sequences, which the packs follow slice by slice. Otherwise compare() may call texts
// equal that a later position tells apart, and only the stable sort itself gives its order.
bool endsStandApart(const CharacterOrder& order, std::span<const std::string_view> texts) {
    std::array<bool, 256> weighsLikeEnd{};
    for (int c = 0; c < 256; ++c)
        weighsLikeEnd[static_cast<size_t>(c)] = order.weight(static_cast<uint8_t>(c)) == order.weight(0);
    return std::none_of(texts.begin(), texts.end(), [&](std::string_view text) {
        return std::any_of(text.begin(), text.end(), [&](char c) { return weighsLikeEnd[static_cast<uint8_t>(c)]; });
    });
}

// Orders rows by their packs, rows with equal packs in the order they came in (which is the
// order of their places). Large runs go digit by digit, least significant first; that keeps
// equal packs in order by itself.
void sortByPacked(std::vector<Row>::iterator begin, std::vector<Row>::iterator end, bool ascending,
                  std::vector<Row>& scratch) {
    const auto size = static_cast<size_t>(end - begin);
    if (size < kRadixFromRows) {
        std::sort(begin, end, [ascending](const Row& a, const Row& b) {
            if (a.packed != b.packed) return ascending == (a.packed < b.packed);
            return a.place < b.place;
        });
        return;
    }
    // Descending is ascending over the complements, which keeps the equal ones in order too.
    const uint64_t flip = ascending ? 0 : ~uint64_t{0};
    constexpr int kDigits = 8;
    std::array<std::array<size_t, 256>, kDigits> counts{};
    for (auto row = begin; row != end; ++row) {
        const uint64_t key = row->packed ^ flip;
        for (int d = 0; d < kDigits; ++d) ++counts[static_cast<size_t>(d)][(key >> (8 * d)) & 0xFF];
    }
    scratch.resize(size);
    Row* from = &*begin;
    Row* to = scratch.data();
    for (int d = 0; d < kDigits; ++d) {
        std::array<size_t, 256>& count = counts[static_cast<size_t>(d)];
        // A digit every row shares moves nothing.
        if (std::find(count.begin(), count.end(), size) != count.end()) continue;
        size_t at = 0;
        for (size_t& c : count) at += std::exchange(c, at);
        for (const Row* row = from; row != from + size; ++row)
            to[count[((row->packed ^ flip) >> (8 * d)) & 0xFF]++] = *row;
        std::swap(from, to);
    }
    if (from != &*begin) std::copy(from, from + size, begin);
}

std::vector<uint32_t> stableSorted(const CharacterOrder& order, std::span<const std::string_view> texts,
                                   bool ascending) {
    std::vector<uint32_t> places(texts.size());
    for (size_t i = 0; i < places.size(); ++i) places[i] = static_cast<uint32_t>(i);
    std::stable_sort(places.begin(), places.end(), [&](uint32_t a, uint32_t b) {
        const int c = order.compare(texts[a], texts[b]);
        return ascending ? c < 0 : c > 0;
    });
    return places;
}

}  // namespace

std::vector<uint32_t> stableTextOrder(const CharacterOrder& order, std::span<const std::string_view> texts,
                                      bool ascending) {
    if (!endsStandApart(order, texts)) return stableSorted(order, texts, ascending);
    std::vector<Row> rows(texts.size());
    for (size_t i = 0; i < rows.size(); ++i) rows[i].place = static_cast<uint32_t>(i);
    // Each run is sorted by its next slice of weights; rows equal there and not yet ended go
    // on to the slice after. A run always lies in the order of its places, so ties keep it.
    std::vector<Run> runs{{0, rows.size(), 0}};
    std::vector<Row> scratch;
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const auto begin = rows.begin() + static_cast<std::ptrdiff_t>(run.begin);
        const auto end = rows.begin() + static_cast<std::ptrdiff_t>(run.end);
        for (auto row = begin; row != end; ++row) row->packed = order.packedWeights(texts[row->place], run.first);
        sortByPacked(begin, end, ascending, scratch);
        const size_t next = run.first + CharacterOrder::kPackedPositions;
        for (auto from = begin; from != end;) {
            const auto to = std::find_if(from, end, [&](const Row& row) { return row.packed != from->packed; });
            // Equal packs end at the same position, or both go on past the slice.
            if (to - from > 1 && texts[from->place].size() >= next)
                runs.push_back(
                    {static_cast<size_t>(from - rows.begin()), static_cast<size_t>(to - rows.begin()), next});
            from = to;
        }
    }
    std::vector<uint32_t> places(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) places[i] = rows[i].place;
    return places;
}
