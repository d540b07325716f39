#pragma once

#include <string>

#include "game/framework/core/Singleton.h"
#include "game/services/offers/AdsButtonLogic.h"
#include "game/services/offers/TimedOffer.h"

namespace game {

class BuffAsset;
struct AdsBuffButtonData;
struct AdsBuffButtonDatas;

/// Offers one of the running quest's buffs for a video after the hero has died.
class AdsBuffButtonController final : public Singleton<AdsBuffButtonController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

    /// An offer that is up already stays, and its time starts again.
    void ShowButton();

private:
    void OnFrame(float deltaTime) override;

    bool TryStartOffer();
    const AdsBuffButtonData* PickOffer() const;
    void Present(const AdsBuffButtonData& offer);
    void OnBuffAdded();
    void GiveBuff();

    TimedOffer _offer{1};
    std::string _source = "buff_button";

    const AdsBuffButtonDatas* _datas = nullptr;
    const BuffAsset* _currentBuff = nullptr;
    bool _isBuffReady = false;  ///< The offered buff can still be added.
    engine::Ref<engine::Object> _currentBuffView;
    AdsButtonLogic _adsButtonLogic;
};

}  // namespace game
