/*
 * Hands out the light of the newest `Daylight` switched on, or a default `Light` when there is
 * none. `Describe` fills the light from fields and `Check` reports a low sun, while `Current`
 * corrects it for those who draw.
 */
#include "engine/render/Daylight.h"

#include "engine/content/Fields.h"
#include "engine/render/Roll.h"

namespace engine {

namespace {

/// Under a lower sun the shadows would be longer than the view.
constexpr float LowestSun = 0.3f;

bool IsHighEnough(Vec3 toSun) {
    return Normalized(toSun).y >= LowestSun;
}

}  // namespace

Light Daylight::Current() {
    const Daylight* daylight = Roll<Daylight>::Newest();
    if (daylight == nullptr) return {};
    Light light = daylight->_light;
    // Replaces a sun that is too low by one overhead, since `Check` merely reports it. `DrawList`
    // and `LitMesh` need a unit vector that points well upwards.
    light.toSun = IsHighEnough(light.toSun) ? Normalized(light.toSun) : Up;
    return light;
}

void Daylight::Describe(Fields& fields) {
    fields.Optional("toSun", _light.toSun);
    fields.Optional("sun", _light.sun);
    fields.Optional("shade", _light.shade);
    fields.Optional("sky", _light.sky);
}

void Daylight::Check(Mistakes& mistakes) const {
    if (!IsHighEnough(_light.toSun)) mistakes.Add(Source(), "the sun stands too low");
}

void Daylight::OnSwitchedOn() {
    Roll<Daylight>::Join(*this);
}

void Daylight::OnSwitchedOff() {
    Roll<Daylight>::Leave(*this);
}

}  // namespace engine
