#pragma once

#include <string>

namespace engine {

class Fields;
class Mistakes;

/// Where in the content something was written. The file's name belongs to the library.
struct Location {
    const std::string* file = nullptr;
    int line = 0;
};

/// The base of every class that content names by its kind: components, assets and records.
class Authored {
public:
    Authored() = default;
    Authored(const Authored&) = delete;
    Authored& operator=(const Authored&) = delete;
    virtual ~Authored() = default;

    /// Lists the authored fields, a base class's first. Loading, copying and checking all derive from this list.
    virtual void Describe(Fields& /*fields*/) {}

    /// Reports what the field list cannot express. The content check calls it on every asset, on every component of a
    /// scene or a placeable template, and on the records they hold, once all content is loaded.
    virtual void Check(Mistakes& /*mistakes*/) const {}

    const Location& Source() const { return _source; }
    void SetSource(const Location& source) { _source = source; }

private:
    Location _source;
};

/// A value of one of several kinds, written `{kind: SomeKind, ...}` and held by `std::shared_ptr`. Every copy of a
/// template gets records of its own, so they may keep state.
class Record : public Authored {};

/// Configuration that is found by its resource path, held as `const T*` and kept until the application ends.
class Asset : public Authored {
public:
    /// "ItemAssets/Coin" for content/ItemAssets/Coin.yaml; empty for an asset that is written in place.
    const std::string& Path() const { return _path; }

private:
    friend class Library;

    std::string _path;
};

/// An asset that stands for a file in another format than YAML: a picture, a sound.
class FileAsset : public Asset {
public:
    const std::string& FileName() const { return _fileName; }

private:
    friend class Library;

    std::string _fileName;
};

}  // namespace engine
