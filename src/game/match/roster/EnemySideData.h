#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Fields;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

class EnemySpawner;

/// One rival of the scene: its spawner, which names the side, and what shows it on the arena.
struct EnemySideData {
    void Describe(engine::Fields& fields);

    engine::Ref<game::EnemySpawner> EnemySpawner;
    engine::Ref<engine::Object> Base;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> CloneSideIcon;
};

}  // namespace game
