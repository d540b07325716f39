/*
 * Schedules another load after each failure, doubling the wait with each one in a row up to a cap.
 */
#include "game/services/ads/AdLoadRetry.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Component.h"

namespace game {

namespace {

constexpr int MostDoublings = 6;

}  // namespace

AdLoadRetry::AdLoadRetry(engine::Component& host, std::function<void()> load) : _host(host), _load(std::move(load)) {}

void AdLoadRetry::OnLoadFailed() {
    ++_retryAttempt;
    // The third failure in a row waits 1 << 3 = 8 seconds; from the sixth on it stays at 1 << 6 =
    // 64.
    _host.CallAfter(static_cast<float>(1 << std::min(_retryAttempt, MostDoublings)), _load);
}

}  // namespace game
