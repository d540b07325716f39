#pragma once

#include "engine/core/Ref.h"
#include "game/framework/bootstrap/IPostInit.h"

namespace game {

/// Holds back the initialisation of objects until the scene's controllers are up.
class PostInitManager {
public:
    /// `TryInit(*this)`: at once after the bootstrap, otherwise at its end, unless the object is gone by then.
    static void TryInit(engine::Ref<IPostInit> postInit);

    static void Init();
    static void Clear();
};

}  // namespace game
