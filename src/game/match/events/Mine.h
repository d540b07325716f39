#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/damage/DamageInRadiusData.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

class Mine;

/// How soon a mine arms, and what its explosion does.
struct MineData {
    void Describe(engine::Fields& fields);

    game::DamageInRadiusData DamageInRadiusData;
    float ActivateTime = 1;
};

/// What the mines event knows of one mine. The mine shares it and keeps it up to date.
struct MineInfo {
    bool IsActivated = false;
    bool IsUsed = false;  ///< It has exploded, or was destroyed.
    engine::Ref<game::Mine> Mine{};
};

/// Arms after a delay and then explodes once. Its kinds decide when.
class Mine : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(const MineData& data, std::shared_ptr<MineInfo> info);

    const MineData& Data() const { return _data; }
    bool IsActivated() const { return _info && _info->IsActivated; }

    /// Explodes when it is due or forced, but never before it is armed.
    void TryUse(bool isForce);

protected:
    void OnFrame(float deltaTime) override;

private:
    virtual void OnInit() = 0;
    virtual void OnActivated() = 0;
    virtual bool IsDue() const = 0;

    void OnDestroy() override;

    void Arm();

    CustomEffectData _damageEffectData;

    MineData _data;
    WaitTimeLogic _activateTimeLogic;
    std::shared_ptr<MineInfo> _info;
};

}  // namespace game
