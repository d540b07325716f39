/*
 * Turns the overlaps found in each step into begin and end notices and tells the owners of both
 * colliders. Notices pass through one queue, so those raised by a component while it is being told
 * wait for the loop that is already running.
 */
#include "engine/physics/Overlaps.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"

namespace engine {

void Overlaps::Update(std::vector<Overlap> found) {
    // `set_difference` needs both lists sorted. `_begun` is, because it was once a sorted `found`
    // and erasing keeps the order.
    std::sort(found.begin(), found.end());

    std::vector<Overlap> ended;
    // If pairs 1-2 and 1-3 had begun and 1-3 and 2-3 are found, 1-2 ends and 2-3 begins.
    std::set_difference(_begun.begin(), _begun.end(), found.begin(), found.end(), std::back_inserter(ended));
    for (const Overlap& overlap : ended) _notices.push_back({overlap, false});

    std::vector<Overlap> fresh;
    std::set_difference(found.begin(), found.end(), _begun.begin(), _begun.end(), std::back_inserter(fresh));
    for (const Overlap& overlap : fresh) _notices.push_back({overlap, true});

    // Must come before `Deliver`, since components may cause a call of `EndAllOf`, which reads
    // `_begun`.
    _begun = std::move(found);
    Deliver();
}

void Overlaps::EndAllOf(ColliderId id) {
    std::erase_if(_begun, [&](const Overlap& overlap) {
        if (overlap.firstId != id && overlap.secondId != id) return false;

        // A begin that nobody has heard of yet is simply taken back.
        const auto isItsBegin = [&](const Notice& notice) { return notice.overlap.Key() == overlap.Key(); };
        if (std::erase_if(_notices, isItsBegin) == 0) _notices.push_front({overlap, false});
        return true;
    });
    Deliver();
}

void Overlaps::Deliver() {
    World& world = World::Current();
    if (world.IsSceneEnding()) _notices.clear();
    // A nested call leaves its notices to the outer loop, so both sides hear of a begin before its
    // end.
    if (_isDelivering) return;

    _isDelivering = true;
    while (!_notices.empty()) {
        const auto [overlap, isBegin] = _notices.front();
        _notices.pop_front();

        const auto notify = isBegin ? &World::NotifyOverlapBegin : &World::NotifyOverlapEnd;
        (world.*notify)(overlap.first->Owner(), *overlap.second);
        (world.*notify)(overlap.second->Owner(), *overlap.first);
    }
    _isDelivering = false;
}

}  // namespace engine
