#pragma once

#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace game {

class BuffAsset;
class IGetUnlocked;
class StandAndPayLogic;

/// The sale of a buff, for items or for a video. It is a member of the building that it works for.
class BuyBuffLogic final {
public:
    BuyBuffLogic(StandAndPayLogic& sale, const IGetUnlocked& getUnlocked) : _sale(sale), _getUnlocked(getUnlocked) {}

    void Init(const BuffAsset& buffAsset, float startBuffTime, std::function<bool()> canStartBuyBuff,
              engine::Transform& building, std::string placement);
    void DoUpdate(float deltaTime);

    bool CanShowAdsButton() const;
    bool CanShowBaseInfo() const;

private:
    bool IsOpen() const;
    void TryUpdateStartBuff(float deltaTime);
    void StartBuff();
    void ForceStartBuff();
    void GiveBuff();

    StandAndPayLogic& _sale;
    const IGetUnlocked& _getUnlocked;
    const BuffAsset* _buffAsset = nullptr;
    float _startBuffTime = 0;
    std::function<bool()> _canStartBuyBuff;
};

}  // namespace game
