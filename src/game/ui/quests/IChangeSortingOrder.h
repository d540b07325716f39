#pragma once

namespace game {

/// A view that can bring its canvas forward while a modal window is open.
class IChangeSortingOrder {
public:
    virtual ~IChangeSortingOrder() = default;

    virtual void SetDefaultOrder() = 0;
    virtual void SetForwardOrder() = 0;
};

}  // namespace game
