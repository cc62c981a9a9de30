// The native update manager: downloads a package over HTTP and unpacks it.
#pragma once

#include "base/Object.h"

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

    /// Reports `allStarted`, `fileStarted` and the progress; then `allDone` and `fileDone`, or an error.
    void download(const std::string& address);
    /// Unpacks the kept file. Reports `uncompressStarted`; then `uncompressDone`, or an error.
    void uncompress();
    void removeDownloadPacket();

private:
    std::string getKeptFile() const;
    void reportLater(UpdateStatus status);

    WorkerPool& _workers;
    Callbacks _callbacks;
    std::string _tempZipFile = "package.zip";
    std::string _writablePath;
    std::string _uncompressFilePath;
};

} // namespace nuvo
