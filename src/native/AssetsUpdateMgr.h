// The native update manager: downloads a package over HTTP and unpacks it.
#pragma once

#include "base/Object.h"

#include <functional>
#include <string>

namespace nuvo {

class WorkerPool;

enum class UpdateError { createFile = 0, network = 1, noNewVersion = 2, uncompress = 3 };

enum class UpdateStatus {
    allDone = 1,
    allStarted = 2,
    fileStarted = 3,
    fileDone = 4,
    uncompressStarted = 5,
    uncompressDone = 6,
};

/// One download or unpacking at a time. The callbacks come between frames, and no more once the manager is disposed.
class AssetsUpdateMgr : public Object {
public:
    struct Callbacks {
        std::function<void(UpdateError)> error;
        std::function<void(int percent)> progress;
        std::function<void(UpdateStatus)> success;
    };

    AssetsUpdateMgr(WorkerPool& workers, Callbacks callbacks);

    /// The name under which a download is kept until it is unpacked.
    void setTempZipFile(std::string name) { _tempZipFile = std::move(name); }
    /// The folder where downloads go.
    void setWritablePath(std::string folder) { _writablePath = std::move(folder); }
    void setUncompressFilePath(std::string folder) { _uncompressFilePath = std::move(folder); }

    /// Names at the top of the unpack folder that a package may not write over or under, beside the manager's own.
    /// The function is called on a worker.
    void setTakenNames(std::function<bool(std::string_view name)> isTaken) { _isTaken = std::move(isTaken); }

    /// Reports `allStarted`, `fileStarted` and the progress; then `allDone`, the progress of 100 and `fileDone`, or an
    /// error. A listener of `allDone` may thus forget the figure it has shown, and still be given the whole one.
    void download(const std::string& address);
    /// Unpacks the kept file. Reports `uncompressStarted`; then `uncompressDone`, or an error.
    void uncompress();
    void removeDownloadPacket();
    /// Removes from the folder what a run that was cut short may have left: the part of a download, the staging
    /// folder, and, unless it is to be unpacked, the kept file.
    void removeLeftovers(const std::string& folder, bool keepKeptFile) const;

    /// Whether a name at the top of a folder is, or holds, a file that a manager with that kept file writes there.
    static bool isOwnName(std::string_view tempZipFile, std::string_view name);

private:
    std::string getKeptFile() const;
    void reportLater(UpdateStatus status);

    WorkerPool& _workers;
    Callbacks _callbacks;
    std::string _tempZipFile = "package.zip";
    std::string _writablePath;
    std::string _uncompressFilePath;
    std::function<bool(std::string_view)> _isTaken;
};

} // namespace nuvo
