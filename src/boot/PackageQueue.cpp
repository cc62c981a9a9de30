/*
 * Drives one package at a time through a single `AssetsUpdateMgr`. `install` clears leftovers and
 * calls `updateNext`, which starts a download or, if the device key already names this package,
 * goes straight to unpacking. From there the manager's callbacks carry the run: `onSuccess`
 * unpacks a finished file, records the package and moves on, while `onError` spends a retry and
 * comes back to `updateNext` after a pause. `_current` is the shared position, and derived classes
 * decide folders, what to record and how the run ends.
 */
#include "boot/PackageQueue.h"

#include "base/Text.h"
#include "boot/Client.h"
#include "boot/GameConfig.h"
#include "boot/UpdateView.h"
#include "native/ResourceFiles.h"

#include <array>

namespace nuvo {

namespace {

// Shown right after the percentage, so the number of dots tells the stage.
constexpr std::string_view MARK_PREPARING = ".";
constexpr std::string_view MARK_DOWNLOADING = "..";
constexpr std::string_view MARK_UNPACKING = "...";
/// By error code.
constexpr std::array<std::string_view, 4> ERROR_MARKS{"!", "!.", "!..", "!..."};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The folder of any big version that is a number, as a later build may have it.
bool isVersionFolder(std::string_view name)
{
    // The first character must be a digit and underscores may only follow, so "1_2" matches and
    // "_1" does not.
    return !name.empty() && isDigit(name.front())
           && std::ranges::all_of(name, [](char c) { return isDigit(c) || c == '_'; });
}

} // namespace

bool isClientsOwnName(std::string_view name, std::string_view versionFolder)
{
    return name == versionFolder || isVersionFolder(name) || AssetsUpdateMgr::isOwnName(UPDATE_FILE, name)
           || AssetsUpdateMgr::isOwnName(EXTENSION_PACK_FILE, name)
           || KeyValueStore::isOwnName(Client::STORE_FILE, name);
}

PackageQueue::PackageQueue(const NativeLayer& native, GameConfig& config, const Traits& traits)
    : _config(config)
    , _retryPause(native.engine.scheduler, native.random)
    , _writablePath(native.engine.files.getWritablePath())
    , _versionFolder(getVersionFolderName(config.bigVersion))
    , _mgr(makeOwned<AssetsUpdateMgr>(native.workers,
                                      AssetsUpdateMgr::Callbacks{bindWeak(this, &PackageQueue::onError),
                                                                 bindWeak(this, &PackageQueue::onProgress),
                                                                 bindWeak(this, &PackageQueue::onSuccess)}))
    , _packKey(traits.packKey)
    , _retriesLeft(traits.retries)
{
    _mgr->setTempZipFile(traits.packFileName);
}

void PackageQueue::install(std::vector<UpdatePackage> packages)
{
    removeLeftovers(packages);
    // Moved only after `removeLeftovers` has read the first package from it.
    _packages = std::move(packages);
    _attempts = 0;
    updateNext();
}

void PackageQueue::removeLeftovers(const std::vector<UpdatePackage>& packages)
{
    // Built the same way as `getKeptName`, or a kept file would not be recognised: kind 'c' and
    // name "c575" give "cc575".
    const std::string kept = packages.empty() ? "" : concat(packages.front().kind, packages.front().name);
    const bool resumes = !packages.empty() && _config.readKV(_packKey) == kept;
    // At most one folder keeps its file. `resumes` is tested first, because an empty list has no
    // front package to ask for a folder.
    for (const std::string& folder : getFolders())
        _mgr->removeLeftovers(folder, resumes && folder == getFolder(packages.front()));
}

const std::string& PackageQueue::takeAddress()
{
    // The count goes up with each download: attempt 0 takes the front, 1 the back, 2 and later the
    // front again. With a single address, front and back are the same.
    return _attempts++ == 1 ? _downUrls.back() : _downUrls.front();
}

void PackageQueue::onDispose()
{
    _mgr.reset();
    Object::onDispose();
}

void PackageQueue::updateNext()
{
    if (_current == _packages.size()) {
        allInstalled();
        return;
    }
    const UpdatePackage& package = _packages[_current];
    setNowProgress(_percentPast, MARK_PREPARING);
    // A file that was kept from an earlier run needs its folders as much as a download does.
    const std::string folder = getFolder(package);
    _mgr->setWritablePath(folder);
    _mgr->setUncompressFilePath(folder);
    // Only the writable path itself holds the client's own names. The manager is reused from
    // package to package, so any other folder has to clear the check that an earlier package may
    // have set.
    if (folder == _writablePath)
        _mgr->setTakenNames(
            [versionFolder = _versionFolder](std::string_view name) { return isClientsOwnName(name, versionFolder); });
    else
        _mgr->setTakenNames(nullptr);
    if (_config.readKV(_packKey) == getKeptName())
        _mgr->uncompress();
    else
        _mgr->download(concat(takeAddress(), package.name, ".zip"));
}

void PackageQueue::onError(UpdateError error)
{
    // The error code is the index, so code 2 shows as "!..".
    setNowProgress(_percentPast, ERROR_MARKS[static_cast<std::size_t>(error)]);
    if (error == UpdateError::noNewVersion) {
        noNewVersion();
    } else if (_retriesLeft == 0) {
        outOfRetries();
    } else {
        // Counted over the whole run: unlike `_attempts` and the pause, this is not restored when
        // a package succeeds.
        --_retriesLeft;
        // Without this, `updateNext` would find the key still set and unpack the same file again
        // instead of downloading a new one.
        forgetKeptFile();
        _retryPause.wait(*this, bindWeak(this, &PackageQueue::updateNext));
    }
}

void PackageQueue::onProgress(int percent)
{
    const auto count = static_cast<double>(_packages.size());
    // Each package has an equal share of the bar. With three packages, the second at 50 percent
    // gives 34 + 17 = 51.
    const int before = ceilToInt(static_cast<double>(_current) / count * 100);
    const int share = ceilToInt(percent * (100 / count) / 100);
    // Both parts are rounded up, so the last of three packages would end at 67 + 34 = 101 without
    // the clamp. The maximum keeps the bar from moving back when a download is retried.
    const int total = std::clamp(std::max(before + share, _percentPast), 0, 100);
    if (_updateView)
        _updateView->setProgress(total);
    setNowProgress(total, MARK_DOWNLOADING);
}

void PackageQueue::onSuccess(UpdateStatus status)
{
    switch (status) {
    case UpdateStatus::allStarted:
    case UpdateStatus::fileStarted: break;
    case UpdateStatus::allDone: _percentPast = 1; break;
    case UpdateStatus::fileDone:
        // Written before unpacking starts, so that a run that ends midway can unpack the kept file
        // next time without downloading it.
        _config.writeKV(_packKey, getKeptName());
        _mgr->uncompress();
        break;
    case UpdateStatus::uncompressStarted: setNowProgress(_percentPast, MARK_UNPACKING); break;
    case UpdateStatus::uncompressDone:
        // `_current` has already moved on when `packageInstalled` runs. The package is recorded
        // before its file is forgotten, so a stop in between does not lose the record.
        packageInstalled(_packages[_current++]);
        forgetKeptFile();
        _attempts = 0;
        _retryPause.reset();
        updateNext();
        break;
    }
}

void PackageQueue::forgetKeptFile()
{
    _config.writeKV(_packKey, "");
    _mgr->removeDownloadPacket();
}

void PackageQueue::setNowProgress(int percent, std::string_view mark)
{
    // Stored even without a view, because `onProgress` uses it as its lower bound. With a view,
    // `_current` must still point at a package.
    _percentPast = percent;
    if (_updateView) {
        _updateView->setTips(concat("攻城狮们正在努力下载更新包", _packages[_current].name, '(', _current + 1, '/',
                                    _packages.size(), "),进度为", percent, '%', mark));
    }
}

std::string PackageQueue::getKeptName() const
{
    return concat(_packages[_current].kind, _packages[_current].name);
}

} // namespace nuvo
