#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace platform {

/// The persistent store of texts by key: one JSON object of strings in one file.
///
/// Whenever the process dies, the file holds the old text or the new one, whole. A file that cannot be read is renamed
/// aside with an error line, and never overwritten.
class Preferences final : public engine::Service<Preferences> {
public:
    /// "$XDG_DATA_HOME/copyhold/preferences.json".
    static std::string DefaultFile();

    /// Reads the file when there is one.
    explicit Preferences(std::string file);

    std::optional<std::string> Get(std::string_view key) const;
    void Set(const std::string& key, std::string value);
    void DeleteAll();

    /// Writes the store to disk. After a failure, which it returns in words, the old file is still there.
    [[nodiscard]] std::optional<std::string> Save() const;

private:
    void SetAside(std::string_view reason);

    std::string _file;
    std::map<std::string, std::string, std::less<>> _values;
    bool _isFileInTheWay = false;  ///< It could be neither read nor renamed.
};

}  // namespace platform
