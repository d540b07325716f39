/*
 * Keeps the one shared fog, handed out by reference for changing in place.
 */
#include "engine/render/Fog.h"

#include "engine/core/Global.h"

namespace engine {

namespace {

Global<Fog> current;

}  // namespace

Fog& Fog::Current() {
    return *current;
}

}  // namespace engine
