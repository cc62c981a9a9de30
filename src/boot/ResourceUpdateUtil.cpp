/*
 * Feeds the extension packs named in `globalData` to the package queue and reports once when the
 * run is over. `start` either ends at once or installs the pending packs; success, no new version
 * and spent retries all lead to `finish`.
 */
#include "boot/ResourceUpdateUtil.h"

#include "base/Log.h"
#include "boot/BaseInterface.h"
#include "boot/GameConfig.h"
#include "boot/UpdateView.h"
#include "core/GlobalManager.h"
#include "data/records/GlobalData.h"
#include "engine/Engine.h"
#include "native/ResourceFiles.h"
#include "ui/ContainerManager.h"

namespace nuvo {

namespace {

constexpr int VIEW_Z = 99;
constexpr char PACK_KIND = 'b';

std::vector<UpdatePackage> getPendingPacks()
{
    // The loaded version is held as a pack name: "b12" parses to 12. A name that does not parse
    // counts as 0, which leaves every pack above version 0 pending.
    const auto loaded = UpdatePackage::parse(PACK_KIND, globalData.packResVersion);
    VersionList list;
    for (const std::string& name : globalData.packString) {
        if (auto pack = UpdatePackage::parse(PACK_KIND, name))
            list.packages.push_back(std::move(*pack));
    }
    // The packs go in as ordinary packages, so `choose` sorts them by version.
    return list.choose(loaded ? loaded->version : 0, std::nullopt);
}

} // namespace

ResourceUpdateUtil::ResourceUpdateUtil(const NativeLayer& native, GameConfig& config, Action onComplete, Mode mode)
    : PackageQueue(native, config, {EXTENSION_PACK_FILE, "EXT_PACKET_DOWNLOAD", 3})
    , _native(native)
    , _onComplete(std::move(onComplete))
    , _mode(mode)
{
    // One address at most is taken here, so a second attempt has no backup to turn to.
    if (config.sdkId == 0)
        _downUrls = {native.settings.resourceHost + "/resource/pkgs/"};
    else if (!config.downUrls.empty())
        _downUrls = {config.downUrls.front()};
}

void ResourceUpdateUtil::start()
{
    const bool mayDownload =
        _mode == Mode::foreground || globalManager.nuvoPlatformSDK->getNetworkState() == NetworkState::wifi;
    // The queue needs at least one address, so without one the run ends before `install`.
    if (!mayDownload || _downUrls.empty()) {
        finish();
        return;
    }
    if (_mode == Mode::foreground) {
        Node& tips = globalManager.containerManager->tipContainer;
        _updateView = tips.addChild(makeOwned<UpdateView>(_native.engine, _config), VIEW_Z);
    }
    // With nothing pending, the queue reports `allInstalled` at once, and `finish` runs within
    // this call.
    install(getPendingPacks());
}

void ResourceUpdateUtil::finish()
{
    // Comes first, so that the view is already disposed of when the callback runs.
    dispose();
    if (_onComplete)
        _onComplete();
}

std::string ResourceUpdateUtil::getFolder(const UpdatePackage&) const
{
    return _native.engine.files.getWritablePath();
}

void ResourceUpdateUtil::packageInstalled(const UpdatePackage& package)
{
    // Set in memory for this run and on the device for later ones.
    globalData.packResVersion = package.name;
    _config.writeKV(LOADED_KEY, package.name);
}

void ResourceUpdateUtil::outOfRetries()
{
    logLine("#The extension packs are left for the next start: no retries are left");
    finish();
}

void ResourceUpdateUtil::onDispose()
{
    if (_updateView)
        _updateView->dispose();
    PackageQueue::onDispose();
}

} // namespace nuvo
