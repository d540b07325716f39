#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/core/Singleton.h"

namespace engine {
class ModelRenderer;
}

namespace game {

class UnitData;

/// Brings on the bosses of a boss quest one after another, and reports their hit points and deaths.
class BossController final : public Singleton<BossController> {
public:
    static inline engine::StaticEvent<> OnBossDie;

    void Init();

    const std::string& BossName() const { return _bossName; }

    /// The boss of the moment, also while it dissolves; null when there is none.
    const std::shared_ptr<UnitData>& BossData() const { return _bossData; }

    /// Raised with the boss's hit points when it appears and after every hit.
    engine::Event<float> BossUpdated;

private:
    engine::Sequence CreateFirstBoss();
    engine::Sequence ChangeBoss();
    void TryCreateBoss();
    void OnBossDamaged();
    void OnBossDied();
    void SetDissolve(float value) const;

    std::shared_ptr<UnitData> _bossData;
    std::string _bossName;
    std::vector<engine::Ref<engine::ModelRenderer>> _bossRenderers;
    engine::Subscription _bossDamaged;
    engine::Subscription _bossDied;
};

}  // namespace game
