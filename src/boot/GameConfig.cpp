/*
 * Collects the settings that the start-up steps and the game share, and derives some from others.
 * The constructor reads the resource version from the build file; the SDK id, the big version and
 * the review list are filled in later by the callers. `apply` then adds the service addresses,
 * which depend on the SDK id being set.
 */
#include "boot/GameConfig.h"

#include "base/Log.h"
#include "native/KeyValueStore.h"
#include "native/Package.h"
#include "native/ResourceFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace nuvo {

namespace {

int readResVersion(const ResourceFiles& files)
{
    constexpr int DEFAULT_RES_VERSION = 574;
    const auto text = files.readText(BUILD_FILE);
    if (!text)
        return DEFAULT_RES_VERSION;
    // Parsing without exceptions turns broken text into a value in which `find` finds nothing, so
    // it ends at the default like a missing number.
    const auto build = nlohmann::json::parse(*text, nullptr, false);
    if (const auto version = build.find("resVersion"); version != build.end() && version->is_number())
        return truncateToInt(version->get<double>());
    logLine("Ignored ", BUILD_FILE, ": it has no number \"resVersion\"");
    return DEFAULT_RES_VERSION;
}

std::vector<ServerArea> makeDevelopmentServers(const ClientSettings& settings)
{
    constexpr std::pair<const char*, int> AREAS[] = {{"开发", 5}, {"测试", 5}, {"策划", 2}, {"审核", 1}};
    std::vector<ServerArea> areas;
    int serverId = 0;
    for (const auto& [name, serverCount] : AREAS) {
        ServerArea area{{name, static_cast<int>(areas.size()) + 1}};
        // Server ids run on through the areas while titles restart at 1: the first area has ids 1
        // to 5, the second 6 to 10, the third 11 and 12, the last 13.
        for (int number = 1; number <= serverCount; ++number) {
            area.sl.push_back({concat(++serverId), concat(number, "服"), ServerStatus::normal, settings.serverHost,
                               settings.serverPort});
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

} // namespace

std::string getVersionFolderName(std::string bigVersion)
{
    std::ranges::replace(bigVersion, '.', '_');
    return bigVersion;
}

GameConfig::GameConfig(const ClientSettings& settings, const ResourceFiles& files, KeyValueStore& store)
    : platformId(settings.platform)
    , resVersion(readResVersion(files))
    , verUrl(settings.loginHost + "/urlconfig/")
    , _store(store)
{
}

void GameConfig::setSdkId(std::optional<int> id)
{
    constexpr int LAST_ID_WITH_DEFAULT_SOURCES = 1000;
    sdkId = id.value_or(0);
    // `inSDK` reads the id just stored. Id 1001 selects the set "1001", 1000 keeps the default,
    // and so does 9999999, which has no host SDK.
    if (sdkId > LAST_ID_WITH_DEFAULT_SOURCES && inSDK())
        sources = concat(sdkId);
}

bool GameConfig::isShenHe() const
{
    // An unknown big version is not in review, even if the list holds an empty entry.
    return !bigVersion.empty() && std::ranges::count(shenHeBigVersion, bigVersion) > 0;
}

void GameConfig::writeKV(std::string_view key, std::string_view value)
{
    _store.set(key, value);
}

std::string GameConfig::readKV(std::string_view key) const
{
    return _store.get(key);
}

void GamePlatFormConfig::apply(GameConfig& config, const ClientSettings& settings)
{
    config.recordUrl = settings.loginHost + "/game/api/last_login_server.php";
    config.serverUrl = settings.loginHost + "/game/login_";
    config.payUrl = settings.loginHost + "/game/api/pay_";
    config.billUrl = settings.loginHost + "/game/api/o.php";
    if (config.isWin() || !config.inSDK())
        config.asl = makeDevelopmentServers(settings);
}

} // namespace nuvo
