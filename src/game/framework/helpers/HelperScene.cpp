/*
 * Carries out small scene chores without keeping state of its own: finding an object by path,
 * placing a world point on a canvas, emptying a transform and listing registered types. The path
 * search walks the current world's tree depth first from below the root, and a miss becomes an
 * exception, so callers get a reference and need no null test.
 */
#include <fmt/core.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/content/Library.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/framework/helpers/Helper.h"

namespace game {

namespace {

engine::Object* FindBelow(const engine::Object& parent, std::string_view path, std::string_view tag) {
    for (const auto& child : parent.Children()) {
        // An empty tag accepts inactive objects too, while a given tag demands an active one. A
        // child that fails is still searched below.
        const bool hasTag = tag.empty() || (child->IsActive() && child->Tag() == tag);
        if (hasTag && child->Path() == path) return child.get();
        if (engine::Object* found = FindBelow(*child, path, tag)) return found;
    }
    return nullptr;
}

}  // namespace

std::string Helper::GetPathInScene(const engine::Object& object) {
    return object.Path();
}

engine::Object& Helper::GetObjectByPathInScene(std::string_view path, std::string_view tag) {
    engine::Object* found = FindBelow(engine::World::Current().Root(), path, tag);
    if (found == nullptr) throw std::out_of_range(fmt::format("the scene has no object at {}", path));
    return *found;
}

engine::Vec2 Helper::WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 worldPosition,
                                   const engine::Camera* camera) {
    const engine::Ref<const engine::Camera> viewer = camera != nullptr ? camera : engine::Camera::Main();
    // Viewport coordinates run from 0 to 1, so taking off a half puts the origin at the canvas
    // centre: 0.75 across a canvas 800 wide gives 200.
    return (engine::Vec2(viewer->WorldToViewportPoint(worldPosition)) - 0.5f) * canvas.Size();
}

void Helper::SetTexture(engine::Image& image, const engine::Sprite& texture) {
    image.SetSprite(&texture);
}

engine::Transform& Helper::Clear(engine::Transform& transform) {
    for (const auto& child : transform.Owner().Children()) child->Destroy();
    return transform;
}

std::vector<std::string_view> Helper::FindTypes(bool (*matches)(const engine::Authored& sample)) {
    std::vector<std::string_view> names;
    for (const engine::Registry::Kind* kind : engine::Library::Current().GetRegistry().All()) {
        if (matches(*kind->Make())) names.push_back(kind->name);
    }
    return names;
}

}  // namespace game
