#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/combat/units/CloneSide.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class Armor;
class ITargetData;
class MiningObject;
class UnitData;
class Weapon;

/// Small operations that many parts of the game share.
class Helper {
public:
    using MiningObjects = std::vector<engine::Ref<MiningObject>>;
    using Target = std::shared_ptr<ITargetData>;

    // Chance.

    /// Throws for an empty list.
    template <class List>
    static auto Random(const List& items) {
        return *std::next(std::begin(items), RandomIndex(std::size(items)));
    }

    /// Throws when there is no other element.
    template <class List, class T>
    static auto RandomExcept(const List& items, const T& except) {
        std::vector<typename List::value_type> others(std::begin(items), std::end(items));
        std::erase(others, except);
        return Random(others);
    }

    /// From a list of handles one of the handles, from a list of values a pointer into it; null for an empty list.
    template <class T>
    static auto GetRandomByWeight(const std::vector<T>& items) {
        const auto handleOf = [](const T& item) {
            if constexpr (requires { item->GetWeight(); }) {
                return item;
            } else {
                return &item;
            }
        };
        if (items.empty()) return decltype(handleOf(items.front()))();

        std::vector<float> weights;
        weights.reserve(items.size());
        for (const T& item : items) weights.push_back(handleOf(item)->GetWeight());
        return handleOf(items[DrawByWeight(weights, items.size() - 1)]);
    }

    static int GetRandomIndexByWeight(const std::vector<float>& weights);
    static bool RandomBool();

    /// Rounds up with the probability of the fractional part.
    static int RoundRandom(float value);

    template <class List>
    static auto Shuffle(const List& items) {
        std::vector<typename List::value_type> shuffled(std::begin(items), std::end(items));
        for (std::size_t left = shuffled.size(); left > 1; --left) {
            std::swap(shuffled[left - 1], shuffled[RandomIndex(left)]);
        }
        return shuffled;
    }

    // Sides, in the order of their values.

    static std::vector<CloneSide> GetAllSides();
    static std::vector<CloneSide> GetStatisticMatchSides();
    static std::vector<CloneSide> GetEnemySides();
    static std::vector<CloneSide> GetDefaultQuestSides();
    static std::vector<CloneSide> GetBossQuestSides();
    static std::vector<CloneSide> GetSides(CloneSide except);

    // Targets and rewards.

    /// With `withBase`, a node of the base wins over any of the arena's.
    static Target TryGetNearestMiningObject(const UnitData& main, float detectDistance, bool checkAngle, float angle,
                                            bool withBase);
    static std::vector<Target> TryGetMiningObjectsInCone(const UnitData& main, float detectDistance, float angle,
                                                         bool withBase);
    static Target TryGetNearest(const MiningObjects& objects, const UnitData& main, float detectDistance,
                                bool checkAngle, float angle);
    static std::vector<Target> TryGetInCone(const MiningObjects& objects, const UnitData& main, float detectDistance,
                                            float angle);

    static bool IsPlayerSide(const ITargetData* target);
    static double GetKillReward(engine::Template<Armor> armor, const std::vector<engine::Template<Weapon>>& weapons,
                                double add);

    // Time.

    static float GetLeftReloadTime(std::int64_t nextReloadTime);

    /// The seconds between two ads as the analytics take them: 0 for the first, and capped.
    static std::int64_t GetAdsDeltaLastTime(std::int64_t prevTime, std::int64_t newTime);

    /// Reports the progress from 0 to 1 over `time` seconds of game time, beginning at once.
    static engine::Sequence Crt(float time, std::function<void(float)> onProgress);

    /// The same from 1 to 0.
    static engine::Sequence CrtDown(float time, std::function<void(float)> onProgress);

    // Scene and canvas.

    static std::string GetPathInScene(const engine::Object& object);

    /// With a tag, among the switched-on objects that carry it. Throws when there is none.
    static engine::Object& GetObjectByPathInScene(std::string_view path, std::string_view tag);

    /// Relative to the canvas's centre. Without a camera the main one is used.
    static engine::Vec2 WorldToCanvas(const engine::Canvas& canvas, engine::Vec3 worldPosition,
                                      const engine::Camera* camera = nullptr);

    static void SetTexture(engine::Image& image, const engine::Sprite& texture);

    /// Destroys its children.
    static engine::Transform& Clear(engine::Transform& transform);

    /// The two cells of a grid share an edge.
    static bool IsNear(glm::ivec2 first, glm::ivec2 second);

    /// Where `current` lies between the two, from 0 to 1; 0 when the range is empty.
    static float GetLerpDelta(float current, float min, float max);

    template <class T>
    static std::vector<T*> GetInterfaces(const engine::Object& object) {
        std::vector<T*> found;
        for (const auto& component : object.Components()) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }

    /// The names of the classes known to content that derive from `T`.
    template <class T>
    static std::vector<std::string_view> FindInheritorTypes() {
        return FindTypes([](const engine::Authored& sample) {
            return dynamic_cast<const T*>(&sample) != nullptr && typeid(sample) != typeid(T);
        });
    }

private:
    static std::size_t RandomIndex(std::size_t count);

    /// `fallback` when the draw reaches the total, as it does when all weights are 0.
    static std::size_t DrawByWeight(const std::vector<float>& weights, std::size_t fallback);

    static std::vector<std::string_view> FindTypes(bool (*matches)(const engine::Authored& sample));
};

}  // namespace game
