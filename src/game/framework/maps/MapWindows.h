#pragma once

#include "engine/scene/Component.h"
#include "game/framework/maps/MapProgressManager.h"

namespace engine {
class Button;
}

namespace game {

/// A window with one button that shows exactly while the map's progress is of one type.
class MapProgressWindow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    explicit MapProgressWindow(MapProgressType shownIn) : _shownIn(shownIn) {}

private:
    void OnCreate() override;
    virtual void OnClick() = 0;

    MapProgressType _shownIn;
    engine::Ref<engine::Button> _button;
};

/// Offers another try at a lost map.
class LoseMapUI final : public MapProgressWindow {
public:
    LoseMapUI() : MapProgressWindow(MapProgressType::Lose) {}

private:
    void OnClick() override;
};

/// Leads from a won map to the next.
class WinMapUI final : public MapProgressWindow {
public:
    WinMapUI() : MapProgressWindow(MapProgressType::Win) {}

private:
    void OnClick() override;
};

/// Asks before the map is loaded again.
class ReloadAreSureWindowUI final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Show(bool isActive);

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;
};

/// Offers to load the map again while it is being played.
class ReloadMapButtonUI final : public MapProgressWindow {
public:
    ReloadMapButtonUI() : MapProgressWindow(MapProgressType::Play) {}

    void Describe(engine::Fields& fields) override;

private:
    void OnClick() override;

    engine::Ref<ReloadAreSureWindowUI> _windowUI;
};

}  // namespace game
