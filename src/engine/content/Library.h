#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Reader.h"
#include "engine/content/Registry.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Service.h"
#include "engine/scene/Template.h"

namespace engine {

/// All content, by resource path. A file is read when it is first asked for, along with all it refers to, and kept.
/// Paths are looked up among the files found at the start, so no path can lead out of the content directory.
///
/// Game code goes through `Resources`; the rest of this class is for the readers of content.
class Library final : public Service<Library> {
public:
    Library(const std::string& directory, const std::map<std::string, std::string>& extraContent, Registry registry);
    ~Library();

    // Each of these gives null when the path holds no such thing.
    const Asset* LoadAsset(std::string_view path);
    const TemplateSlot* LoadTemplate(std::string_view path);
    const Object* LoadScene(std::string_view name);

    std::vector<std::string> PathsIn(std::string_view folder) const;

    /// Loads every file and runs every check.
    void CheckAll();

    const Registry& GetRegistry() const { return _registry; }
    Mistakes& GetMistakes() { return _mistakes; }

    // What these two give is filled in only after the file that is being read, which lets files refer to each other.
    const Asset* ReferToAsset(std::string_view path);
    const TemplateSlot* ReferToTemplate(std::string_view path);

    /// The template that an object builds on, complete. Null after a mistake.
    const Tree* NestTemplate(const Node& path);

    const Asset* AddAssetInPlace(const Node& node, const Wanted& wanted);
    std::optional<Color> FindColor(const std::string& name);

    /// Runs after everything that has been referred to so far is loaded.
    void Defer(std::function<void()> work);

private:
    struct Entry;

    void FindFiles(const std::string& directory);
    Entry* Open(std::string_view path);
    void Classify(Entry& entry);
    void Build(Entry& entry);
    void MakePlaceable(Entry& entry);
    void RunDeferred();

    Registry _registry;
    Mistakes _mistakes;
    std::map<std::string, std::unique_ptr<Entry>, std::less<>> _entries;
    std::vector<std::unique_ptr<Authored>> _assetsInPlace;
    std::deque<std::function<void()>> _deferred;
};

}  // namespace engine
