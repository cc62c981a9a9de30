/*
 * Downloads a package into a kept file and unpacks that file, with the slow work on the worker
 * pool and the results handed back through weak bindings. A download is written under a part name
 * and renamed once it is complete. `download` and `uncompress` share nothing but the kept file,
 * whose path is built from the members at the time of each call. The names and folders therefore
 * have to be set before the call that uses them.
 */
#include "native/AssetsUpdateMgr.h"

#include "base/Log.h"
#include "native/Http.h"
#include "native/Package.h"
#include "native/WorkerPool.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace nuvo {

namespace {

namespace fs = std::filesystem;

// It lies in the folder of the kept file, so the final rename does not cross file systems.
std::string getPartFile(const std::string& keptFile)
{
    return keptFile + ".part";
}

std::optional<UpdateError> downloadFile(const std::string& address, const fs::path& destination,
                                        std::function<bool(int)> progress)
{
    // The kept file's name is only ever given to a complete download.
    const fs::path partial = getPartFile(destination);
    std::error_code error;
    // The error is not looked at here: without the folder, opening the file fails, and that is
    // reported as `createFile`.
    fs::create_directories(destination.parent_path(), error);
    std::ofstream file(partial, std::ios::binary);

    const auto write = [&file](std::span<const std::uint8_t> bytes) {
        return file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes)).good();
    };
    const bool fetched = file && httpGet(address, {write, std::move(progress)});
    // Closing flushes what is still buffered, so a full disk may show only now. That is why `file`
    // is tested again below.
    file.close();
    if (fetched && file) {
        fs::rename(partial, destination, error);
        if (!error)
            return std::nullopt;
    }

    fs::remove(partial, error);
    // The stream tells the causes apart. A failed open or write leaves it bad and gives
    // `createFile`, as does a failed rename; a good stream with a broken transfer gives `network`.
    if (file && !fetched)
        return UpdateError::network;
    logLine("Cannot write ", destination.string());
    return UpdateError::createFile;
}

} // namespace

AssetsUpdateMgr::AssetsUpdateMgr(WorkerPool& workers, Callbacks callbacks)
    : _workers(workers)
    , _callbacks(std::move(callbacks))
{
}

void AssetsUpdateMgr::download(const std::string& address)
{
    reportLater(UpdateStatus::allStarted);
    reportLater(UpdateStatus::fileStarted);

    // Called on a worker, so the manager is touched only inside the posted function. `last` starts
    // at -1 so that a first 0 is reported too; the figures 0, 0, 1, 1, 2 post just 0, 1 and 2.
    auto progress = [&workers = _workers, self = Weak(this), last = -1](int percent) mutable {
        if (std::exchange(last, percent) != percent) {
            workers.post([self, percent] {
                if (self)
                    self->_callbacks.progress(percent);
            });
        }
        // Gives the transfer up when the pool is stopping, so that shutting down need not wait for
        // a long download.
        return !workers.isStopping();
    };
    _workers.run([address, file = getKeptFile(), progress] { return downloadFile(address, file, progress); },
                 bindWeak(this, [](AssetsUpdateMgr& self, std::optional<UpdateError> error) {
                     if (error) {
                         self._callbacks.error(*error);
                         return;
                     }
                     self.reportLater(UpdateStatus::allDone);
                     // Needed because a transfer of unknown size has reported nothing but 0.
                     self._workers.post(
                         bindWeak(&self, [](AssetsUpdateMgr& later) { later._callbacks.progress(100); }));
                     self.reportLater(UpdateStatus::fileDone);
                 }));
}

void AssetsUpdateMgr::uncompress()
{
    reportLater(UpdateStatus::uncompressStarted);
    // Holds copies, as it runs on a worker while the members may change. Without a function from
    // `setTakenNames`, only the manager's own names are taken.
    const auto isTaken = [tempZipFile = _tempZipFile, taken = _isTaken](std::string_view name) {
        return isOwnName(tempZipFile, name) || (taken && taken(name));
    };
    _workers.run(
        [file = getKeptFile(), folder = _uncompressFilePath, isTaken] { return installPackage(file, folder, isTaken); },
        bindWeak(this, [](AssetsUpdateMgr& self, bool installed) {
            if (installed)
                self._callbacks.success(UpdateStatus::uncompressDone);
            else
                self._callbacks.error(UpdateError::uncompress);
        }));
}

void AssetsUpdateMgr::removeDownloadPacket()
{
    std::error_code ignored;
    fs::remove(getKeptFile(), ignored);
}

void AssetsUpdateMgr::removeLeftovers(const std::string& folder, bool keepKeptFile) const
{
    const std::string keptFile = fs::path(folder) / _tempZipFile;
    std::error_code ignored;
    fs::remove(getPartFile(keptFile), ignored);
    fs::remove_all(getStagingFolder(keptFile), ignored);
    if (!keepKeptFile)
        fs::remove(keptFile, ignored);
}

bool AssetsUpdateMgr::isOwnName(std::string_view tempZipFile, std::string_view name)
{
    const std::string keptFile(tempZipFile);
    // Whole names are compared: with a kept file "package.zip", "package.zip.part" is the
    // manager's own, but "my-package.zip" is not.
    return name == keptFile || name == getPartFile(keptFile) || name == getStagingFolder(keptFile);
}

std::string AssetsUpdateMgr::getKeptFile() const
{
    return fs::path(_writablePath) / _tempZipFile;
}

void AssetsUpdateMgr::reportLater(UpdateStatus status)
{
    _workers.post(bindWeak(this, [status](AssetsUpdateMgr& self) { self._callbacks.success(status); }));
}

} // namespace nuvo
