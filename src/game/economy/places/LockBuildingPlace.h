#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class ConditionData;

/// The padlock on a place that cannot be paid for yet, with a word on what opens it.
class LockBuildingPlace final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetCondition(const ConditionData* condition);
    void UpdateView(bool isLock);

private:
    engine::Ref<engine::Object> _lockView;
    engine::Ref<engine::Object> _unlockView;
    engine::Ref<engine::Text> _conditionText;
};

}  // namespace game
