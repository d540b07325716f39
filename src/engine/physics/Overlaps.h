#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Collider;

/// Numbers the colliders in the order they enter the simulation. One that leaves and comes back gets a new number.
using ColliderId = std::uint32_t;

/// Two colliders that overlap, the older one first. Pairs are ordered by age, so that every run is the same.
struct Overlap {
    bool operator<(const Overlap& other) const { return Key() < other.Key(); }
    std::uint64_t Key() const { return std::uint64_t{firstId} << 32 | secondId; }

    ColliderId firstId;
    ColliderId secondId;
    Collider* first;
    Collider* second;
};

/// The overlaps that have begun, and the telling of both sides. Every begin gets one end, and never before all
/// components have heard of the begin, whatever they do on hearing it.
class Overlaps {
public:
    /// Ends what is not in `found`, then begins what is new in it.
    void Update(std::vector<Overlap> found);

    /// For a collider that leaves the simulation.
    void EndAllOf(ColliderId id);

private:
    struct Notice {
        Overlap overlap;
        bool isBegin;
    };

    void Deliver();

    std::vector<Overlap> _begun;  ///< In order.
    std::deque<Notice> _notices;  ///< Nothing is freed while they are delivered, so their pointers hold.
    bool _isDelivering = false;
};

}  // namespace engine
