#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace game {

/// Declared by a singleton as `static constexpr PrefabAttribute Prefab{"Path"};` to be made from that template.
struct PrefabAttribute {
    std::string_view Name{};  ///< Empty for the qualified name of the class.
};

/// The part of `Singleton` that is the same for every class.
class SingletonBase : public engine::Component {
protected:
    struct Kind {
        std::string_view name;
        std::string_view qualifiedName;
        const PrefabAttribute* prefab;
        bool (*matches)(const engine::Component& component);
    };

    /// Destroys this object and returns false when another of its class exists.
    bool EnsureOneCopy(bool dontdestroy);

    static std::vector<engine::Component*> FindActive(const Kind& kind);
    static engine::Object& FindOrMakeObject(const Kind& kind);
    [[noreturn]] static void FailTooMany(const Kind& kind, std::size_t count);
};

/// The one instance of the component class `T`, found among the switched-on objects or made on first access.
template <class T>
class Singleton : public SingletonBase {
public:
    static inline engine::StaticEvent<bool, const std::type_info&> onActivated;

    /// Throws rather than make an instance while the scene is ending.
    static T& Instance() {
        if (!IsAwake()) FindOrMake();
        return **_instance;
    }

    /// An instance that hides itself calls this first, since the search would miss it afterwards.
    static void SetInstance(engine::Ref<T> instance) { *_instance = instance; }

    /// Never makes an instance.
    static bool IsAwake() { return static_cast<bool>(*_instance); }

    static T& Activate() {
        T& instance = Instance();
        instance.Owner().SetActive(true);
        return instance;
    }

    static void DLog(std::string_view message) {
        engine::Log::Info("[CHK]: {}: {}", engine::QualifiedNameOf<T>(), message);
    }

protected:
    // A class that overrides one of these calls it as well.
    void OnSwitchedOn() override { onActivated.Raise(true, typeid(T)); }
    void OnSwitchedOff() override { onActivated.Raise(false, typeid(T)); }
    void OnQuit() override { SetInstance(nullptr); }

private:
    static void FindOrMake() {
        Kind kind{engine::ClassNameOf<T>(), engine::QualifiedNameOf<T>(), nullptr,
                  [](const engine::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }};
        if constexpr (requires { T::Prefab.Name; }) kind.prefab = &T::Prefab;

        if (const auto found = FindActive(kind); !found.empty()) {
            SetInstance(static_cast<T*>(found.front()));
            if (found.size() > 1) FailTooMany(kind, found.size());
            return;
        }
        engine::Object& object = FindOrMakeObject(kind);
        T* component = object.Find<T>();
        SetInstance(component != nullptr ? *component : object.Add<T>());
    }

    static inline engine::Global<engine::Ref<T>> _instance;
};

}  // namespace game
