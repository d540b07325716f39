#pragma once

#include <functional>
#include <string>

namespace game {

/// What is known about the full-screen ad that is being shown.
struct AdsData {
    void Clear() { *this = {}; }

    std::string Place{};
    std::string Source{};  ///< Where the offer was shown. This and the next two are for analytics only.
    std::string ItemId{};
    double Value = 0;
    std::function<void()> OnSuccessfully{};
};

}  // namespace game
