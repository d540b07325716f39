/*
 * Keeps the first created controller in a global that Instance hands out, so steps can reach the
 * window through it.
 */
#include "game/match/tutorial/UITutorialControler.h"

#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "game/match/tutorial/UITutorialWindow.h"

namespace game {

namespace {

engine::Global<engine::Ref<UITutorialControler>> instance;

}  // namespace

engine::Ref<UITutorialControler> UITutorialControler::Instance() {
    return *instance;
}

void UITutorialControler::Describe(engine::Fields& fields) {
    fields.Required("_uiTutorialWindow", _uiTutorialWindow);
}

void UITutorialControler::OnCreate() {
    // A later copy removes its own object and leaves the global on the first.
    if (*instance) return Owner().Destroy();
    *instance = this;
}

}  // namespace game
