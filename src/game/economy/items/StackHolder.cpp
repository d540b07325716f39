/*
 * Switches a set of piles so that the one for the wanted item is active, and passes counts on to
 * it. `Show` remembers its choice in `_currentStuck`, which `UpdateStack` then uses; with no pile
 * chosen, an update does nothing.
 */
#include "game/economy/items/StackHolder.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/economy/items/InventoryManager.h"
#include "game/economy/items/ItemAsset.h"
#include "game/economy/items/StackView.h"

namespace game {

void StackHolder::Describe(engine::Fields& fields) {
    fields.Optional("_stacks", _stacks);
}

void StackHolder::Show(const std::string& itemId) {
    if (_currentStuck && _currentStuck->ItemAsset().Id == itemId) return;

    _currentStuck = nullptr;
    for (const auto& stack : _stacks) {
        // The first match wins: a second pile for the same item is switched off like the others.
        const bool isWanted = !_currentStuck && stack->ItemAsset().Id == itemId;
        stack->Owner().SetActive(isWanted);
        if (isWanted) _currentStuck = stack;
    }
    // An empty id hides every pile without an error.
    if (!_currentStuck && !itemId.empty()) engine::Log::Error("Not found stack with id = {}", itemId);
}

void StackHolder::ShowAndUpdate(const std::string& itemId, double count) {
    Show(itemId);
    UpdateStack(count);
}

void StackHolder::UpdateStack(double value) {
    if (_currentStuck) _currentStuck->UpdateView(value);
}

void StackHolder::HideAll() {
    _currentStuck = nullptr;
    for (const auto& stack : _stacks) stack->Owner().SetActive(false);
}

void StackHolder::OnCreate() {
    // Fills hidden piles too, so that `Show` alone can bring up a pile with the count held at
    // creation.
    for (const auto& stack : _stacks) stack->UpdateView(InventoryManager::GetItemCount(stack->ItemAsset().Id));
}

}  // namespace game
