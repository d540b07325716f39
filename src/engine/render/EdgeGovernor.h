#pragma once

namespace engine {

/// On a software GL, smooth edges make a pixel several times as dear.
enum class Edges { Jagged, Smooth };

/// Gives up smooth edges while they would cost the frame rate, and takes them back when there is time again.
class EdgeGovernor {
public:
    Edges Current() const { return _edges; }

    /// How long the last frame took to draw.
    void Note(float seconds);

private:
    Edges _edges = Edges::Smooth;
    int _pressure = 0;  ///< The frames that spoke for a change, less those that spoke against it.
};

}  // namespace engine
