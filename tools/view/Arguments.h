/*
 * Carries what one run was asked for from the command line to the studio and the sheet; an empty
 * optional leaves that value to be worked out when the subjects are drawn.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace view {

/// What the command line asks for.
struct Arguments {
    static const char* const Usage;

    /// Throws on anything it does not understand.
    static Arguments Parse(std::span<char* const> words);

    std::vector<std::string> paths;
    std::string output = "view.png";
    std::string contentDirectory = "content";
    std::optional<engine::Vec2> size;
    std::optional<engine::Vec3> target;
    std::optional<float> distance;
    std::optional<float> pitch;
    std::optional<float> turn;
    // Each subject, or joined group of them, gets one picture per entry.
    std::vector<float> seconds{0.15f};
    std::string state;
    std::string floor = "#86D254";
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    float dissolve = 0;
    bool isTogether = false;
    int timedFrames = 0;
};

}  // namespace view
