#include "native/KeyValueStore.h"

#include "base/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace nuvo {

namespace {

namespace fs = std::filesystem;

/// Only its owner may read the file, and it is on the disk before this returns.
bool writeDurably(const std::string& file, std::string_view text)
{
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, text.data(), text.size()) == std::ssize(text) && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

} // namespace

KeyValueStore::KeyValueStore(std::string file)
    : _file(std::move(file))
{
    std::error_code ignored;
    if (!fs::exists(_file, ignored))
        return;

    nlohmann::json stored;
    if (fs::is_regular_file(_file, ignored))
        stored = nlohmann::json::parse(std::ifstream(_file), nullptr, false);
    if (!stored.is_object() || !std::all_of(stored.begin(), stored.end(), std::mem_fn(&nlohmann::json::is_string))) {
        setAside();
        return;
    }
    for (const auto& entry : stored.items())
        _values.emplace(entry.key(), entry.value().get<std::string>());
}

std::string KeyValueStore::get(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? std::string() : found->second;
}

void KeyValueStore::set(std::string_view key, std::string_view value)
{
    _values[std::string(key)] = value;
    if (!_file.empty())
        save();
}

bool KeyValueStore::isOwnName(std::string_view storeFile, std::string_view name)
{
    return name.starts_with(storeFile) && (name.size() == storeFile.size() || name[storeFile.size()] == '.');
}

void KeyValueStore::setAside()
{
    std::error_code error;
    std::string aside = _file + ".unreadable";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = concat(_file, ".unreadable", number);

    fs::rename(_file, aside, error);
    if (error) {
        logLine("The key-value store ", _file, " is unreadable and cannot be set aside, so nothing will be stored");
        _file.clear();
    } else {
        logLine("The key-value store ", _file, " is unreadable; it has been set aside as ", aside);
    }
}

void KeyValueStore::save() const
{
    const std::string text = nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const std::string next = _file + ".new";
    std::error_code error;
    fs::create_directories(fs::path(_file).parent_path(), error);
    const bool written = writeDurably(next, text);
    if (written)
        fs::rename(next, _file, error);
    if (!written || error)
        logLine("Cannot write the key-value store ", _file);
}

} // namespace nuvo
