#pragma once

#include <string>

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace platform {
class AdStandIn;
}

namespace playtest {

class Diary;
class Survey;

/// The bot's way with the screen: it reads each window for a moment, takes what is on offer, and closes it.
class Menus {
public:
    Menus(Diary& diary, bool watchesVideos) : _diary(diary), _watchesVideos(watchesVideos) {}

    /// True while an ad or a window takes the player's attention.
    bool Attend(const Survey& survey, const platform::AdStandIn& ads);

    /// Taps an offer or opens a window from the HUD, when one is worth it.
    void Browse(const Survey& survey);

private:
    /// False for the first moments of a window.
    bool HasRead(const std::string& window);

    bool AttendRewards(const Survey& survey);
    bool AttendModes(const Survey& survey);
    void CollectReward(const engine::Component& window) const;
    bool TryOpenChest(const Survey& survey) const;
    bool TryBuyPotion(const Survey& survey) const;

    Diary& _diary;
    bool _watchesVideos;
    std::string _window;  ///< The one being read.
    double _windowSince = 0;
};

}  // namespace playtest
