/*
 * Holds the picture's one shared size, the defaults until the first SetSize; 0 by 600 is kept as 1
 * by 600, so a division by either side stays defined.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Global.h"

namespace engine {

namespace {

struct State {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
};

Global<State> state;

}  // namespace

int Screen::Width() {
    return state->width;
}

int Screen::Height() {
    return state->height;
}

Vec2 Screen::Size() {
    return Vec2(Width(), Height());
}

void Screen::SetSize(int width, int height) {
    *state = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace engine
