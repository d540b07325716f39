/*
 * Copies a template's tree, renames the copy and hands it to the world. Renaming comes first, so
 * components already see the final name when created.
 */
#include "engine/scene/Template.h"

#include <stdexcept>
#include <utility>

#include "engine/content/Copier.h"
#include "engine/scene/World.h"

namespace engine {

Object& PlaceCopy(const Object& original, const Placement& placement) {
    std::unique_ptr<Object> copy = Copier::CopyTree(original);
    copy->SetName(original.Name() + "(Clone)");
    return World::Current().Add(std::move(copy), placement);
}

void ThrowEmptyTemplate() {
    throw std::logic_error("used a template that is not set");
}

}  // namespace engine
