/*
 * Works out which packages the client lacks and leaves their installation to `PackageQueue`. The
 * steps follow each other through loader replies: the catalogue gives the download addresses, one
 * of these gives the version list, and the list gives the packages. The queue reports back through
 * the overridden methods. Paths that finish meet in `updateComplete`, which hands control back to
 * the owner.
 */
#include "boot/GameUpdate.h"

#include "base/Log.h"
#include "base/Random.h"
#include "boot/GameConfig.h"
#include "boot/UpdateView.h"
#include "engine/Engine.h"
#include "native/LoaderManager.h"
#include "native/ResourceFiles.h"

namespace nuvo {

namespace {

constexpr std::string_view ADDITION_KEY = "ADDITIONVERSION";
constexpr int SDK_ID_WITH_ADDITIONS = 99;
/// The greatest of the random queries that keep caches from answering.
constexpr int MAX_QUERY = 100000;

} // namespace

GameUpdate::GameUpdate(const NativeLayer& native, GameConfig& config, UpdateView& view, Action onComplete)
    : PackageQueue(native, config, {UPDATE_FILE, "PACKET_DOWNLOAD", 300})
    , _native(native)
    , _onComplete(std::move(onComplete))
    , _writablePath(native.engine.files.getWritablePath())
    , _versionPath(_writablePath + getVersionFolderName(config.bigVersion))
{
    _updateView = view;
    logLine("#writablePath ", _writablePath);
    logLine("#versionPath ", _versionPath);
    logLine("### (.)准备更新，(..)正在下载，(...)正在解压缩，!Error(序号)，");
}

void GameUpdate::checkUpdate()
{
    if (std::exchange(_started, true))
        return;
    // Id 0 skips the update altogether. Id 9999999 has no host SDK either, yet goes on to the
    // catalogue.
    if (_config.sdkId == 0)
        updateComplete();
    else
        fetch(".", _config.verUrl + "url.txt", &GameUpdate::catalogueLoaded);
}

void GameUpdate::fetch(std::string_view mark, const std::string& address,
                       void (GameUpdate::*reply)(const LoaderResult&))
{
    setTip(mark);
    _native.loader.getRemote(concat(address, '?', _native.random.upTo(MAX_QUERY)), bindWeak(this, reply));
}

void GameUpdate::catalogueLoaded(const LoaderResult& result)
{
    setTip("!.");
    _downUrls = parseDownloadAddresses(result.getStrData(), _config.sdkId);
    // Without a download address for this SDK id there is nowhere to fetch from, so the game
    // starts with the files it has.
    if (_downUrls.empty())
        updateComplete();
    else
        fetchVersionList();
}

void GameUpdate::fetchVersionList()
{
    fetch("..", takeAddress() + "version.txt", &GameUpdate::versionListLoaded);
}

void GameUpdate::versionListLoaded(const LoaderResult& result)
{
    const std::string text = result.getStrData();
    const VersionList list = VersionList::parse(text);
    if (!list.missingKinds.empty()) {
        logLine(text.empty() ? "#version.txt加载失败" : "#验证不通过" + list.missingKinds);
        // An incomplete list is fetched again after a pause, and `takeAddress` is asked anew for
        // each try.
        _retryPause.wait(*this, bindWeak(this, &GameUpdate::fetchVersionList));
        return;
    }
    _retryPause.reset();
    setTip("!..");
    // Stored before the choice of packages, so the pack list and review versions reach the game
    // even when nothing is installed.
    _config.plusList = list.extensionPacks;
    _config.shenHeBigVersion = list.reviewVersions;

    std::optional<int> additionVersion;
    // A missing or unreadable stored version counts as 0. For other SDK ids the value stays empty,
    // which is distinct from 0.
    if (_config.sdkId == SDK_ID_WITH_ADDITIONS)
        additionVersion = parseInt(_config.readKV(ADDITION_KEY)).value_or(0);
    auto packages = list.choose(_config.resVersion, additionVersion);
    // A big version in review gets no packages, even when the list offers newer ones.
    if (packages.empty() || std::ranges::count(list.reviewVersions, _config.bigVersion) > 0) {
        logLine("#没有版本更新");
        removeLeftovers(packages);
        updateComplete();
        return;
    }
    setTip("...");
    logLine("#start update ", packages.size());
    install(std::move(packages));
}

void GameUpdate::setTip(std::string_view mark)
{
    if (_updateView)
        _updateView->setTips(concat(START_UP_TIP, mark));
}

void GameUpdate::updateComplete()
{
    // Handed over before the callback, because the config outlives this object.
    _config.downUrls = _downUrls;
    // Later calls of `setTip` now leave the view alone.
    _updateView = nullptr;
    _onComplete();
}

std::string GameUpdate::getFolder(const UpdatePackage& package) const
{
    // Kinds 'a' and 'g' go beside the version folders and so are shared by all big versions; other
    // kinds belong to the current one.
    return package.kind == 'a' || package.kind == 'g' ? _writablePath : _versionPath;
}

std::vector<std::string> GameUpdate::getFolders() const
{
    return {_writablePath, _versionPath};
}

void GameUpdate::packageInstalled(const UpdatePackage& package)
{
    // An addition's version goes into the store and is read back on the next run. Other kinds
    // raise the resource version in memory.
    if (package.kind == 'a')
        _config.writeKV(ADDITION_KEY, concat(package.version));
    else
        _config.resVersion = package.version;
}

void GameUpdate::allInstalled()
{
    setTip(",请稍等...");
    updateComplete();
}

void GameUpdate::outOfRetries()
{
    logLine("#The update has stopped: no retries are left");
}

} // namespace nuvo
