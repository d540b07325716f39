#pragma once

#include <vector>

#include "game/framework/bootstrap/IClear.h"
#include "game/framework/core/Singleton.h"

namespace game {

/// Ends, with the scene, the subscriptions of those who would otherwise outlive it.
class DestroyController final : public Singleton<DestroyController> {
public:
    /// An object that is destroyed first is forgotten.
    void AddClearObject(engine::Ref<IClear> clearObject);

private:
    void OnDestroy() override;

    std::vector<engine::Ref<IClear>> _clearObjects;
};

}  // namespace game
