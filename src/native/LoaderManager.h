// The native loader: HTTP texts, images and binary files, fetched off the game's thread.
#pragma once

#include "base/Bytes.h"
#include "base/Object.h"

#include <map>
#include <optional>

namespace nuvo {

class ResourceFiles;
class SpriteFrameCache;
class TextureCache;
class WorkerPool;

/// What a load brought. A failed one is empty, and the loader has logged why.
class LoaderResult {
public:
    LoaderResult() = default;
    explicit LoaderResult(std::shared_ptr<const Bytes> bytes)
        : _bytes(std::move(bytes))
    {
    }

    bool ok() const { return _bytes != nullptr; }
    std::string getStrData() const { return _bytes ? std::string(_bytes->begin(), _bytes->end()) : std::string(); }
    /// A reader of its own, at position 0.
    ByteArray getData() const { return _bytes ? ByteArray(*_bytes) : ByteArray(); }

private:
    std::shared_ptr<const Bytes> _bytes;
};

/// Every callback comes between frames, never inside the call that asked for it, and also when the load failed.
class LoaderManager : public Object {
public:
    using Callback = std::function<void(const LoaderResult&)>;

    LoaderManager(WorkerPool& workers, const ResourceFiles& files, TextureCache& textures, SpriteFrameCache& sheets);

    /// An error status or a cut-off body is a failure.
    void getRemote(const std::string& address, Callback callback);
    /// Loads the image into the engine's texture cache.
    void getPic(const std::string& path, Action callback);
    /// Loads the picture as `getPic` does, and adds the frames that the description gives on it to the engine's
    /// sprite-frame cache.
    void getSheet(const std::string& picturePath, const std::string& plistPath, Action callback);
    /// The loader holds the file, and answers further requests from memory, until each has had its `removeAQuote`.
    void getBinary(const std::string& path, Callback completion);
    void removeAQuote(const std::string& path);

private:
    struct HeldFile {
        int quoteCount = 0;
        LoaderResult contents;
    };

    void binaryLoaded(const std::string& path, const Callback& completion, const LoaderResult& result);

    WorkerPool& _workers;
    const ResourceFiles& _files;
    TextureCache& _textures;
    SpriteFrameCache& _sheets;
    std::map<std::string, HeldFile> _heldFiles;
};

} // namespace nuvo
