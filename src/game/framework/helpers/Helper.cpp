/*
 * Stateless helpers for chance, lists of sides, waiting times, timed progress and small
 * arithmetic. Weighted picks share one draw, and the countdown is the count-up with its progress
 * reversed.
 */
#include "game/framework/helpers/Helper.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/ConvertUtil.h"

namespace game {

namespace {

constexpr std::int64_t LongestTimeBetweenAds = 9999;

}  // namespace

std::size_t Helper::RandomIndex(std::size_t count) {
    // `Random` and `RandomExcept` get their exception for an empty list from here.
    if (count == 0) throw std::out_of_range("there is nothing to pick from");
    return engine::Random::Range(0, static_cast<int>(count));
}

std::size_t Helper::DrawByWeight(const std::vector<float>& weights, std::size_t fallback) {
    // The draw falls somewhere on the weights laid end to end. With weights 1, 3 and 6 and a
    // random value of 0.35 it is 3.5; taking off 1 leaves 2.5, which is below 3, so index 1 wins.
    float draw = std::accumulate(weights.begin(), weights.end(), 0.0f) * engine::Random::Value();
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (draw < weights[index]) return index;
        draw -= weights[index];
    }
    return fallback;
}

int Helper::GetRandomIndexByWeight(const std::vector<float>& weights) {
    return static_cast<int>(DrawByWeight(weights, 0));
}

bool Helper::RandomBool() {
    return engine::Random::Range(0, 2) == 1;
}

int Helper::RoundRandom(float value) {
    // Saturating cuts the fraction off: 2.3 becomes 3 when the random value is below 0.3,
    // otherwise 2.
    const bool roundsUp = engine::Random::Value() < value - std::floor(value);
    return ConvertUtil::Saturate<int>(roundsUp ? value + 1 : value);
}

std::vector<CloneSide> Helper::GetAllSides() {
    return {CloneSide::Player, CloneSide::Enemy1, CloneSide::Enemy2, CloneSide::Enemy3, CloneSide::Boss};
}

std::vector<CloneSide> Helper::GetStatisticMatchSides() {
    return GetAllSides();
}

std::vector<CloneSide> Helper::GetEnemySides() {
    return GetSides(CloneSide::Player);
}

std::vector<CloneSide> Helper::GetDefaultQuestSides() {
    return GetSides(CloneSide::Boss);
}

std::vector<CloneSide> Helper::GetBossQuestSides() {
    return {CloneSide::Player, CloneSide::Boss};
}

std::vector<CloneSide> Helper::GetSides(CloneSide except) {
    std::vector<CloneSide> sides = GetAllSides();
    std::erase(sides, except);
    return sides;
}

float Helper::GetLeftReloadTime(std::int64_t nextReloadTime) {
    const std::int64_t left = ConvertUtil::SaturatingSubtract(nextReloadTime, TimeManager::Timestamp());
    return std::max(0.0f, static_cast<float>(left));
}

std::int64_t Helper::GetAdsDeltaLastTime(std::int64_t prevTime, std::int64_t newTime) {
    if (prevTime <= 0) return 0;
    return std::min(ConvertUtil::SaturatingSubtract(newTime, prevTime), LongestTimeBetweenAds);
}

engine::Sequence Helper::Crt(float time, std::function<void(float)> onProgress) {
    // A time of zero or less skips the loop, so nothing is divided by it and only 1 is reported.
    // With a time of 1 and frames of 0.4 the reports are 0, 0.4, 0.8 and 1.
    for (float elapsed = 0; elapsed < time;) {
        onProgress(elapsed / time);
        elapsed += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    onProgress(1);
}

engine::Sequence Helper::CrtDown(float time, std::function<void(float)> onProgress) {
    // The wrapper owns the callback, so it outlives this call.
    return Crt(time, [onProgress = std::move(onProgress)](float progress) { onProgress(1 - progress); });
}

bool Helper::IsNear(glm::ivec2 first, glm::ivec2 second) {
    // A diagonal neighbour has distance 2 and the same cell 0, so neither counts.
    return std::abs(first.x - second.x) + std::abs(first.y - second.y) == 1;
}

float Helper::GetLerpDelta(float current, float min, float max) {
    // This prevents a division by zero and keeps the bounds in the order `std::clamp` requires.
    // For 15 between 10 and 30 the result is 0.25.
    if (max <= min) return 0;
    return (std::clamp(current, min, max) - min) / (max - min);
}

}  // namespace game
