#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MiningQuest;

/// Keeps the count of a running mining quest on a board. In any other quest it leaves the text as it is.
class MiningQuestScoreboardLogic final {
public:
    void Init(bool isShow, engine::Ref<engine::Text> text);
    void UpdateView();
    void Clear() { _questUpdates.End(); }

private:
    engine::Ref<engine::Text> _text;
    std::shared_ptr<MiningQuest> _miningQuest;
    engine::Subscription _questUpdates;
};

}  // namespace game
