/*
 * Splits each load in two: the blocking part runs on the worker pool, and a second part, handed to
 * the pool with it, stores the outcome and calls the requester back. Requests that the caches or
 * the held files can already answer are posted instead, so those callers too are answered later.
 * The worker's part touches no cache; it returns plain values, and the second part puts them in
 * place.
 */
#include "native/LoaderManager.h"

#include "base/Log.h"
#include "engine/Image.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "native/Http.h"
#include "native/ResourceFiles.h"
#include "native/WorkerPool.h"

namespace nuvo {

namespace {

/// Far beyond any catalogue or login reply.
constexpr std::size_t MAX_REMOTE_TEXT = 4 * 1024 * 1024;

LoaderResult fetch(const std::string& address, const WorkerPool& workers)
{
    auto body = std::make_shared<Bytes>();
    const auto write = [&body](std::span<const std::uint8_t> bytes) {
        body->insert(body->end(), bytes.begin(), bytes.end());
        // A body of exactly 4194304 bytes still passes; one byte more makes this false.
        return body->size() <= MAX_REMOTE_TEXT;
    };
    const auto progress = [&workers](int) { return !workers.isStopping(); };
    return httpGet(address, {write, progress}) ? LoaderResult(body) : LoaderResult();
}

LoaderResult readFile(const ResourceFiles& files, const std::string& path)
{
    if (auto bytes = files.read(path))
        return LoaderResult(std::make_shared<Bytes>(std::move(*bytes)));
    logLine("Cannot read the file ", path);
    return {};
}

/// Of a picture that was not loaded yet.
struct SheetFiles {
    std::optional<Image> picture;
    std::optional<SheetDescription> sheet;
};

} // namespace

LoaderManager::LoaderManager(WorkerPool& workers, const ResourceFiles& files, TextureCache& textures,
                             SpriteFrameCache& sheets)
    : _workers(workers)
    , _files(files)
    , _textures(textures)
    , _sheets(sheets)
{
}

void LoaderManager::getRemote(const std::string& address, Callback callback)
{
    _workers.run([address, &workers = _workers] { return fetch(address, workers); }, std::move(callback));
}

void LoaderManager::getPic(const std::string& path, Action callback)
{
    if (_textures.find(path)) {
        _workers.post(std::move(callback));
        return;
    }
    _workers.run([path, &files = _files] { return readImage(files, path); },
                 bindWeak(this, [path, callback](LoaderManager& self, const std::optional<Image>& image) {
                     if (image)
                         self._textures.add(path, *image);
                     callback();
                 }));
}

void LoaderManager::getSheet(const std::string& picturePath, const std::string& plistPath, Action callback)
{
    // Taken along as a plain flag, so the worker does not look into the cache.
    const bool pictureLoaded = _textures.find(picturePath) != nullptr;
    if (pictureLoaded && _sheets.hasSheet(plistPath)) {
        _workers.post(std::move(callback));
        return;
    }
    _workers.run(
        [picturePath, plistPath, pictureLoaded, &files = _files] {
            SheetFiles loaded;
            if (!pictureLoaded) {
                loaded.picture = readImage(files, picturePath);
                // Without its picture a description is not read, nor its faults told.
                if (!loaded.picture)
                    return loaded;
            }
            loaded.sheet = readSheet(files, plistPath);
            return loaded;
        },
        bindWeak(this, [picturePath, plistPath, callback](LoaderManager& self, const SheetFiles& loaded) {
            if (loaded.picture)
                self._textures.add(picturePath, *loaded.picture);
            // Looked up by path, as the texture may come from this load or an earlier one. After a
            // failed load the sheet is empty, and the callback still follows.
            self._sheets.addSheet(plistPath, loaded.sheet, self._textures.find(picturePath));
            callback();
        }));
}

void LoaderManager::getBinary(const std::string& path, Callback completion)
{
    HeldFile& held = _heldFiles[path];
    // Counted at the request, so a failed load needs its `removeAQuote` too. Two requests before
    // the file has come make the count 2 and read it twice.
    ++held.quoteCount;
    if (held.contents.ok()) {
        // The copy shares the bytes, so they outlive a `removeAQuote` that erases the entry before
        // the callback runs.
        _workers.post([completion = std::move(completion), contents = held.contents] { completion(contents); });
        return;
    }
    _workers.run([path, &files = _files] { return readFile(files, path); },
                 bindWeak(this, &LoaderManager::binaryLoaded, path, std::move(completion)));
}

void LoaderManager::removeAQuote(const std::string& path)
{
    if (const auto held = _heldFiles.find(path); held != _heldFiles.end() && --held->second.quoteCount == 0)
        _heldFiles.erase(held);
}

void LoaderManager::binaryLoaded(const std::string& path, const Callback& completion, const LoaderResult& result)
{
    // The entry is gone if its quotes were removed during the load. It is not made again, as
    // nobody would release it, but the requester still gets the result.
    if (const auto held = _heldFiles.find(path); held != _heldFiles.end())
        held->second.contents = result;
    completion(result);
}

} // namespace nuvo
