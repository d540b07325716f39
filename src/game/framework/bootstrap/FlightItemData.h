#pragma once

#include "engine/content/Authored.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace game {

/// How item models are thrown through the world. Times are in seconds.
struct WorldFlightItemData {
    void Describe(engine::Fields& fields);

    float Height = 0.5f;
    float TimeFlight = 0.7f;
    int FactorNewItemFromQuantity = 1;
    int MaxNumberItemsAtTime = 1;
    float DelaySpawnNewItem = 1;
};

/// How item icons scatter on the screen and fly to their counter. Times are in seconds.
struct UIFlightItemData {
    void Describe(engine::Fields& fields);

    engine::Template<> SpriteDummyPrefab;
    engine::Ref<engine::Transform> HolderInUI;
    int MaxNumberItem = 5;
    float MinScatterSprites = 100;
    float MaxScatterSprites = 200;
    float TimeScatterSprites = 1;
    float TimeFlightToHud = 1;
};

}  // namespace game
