#pragma once

#include "engine/canvas/Element.h"

namespace engine {

/// Fades its object and everything below it. At alpha 0 they take no taps either.
class CanvasGroup final : public Element {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

private:
    void Join(Elements& elements) override { elements.group = this; }

    float _alpha = 1;
};

}  // namespace engine
