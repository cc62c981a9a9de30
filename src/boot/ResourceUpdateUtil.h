// The extension-pack downloader: fetches the pictures that the game can start without.
#pragma once

#include "boot/NativeLayer.h"
#include "boot/PackageQueue.h"

namespace nuvo {

class ResourceUpdateUtil final : public PackageQueue {
public:
    enum class Mode {
        foreground = 1, ///< Behind a view on the tips layer.
        background = 2, ///< Unseen, and over Wi-Fi only.
    };

    /// The device key of the last pack that was unpacked, which is `packResVersion` of `globalData`.
    static constexpr std::string_view LOADED_KEY = "packResVersion";

    /// `onComplete` may be empty. It runs once, also when the packs could not be had.
    ResourceUpdateUtil(const NativeLayer& native, GameConfig& config, Action onComplete, Mode mode);

    void start();

private:
    void finish();

    std::string getFolder(const UpdatePackage& package) const override;
    std::vector<std::string> getFolders() const override { return {getFolder({})}; }
    void packageInstalled(const UpdatePackage& package) override;
    void allInstalled() override { finish(); }
    void noNewVersion() override { finish(); }
    void outOfRetries() override;
    void onDispose() override;

    NativeLayer _native;
    Action _onComplete;
    Mode _mode;
};

} // namespace nuvo
