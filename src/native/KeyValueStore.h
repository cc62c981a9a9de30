// The device's key-value store: a few texts that last from one run to the next.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace nuvo {

class KeyValueStore {
public:
    /// A store that is kept in memory only.
    KeyValueStore() = default;
    /// Reads the file. One that is unreadable is set aside, and the store starts empty.
    explicit KeyValueStore(std::string file);

    /// An empty text for a key that is absent.
    std::string get(std::string_view key) const;
    /// Writes the store to the device at once, replacing the file atomically.
    void set(std::string_view key, std::string_view value);

    /// Whether the file, in the store's folder, is the store itself or one that it writes beside it: each of those
    /// has a name that starts with the store's and a ".".
    static bool isOwnName(std::string_view storeFile, std::string_view name);

private:
    void setAside();
    void save() const;

    std::string _file;
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace nuvo
