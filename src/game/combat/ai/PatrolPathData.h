#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Fields;
class Transform;
}  // namespace engine

namespace game {

/// An authored route, and how many walk it. A copy stands for the same route and shares the count, so a walker can
/// give the route back even after its owner is gone.
class PatrolPathData {
public:
    std::vector<engine::Ref<engine::Transform>> PatrolPoints;

    void Describe(engine::Fields& fields);

    /// An empty point stops every walker of the route for good as it comes to it.
    bool HasEmptyPoint() const;

    int UserCount() const { return *_userCount; }
    void AddUserCount() { ++*_userCount; }
    void RemoveUserCount();

private:
    std::shared_ptr<int> _userCount = std::make_shared<int>(0);
};

}  // namespace game
