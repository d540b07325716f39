#pragma once

#include <functional>

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// A hint that something in the base can be bought or used.
struct BaseInfoData {
    const engine::Sprite* Icon = nullptr;

    /// Whether the hint still applies. A queued hint may ask for as long as the scene lasts.
    std::function<bool()> CanShow{};
};

}  // namespace game
