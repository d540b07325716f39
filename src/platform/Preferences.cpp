/*
 * Keeps string values in memory and stores them as one JSON file. The constructor reads the file;
 * Get, Set and DeleteAll work on the map alone, and Save writes the whole map through Replace. An
 * unreadable file is moved away by SetAside, and if that fails, Save refuses to write over it.
 */
#include "platform/Preferences.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/Directories.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

/// An open file or directory whose every failure throws.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor from programs started later. The mode 0600 matters when a
    // file is created and leaves it to its owner.
    Descriptor(const fs::path& path, int flags)
        : _path(path), _descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        // A throw here means the destructor does not run, so an invalid descriptor is never
        // closed.
        Require(_descriptor >= 0);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(_descriptor); }

    void Write(std::string_view text) const {
        // One write may take less than it was offered: if 60 of 100 bytes go out, the next round
        // offers the last 40.
        while (!text.empty()) {
            const ssize_t written = ::write(_descriptor, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            Require(written >= 0);
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    void Sync() const { Require(::fsync(_descriptor) == 0); }

    /// Holds until it is closed. A file system without locks goes without.
    void Lock() const { ::flock(_descriptor, LOCK_EX); }

private:
    void Require(bool hasSucceeded) const {
        if (!hasSucceeded) throw std::system_error(errno, std::generic_category(), _path.string());
    }

    fs::path _path;
    int _descriptor;
};

/// Writes beside the file, syncs and renames, so that the name never stands for half a text.
void Replace(const fs::path& file, std::string_view text) {
    // Made absolute first, because a bare file name has an empty parent path.
    const fs::path directory = fs::absolute(file).parent_path();
    fs::create_directories(directory);

    // Two running games take turns, or each could rename what the other is still writing.
    const Descriptor folder(directory, O_RDONLY | O_DIRECTORY);
    // The directory is locked because the rename swaps the file itself, and a lock on that would
    // stay with the old one. It is released when folder goes out of scope.
    folder.Lock();

    const fs::path draft = file.string() + ".new";
    try {
        const Descriptor output(draft, O_WRONLY | O_CREAT | O_TRUNC);
        output.Write(text);
        output.Sync();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // The new name is an entry in the directory, so the directory needs its own sync for the
    // rename to survive a crash.
    folder.Sync();
}

}  // namespace

std::string Preferences::DefaultFile() {
    return DataDirectory() + "/preferences.json";
}

Preferences::Preferences(std::string file) : _file(std::move(file)) {
    std::error_code unknown;
    // Only a definite "not found" counts as a fresh start. Other status errors go on to the read,
    // whose failure is reported.
    if (fs::status(_file, unknown).type() == fs::file_type::not_found) return;
    try {
        std::ifstream input(_file, std::ios::binary);
        if (!input) throw std::system_error(errno, std::generic_category());
        nlohmann::json::parse(input).get_to(_values);
    } catch (const std::exception& failure) {
        SetAside(failure.what());
    }
}

void Preferences::SetAside(std::string_view reason) {
    std::error_code failure;
    std::string aside = _file + ".unreadable";
    // Files set aside earlier are kept: if ".unreadable" and ".unreadable-2" exist, this one
    // becomes ".unreadable-3".
    for (int number = 2; fs::exists(aside, failure); ++number) aside = fmt::format("{}.unreadable-{}", _file, number);

    fs::rename(_file, aside, failure);
    _isFileInTheWay = static_cast<bool>(failure);
    engine::Log::Error(
        "{} cannot be read ({}); {}", _file, reason,
        _isFileInTheWay ? "it cannot be moved either, so nothing will be saved" : "it is kept as " + aside);
}

std::optional<std::string> Preferences::Get(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? std::optional(found->second) : std::nullopt;
}

void Preferences::Set(const std::string& key, std::string value) {
    _values[key] = std::move(value);
}

void Preferences::DeleteAll() {
    // The file keeps its old values until the next Save.
    _values.clear();
}

// An empty optional means success; otherwise the text is the reason.
std::optional<std::string> Preferences::Save() const {
    if (_isFileInTheWay) return _file + " holds something unreadable that must not be overwritten";
    try {
        // The replace handler puts a substitute character for invalid UTF-8. The default handler
        // would throw a JSON exception, which the catch below does not cover.
        Replace(_file, nlohmann::json(_values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return std::nullopt;
    } catch (const std::system_error& failure) {
        return failure.what();
    }
}

}  // namespace platform
