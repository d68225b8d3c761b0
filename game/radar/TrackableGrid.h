#pragma once
// The registry's spatial index: registry positions bucketed into cubic cells, rebuilt once a frame,
// so that a tracker looks only at the cells its range touches instead of at every trackable. A
// query gives registry positions in ascending order, a superset of those within the radius; the
// caller still checks each one's real distance.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace Ostra::Fleetline {
class Trackable;
}

namespace Ostra::Fleetline::Radar {

class TrackableGrid {
public:
    explicit TrackableGrid(float cellSize) : cellSize_(cellSize > 1 ? cellSize : 1) {}

    float CellSize() const { return cellSize_; }
    void SetCellSize(float value);

    // Trackables that ignore distance are kept apart and given to every query.
    void Build(const std::vector<engine::Ref<Trackable>>& listed);
    // Registry positions near the sphere (and every distance-ignoring one), ascending, into out.
    void Query(engine::Vector3 center, float radius, std::vector<int>& out) const;

private:
    struct Entry {
        std::uint64_t cell;
        int index;
    };
    struct Span {
        std::uint64_t cell = 0;
        int begin = 0;
        int end = 0;  // empty slot when begin == end
    };

    std::uint64_t CellOf(engine::Vector3 p) const;
    static std::uint64_t Key(long long x, long long y, long long z);
    const Span* Find(std::uint64_t cell) const;
    void Index();

    float cellSize_;
    std::vector<Entry> entries_;  // by cell, then registry position
    std::vector<int> always_;     // ascending
    std::vector<Span> table_;     // open addressing, a power of two in size
};

}  // namespace Ostra::Fleetline::Radar
