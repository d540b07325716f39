/*
 * Connects an object to the Playback that runs its controller's states. Parameters and state
 * changes are passed on to that Playback, which is made on first use, while switching on or off
 * enters or removes the animator in the list that Animation steps each frame.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Playback.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::Describe(Fields& fields) {
    fields.Optional("controller", _controller);
    fields.Optional("clock", _clock);
    fields.Optional("cullRadius", _cullRadius);
}

void Animator::SetController(const AnimatorController* controller) {
    if (controller == _controller) return;
    // An event's receiver may call this while the old playback is in its step. Stop makes that
    // step end early, and Animation's shared pointer keeps the playback alive until it returns.
    if (_playback) _playback->Stop();
    _playback.reset();
    // Must come before the new controller is stored, because ShowExtras reads the names from
    // _controller.
    ShowExtras(false);
    _controller = controller;
    ShowExtras(true);
}

void Animator::Play(std::string_view state) {
    Start(state, false);
}

void Animator::PlayFromStart(std::string_view state) {
    Start(state, true);
}

std::string_view Animator::CurrentState() const {
    return GetPlayback()->CurrentState();
}

bool Animator::GetBool(std::string_view name) const {
    return GetPlayback()->flags.contains(name);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (value) {
        // Bools and triggers share this one set, so a trigger and a bool of the same name are the
        // same flag.
        GetPlayback()->flags.emplace(name);
    } else {
        GetPlayback()->flags.erase(std::string(name));
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    GetPlayback()->floats[std::string(name)] = value;
}

void Animator::Rebind() {
    // Without a playback there is nothing to do, as its constructor binds the joints itself.
    if (_playback) _playback->Rebind();
}

void Animator::OnSwitchedOn() {
    Animation::Current()._animators.push_back(this);
}

void Animator::OnSwitchedOff() {
    std::erase(Animation::Current()._animators, this);
}

const std::shared_ptr<Playback>& Animator::GetPlayback() const {
    if (!_playback) _playback = std::make_shared<Playback>(Owner(), _controller);
    return _playback;
}

void Animator::ShowExtras(bool isShown) {
    if (_controller == nullptr) return;
    for (const std::string& name : _controller->Shows()) {
        if (Object* extra = FindJoint(Owner(), name)) extra->SetActive(isShown);
    }
}

void Animator::Start(std::string_view state, bool isRestart) {
    if (!GetPlayback()->Play(state, isRestart)) Log::Warning("{} has no animation state {}", Owner().Path(), state);
}

}  // namespace engine
