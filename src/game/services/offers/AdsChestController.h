#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/framework/core/Singleton.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class AdsChest;
class ConditionData;
class ItemAsset;
struct ItemInstance;

/// One tier of a chest's amount.
struct AdsChestRewardData {
    void Describe(engine::Fields& fields);

    std::shared_ptr<ConditionData> Condition;
    int Value = 0;
};

/// Brings up the gem chest when a node of the base is mined out, and the income chest when a pile is collected.
class AdsChestController final : public Singleton<AdsChestController> {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init();

    /// The chest offers the same kind of item, in the amount of its current tier.
    void TryShowGemChest(const ItemInstance& reward);
    void TryShowPassiveIncomeChest(const ItemAsset& itemAsset);

private:
    /// One of the two chests, with its settings and its timers.
    struct Offer {
        void Init();
        void Update(float deltaTime);
        bool CanStart() const;
        void RestartTimers();

        /// The `Value` of the last tier in the leading run of ready ones; 0 when there is none.
        int CurrentAmount() const;
        void Show(const ItemAsset* itemAsset, int amount) const;

        std::string placement;
        float lifeTime = 60;
        float cooldown = 30;
        std::vector<AdsChestRewardData> tiers{};
        engine::Ref<engine::Transform> dummy{};
        engine::Template<AdsChest> prefab{};
        const engine::Sprite* icon = nullptr;

        engine::Ref<AdsChest> chest{};
        float timeToHide = 0;
        float timeAfterHide = 0;
    };

    void OnFrame(float deltaTime) override;

    Offer _gem{.placement = "gem_ads_chest"};
    Offer _passiveIncome{.placement = "passive_income_ads_chest"};
};

}  // namespace game
