#pragma once

#include <string>

#include "game/match/events/Mine.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

class ScaleUpObject;

/// A mine that counts down in plain sight and explodes when the count ends.
class TimedMine final : public Mine {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnActivated() override { _lifeTimeLogic.Restart(_lifeTime); }
    bool IsDue() const override { return !_lifeTimeLogic.IsWait(); }
    void OnFrame(float deltaTime) override;

    void ShowLeftTime(float leftTime);
    void SetRipple(bool isOn) const;

    float _lifeTime = 10;
    float _rippleLeftTime = 3;  ///< It ripples for this long before it explodes.
    engine::Ref<engine::Text> _leftTimeText;
    engine::Ref<ScaleUpObject> _scaleUpLeftTimeText;
    engine::Ref<engine::Animator> _animator;
    std::string _rippleBoolAnimationParametrName;

    WaitTimeLogic _lifeTimeLogic;
    int _displayTime = -1;
};

}  // namespace game
