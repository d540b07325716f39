/*
 * Fires one of an armour's listed triggers and resets the rest, so that a request still pending
 * cannot play after the newer one. Init replaces both animator and list when the armour changes.
 */
#include "game/combat/equipment/TriggerAnimatorHolder.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace game {

void TriggerAnimationData::Describe(engine::Fields& fields) {
    fields.Required("TriggerName", TriggerName);
}

void TriggerAnimatorHolder::Init(engine::Ref<engine::Animator> animator, std::vector<TriggerAnimationData> datas) {
    _animator = animator;
    _datas = std::move(datas);
}

void TriggerAnimatorHolder::SetTrigger(std::string_view name) {
    bool isKnown = false;
    for (const TriggerAnimationData& data : _datas) {
        if (data.TriggerName == name) {
            _animator->SetTrigger(name);
            isKnown = true;
        } else {
            _animator->ResetTrigger(data.TriggerName);
        }
    }
    // An unlisted name is never set, yet every listed trigger has been reset by now.
    if (!isKnown) engine::Log::Error("data is null for trigger = {}", name);
}

}  // namespace game
