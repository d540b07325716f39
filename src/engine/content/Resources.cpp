/*
 * Forwards each call to the current library, which does the loading, while the header's templates
 * narrow the results to the class that the caller asks for.
 */
#include "engine/content/Resources.h"

#include "engine/content/Library.h"

namespace engine {

const Object* Resources::LoadScene(std::string_view name) {
    return Library::Current().LoadScene(name);
}

std::vector<std::string> Resources::PathsIn(std::string_view folder) {
    return Library::Current().PathsIn(folder);
}

const Asset* Resources::LoadAsset(std::string_view path) {
    return Library::Current().LoadAsset(path);
}

const TemplateSlot* Resources::LoadSlot(std::string_view path) {
    return Library::Current().LoadTemplate(path);
}

}  // namespace engine
