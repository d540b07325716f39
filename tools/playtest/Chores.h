#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/Walker.h"

namespace game {
class StandAndPayLogic;
}

namespace playtest {

class Diary;

/// Something to do on the base: walk there and stay until it is done.
struct Chore {
    std::string name;
    Goal goal;
    double longestStay;  ///< Seconds.
    double rest;         ///< Seconds before it is worth doing again.
    std::function<bool()> isDone{};
    bool isWorthComingHome = false;
};

/// What a sensible player would do on the base just now.
class Chores {
public:
    Chores(const Survey& survey, const Diary& diary, bool watchesVideos);

    /// The nearest to the hero; nothing when all is done.
    std::optional<Chore> Nearest() const;

    bool IsAnyWorthComingHome() const;

private:
    void Add(Chore chore);
    struct Sale {
        std::string name;
        std::string placement;
        const game::StandAndPayLogic* logic;
    };

    /// Those that would sell just now.
    std::vector<Sale> OpenSales() const;

    void AddPlaces();
    void AddSales();
    void AddSaleVideos();
    void AddHarvest();
    void AddVisits();

    /// Videos are watched, and that of this placement has not been seen yet.
    bool WantsVideo(const std::string& placement) const;

    const Survey& _survey;
    const Diary& _diary;
    bool _watchesVideos;
    std::vector<Chore> _chores;
};

}  // namespace playtest
