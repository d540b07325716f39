#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "game/combat/units/CloneSide.h"
#include "game/framework/core/Singleton.h"

namespace engine {
class Sprite;
}

namespace game {

class Armor;
class EnemyViewsAsset;
struct EnemyViewData;

/// Gives every enemy side a look and an avatar of its own, and keeps them for as long as the match lasts.
class EnemyViewsController final : public Singleton<EnemyViewsController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

    // These throw for a side that has no look.
    engine::Template<Armor> GetDefaultArmor(CloneSide side) const;
    engine::Template<Armor> GetBigArmor(CloneSide side) const;
    const engine::Sprite* GetDefaultAvatarIcon(CloneSide side) const;

private:
    struct Look {
        const EnemyViewData* view = nullptr;
        const engine::Sprite* avatarIcon = nullptr;
    };

    bool CanKeepSavedLooks() const;
    void DrawLooks() const;
    const Look& LookOf(CloneSide side) const;

    const EnemyViewsAsset* _enemyViewsAsset = nullptr;

    engine::OrderedMap<CloneSide, Look> _looks;
};

}  // namespace game
