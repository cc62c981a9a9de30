/*
 * Turns the update service's line-based texts into addresses and package lists, then picks what to
 * install. `VersionList::parse` sorts lines by their first letter, and `choose` compares the
 * result with the installed versions. Fields without a usable number are dropped silently.
 */
#include "boot/UpdateCatalogue.h"

#include "base/Text.h"
#include "boot/GameConfig.h"

#include <algorithm>
#include <map>

namespace nuvo {

namespace {

constexpr std::string_view LINE_ENDS = "\r\n";

void addPackages(std::vector<UpdatePackage>& packages, char kind, const std::vector<std::string>& fields)
{
    for (const std::string& field : fields) {
        if (auto package = UpdatePackage::parse(kind, field))
            packages.push_back(std::move(*package));
    }
}

} // namespace

std::optional<UpdatePackage> UpdatePackage::parse(char kind, std::string_view field)
{
    // "c575" gives version 575, while the name keeps the whole field. The empty check comes first
    // because `substr(1)` throws on an empty view.
    const auto version = field.empty() ? std::nullopt : parseInt(field.substr(1));
    return version ? std::optional(UpdatePackage{kind, *version, std::string(field)}) : std::nullopt;
}

std::vector<std::string> parseDownloadAddresses(std::string_view catalogue, int sdkId)
{
    constexpr std::int64_t BACKUP_KEY_OFFSET = 20000;

    std::map<std::string, std::string> addressByKey;
    for (const std::string& line : split(catalogue, LINE_ENDS)) {
        // Lines without exactly two fields are ignored, and a later line replaces an earlier one
        // with the same key.
        if (const auto fields = split(line, "#"); fields.size() == 2)
            addressByKey[fields[0]] = fields[1];
    }

    // An id without a line of its own falls back to the entry for 0.
    std::int64_t key = addressByKey.contains(concat(sdkId)) ? sdkId : 0;
    if (sdkId == SDK_ID_WITHOUT_HOST)
        key = -1;

    std::vector<std::string> addresses;
    // Key 5 looks up 5 and 20005; key -1 looks up -1 and 19999.
    for (const std::int64_t wanted : {key, key + BACKUP_KEY_OFFSET}) {
        if (const auto found = addressByKey.find(concat(wanted)); found != addressByKey.end())
            addresses.push_back(found->second);
    }
    return addresses;
}

VersionList VersionList::parse(std::string_view text)
{
    VersionList list;
    for (const std::string& line : split(text, LINE_ENDS)) {
        const char kind = line.front();
        const auto fields = split(line, ",");
        // The letter alone counts: a line whose number does not parse still marks its kind as
        // present.
        std::erase(list.missingKinds, kind);
        switch (kind) {
        case 'c':
        case 'd':
        case 'f':
        case 'u':
        // The whole line is one package here, whereas a 'v' line is split at its commas.
        case 'g': addPackages(list.packages, kind, {line}); break;
        case 'v': addPackages(list.packages, kind, fields); break;
        case 'a':
            list.additions.clear();
            addPackages(list.additions, kind, fields);
            break;
        case 'b':
            // Keeps the default "b0" in front and drops the packs of an earlier 'b' line.
            list.extensionPacks.resize(1);
            list.extensionPacks.insert(list.extensionPacks.end(), fields.begin(), fields.end());
            break;
        case 'p':
            list.reviewVersions.clear();
            for (const std::string& field : fields)
                list.reviewVersions.push_back(field.substr(1));
            break;
        default: break;
        }
    }
    return list;
}

std::vector<UpdatePackage> VersionList::choose(int resVersion, std::optional<int> additionVersion) const
{
    // Additions come first, in listed order, then packages by rising version. Only strictly newer
    // ones pass: at version 570, the list c575, d572, c570 yields d572, c575.
    std::vector<UpdatePackage> chosen;
    const auto takeNewer = [&chosen](const std::vector<UpdatePackage>& offered, int version) {
        std::ranges::copy_if(offered, std::back_inserter(chosen),
                             [version](const UpdatePackage& package) { return package.version > version; });
    };
    if (additionVersion)
        takeNewer(additions, *additionVersion);
    auto sorted = packages;
    // Stable, so packages of equal version keep their order in the list.
    std::ranges::stable_sort(sorted, {}, &UpdatePackage::version);
    takeNewer(sorted, resVersion);
    return chosen;
}

} // namespace nuvo
