// The device's key-value store: a few texts that last from one run to the next.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace nuvo {

/// The file is written on a thread of its own, since a sync can take tens of milliseconds on a phone's flash. It is
/// always replaced whole: a kill leaves the file of an earlier write, and loses at most the writes that were still
/// queued, those of the last moments.
class KeyValueStore {
public:
    /// Puts `text` in place of the file, whole, and answers whether it did.
    using FileWriter = std::function<bool(const std::string& file, std::string_view text)>;

    /// A store that is kept in memory only.
    KeyValueStore();
    /// Reads the file. One that is unreadable is set aside, and the store starts empty. `writer` is for tests; the
    /// store's own writes a temporary file, syncs it and renames it over the file.
    explicit KeyValueStore(std::string file, FileWriter writer = {});
    KeyValueStore(KeyValueStore&&) noexcept;
    KeyValueStore& operator=(KeyValueStore&&) noexcept;
    /// Waits until every write has landed.
    ~KeyValueStore();

    /// An empty text for a key that is absent.
    std::string get(std::string_view key) const;
    /// Queues the whole store for writing and returns at once. Writes land in order, and when several are waiting
    /// only the newest is written.
    void set(std::string_view key, std::string_view value);
    /// Returns once every write queued so far has landed.
    void flush();

    /// Whether the file, in the store's folder, is the store itself or one that it writes beside it: each of those
    /// has a name that starts with the store's and a ".".
    static bool isOwnName(std::string_view storeFile, std::string_view name);

private:
    class Writer;

    void setAside();

    std::string _file;
    std::map<std::string, std::string, std::less<>> _values;
    /// Null while nothing has been written.
    std::unique_ptr<Writer> _writer;
    FileWriter _writeFile;
};

} // namespace nuvo
