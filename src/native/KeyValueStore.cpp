/*
 * Keeps the texts in a map and stores them as one JSON object. `get` reads the map alone; `set`
 * changes it and hands the whole serialised store to a `Writer`, whose thread does the disk work.
 * The writer is created by the first `set`, so a store that is only read starts no thread. The map
 * has no lock, so calls on one store must not overlap; only the writer's own fields are guarded.
 */
#include "native/KeyValueStore.h"

#include "base/Log.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

namespace nuvo {

namespace {

namespace fs = std::filesystem;

// The names of the files beside the store's own.
constexpr std::string_view PENDING_SUFFIX = ".new";
constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";

/// Only its owner may read the file, and it is on the disk before this returns.
bool writeDurably(const std::string& file, std::string_view text)
{
    // Truncating clears what an interrupted write may have left under this name.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    // A short write counts as a failure, and the caller then leaves the old file in place.
    const bool written = ::write(descriptor, text.data(), text.size()) == std::ssize(text) && ::fsync(descriptor) == 0;
    // `close` stands first so that the descriptor is released after a failed write too.
    return ::close(descriptor) == 0 && written;
}

/// Crash-safe: the text goes to a file beside it, is synced, and is then renamed over it.
bool replaceDurably(const std::string& file, std::string_view text)
{
    const std::string next = concat(file, PENDING_SUFFIX);
    std::error_code error;
    fs::create_directories(fs::path(file).parent_path(), error);
    if (!writeDurably(next, text))
        return false;
    fs::rename(next, file, error);
    return !error;
}

} // namespace

/// One thread, so that the writes land in the order of their texts.
class KeyValueStore::Writer {
public:
    Writer(std::string file, FileWriter writeFile)
        : _file(std::move(file))
        , _writeFile(std::move(writeFile))
        , _thread(&Writer::serve, this)
    {
    }
    Writer(const Writer&) = delete;
    // A text that still waits is written before the thread ends, so this can block for as long as
    // the disk takes.
    ~Writer()
    {
        {
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        _thread.join();
    }

    /// Takes the place of a text that is still waiting.
    void queue(std::string text)
    {
        {
            const std::lock_guard lock(_mutex);
            _waiting = std::move(text);
            ++_queued;
        }
        _wake.notify_all();
    }

    void flush()
    {
        std::unique_lock lock(_mutex);
        // The counters compare texts, not writes, so a text that was replaced while waiting counts
        // as landed with its successor.
        _landed.wait(lock, [this] { return _written == _queued; });
    }

private:
    /// Ends only when nothing waits any more.
    void serve()
    {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [this] { return _stopping || _waiting; });
            // Tested instead of `_stopping`, so that a stop with a text still waiting writes it
            // first.
            if (!_waiting)
                return;
            const std::string text = std::move(*_waiting);
            _waiting.reset();
            // Covers the replaced texts too. If three more are queued during the first write,
            // `_written` goes from 1 straight to 4, with two writes in all.
            const std::uint64_t writing = _queued;
            // The disk work runs without the lock, so `queue` does not wait for it.
            lock.unlock();
            if (!_writeFile(_file, text))
                logLine("Cannot write the key-value store ", _file);
            lock.lock();
            // Moves on after a failed write as well; otherwise `flush` would wait forever.
            _written = writing;
            _landed.notify_all();
        }
    }

    const std::string _file;
    const FileWriter _writeFile;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _landed;
    std::optional<std::string> _waiting;
    std::uint64_t _queued = 0;
    std::uint64_t _written = 0;
    bool _stopping = false;
    // Declared last because members are initialised in this order, and the thread uses the others
    // as soon as it starts.
    std::thread _thread;
};

// These are defined here because `Writer` is complete only in this file. The writer has its own
// copies of the file name and function, so moving the store does not disturb its thread.
KeyValueStore::KeyValueStore() = default;
KeyValueStore::KeyValueStore(KeyValueStore&&) noexcept = default;
KeyValueStore& KeyValueStore::operator=(KeyValueStore&&) noexcept = default;
KeyValueStore::~KeyValueStore() = default;

KeyValueStore::KeyValueStore(std::string file, FileWriter writer)
    : _file(std::move(file))
    , _writeFile(writer ? std::move(writer) : FileWriter(replaceDurably))
{
    std::error_code ignored;
    // An absent file is a normal first run, and nothing is set aside.
    if (!fs::exists(_file, ignored))
        return;

    nlohmann::json stored;
    if (fs::is_regular_file(_file, ignored))
        stored = nlohmann::json::parse(std::ifstream(_file), nullptr, false);
    // A folder leaves `stored` null and a parse error gives a discarded value, so neither is an
    // object. A single value that is not a text rejects the whole file.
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
    // Empty for a store in memory, and after `setAside` has failed.
    if (_file.empty())
        return;
    if (!_writer)
        _writer = std::make_unique<Writer>(_file, _writeFile);
    // Bytes that are not valid UTF-8 are replaced in the file, where the default would throw; the
    // map keeps them as given.
    _writer->queue(nlohmann::json(_values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

void KeyValueStore::flush()
{
    if (_writer)
        _writer->flush();
}

bool KeyValueStore::isOwnName(std::string_view storeFile, std::string_view name)
{
    // For "store.json" this accepts "store.json.new" but not "store.json2".
    return name.starts_with(storeFile) && (name.size() == storeFile.size() || name[storeFile.size()] == '.');
}

void KeyValueStore::setAside()
{
    std::error_code error;
    std::string aside = concat(_file, UNREADABLE_SUFFIX);
    // Finds a free name, since renaming would replace an earlier file: ".unreadable", then
    // ".unreadable2", ".unreadable3".
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = concat(_file, UNREADABLE_SUFFIX, number);

    fs::rename(_file, aside, error);
    if (error) {
        logLine("The key-value store ", _file, " is unreadable and cannot be set aside, so nothing will be stored");
        // Makes `set` skip writing, so the file that could not be moved is not overwritten.
        _file.clear();
    } else {
        logLine("The key-value store ", _file, " is unreadable; it has been set aside as ", aside);
    }
}

} // namespace nuvo
