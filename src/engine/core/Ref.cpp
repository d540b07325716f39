#include "engine/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// The counters that handles compare against. They are reused but never freed, so even a handle that outlives its
/// application reads as empty.
struct Generations {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> unused;
};

Generations& TheGenerations() {
    static auto* generations = new Generations();
    return *generations;
}

std::uint64_t* TakeGeneration() {
    Generations& generations = TheGenerations();
    if (generations.unused.empty()) return &generations.all.emplace_back();
    std::uint64_t* generation = generations.unused.back();
    generations.unused.pop_back();
    return generation;
}

}  // namespace

Tracked::Tracked() : _generation(TakeGeneration()) {}

Tracked::~Tracked() {
    ++*_generation;
    TheGenerations().unused.push_back(_generation);
}

void ThrowEmptyRef() {
    throw std::logic_error("used a reference that is not set or whose target is gone");
}

}  // namespace engine
