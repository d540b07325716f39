#pragma once

#include <memory>
#include <unordered_map>

#include "engine/content/Authored.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

/// Copies a tree of objects with all authored fields. References inside the tree follow the copy.
class Copier {
public:
    /// The copy is dormant until it is put into the world.
    static std::unique_ptr<Object> CopyTree(const Object& original);

    void CopyFields(const Fields& from, const Fields& to) const;
    std::shared_ptr<Authored> CopyRecord(const Authored& original) const;

    /// The copy of an object, transform or component of the tree.
    Tracked* CopyOf(Life original) const;

private:
    std::unique_ptr<Object> CopyStructure(const Object& original);
    void CopyContents(const Object& original, Object& copy) const;

    std::unordered_map<const void*, Tracked*> _copies;
};

}  // namespace engine
