#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/scene/Template.h"

namespace engine {

/// Finds content by its resource path: the file's path under the content directory, without the extension.
class Resources {
public:
    /// Null when there is no asset of class `T` at the path.
    template <class T>
    static const T* Load(std::string_view path) {
        return dynamic_cast<const T*>(LoadAsset(path));
    }

    /// The assets of class `T` in a folder and below it, in order of their paths. An empty name means all content.
    template <class T>
    static std::vector<const T*> LoadAll(std::string_view folder) {
        std::vector<const T*> assets;
        for (const std::string& path : PathsIn(folder)) {
            if (const T* asset = Load<T>(path)) assets.push_back(asset);
        }
        return assets;
    }

    /// Empty when there is no template at the path, or its top object has no `T`.
    template <class T = Object>
    static Template<T> LoadTemplate(std::string_view path) {
        const Template<T> found(LoadSlot(path));
        return found.Get() != nullptr ? found : Template<T>();
    }

    /// A scene as it is authored, for reading only: a dormant object whose children are the scene's objects. Null when
    /// there is no "Scenes/<name>".
    static const Object* LoadScene(std::string_view name);

    static std::vector<std::string> PathsIn(std::string_view folder);

private:
    static const Asset* LoadAsset(std::string_view path);
    static const TemplateSlot* LoadSlot(std::string_view path);
};

}  // namespace engine
