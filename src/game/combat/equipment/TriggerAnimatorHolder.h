#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/equipment/IAnimatorHolder.h"

namespace engine {
class Fields;
}

namespace game {

/// One trigger of an armour's animation.
struct TriggerAnimationData {
    std::string TriggerName;

    void Describe(engine::Fields& fields);
};

/// Keeps at most one of an animator's triggers set, so that a stale one cannot fire later.
class TriggerAnimatorHolder final : public IAnimatorHolder {
public:
    void Init(engine::Ref<engine::Animator> animator, std::vector<TriggerAnimationData> datas);

    engine::Animator* GetAnimator() const override { return _animator.Get(); }
    void SetTrigger(std::string_view name) override;

private:
    engine::Ref<engine::Animator> _animator;
    std::vector<TriggerAnimationData> _datas;
};

}  // namespace game
