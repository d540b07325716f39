/*
 * Switches a view's object on and off, and lets derived views react through hooks.
 */
#include "game/ui/views/ActivateView.h"

#include "engine/content/Fields.h"

namespace game {

void ActivateView::Describe(engine::Fields& fields) {
    fields.Optional("_hideTime", _hideTime);
    fields.Optional("_isShow", _isShow);
}

void ActivateView::Show() {
    if (_isShow) return;
    _isShow = true;
    Owner().SetActive(true);
    OnShow();
}

void ActivateView::Hide() {
    _isShow = false;
    Owner().SetActive(false);
    OnHide();
}

void ActivateView::ShowAndHideAfterTime() {
    Show();
    CallAfter(_hideTime, [this] { Hide(); });
}

void ActivateView::OnCreate() {
    // OnHide can run here before OnInit, so an override must not rely on what OnInit prepares.
    if (!_isShow) Hide();
    OnInit();
}

}  // namespace game
