// The hot update: brings the client's files up to date from the update service before the game proper starts.
#pragma once

#include "boot/NativeLayer.h"
#include "boot/PackageQueue.h"

namespace nuvo {

class LoaderResult;

class GameUpdate final : public PackageQueue {
public:
    /// `onComplete` runs once, when the run ends. It never does after 300 failed retries.
    GameUpdate(const NativeLayer& native, GameConfig& config, UpdateView& view, Action onComplete);

    /// Starts the run. A second call does nothing.
    void checkUpdate();

private:
    void fetch(std::string_view mark, const std::string& address, void (GameUpdate::*reply)(const LoaderResult&));
    void catalogueLoaded(const LoaderResult& result);
    void fetchVersionList();
    void versionListLoaded(const LoaderResult& result);
    void setTip(std::string_view mark);
    void updateComplete();

    std::string getFolder(const UpdatePackage& package) const override;
    std::vector<std::string> getFolders() const override;
    void packageInstalled(const UpdatePackage& package) override;
    void allInstalled() override;
    void noNewVersion() override { updateComplete(); }
    void outOfRetries() override;

    NativeLayer _native;
    Action _onComplete;
    std::string _writablePath;
    std::string _versionPath;
    bool _started = false;
};

} // namespace nuvo
