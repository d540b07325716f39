#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"
#include "support/TestLog.h"

namespace support {

/// YAML texts by resource path.
using Content = std::map<std::string, std::string>;

/// What a test does with a running world, be it the bare engine or the whole game: step it, and find things in it.
class Stage {
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// 2030-03-17 17:46:40 UTC, where the wall clock of every test starts.
    static constexpr double StartTime = 1'900'000'000;

    Stage() = default;
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    virtual ~Stage() = default;

    virtual void RunFrame(float seconds) = 0;

    void Step(int frames = 1);
    void RunFor(float seconds);

    /// Steps until `isDone`; false when that has not happened within `limit` seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, float limit = 30);

    /// The live object at a path such as "Top/Child", switched on or not. Throws when there is none.
    engine::Object& At(std::string_view path) const;

    /// The first `T` on or below the object at `path`, or in the whole world. Throws when there is none.
    template <class T>
    T& Get(std::string_view path = "") const {
        T* found = At(path).FindInChildren<T>();
        if (found == nullptr) ThrowNotFound(engine::ClassNameOf<T>(), path);
        return *found;
    }

    /// Every `T` on an active object.
    template <class T>
    std::vector<T*> All() const {
        return engine::World::Current().FindAll<T>();
    }

    TestLog log;

private:
    [[noreturn]] static void ThrowNotFound(std::string_view what, std::string_view path);
};

}  // namespace support
