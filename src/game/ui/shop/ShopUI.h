#pragma once

#include <string>
#include <string_view>

#include "game/framework/core/Singleton.h"
#include "game/match/modes/GameMode.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace game {

class ShopChest;

/// The window of mode Shop. The banner stays hidden while it is open.
class ShopUI final : public Singleton<ShopUI> {
public:
    static constexpr std::string_view WindowUIId = "shop_ui";
    static constexpr std::string_view MainButtonSource = "main_button";

    static void Show(std::string_view source);
    static void Hide();

    /// Whether the shop's button should wear its dot.
    static bool StatusNotification();
    static inline engine::StaticEvent<bool> OnChangeStatusNotification;

    void Describe(engine::Fields& fields) override;

    bool IsShow() const { return _isShow; }

    void Init();

private:
    void OnModeUpdated(GameMode mode);
    void SetShown(bool isShown);
    void ResetScroll();
    void UpdateStatusNotification();

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<ShopChest> _shopChest;
    engine::Ref<engine::ScrollView> _scroll;
    float _startYLocalPositionScrollContent = -1350;

    std::string _source = "ShopUI";  ///< Where the shop was last opened from.
    bool _isShow = false;
    bool _isInit = false;
};

}  // namespace game
