/*
 * Sorts trackables into cubic cells so that a search around a point need not visit them all. Build
 * records each one's cell and list index, sorts them by cell, and has Index hash every run of
 * equal cells into a table. Query collects the runs of the cells its box touches. Results are
 * candidates only: whole cells are returned, and the caller must check distances. They are indices
 * into the list given to Build, so that list must keep its order, and positions are those at the
 * time of Build.
 */
#include "game/radar/TrackableGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/core/Trackable.h"

namespace Ostra::Fleetline::Radar {

namespace {

// Three axes of 21 bits fill 63 bits, so a whole cell address fits in one 64-bit key.
constexpr long long kAxisBits = 21;
constexpr long long kAxisOffset = 1LL << (kAxisBits - 1);
constexpr std::uint64_t kAxisMask = (1ULL << kAxisBits) - 1;

// Slots come from the low bits of the hash, but the key's low bits hold only x; the mixing brings
// y and z into them.
std::uint64_t Hash(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return key;
}

// floor, unlike truncation, keeps cells equal in size across zero: -0.5 goes to -1, not 0.
// Clamping comes before the cast because converting an out-of-range double to an integer is
// undefined. Far positions share the edge cell, and queries clamp alike, so they are still found.
long long CellCoordinate(float value, float cellSize) {
    const double c = std::floor(static_cast<double>(value) / cellSize);
    return static_cast<long long>(std::clamp(c, -static_cast<double>(kAxisOffset), static_cast<double>(kAxisOffset - 1)));
}

}  // namespace

// The minimum of 1 also rules out division by zero, and a NaN becomes 1. Entries keep the cells of
// the old size, so Build must run again after a change.
void TrackableGrid::SetCellSize(float value) { cellSize_ = value > 1 ? value : 1; }

std::uint64_t TrackableGrid::Key(long long x, long long y, long long z) {
    // The offset makes negative coordinates non-negative before packing: -1 becomes 1048575 and 0
    // becomes 1048576.
    auto axis = [](long long v) { return static_cast<std::uint64_t>(v + kAxisOffset) & kAxisMask; };
    return axis(x) | (axis(y) << kAxisBits) | (axis(z) << (2 * kAxisBits));
}

std::uint64_t TrackableGrid::CellOf(engine::Vector3 p) const {
    return Key(CellCoordinate(p.x, cellSize_), CellCoordinate(p.y, cellSize_), CellCoordinate(p.z, cellSize_));
}

void TrackableGrid::Build(const std::vector<engine::Ref<Trackable>>& listed) {
    entries_.clear();
    always_.clear();
    for (int i = 0; i < static_cast<int>(listed.size()); ++i) {
        const Trackable* t = listed[i].get();
        if (!t) continue;
        if (t->ignoreTrackingDistance)
            always_.push_back(i);
        else
            entries_.push_back({CellOf(t->transform()->position()), i});
    }
    // Sorting brings a cell's entries together, which Index relies on to describe each cell by one
    // begin and end.
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.cell != b.cell ? a.cell < b.cell : a.index < b.index; });
    Index();
}

void TrackableGrid::Index() {
    // The size is a power of two so that a mask can replace the modulo, and at least twice the
    // entry count so that free slots always remain: 20 entries give 64.
    std::size_t size = 16;
    while (size < entries_.size() * 2) size *= 2;
    table_.assign(size, Span{});
    const std::size_t mask = size - 1;
    for (int begin = 0; begin < static_cast<int>(entries_.size());) {
        int end = begin;
        while (end < static_cast<int>(entries_.size()) && entries_[end].cell == entries_[begin].cell) ++end;
        // A taken slot sends the run on to the next one, wrapping at the end. An empty span, with
        // begin equal to end, marks a free slot.
        std::size_t slot = Hash(entries_[begin].cell) & mask;
        while (table_[slot].begin != table_[slot].end) slot = (slot + 1) & mask;
        table_[slot] = {entries_[begin].cell, begin, end};
        begin = end;
    }
}

const TrackableGrid::Span* TrackableGrid::Find(std::uint64_t cell) const {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t slot = Hash(cell) & mask;; slot = (slot + 1) & mask) {
        const Span& span = table_[slot];
        // Reaching a free slot proves the cell is absent, since insertion would have used it. The
        // free slots left by Index also make this loop end.
        if (span.begin == span.end) return nullptr;
        if (span.cell == cell) return &span;
    }
}

void TrackableGrid::Query(engine::Vector3 center, float radius, std::vector<int>& out) const {
    out.clear();
    out.insert(out.end(), always_.begin(), always_.end());
    // A negative radius counts as 0 and still searches the centre's own cell; a non-finite one
    // takes every entry below.
    const float r = std::isfinite(radius) && radius > 0 ? radius : 0;
    const long long x0 = CellCoordinate(center.x - r, cellSize_), x1 = CellCoordinate(center.x + r, cellSize_);
    const long long y0 = CellCoordinate(center.y - r, cellSize_), y1 = CellCoordinate(center.y + r, cellSize_);
    const long long z0 = CellCoordinate(center.z - r, cellSize_), z1 = CellCoordinate(center.z + r, cellSize_);
    // Counted in double because the full range on three axes is 2^63 cells, too many for long
    // long. With cell size 100, centre 0 and radius 150, each axis runs from -2 to 1, giving 4 × 4
    // × 4 = 64.
    const double cells = double(x1 - x0 + 1) * double(y1 - y0 + 1) * double(z1 - z0 + 1);
    if (!std::isfinite(radius) || cells > static_cast<double>(entries_.size())) {
        // Looking up more cells than there are trackables costs more than taking them all.
        for (const Entry& e : entries_) out.push_back(e.index);
    } else {
        for (long long x = x0; x <= x1; ++x)
            for (long long y = y0; y <= y1; ++y)
                for (long long z = z0; z <= z1; ++z)
                    if (const Span* span = Find(Key(x, y, z)))
                        for (int i = span->begin; i < span->end; ++i) out.push_back(entries_[i].index);
    }
    // Puts the indices back in list order whichever path found them. There are no duplicates, as
    // each index is stored once and each cell visited once.
    std::sort(out.begin(), out.end());
}

}  // namespace Ostra::Fleetline::Radar
