/*
 * Remembers where each transform was before and after the last step and writes a position between
 * the two for display. A frame calls `Restore`, then `BeginStep` and `EndStep` around each step,
 * then `Show`.
 */
#include "engine/physics/StepSmoother.h"

#include "engine/scene/Transform.h"

namespace engine {

void StepSmoother::Add(Transform& transform) {
    const Vec3 position = transform.LocalPosition();
    if (Find(transform) == nullptr) _entries.push_back({transform, position, position, position});
}

void StepSmoother::Snap(const Transform& transform) {
    if (Entry* entry = Find(transform)) entry->from = transform.LocalPosition();
}

void StepSmoother::Restore() {
    // Transforms that are gone must be dropped first, since the other loops use theirs unchecked.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.transform; });
    for (Entry& entry : _entries) {
        // A position that differs from the shown one was set by other code, and is kept.
        const bool wasWritten = entry.transform->LocalPosition() != entry.shown;
        if (!wasWritten && entry.shown != entry.to) entry.transform->SetLocalPosition(entry.to);
    }
}

void StepSmoother::BeginStep() {
    for (Entry& entry : _entries) entry.from = entry.transform->LocalPosition();
}

void StepSmoother::EndStep() {
    for (Entry& entry : _entries) entry.to = entry.transform->LocalPosition();
}

void StepSmoother::Show(float lag) {
    for (Entry& entry : _entries) {
        const Vec3 position = entry.transform->LocalPosition();
        // Written since the last step, so it is shown at once instead of being blended.
        if (position != entry.to) entry.from = entry.to = position;
        // From 2 to 4 with a lag of 0.25, this shows 3.5.
        entry.shown = entry.to + (entry.from - entry.to) * lag;
        if (entry.shown != position) entry.transform->SetLocalPosition(entry.shown);
    }
}

StepSmoother::Entry* StepSmoother::Find(const Transform& transform) {
    for (Entry& entry : _entries) {
        if (entry.transform.Get() == &transform) return &entry;
    }
    return nullptr;
}

}  // namespace engine
