/*
 * Holds the part of the singleton search that does not depend on the class, which the template
 * describes in a `Kind`. On first access the live matches are gathered: one is taken, several are
 * an error, and none leads to an object being found or made, to which the template adds the
 * component if it lacks one.
 */
#include "game/framework/core/Singleton.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/content/Resources.h"
#include "engine/scene/World.h"

namespace game {

namespace {

/// Null, with an error line, when there is no such template.
engine::Object* TryPlacePrefab(std::string_view path) {
    if (const auto prefab = engine::Resources::LoadTemplate(path)) return &prefab.Place();
    engine::Log::Error("could not instantiate prefab even though prefab attribute was set: no template at {}", path);
    return nullptr;
}

}  // namespace

bool SingletonBase::EnsureOneCopy(bool dontdestroy) {
    const auto isOtherCopy = [this](const SingletonBase* other) {
        // Every singleton shares this base, so the exact class is compared. A copy already being
        // destroyed does not count, which lets its successor stay.
        return other != this && typeid(*other) == typeid(*this) && !other->Owner().IsBeingDestroyed();
    };
    if (std::ranges::any_of(engine::World::Current().FindAll<SingletonBase>(), isOtherCopy)) {
        Owner().Destroy();
        return false;
    }
    if (dontdestroy) Owner().KeepAcrossScenes();
    return true;
}

std::vector<engine::Component*> SingletonBase::FindActive(const Kind& kind) {
    std::vector<engine::Component*> found = engine::World::Current().FindAll<engine::Component>();
    std::erase_if(found, [&](const engine::Component* component) {
        return !kind.matches(*component) || component->Owner().IsBeingDestroyed();
    });
    return found;
}

engine::Object& SingletonBase::FindOrMakeObject(const Kind& kind) {
    engine::World& world = engine::World::Current();
    if (world.IsSceneEnding()) throw std::logic_error(fmt::format("the scene is ending and has no {}", kind.name));

    const std::string name(kind.qualifiedName);
    // Existing objects come before new ones: first the qualified name, then the same name with the
    // clone suffix, then the template. If the template cannot be placed, a bare object is made
    // instead.
    engine::Object* object = world.FindByName(name);
    if (object == nullptr) object = world.FindByName(name + "(Clone)");
    if (object == nullptr && kind.prefab != nullptr) {
        object = TryPlacePrefab(kind.prefab->Name.empty() ? kind.qualifiedName : kind.prefab->Name);
    }
    return object != nullptr ? *object : world.NewObject(name);
}

// The template stores the first match before calling this, so a later access returns that one
// without searching again.
void SingletonBase::FailTooMany(const Kind& kind, std::size_t count) {
    engine::Log::Error("Singleton: there are {} of {}", count, kind.name);
    throw std::logic_error(fmt::format("Too many ({}) prefab singletons of type: {}", count, kind.name));
}

}  // namespace game
