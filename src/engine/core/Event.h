#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Global.h"

namespace engine {

namespace detail {

struct Receiver {
    Receiver();
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    virtual ~Receiver();

    bool isSubscribed = true;  ///< A running receiver outlives its subscription until it returns.
};

/// The part of an event that does not depend on its arguments.
class ReceiverList {
public:
    void Add(const std::shared_ptr<Receiver>& receiver);
    void ForEach(void (*call)(Receiver&, void* context), void* context) const;

private:
    std::shared_ptr<std::vector<std::weak_ptr<Receiver>>> _receivers;  ///< Shared with the raises under way.
};

}  // namespace detail

/// Keeps one receiver subscribed until it is ended, replaced or destroyed.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Receiver> receiver);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void End();
    bool IsActive() const { return _receiver != nullptr; }

    /// How many exist in the process, for leak hunting.
    static std::size_t LiveCount();

private:
    std::shared_ptr<detail::Receiver> _receiver;
};

/// Several subscriptions that end together.
class Subscriptions {
public:
    Subscriptions& operator+=(Subscription subscription);
    void End();

private:
    std::vector<Subscription> _subscriptions;
};

/// Something that happens, and those who want to know.
///
/// A raise walks the receivers it began with, in order, and skips one that was dropped meanwhile. It may nest, and the
/// event may be destroyed during it. An exception in a receiver ends the raise and reaches whoever raised.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) {
        auto receiver = std::make_shared<Receiver>();
        receiver->handler = std::move(handler);
        _receivers.Add(receiver);
        return Subscription(std::move(receiver));
    }

    void Raise(Args... args) const {
        auto call = [&](detail::Receiver& receiver) { static_cast<Receiver&>(receiver).handler(args...); };
        _receivers.ForEach(
            [](detail::Receiver& receiver, void* context) { (*static_cast<decltype(call)*>(context))(receiver); },
            &call);
    }

private:
    struct Receiver final : detail::Receiver {
        Handler handler;
    };

    detail::ReceiverList _receivers;
};

/// An event that belongs to a class rather than an object: `static inline engine::StaticEvent<int> OnSomething;`.
template <class... Args>
class StaticEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    Subscription Subscribe(Handler handler) { return _event->Subscribe(std::move(handler)); }
    void Raise(Args... args) { _event->Raise(args...); }

private:
    Global<Event<Args...>> _event;
};

}  // namespace engine
