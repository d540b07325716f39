/*
 * Runs Init on creation, unless the authored flag leaves that call to other code.
 */
#include "game/combat/ai/NeedActivateView.h"

#include "engine/content/Fields.h"

namespace game {

void NeedActivateView::Describe(engine::Fields& fields) {
    fields.Optional("_isNeedActivate", _isNeedActivate);
}

void NeedActivateView::OnCreate() {
    if (!_isNeedActivate) Init();
}

}  // namespace game
