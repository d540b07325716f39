/*
 * Runs the curtain as one object, created on first use and kept across scenes. StartFadeIn covers
 * the screen over several frames and raises OnFadeIn, which a map switch waits for before it
 * loads. A loaded scene other than the loading scene then starts the fade-out.
 */
#include "game/framework/maps/UIFade.h"

#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"
#include "engine/core/Global.h"
#include "engine/scene/World.h"
#include "game/framework/maps/MapAssetManager.h"

namespace game {

namespace {

engine::Global<engine::Ref<UIFade>> instance;

}  // namespace

UIFade* UIFade::Instance() {
    if (UIFade* fade = instance->Get()) return fade;
    const engine::Template<UIFade> prefab = MapAssetManager::LoadResource<UIFade>(FadeCanvasPath);
    if (!prefab) return nullptr;

    UIFade& fade = prefab.Place();
    fade.Owner().KeepAcrossScenes();
    *instance = fade;
    return &fade;
}

void UIFade::Describe(engine::Fields& fields) {
    fields.Required("_image", _image);
    fields.Optional("_fadeTime", _fadeTime);
}

void UIFade::OnCreate() {
    Listen(engine::World::Current().OnSceneLoaded, [this](const std::string& sceneName) { OnSceneLoaded(sceneName); });
}

void UIFade::OnSceneLoaded(const std::string& sceneName) {
    const MapAssetDB* maps = MapAssetManager::MapAssetDB();
    // Without a map list the loading scene cannot be told apart, so the curtain lifts for every
    // scene.
    if (maps == nullptr || sceneName != maps->LoadingSceneName) StartFadeOut();
}

void UIFade::StartFadeIn() {
    _image->SetEnabled(true);
    StartSequence(FadeIn());
}

void UIFade::StartFadeOut() {
    StartSequence(FadeOut());
}

engine::Sequence UIFade::FadeIn() {
    // With a _fadeTime of 2 and half a second gone, alpha is 0.25. A _fadeTime of 0 skips the
    // loop, and with it the division.
    for (float time = 0; time < _fadeTime; time += engine::Time::DeltaTime()) {
        _image->SetAlpha(time / _fadeTime);
        co_await engine::NextFrame();
    }
    // The loop stops short of full cover, since its last alpha is below 1.
    _image->SetAlpha(1);
    OnFadeIn.Raise();
}

engine::Sequence UIFade::FadeOut() {
    for (float time = _fadeTime; time > 0; time -= engine::Time::DeltaTime()) {
        _image->SetAlpha(time / _fadeTime);
        co_await engine::NextFrame();
    }
    _image->SetAlpha(0);
    OnFadeOut.Raise();
    _image->SetEnabled(false);
}

}  // namespace game
