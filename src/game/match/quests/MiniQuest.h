#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace game {

struct MiniQuestData;
struct QuestState;

/// The mini-quest that is being played. It counts in the saved state of its quest.
class MiniQuest final {
public:
    MiniQuest(const MiniQuestData& data, std::shared_ptr<QuestState> state);

    /// Adds to the progress, and completes when that reaches the target.
    void UpdateValue(double value);

    /// "3/10".
    std::string GetProgressText() const;

    engine::Event<> OnUpdated;
    engine::Event<> OnCompleted;

private:
    void Complete();

    const MiniQuestData& _data;
    std::shared_ptr<QuestState> _state;
};

}  // namespace game
