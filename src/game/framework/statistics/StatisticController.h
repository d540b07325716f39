#pragma once

#include <cstddef>
#include <string>

#include "game/framework/core/Singleton.h"

namespace game {

class BuffAsset;

/// The game's clock and tally: it counts play time and earnings, has all conditions tested once a second, and keeps
/// the analytics' user properties up to date. It lives across scenes.
class StatisticController final : public Singleton<StatisticController> {
public:
    static constexpr PrefabAttribute Prefab{"StatisticController"};

    void MakeGunShoot();
    void SpawnCloneByTrigger();
    void AddBuff(const BuffAsset& buffAsset);

    void SetAllProperties();
    void SetPlayerSideKillsProperty();
    void SetPlayerSideDeathsProperty();
    void SetRewardedViewedProperty();
    void SetInterstitialViewedProperty();
    void SetLastTimeStampsProperty();
    void SetLastMiniQuestProperty();
    void SetLastMiniQuestStartedProperty();

    static std::string GetLastMiniQuestCompleted();
    static std::string GetLastMiniQuestStarted();

    engine::Event<> EveryOneSecond;  ///< Of game time.

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    void CountPlayTime();
    void Tick();
    bool HasReachedNextMark() const;
    static void OnInventoryChanged(const std::string& itemId, double count);

    std::size_t _lastSendTimeIndex = 0;
    float _currentOneSecond = 0;
    double _unsavedTime = 0;  ///< What the saved float rounds away; after some days of play that is most of a frame.
};

}  // namespace game
