#pragma once

#include <functional>
#include <string>

#include "game/economy/kinds/ChangeCostLogic.h"
#include "game/framework/helpers/WaitTimeLogic.h"
#include "game/services/offers/AdsButtonLogic.h"
#include "game/ui/hud/StartBaseInfoLogic.h"

namespace engine {
class Fields;
class Sprite;
class Transform;
}  // namespace engine

namespace game {

class PlayerChecker;

/// What all sales in the base have in common: a price, a zone to stand in while holding it, a video for the hero who
/// cannot pay, and a hint for the one who can.
class StandAndPayLogic final {
public:
    struct Offer {
        std::string placement{};
        std::string itemId{};
        std::function<bool()> canShowAdsButton{};
        std::function<void()> onAdsView{};
    };

    /// Adds the zones and the button's point to the fields of the building that owns this logic.
    void DescribeZones(engine::Fields& fields);

    /// The button floats over `building` unless it has a point of its own.
    void InitOffer(engine::Transform& building, Offer offer);

    /// The hint is dropped when `owner` is gone before its turn comes.
    void InitHint(const engine::Tracked& owner, const engine::Sprite* icon, std::function<bool()> canShow);

    ChangeCostLogic& Price() { return _changeCostLogic; }
    PlayerChecker& Zone() const { return *_playerChecker; }

    bool HasEnough() const;

    /// The hero stands in the zone and holds the price.
    bool CanPay() const;

    /// Times the hero's stay; true in the frame it has lasted `stayTime`. Any interruption starts it over.
    bool UpdateStay(bool isOpen, float stayTime, float deltaTime);
    void ClearStay() { _stayLogic.Clear(); }
    const WaitTimeLogic& Stay() const { return _stayLogic; }

    /// Takes the price, hands over the goods and reports what was paid, though that may have changed the price.
    void Sell(const std::string& itemId, const std::function<void()>& handOver);

    void UpdateOfferAndHint(float deltaTime);
    void RearmHint() { _startBaseInfoLogic.Clear(); }

private:
    engine::Ref<PlayerChecker> _playerChecker;
    engine::Ref<PlayerChecker> _adsPlayerChecker;
    engine::Ref<engine::Transform> _dummyAdsButton;

    WaitTimeLogic _stayLogic;
    ChangeCostLogic _changeCostLogic;
    AdsButtonLogic _adsButtonLogic;
    StartBaseInfoLogic _startBaseInfoLogic;
};

}  // namespace game
