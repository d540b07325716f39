/*
 * Registers the UI component types with the engine's registry, one Add call per type and without
 * creating any component here. The calls are grouped by the folder that the headers come from. A
 * new UI type of this kind needs both its include above and a line in its group.
 */
#include "engine/content/Registry.h"
#include "game/Register.h"
#include "game/ui/bars/AnimatedProgressBar.h"
#include "game/ui/bars/BossHealthBar.h"
#include "game/ui/bars/EnemyHealthBar.h"
#include "game/ui/bars/HealthBar.h"
#include "game/ui/bars/ProgressBarUI.h"
#include "game/ui/floating/DamageItemUI.h"
#include "game/ui/floating/DamageViewUI.h"
#include "game/ui/floating/ResourceCounter.h"
#include "game/ui/floating/UIScaler.h"
#include "game/ui/hud/BaseInfoCell.h"
#include "game/ui/hud/BaseInfoController.h"
#include "game/ui/hud/InventoryHud.h"
#include "game/ui/hud/InventoryPanelUI.h"
#include "game/ui/hud/RenderSettingsController.h"
#include "game/ui/hud/TextUpgradeBuildingsController.h"
#include "game/ui/hud/ToolTip.h"
#include "game/ui/hud/ToolTipController.h"
#include "game/ui/hud/UIFactory.h"
#include "game/ui/quests/FinishMatchUI.h"
#include "game/ui/quests/MiniQuestRewardWindowUI.h"
#include "game/ui/quests/MiniQuestsProgressItemUI.h"
#include "game/ui/quests/MiniQuestsProgressUI.h"
#include "game/ui/quests/QuestUI.h"
#include "game/ui/shop/ShopButtonUI.h"
#include "game/ui/shop/ShopChest.h"
#include "game/ui/shop/ShopRewardItemsUI.h"
#include "game/ui/shop/ShopUI.h"
#include "game/ui/views/ActivateView.h"
#include "game/ui/views/CycleScaleUpObject.h"
#include "game/ui/views/GDPRWindowUI.h"
#include "game/ui/views/IgnoreRotation.h"
#include "game/ui/views/PanelUI.h"
#include "game/ui/views/RewardItemCell.h"
#include "game/ui/views/ScaleUpObject.h"
#include "game/ui/views/TestTryFinishMapButton.h"
#include "game/ui/views/WorldPanel.h"
#include "game/ui/windows/BarPanel.h"
#include "game/ui/windows/BuyPotionItemUI.h"
#include "game/ui/windows/BuyPotionPanel.h"
#include "game/ui/windows/KillDieScoreboard.h"
#include "game/ui/windows/NicknameUI.h"
#include "game/ui/windows/ScoreboardLineUI.h"
#include "game/ui/windows/ScoreboardUI.h"
#include "game/ui/windows/SettingsUI.h"
#include "game/ui/windows/StartPlayModeButton.h"
#include "game/ui/windows/UnitDebugInfoUI.h"

namespace game {

void RegisterUi(engine::Registry& registry) {
    // Eleven types come from nine headers in this group: `PanelWithIconUI` and
    // `WorldPanelWithIcon` have no include under their own names. `ScaleUpObject` is what RVButton
    // scales in and out, and `CycleScaleUpObject` is what RvHand pulses.
    registry.Add<ActivateView>();
    registry.Add<CycleScaleUpObject>();
    registry.Add<GDPRWindowUI>();
    registry.Add<IgnoreRotation>();
    registry.Add<PanelUI>();
    registry.Add<PanelWithIconUI>();
    registry.Add<RewardItemCell>();
    registry.Add<ScaleUpObject>();
    registry.Add<TestTryFinishMapButton>();
    registry.Add<WorldPanel>();
    registry.Add<WorldPanelWithIcon>();

    // Base and derived bars each get a line of their own. `ProgressBarUI` and `HealthBar` are
    // listed beside the bars built on them because they are usable components themselves.
    registry.Add<AnimatedProgressBar>();
    registry.Add<BossHealthBar>();
    registry.Add<EnemyHealthBar>();
    registry.Add<HealthBar>();
    registry.Add<ProgressBarUI>();

    // `UIScaler` is the type behind the optional `_uiScaler` field of EnemyHealthBar.
    registry.Add<DamageItemUI>();
    registry.Add<DamageViewUI>();
    registry.Add<ResourceCounter>();
    registry.Add<UIScaler>();

    // `UIFactory` belongs to this group, and AdsRewardButtonController gets its button from it
    // during Init.
    registry.Add<BaseInfoCell>();
    registry.Add<BaseInfoController>();
    registry.Add<InventoryHud>();
    registry.Add<InventoryPanelUI>();
    registry.Add<RenderSettingsController>();
    registry.Add<TextUpgradeBuildingsController>();
    registry.Add<ToolTip>();
    registry.Add<ToolTipController>();
    registry.Add<UIFactory>();

    registry.Add<FinishMatchUI>();
    registry.Add<MiniQuestRewardWindowUI>();
    registry.Add<MiniQuestsProgressItemUI>();
    registry.Add<MiniQuestsProgressUI>();
    registry.Add<QuestUI>();

    // Windows and the rows or items shown in them are separate types, so a row such as
    // `ScoreboardLineUI` is registered next to `ScoreboardUI`.
    registry.Add<BarPanel>();
    registry.Add<BuyPotionItemUI>();
    registry.Add<BuyPotionPanel>();
    registry.Add<KillDieScoreboard>();
    registry.Add<NicknameUI>();
    registry.Add<ScoreboardLineUI>();
    registry.Add<ScoreboardUI>();
    registry.Add<SettingsUI>();
    registry.Add<StartPlayModeButton>();
    registry.Add<UnitDebugInfoUI>();

    registry.Add<ShopButtonUI>();
    registry.Add<ShopChest>();
    registry.Add<ShopRewardItemsUI>();
    registry.Add<ShopUI>();
}

}  // namespace game
