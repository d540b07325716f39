#include "engine/content/Library.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Palette.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

constexpr std::string_view YamlExtension = ".yaml";
constexpr std::string_view SceneFolder = "Scenes/";
constexpr std::string_view PalettePath = "Palette";

std::optional<std::string> ReadFile(const std::string& fileName) {
    const std::ifstream file(fileName, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace

/// One file, on its way from a name to an asset or a tree.
struct Library::Entry {
    enum class Holds { Unknown, Nothing, Asset, Template, Scene };
    enum class Stage { Unbuilt, Building, Built };

    std::string path;
    std::string fileName;
    std::optional<std::string> text;           ///< Given in place of the file.
    const Registry::Kind* fileKind = nullptr;  ///< For a file that is not YAML.

    Holds holds = Holds::Unknown;
    Stage stage = Stage::Unbuilt;
    Node document;  ///< Kept only until it is built.
    std::unique_ptr<Asset> asset;
    Tree tree;
    TemplateSlot slot;
    bool isNested = false;
    bool isPlaceable = false;  ///< A scene, or a template that is placed as it is: it must have all required fields.
};

Library::Library(const std::string& directory, const std::map<std::string, std::string>& extraContent,
                 Registry registry)
    : _registry(std::move(registry)) {
    if (!directory.empty()) FindFiles(directory);
    for (const auto& [path, text] : extraContent) {
        Entry& entry = *(_entries[path] = std::make_unique<Entry>());
        entry.path = path;
        entry.fileName = path + std::string(YamlExtension);
        entry.text = text;
    }
}

Library::~Library() = default;

void Library::FindFiles(const std::string& directory) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(directory)) {
        const std::string extension = file.path().extension().string();
        const Registry::Kind* fileKind = _registry.FindByExtension(extension);
        if (!file.is_regular_file() || (extension != YamlExtension && fileKind == nullptr)) continue;

        auto entry = std::make_unique<Entry>();
        entry->path = file.path().lexically_relative(directory).replace_extension().generic_string();
        entry->fileName = file.path().string();
        entry->fileKind = fileKind;
        if (const auto other = _entries.find(entry->path); other != _entries.end()) {
            _mistakes.Add({&other->second->fileName, 1}, "{} has the same resource path", entry->fileName);
            continue;
        }
        const std::string path = entry->path;
        _entries[path] = std::move(entry);
    }
}

std::vector<std::string> Library::PathsIn(std::string_view folder) const {
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& [path, entry] : _entries) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

const Asset* Library::LoadAsset(std::string_view path) {
    const Asset* asset = ReferToAsset(path);
    RunDeferred();
    return asset;
}

const TemplateSlot* Library::LoadTemplate(std::string_view path) {
    const TemplateSlot* slot = ReferToTemplate(path);
    RunDeferred();
    return slot;
}

const Object* Library::LoadScene(std::string_view name) {
    Entry* entry = Open(std::string(SceneFolder).append(name));
    if (entry == nullptr || entry->holds != Entry::Holds::Scene) return nullptr;
    MakePlaceable(*entry);
    RunDeferred();
    return entry->tree.top.get();
}

const Asset* Library::ReferToAsset(std::string_view path) {
    Entry* entry = Open(path);
    if (entry == nullptr || entry->holds != Entry::Holds::Asset) return nullptr;
    if (entry->stage == Entry::Stage::Unbuilt) Defer([this, entry] { Build(*entry); });
    return entry->asset.get();
}

const TemplateSlot* Library::ReferToTemplate(std::string_view path) {
    Entry* entry = Open(path);
    if (entry == nullptr || entry->holds != Entry::Holds::Template) return nullptr;
    MakePlaceable(*entry);
    return &entry->slot;
}

const Tree* Library::NestTemplate(const Node& path) {
    Entry* entry = Open(path.text);
    if (entry == nullptr || entry->holds != Entry::Holds::Template) {
        _mistakes.Add(path.location, "there is no template {}", path.text);
        return nullptr;
    }
    if (entry->stage == Entry::Stage::Building) {
        _mistakes.Add(path.location, "the template {} contains itself", path.text);
        return nullptr;
    }
    entry->isNested = true;
    Build(*entry);
    return &entry->tree;
}

