// The two texts of the update service, "url.txt" and "version.txt", and the choice of packages from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvo {

struct UpdatePackage {
    /// From a field such as "c575". Nothing when no number follows its first character.
    static std::optional<UpdatePackage> parse(char kind, std::string_view field);

    char kind = 0;
    int version = 0;
    std::string name;
};

/// The addresses that "url.txt" gives an SDK id: the primary one, then the backup, each if there is one.
std::vector<std::string> parseDownloadAddresses(std::string_view catalogue, int sdkId);

struct VersionList {
    static VersionList parse(std::string_view text);

    /// What is newer than the two versions, in the order of installing. Without `additionVersion` no addition is taken.
    std::vector<UpdatePackage> choose(int resVersion, std::optional<int> additionVersion) const;

    /// The letters of the kinds that a complete list has and this one lacks.
    std::string missingKinds = "cdf";
    std::vector<UpdatePackage> packages;
    std::vector<UpdatePackage> additions;
    std::vector<std::string> extensionPacks{"b0"};
    std::vector<std::string> reviewVersions;
};

} // namespace nuvo
