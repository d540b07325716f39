#pragma once

#include <memory>

#include "game/framework/core/Singleton.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BuffAsset;
class IGetBuffUIIcon;
struct BuffState;

/// The timer on the screen that counts down the hero's potion or bonus weapon.
class PlayerBuffUI final : public Singleton<PlayerBuffUI> {
public:
    void Describe(engine::Fields& fields) override;

    void SetContent(const BuffAsset& asset, const IGetBuffUIIcon& iconSource);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    void SetShown(bool isShow);
    void Refresh() const;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _timeText;

    std::shared_ptr<BuffState> _state;
    bool _isShow = false;
};

}  // namespace game
