#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/framework/bootstrap/IPostInit.h"
#include "game/framework/conditions/ConditionSubscriber.h"

namespace game {

class Guid;
class MiningObject;

/// Shows a node of the base once a condition is ready, and never again after it has been mined out.
class OneTimeMiningObject final : public engine::Component, public IPostInit {
public:
    void Describe(engine::Fields& fields) override;
    void Init() override;

private:
    void OnCreate() override;

    engine::Ref<Guid> _guid;
    engine::Ref<MiningObject> _miningObject;
    std::shared_ptr<ConditionData> _showConditionData;
    ConditionSubscriber _conditionSubscriber;
};

}  // namespace game
