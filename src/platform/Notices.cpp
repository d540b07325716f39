/*
 * Queues callbacks and runs them in posting order on Deliver.
 */
#include "platform/Notices.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace platform {

void Notices::Post(std::function<void()> notice) {
    _posted.push_back(std::move(notice));
}

void Notices::Deliver() {
    // The list is emptied first, so a notice posted during delivery waits for the next call and
    // cannot disturb this loop.
    for (const std::function<void()>& notice : std::exchange(_posted, {})) {
        try {
            notice();
        } catch (const std::exception& failure) {
            engine::Log::Error("a platform notice failed: {}", failure.what());
        }
    }
}

}  // namespace platform
