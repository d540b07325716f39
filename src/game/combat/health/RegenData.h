#pragma once

#include <vector>

namespace engine {
class Fields;
}

namespace game {

enum class TeleportDestinationType;

/// How fast a regeneration heals, and where.
struct RegenData {
    float RegenTime = 1;   ///< Seconds between two heals.
    float RegenCount = 1;  ///< Hit points per heal.
    bool IsAllTeleportDestinationType = false;
    std::vector<TeleportDestinationType> TeleportDestinationTypes{};

    void Describe(engine::Fields& fields);

    bool HealsIn(TeleportDestinationType area) const;
};

}  // namespace game
