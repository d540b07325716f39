/*
 * Keeps buff records by id and hands them out as shared pointers, so a caller's change to a record
 * reaches the stored one.
 */
#include "game/framework/save/BuffState.h"

#include "game/framework/core/TimeManager.h"

namespace game {

std::shared_ptr<BuffState> BuffsState::TryGet(const std::string& id) const {
    const auto* record = BuffStates.Find(id);
    return record != nullptr ? *record : nullptr;
}

std::shared_ptr<BuffState> BuffsState::TryGetOrCreateNew(const std::string& id) {
    std::shared_ptr<BuffState>& record = BuffStates[id];
    if (!record) record = std::make_shared<BuffState>();
    return record;
}

std::vector<std::shared_ptr<BuffState>> BuffsState::TryRemoveOldBuffs(
    const std::function<bool(const std::string& id)>& isActive) {
    const std::int64_t now = TimeManager::Timestamp();
    std::vector<std::shared_ptr<BuffState>> removed;
    // The loop runs over a copy because Remove alters the map on the way.
    const auto records = BuffStates;
    for (const auto& [id, record] : records) {
        // With now at 100, a record ending at 100 has expired and one ending at 101 has not;
        // isActive is asked only about expired ones.
        if (record->EndTime > now || isActive(id)) continue;
        BuffStates.Remove(id);
        removed.push_back(record);
    }
    return removed;
}

}  // namespace game
