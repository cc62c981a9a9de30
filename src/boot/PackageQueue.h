// Installs packages one after the other: download, unpack, retry. The hot update and the extension packs share it.
#pragma once

#include "boot/UpdateCatalogue.h"
#include "native/AssetsUpdateMgr.h"

namespace nuvo {

class GameConfig;
class UpdateView;

class PackageQueue : public Object {
protected:
    struct Traits {
        /// The name under which a download is held until it is unpacked.
        const char* packFileName;
        /// The device key that names the package of that file once it is complete.
        const char* packKey;
        /// For the whole run.
        int retries;
    };

    PackageQueue(WorkerPool& workers, GameConfig& config, const Traits& traits);

    /// Installs the packages from the addresses in `_downUrls`, of which there must be one.
    void install(std::vector<UpdatePackage> packages);
    /// The first address, except for the second attempt, which takes the backup if there is one.
    const std::string& takeAddress();

    /// Where the package is downloaded to and unpacked.
    virtual std::string getFolder(const UpdatePackage& package) const = 0;
    virtual void packageInstalled(const UpdatePackage& package) = 0;
    virtual void allInstalled() = 0;
    virtual void noNewVersion() = 0;
    virtual void outOfRetries() = 0;

    void onDispose() override;

    GameConfig& _config;
    /// Shows the progress. May be empty.
    Weak<UpdateView> _updateView;
    std::vector<std::string> _downUrls;

private:
    void updateNext();
    void onError(UpdateError error);
    void onProgress(int percent);
    void onSuccess(UpdateStatus status);
    void forgetKeptFile();
    void setNowProgress(int percent, std::string_view mark);
    std::string getKeptName() const;

    Owned<AssetsUpdateMgr> _mgr;
    const char* _packKey;
    int _retriesLeft;
    std::vector<UpdatePackage> _packages;
    std::size_t _current = 0;
    /// Those made for the text or the package that is wanted now.
    std::int64_t _attempts = 0;
    int _percentPast = -1;
};

} // namespace nuvo
