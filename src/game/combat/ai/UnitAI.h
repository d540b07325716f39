#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/combat/ai/UnitActionType.h"

namespace game {

class UnitAIData;
class UnitAIState;

/// A soldier's state machine. A state never picks its successor: it asks the soldier's resolver.
class UnitAI {
public:
    engine::Event<> OnCurrentStateChanged;
    engine::Event<> OnAttackAnim;
    engine::Event<> OnEndAttackAnim;

    void Init(std::vector<std::shared_ptr<UnitAIState>> states, std::shared_ptr<UnitAIData> data);

    UnitAIData& Data() const { return *_data; }
    UnitActionType CurrentActionType() const;

    /// Starts the first state of the type, also when it is the current one.
    void ChangeState(UnitActionType type);
    void SetDieState() { ChangeState(UnitActionType::Die); }

    void DoUpdate(float deltaTime);
    void Clear();

private:
    UnitAIState* _currentState = nullptr;
    std::vector<std::shared_ptr<UnitAIState>> _states;
    std::shared_ptr<UnitAIData> _data;
};

}  // namespace game
