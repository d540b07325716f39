/*
 * Puts models, templates and scenes into a small built-in scene and points a camera at them. PutUp
 * sets the order: load the scene, add the subjects, pose them, measure them, aim, then let time
 * pass. Posing has to come before measuring, because switching objects and turning the subject
 * change its extent. The studio keeps a reference to the arguments, so they must outlive it.
 */
#include "view/Studio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/Text.h"
#include "engine/content/Resources.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace view {

namespace {

using engine::Resources;
using engine::Vec3;

constexpr std::string_view ScenesFolder = "Scenes/";

// Passes through fmt::format, so doubled braces stand for literal ones and the single pair takes
// the floor colour.
constexpr std::string_view StudioScene = R"(
objects:
  - {{name: Camera, Camera: {{fieldOfView: 45, farDistance: 500}}}}
  - name: Floor
    position: [0, -0.01, 0]
    ModelRenderer: {{model: {{parts: [{{shape: Disc, size: 600, color: "{}"}}]}}}}
  - {{name: Screen, Canvas: {{}}}}
  - name: Overlay
    Canvas: {{sortingOrder: 1000}}
    children: [{{name: Caption, Rect: {{size: [900, 80], anchor: Bottom, pivot: Bottom}}, Text: {{fontSize: 56}}}}]
)";

// The game's camera.
constexpr float PlayPitch = 55;
constexpr float PlayDistance = 31;

constexpr float PortraitPitch = 38;

/// Figures face away from the camera, so they are turned round for a portrait.
constexpr float FigureTurn = 205;

/// Half the side of the space in which a subject without models is shown.
constexpr float EffectRoom = 2;

/// A subject this wide brings its own ground.
constexpr float Landscape = 20;

bool CanBeDrawn(const std::string& path) {
    return Resources::Load<engine::Model>(path) != nullptr || Resources::LoadTemplate(path) ||
           path.starts_with(ScenesFolder);
}

// An element that brings its own Canvas needs no other and is placed under the subject like
// anything else.
bool NeedsCanvas(const engine::Object& object) {
    const auto* effect = object.Find<engine::ParticleEffect>();
    const bool isElement = object.Find<engine::Rect>() != nullptr || (effect != nullptr && effect->IsOnCanvas());
    return isElement && object.Find<engine::Canvas>() == nullptr;
}

// Objects that share a name are all switched, and a name that matches nothing is passed over
// silently.
void SwitchNamed(engine::Object& object, const std::vector<std::string>& names, bool isActive) {
    if (std::ranges::find(names, object.Name()) != names.end()) object.SetActive(isActive);
    for (const auto& child : object.Children()) SwitchNamed(*child, names, isActive);
}

// Takes a name or a path such as Overlay/Caption, which must exist in the current world.
engine::Object& Named(std::string_view name) {
    return *engine::World::Current().Root().FindChild(name);
}

}  // namespace

Studio::Studio(const Arguments& arguments)
    : _arguments(arguments),
      _application(
          {.contentDirectory = arguments.contentDirectory,
           .extraContent = {{"Scenes/Studio",
                             fmt::format(StudioScene, arguments.floor == "none" ? "#00000000" : arguments.floor)}}},
          {}) {}

std::vector<std::string> Studio::Subjects() const {
    std::vector<std::string> subjects;
    for (const std::string& path : _arguments.paths) {
        const std::size_t before = subjects.size();
        std::ranges::copy_if(Resources::PathsIn(path), std::back_inserter(subjects), CanBeDrawn);
        // A path that yields nothing drawable is kept as it stands, so that Add reports it by name
        // instead of the run quietly leaving it out.
        if (subjects.size() == before) subjects.push_back(path);
    }
    return subjects;
}

void Studio::PutUp(const std::vector<std::string>& paths, float seconds, const std::string& caption) {
    engine::World& world = engine::World::Current();
    world.LoadScene("Studio");
    // This frame has no length, so it takes nothing from `seconds`.
    _application.RunFrame(0);
    Named("Overlay/Caption").Find<engine::Text>()->SetText(caption);

    _subject = world.NewObject("Subject");
    for (const std::string& path : paths) Add(path);
    Pose();
    // The camera is aimed once, before time passes. Movement during `seconds` does not shift it,
    // which keeps pictures of one subject at several times comparable.
    Aim(SubjectExtent());
    RunFor(seconds);
}

void Studio::RunFor(float seconds) {
    // The last frame takes the remainder: with a step of 0.02, 0.05 seconds would run as 0.02,
    // 0.02 and 0.01. Zero or negative time runs no frame.
    for (float left = seconds; left > 0; left -= engine::Time::PhysicsStep) {
        _application.RunFrame(std::min(left, engine::Time::PhysicsStep));
    }
}

