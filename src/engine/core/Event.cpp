/*
 * Keeps the receivers of an event and ends their subscriptions. The list holds weak pointers while
 * each `Subscription` owns its receiver, so dropping the subscription is enough to unsubscribe.
 * Handlers may subscribe, unsubscribe or destroy the event during a raise.
 */
#include "engine/core/Event.h"

namespace engine {
namespace {

std::size_t liveReceivers = 0;

}  // namespace

namespace detail {

Receiver::Receiver() {
    ++liveReceivers;
}

Receiver::~Receiver() {
    --liveReceivers;
}

void ReceiverList::Add(const std::shared_ptr<Receiver>& receiver) {
    using List = std::vector<std::weak_ptr<Receiver>>;
    if (!_receivers) {
        _receivers = std::make_shared<List>();
    } else if (_receivers.use_count() > 1) {
        // A raise under way shares this list, so it is copied rather than changed under the loop;
        // the new receiver is first called by the next raise.
        _receivers = std::make_shared<List>(*_receivers);
    }
    std::erase_if(*_receivers, [](const std::weak_ptr<Receiver>& entry) { return entry.expired(); });
    _receivers->push_back(receiver);
}

void ReceiverList::ForEach(void (*call)(Receiver&, void*), void* context) const {
    // This copy keeps the list alive if a handler destroys the event.
    const auto receivers = _receivers;
    if (!receivers) return;
    for (const std::weak_ptr<Receiver>& entry : *receivers) {
        const std::shared_ptr<Receiver> receiver = entry.lock();
        // An outer raise can keep an ended receiver alive, so a successful lock alone is not
        // enough.
        if (receiver && receiver->isSubscribed) call(*receiver, context);
    }
}

}  // namespace detail

Subscription::Subscription(std::shared_ptr<detail::Receiver> receiver) : _receiver(std::move(receiver)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old receiver ends only after the new one is in place, as its handler's destructor may
    // run other code.
    const Subscription previous(std::exchange(_receiver, std::move(other._receiver)));
    return *this;
}

Subscription::~Subscription() {
    End();
}

void Subscription::End() {
    if (const auto receiver = std::move(_receiver)) receiver->isSubscribed = false;
}

std::size_t Subscription::LiveCount() {
    return liveReceivers;
}

Subscriptions& Subscriptions::operator+=(Subscription subscription) {
    _subscriptions.push_back(std::move(subscription));
    return *this;
}

void Subscriptions::End() {
    // Moved out first: what a handler has captured may own this very object.
    const std::vector<Subscription> ending = std::exchange(_subscriptions, {});
}

}  // namespace engine
