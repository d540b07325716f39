/*
 * Fades an image between two alphas and raises an event on arrival. Starting a fade resets the
 * shared clock and sets its direction, and the frame update then advances it. The start functions
 * leave at most one direction flag set, so a frame never advances both fades.
 */
#include "game/framework/maps/FadeBackgroundUI.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"

namespace game {

void FadeBackgroundUI::Describe(engine::Fields& fields) {
    fields.Required("_image", _image);
    fields.Optional("_fadeTime", _fadeTime);
    fields.Optional("_fromAlpha", _fromAlpha);
    fields.Optional("_toAlpha", _toAlpha);
}

void FadeBackgroundUI::StartFadeIn() {
    _currentTime = 0;
    _isFadeIn = true;
    _isFadeOut = false;
    _image->SetEnabled(true);
    SetAlpha(_fromAlpha);
}

void FadeBackgroundUI::StartFadeOut() {
    _currentTime = 0;
    _isFadeIn = false;
    _isFadeOut = true;
    SetAlpha(_toAlpha);
}

void FadeBackgroundUI::SetAlpha(float alpha) {
    _image->SetAlpha(alpha);
}

void FadeBackgroundUI::OnFrame(float /*deltaTime*/) {
    if (_isFadeIn && Advance(_fromAlpha, _toAlpha)) {
        // Dropped before the event, so that a listener may start the next fade and its flags
        // stand.
        _isFadeIn = false;
        OnFadeIn.Raise();
    } else if (_isFadeOut && Advance(_toAlpha, _fromAlpha)) {
        _isFadeOut = false;
        OnFadeOut.Raise();
        _image->SetEnabled(false);
    }
}

bool FadeBackgroundUI::Advance(float from, float to) {
    _currentTime += engine::Time::UnscaledDeltaTime();
    // Tested before the division, so a fade time of 0 arrives on the first frame. Arrival sets the
    // exact end alpha, with no overshoot from a long frame.
    const bool hasArrived = _currentTime >= _fadeTime;
    SetAlpha(hasArrived ? to : std::lerp(from, to, _currentTime / _fadeTime));
    return hasArrived;
}

}  // namespace game
