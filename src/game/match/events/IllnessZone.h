#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/units/CloneSide.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

/// How hard and how often the illness strikes, and in whose name.
struct IllnessZoneData {
    void Describe(engine::Fields& fields);

    float Damage = 1;
    float DamageInterval = 1;
    CloneSide FromSide = CloneSide::None;  ///< This side is spared.
};

/// A cloud over the whole arena that hurts everyone in it at an interval.
class IllnessZone final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const IllnessZoneData& data);

private:
    void OnFrame(float deltaTime) override;
    void OnDestroy() override;

    void Hit();

    std::vector<CustomEffectData> _customEffectDatas;

    IllnessZoneData _data;
    WaitTimeLogic _damageTimeLogic;
    std::vector<engine::Ref<CustomEffect>> _effects;
};

}  // namespace game
