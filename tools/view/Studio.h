#pragma once

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/core/Ref.h"
#include "engine/render/Extent.h"
#include "view/Arguments.h"

namespace engine {
class Object;
}

namespace view {

/// A bare world with a floor and a camera, in which one subject after another is put up.
class Studio {
public:
    explicit Studio(const Arguments& arguments);

    /// The paths of the command line, with each folder replaced by what can be drawn in it.
    std::vector<std::string> Subjects() const;

    /// Clears the world, puts the subjects into it and lets `seconds` pass.
    void PutUp(const std::vector<std::string>& paths, float seconds, const std::string& caption);

    void RunFor(float seconds);

private:
    void Add(const std::string& path);
    void Pose();
    engine::Extent SubjectExtent() const;
    void Aim(const engine::Extent& extent);

    const Arguments& _arguments;
    engine::Application _application;
    engine::Ref<engine::Object> _subject;
};

}  // namespace view
