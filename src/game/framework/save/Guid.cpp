#include "game/framework/save/Guid.h"

#include <random>

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "game/framework/helpers/TransformExtensions.h"

namespace game {

namespace {

/// Not from the engine's seeded source: two runs of the content check must not offer the same id.
std::string NewGuid() {
    std::random_device device;
    const auto word = [&] { return device() & 0xffffU; };
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", device(), word(), word(), word(), word(), device());
}

}  // namespace

void Guid::Describe(engine::Fields& fields) {
    fields.Optional("_id", _id);
}

void Guid::Check(engine::Mistakes& mistakes) const {
    if (_id.empty()) return mistakes.Add(Source(), "{} needs an _id, such as {}", Owner().Name(), NewGuid());

    for (const Guid* earlier : TransformExtensions::Top(Owner()).FindAllInChildren<Guid>()) {
        if (earlier == this) return;
        if (earlier->_id == _id) {
            return mistakes.Add(Source(), "{} has the same _id as {}", Owner().Name(), earlier->Owner().Name());
        }
    }
}

void Guid::OverwriteGuid() {
    _id = NewGuid();
}

}  // namespace game