// Tries model, then template, then scene, and the first that loads wins. Elements in need of a
// canvas go under Screen instead of the subject, so Pose does not turn them and SubjectExtent does
// not measure them.
void Studio::Add(const std::string& path) {
    const engine::Placement placement{.parent = _subject->GetTransform()};
    if (const auto* model = Resources::Load<engine::Model>(path)) {
        _subject->Add<engine::ModelRenderer>().model = model;
    } else if (const engine::Template<> source = Resources::LoadTemplate(path)) {
        source.Place(NeedsCanvas(*source) ? engine::Placement{.parent = Named("Screen").GetTransform()} : placement)
            .SetActive(true);
    } else if (const engine::Object* scene =
                   path.starts_with(ScenesFolder) ? Resources::LoadScene(path.substr(ScenesFolder.size())) : nullptr) {
        engine::PlaceCopy(*scene, placement);
    } else {
        throw std::runtime_error("there is no model, template or scene " + path);
    }
}

void Studio::Pose() {
    engine::Object& root = engine::World::Current().Root();
    SwitchNamed(root, _arguments.shown, true);
    // Hiding comes second, so a name in both lists ends up hidden.
    SwitchNamed(root, _arguments.hidden, false);
    // Effects are played here only when the subject has no models. The search starts at the root
    // because effects on a canvas may hang under Screen.
    if (_subject->FindInChildren<engine::ModelRenderer>() == nullptr) {
        for (auto* effect : root.FindAllInChildren<engine::ParticleEffect>()) effect->Play();
    }
    for (auto* renderer : _subject->FindAllInChildren<engine::ModelRenderer>()) {
        renderer->SetFloat(engine::ModelRenderer::DissolveProperty, _arguments.dissolve);
    }

    // Looks at the subject's direct children only: a placed template with an Animator at its top
    // counts as a figure, while a bare model sits on the subject itself and does not.
    const auto isFigure = [](const auto& object) { return object->template Find<engine::Animator>() != nullptr; };
    const bool isPortrait = !_arguments.target && std::ranges::any_of(_subject->Children(), isFigure);
    const float turn = _arguments.turn.value_or(isPortrait ? FigureTurn : 0);
    _subject->GetTransform().SetRotation(engine::AngleAxis(turn, engine::Up));
    if (_arguments.state.empty()) return;
    for (auto* animator : root.FindAllInChildren<engine::Animator>()) animator->PlayFromStart(_arguments.state);
}

// Measures in world space, vertex by vertex, so the result holds only for the pose at the time of
// the call. Inactive owners are left out, which lets hidden parts drop out of the framing.
engine::Extent Studio::SubjectExtent() const {
    engine::Extent extent;
    for (const auto* renderer : _subject->FindAllInChildren<engine::ModelRenderer>()) {
        const engine::Mesh* mesh = renderer->DrawnMesh();
        if (mesh == nullptr || !renderer->Owner().IsActive()) continue;
        for (const Vec3& vertex : mesh->Vertices()) extent.Add(renderer->GetTransform().ToWorld(vertex));
    }
    if (extent.IsEmpty()) return {Vec3(-EffectRoom), Vec3(EffectRoom)};
    return extent;
}

void Studio::Aim(const engine::Extent& extent) {
    engine::Object& camera = Named("Camera");
    camera.SetActive(false);
    camera.SetActive(true);  // The last one on is the main camera, and the subject may have brought its own.

    const engine::Bounds bounds = extent.ToBounds();
    // A given target selects the game's view: its pitch and distance apply unless the arguments
    // override them, and the subject's size no longer sets the distance.
    const bool isPlayView = _arguments.target.has_value();
    const bool isLandscape = bounds.radius > Landscape;
    const engine::Vec2 screen = engine::Screen::Size();
    const float spread = std::tan(glm::radians(camera.Find<engine::Camera>()->fieldOfView) / 2);
    // Distance at which the radius fits the view with a tenth to spare. At 45 degrees the spread
    // is about 0.414, so radius 1 gives about 2.7 on a square screen and 5.3 on one half as wide
    // as high. Wide screens count as square, since height limits them. The lower bound of 0.5
    // keeps the camera off tiny subjects.
    const float framing = std::max(bounds.radius, 0.5f) * 1.1f / (spread * std::min(screen.x / screen.y, 1.0f));

    const float pitch = _arguments.pitch.value_or(isPlayView || isLandscape ? PlayPitch : PortraitPitch);
    const engine::Quat rotation = engine::AngleAxis(pitch, engine::Right);
    const float distance = _arguments.distance.value_or(isPlayView ? PlayDistance : framing);
    camera.GetTransform().SetRotation(rotation);
    // Steps back from the point looked at, against the viewing direction, so that point stays in
    // the middle at any pitch.
    camera.GetTransform().SetPosition(_arguments.target.value_or(bounds.center) -
                                      rotation * engine::Forward * distance);
    // Grows with the distance, for example 3.1 at 31; whatever is nearer to the camera than that
    // is cut off.
    camera.Find<engine::Camera>()->nearDistance = distance / 10;

    Named("Floor").SetActive(!isLandscape);
    // Lowers the floor to just under the deepest point: a low of -0.5 gives -0.51, while a subject
    // floating at 2 leaves it at -0.01. The gap keeps a flat underside from coinciding with the
    // floor. Without models the extent is only an assumed room, whose low of -2 would sink the
    // floor for no reason.
    if (!isPlayView && _subject->FindInChildren<engine::ModelRenderer>() != nullptr) {
        Named("Floor").GetTransform().SetPosition({0, std::min(extent.low.y, 0.0f) - 0.01f, 0});
    }
}

}  // namespace view
