#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/OrderedMap.h"

namespace engine {

class AnimationClip;

/// One thing that a layer of an animator can be doing, and the ways into it and out of it.
struct AnimatorState {
    void Describe(Fields& fields);

    const AnimationClip* clip = nullptr;  ///< Without one the layer moves nothing.
    float speed = 1;
    std::string speedParameter;  ///< A float parameter that multiplies the speed; it is 1 until it is set.
    std::string trigger;         ///< Setting this trigger starts the state, from any state of the layer.
    std::string whileTrue;       ///< The state is entered when this bool is set, and left when it is cleared.
    std::string next;            ///< Follows when the clip has run once, or when `whileTrue` is cleared.
    float fade = 0.1f;           ///< Seconds over which the joints blend into it.
};

/// The states of an animator. Each layer starts in its first state. A clip of the overlay takes the joints it moves
/// away from the base layer, so that a figure can swing its arms while its legs run.
class AnimatorController final : public Asset {
public:
    using Layer = OrderedMap<std::string, AnimatorState>;

    void Describe(Fields& fields) override;
    void Check(Mistakes& mistakes) const override;

    const Layer& States() const { return _states; }
    const Layer& Overlay() const { return _overlay; }

    /// The names of objects below the animator that are switched on while it has this controller.
    const std::vector<std::string>& Shows() const { return _shows; }

    /// In either layer; null when there is none.
    const AnimatorState* FindState(std::string_view name) const;

    /// The first state that a trigger or a bool leads to, or null.
    const AnimatorState* FindStateOf(std::string_view parameter) const;

    /// The events of one cycle of a state's clip, in order.
    static std::vector<std::string> EventsOf(const AnimatorState& state);

private:
    Layer _states;
    Layer _overlay;
    std::vector<std::string> _shows;
};

}  // namespace engine
