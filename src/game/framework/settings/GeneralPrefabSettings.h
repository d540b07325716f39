#pragma once

#include "engine/content/Authored.h"
#include "engine/scene/Template.h"

namespace game {

/// The templates of what floats above units. Each has its counter or bar on its top object or below it.
class GeneralPrefabSettings final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Template<> ResourceCounterCanvasPrefab;
    engine::Template<> HealthBarCanvasPrefab;
    engine::Template<> EnemyHealthBarCanvasPrefab;
    engine::Template<> DroneHealthBarCanvasPrefab;
    engine::Template<> BossHealthBarCanvasPrefab;
};

}  // namespace game
