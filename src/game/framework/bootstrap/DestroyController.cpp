#include "game/framework/bootstrap/DestroyController.h"

#include <utility>

namespace game {

void DestroyController::AddClearObject(engine::Ref<IClear> clearObject) {
    // Sweeping only when the list would have to grow keeps a long scene's list short at little cost.
    if (_clearObjects.size() == _clearObjects.capacity()) {
        std::erase_if(_clearObjects, [](const engine::Ref<IClear>& registered) { return !registered; });
    }
    _clearObjects.push_back(clearObject);
}

void DestroyController::OnDestroy() {
    for (const auto& clearObject : std::exchange(_clearObjects, {})) {
        if (clearObject) clearObject->Clear();
    }
}

}  // namespace game
