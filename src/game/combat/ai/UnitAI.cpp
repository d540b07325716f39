/*
 * Keeps one of a soldier's states current, passes it the updates, and swaps it in ChangeState,
 * which states call from within their own code with the type that the resolver named.
 */
#include "game/combat/ai/UnitAI.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "game/combat/ai/UnitAIState.h"
#include "game/combat/ai/UnitActionResolver.h"
#include "game/combat/units/UnitAIData.h"

namespace game {

void UnitAI::Init(std::vector<std::shared_ptr<UnitAIState>> states, std::shared_ptr<UnitAIData> data) {
    _states = std::move(states);
    _data = std::move(data);
    std::erase(_states, nullptr);  // An empty entry in the authored list is no state.
    for (const auto& state : _states) state->Init(*this);
    ChangeState(UnitActionType::Free);

    // Free once more as the real resolver goes in, so the soldier's wait begins with it.
    ChangeState(UnitActionType::Free);
    // The outgoing resolver may hold a patrol route and must give it back before it is replaced.
    _data->Resolver().Clear();
    _data->SetResolver(UnitActionFactory::GetResolver(*this));
    _data->Resolver().Init();
}

UnitActionType UnitAI::CurrentActionType() const {
    return _currentState != nullptr ? _currentState->Type() : UnitActionType::None;
}

void UnitAI::ChangeState(UnitActionType type) {
    const auto found = std::ranges::find(_states, type, &UnitAIState::Type);
    if (found == _states.end()) return engine::Log::Error("Not found state by type = {}", engine::NameOf(type));

    // Clear comes before Start even for the same state; an attack entered again would otherwise
    // subscribe to the animation events twice.
    if (_currentState != nullptr) _currentState->Clear();
    _currentState = found->get();
    OnCurrentStateChanged.Raise();
    // Start can change the state again, as a chase without an enemy does, so nothing after it may
    // count on _currentState.
    _currentState->Start();
}

void UnitAI::DoUpdate(float deltaTime) {
    if (_currentState != nullptr) _currentState->DoUpdate(deltaTime);
}

void UnitAI::Clear() {
    if (_data) _data->Resolver().Clear();
}

}  // namespace game
