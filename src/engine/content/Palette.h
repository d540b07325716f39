#pragma once

#include <string>

#include "engine/content/Authored.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"

namespace engine {

/// The named colours that any colour field may use. There is one, at the resource path "Palette".
class Palette final : public Asset {
public:
    void Describe(Fields& fields) override;

    OrderedMap<std::string, Color> Colors;
};

}  // namespace engine
