#pragma once

#include <memory>
#include <string>

namespace engine {
class Fields;
}

namespace game {

class RewardData;

/// One link in a quest's chain: how much must be done, and what it pays.
struct MiniQuestData {
    void Describe(engine::Fields& fields);

    int TargetCount = 0;
    std::string Name;
    std::shared_ptr<game::RewardData> RewardData;
};

}  // namespace game