const Asset* Library::AddAssetInPlace(const Node& node, const Wanted& wanted) {
    Reader reader(*this);
    std::unique_ptr<Authored> asset = reader.MakeKind(node, wanted);
    if (!asset) return nullptr;
    reader.ReadFieldsOfKind(*asset, node);
    return static_cast<const Asset*>(_assetsInPlace.emplace_back(std::move(asset)).get());
}

std::optional<Color> Library::FindColor(const std::string& name) {
    Entry* entry = Open(PalettePath);
    const auto* palette = entry != nullptr ? dynamic_cast<const Palette*>(entry->asset.get()) : nullptr;
    if (palette == nullptr) return std::nullopt;
    Build(*entry);
    const Color* color = palette->Colors.Find(name);
    return color != nullptr ? std::optional(*color) : std::nullopt;
}

void Library::Defer(std::function<void()> work) {
    _deferred.push_back(std::move(work));
}

void Library::RunDeferred() {
    while (!_deferred.empty()) {
        const std::function<void()> work = std::move(_deferred.front());
        _deferred.pop_front();
        work();
    }
}

Library::Entry* Library::Open(std::string_view path) {
    const auto found = _entries.find(path);
    if (found == _entries.end()) return nullptr;
    Entry& entry = *found->second;
    if (entry.holds == Entry::Holds::Unknown) Classify(entry);
    return &entry;
}

void Library::Classify(Entry& entry) {
    entry.holds = Entry::Holds::Nothing;
    if (entry.fileKind != nullptr) {
        auto* asset = static_cast<FileAsset*>(entry.fileKind->make());
        entry.asset.reset(asset);
        asset->_fileName = entry.fileName;
        asset->SetSource({&entry.fileName, 1});
        entry.stage = Entry::Stage::Built;
    } else {
        const std::optional<std::string> text = entry.text ? entry.text : ReadFile(entry.fileName);
        if (!text) return _mistakes.Add({&entry.fileName, 1}, "the file cannot be read");
        std::optional<Node> document = Node::Parse(*text, entry.fileName, _mistakes);
        if (!document) return;
        entry.document = std::move(*document);

        if (entry.document.Find("kind") == nullptr) {
            entry.holds = entry.document.Find("objects") != nullptr ? Entry::Holds::Scene : Entry::Holds::Template;
            return;
        }
        entry.asset.reset(static_cast<Asset*>(Reader(*this).MakeKind(entry.document, Wanted::Of<Asset>()).release()));
        if (!entry.asset) return;
    }
    entry.asset->_path = entry.path;
    entry.holds = Entry::Holds::Asset;
}

void Library::Build(Entry& entry) {
    if (entry.stage != Entry::Stage::Unbuilt || entry.holds == Entry::Holds::Nothing) return;

    entry.stage = Entry::Stage::Building;
    if (entry.holds == Entry::Holds::Asset) {
        Reader(*this).ReadFieldsOfKind(*entry.asset, entry.document);
    } else if (entry.holds == Entry::Holds::Scene) {
        entry.tree = TreeBuilder(*this).BuildScene(entry.document);
    } else {
        entry.tree = TreeBuilder(*this).BuildTemplate(entry.document, entry.path.substr(entry.path.rfind('/') + 1));
        entry.slot.top = entry.tree.top.get();
    }
    entry.stage = Entry::Stage::Built;
    entry.document = {};
}

void Library::MakePlaceable(Entry& entry) {
    if (std::exchange(entry.isPlaceable, true)) return;
    Defer([this, &entry] {
        Build(entry);
        entry.tree.RequireFields(*this, _mistakes);
    });
}

void Library::CheckAll() {
    for (const auto& [path, entry] : _entries) {
        Build(*Open(path));
        RunDeferred();
    }

    // A template that no file nests can only be meant for placing, perhaps by its path alone.
    for (const auto& [path, entry] : _entries) {
        if (entry->tree.top && !entry->isNested) MakePlaceable(*entry);
    }
    RunDeferred();

    for (const auto& [path, entry] : _entries) {
        if (entry->asset) CheckAuthored(*entry->asset, _mistakes);
        if (!entry->isPlaceable) continue;
        for (const Component* component : entry->tree.top->ComponentsBelow()) CheckAuthored(*component, _mistakes);
    }
    for (const auto& asset : _assetsInPlace) CheckAuthored(*asset, _mistakes);
}

}  // namespace engine
