// All that the client knows before the game proper starts: platform, channel, versions and service addresses.
#pragma once

#include "boot/ClientSettings.h"

namespace nuvo {

class KeyValueStore;
class ResourceFiles;

enum class ServerStatus { maintenance = 0, recommended = 1, busy = 2, normal = 3, fresh = 4 };

/// One area of the development server list. The names are those of the login service's reply.
struct ServerArea {
    struct Info {
        /// Put before each server's title.
        std::string name;
        int id = 0;
        ServerStatus state = ServerStatus::normal;
        /// The prefix and the suffix of a server's entry address.
        std::string pre;
        std::string suf;
    };

    struct Server {
        std::string sid;
        /// The title's suffix.
        std::string tt;
        ServerStatus st = ServerStatus::normal;
        std::string ip;
        std::uint16_t port = 0;
    };

    Info ai;
    std::vector<Server> sl;
};

/// A build without a host SDK that is updated all the same. SDK id 0 has neither.
inline constexpr int SDK_ID_WITHOUT_HOST = 9999999;

/// The name of the folder, under the writable path, that holds the packages of a big version.
std::string getVersionFolderName(std::string bigVersion);

class GameConfig {
public:
    /// The version folder must have been set in `files`: the resource version is looked up there first.
    GameConfig(const ClientSettings& settings, const ResourceFiles& files, KeyValueStore& store);

    void setSdkId(std::optional<int> id);

    bool isIOS() const { return platformId == Platform::iOS; }
    bool isAndroid() const { return platformId == Platform::Android; }
    bool isWin() const { return platformId == Platform::Windows; }
    bool inSDK() const { return sdkId != 0 && sdkId != SDK_ID_WITHOUT_HOST; }
    /// Whether the running big version is in store review.
    bool isShenHe() const;

    void writeKV(std::string_view key, std::string_view value);
    std::string readKV(std::string_view key) const;

    Platform platformId;
    int sdkId = 0;
    std::string bigVersion;
    std::vector<std::string> shenHeBigVersion;
    /// A package raises it for the rest of the run. It is never stored.
    int resVersion;

    /// The suffix of the UI folder.
    std::string trunkType;
    /// The resource set.
    std::string sources = "default";
    std::string gmpanelTip;
    /// The extension packs.
    std::vector<std::string> plusList{"b0"};

    /// Where the update catalogue lies.
    std::string verUrl;
    /// Where packages lie: the primary address, then an optional backup.
    std::vector<std::string> downUrls;
    std::string recordUrl;
    std::string serverUrl;
    std::string payUrl;
    std::string billUrl;
    std::vector<ServerArea> asl;

private:
    KeyValueStore& _store;
};

namespace GamePlatFormConfig {

/// Fills in the four service addresses and, on Windows and without a host SDK, the development servers.
void apply(GameConfig& config, const ClientSettings& settings);

} // namespace GamePlatFormConfig

} // namespace nuvo
