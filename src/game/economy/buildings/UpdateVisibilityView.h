#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/conditions/ConditionSubscriber.h"

namespace game {

/// Keeps its object hidden until one list of conditions is ready, and hides it again when another is.
class UpdateVisibilityView final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    std::vector<std::shared_ptr<ConditionData>> ShowConditionDatas;
    std::vector<std::shared_ptr<ConditionData>> HideConditionDatas;

private:
    void OnCreate() override;

    ConditionSubscriber _showConditionSubscriber;
    ConditionSubscriber _hideConditionSubscriber;
};

}  // namespace game
