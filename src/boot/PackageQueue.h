// Installs packages one after the other: download, unpack, retry. The hot update and the extension packs share it.
#pragma once

#include "boot/NativeLayer.h"
#include "boot/RetryPause.h"
#include "boot/UpdateCatalogue.h"
#include "native/AssetsUpdateMgr.h"

namespace nuvo {

class GameConfig;
class UpdateView;

/// The names under which the hot update and the extension packs keep a download until it is unpacked.
inline constexpr const char* UPDATE_FILE = "updateFile.zip";
inline constexpr const char* EXTENSION_PACK_FILE = "plusPackage.zip";

/// Whether a name at the top of the writable path is one of the client's own there, or lies under one: the version
/// folders, what the two queues keep and write beside it, and the key-value store's files.
bool isClientsOwnName(std::string_view name, std::string_view versionFolder);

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

    PackageQueue(const NativeLayer& native, GameConfig& config, const Traits& traits);

    /// Installs the packages from the addresses in `_downUrls`, of which there must be one.
    void install(std::vector<UpdatePackage> packages);
    /// Removes what an earlier run may have left in the folders, but a kept file that the first package will unpack.
    void removeLeftovers(const std::vector<UpdatePackage>& packages);
    /// The first address, except for the second attempt, which takes the backup if there is one.
    const std::string& takeAddress();

    /// Where the package is downloaded to and unpacked.
    virtual std::string getFolder(const UpdatePackage& package) const = 0;
    /// Every folder that `getFolder` may answer.
    virtual std::vector<std::string> getFolders() const = 0;
    virtual void packageInstalled(const UpdatePackage& package) = 0;
    virtual void allInstalled() = 0;
    virtual void noNewVersion() = 0;
    virtual void outOfRetries() = 0;

    void onDispose() override;

    GameConfig& _config;
    /// Shows the progress. May be empty.
    Weak<UpdateView> _updateView;
    std::vector<std::string> _downUrls;
    /// Between the attempts at a text or a package that failed.
    RetryPause _retryPause;

private:
    void updateNext();
    void onError(UpdateError error);
    void onProgress(int percent);
    void onSuccess(UpdateStatus status);
    void forgetKeptFile();
    void setNowProgress(int percent, std::string_view mark);
    std::string getKeptName() const;

    std::string _writablePath;
    std::string _versionFolder;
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
