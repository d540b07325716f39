#pragma once

#include <memory>
#include <string>

namespace engine {
class Fields;
}

namespace game {

class RewardData;

/// The authored settings of a pick-up item.
struct PickUpItemData {
    void Describe(engine::Fields& fields);

    float PickUpDelay = 1;
    bool IsInitManually = false;  ///< Placed by hand: it carries `RewardData` from the start.
    std::shared_ptr<game::RewardData> RewardData;
    bool IsNeedSave = false;  ///< Once collected, it never comes back.
    std::string SaveId;
};

}  // namespace game
