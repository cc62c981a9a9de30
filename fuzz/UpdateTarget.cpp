// The update service's two texts and its packages: each alone, and as the start-up fetches them.
#include "base/Text.h"
#include "boot/PackageQueue.h"
#include "boot/UpdateCatalogue.h"
#include "fuzz/FuzzTarget.h"
#include "native/Package.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"
#include "support/TestClient.h"
#include "support/Zip.h"

#include <filesystem>

namespace nuvo {

namespace {

namespace fs = std::filesystem;

enum Way : char { catalogue, packageBytes, packageEntries, sharedEntries, startUp, WAYS };

/// Where the packages of the start-up's big version go.
constexpr std::string_view VERSION_FOLDER = "0_1";

using Snapshot = std::map<std::string, std::string>;

/// The files and links in and below a folder.
Snapshot snapshotOf(const TempFolder& folder)
{
    Snapshot files;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        require(!entry.is_symlink(), "no link is installed");
        if (!entry.is_directory())
            files[entry.path().lexically_relative(folder.path())] = readFile(entry.path());
    }
    return files;
}

/// Each line is a name, then "=" and the content, or ">" and where it links to. Its checksums are right.
std::string zipOf(std::string_view lines)
{
    constexpr std::size_t MAX_ENTRIES = 12;
    std::vector<ZipEntry> entries;
    for (const std::string& line : split(lines, "\n")) {
        const std::size_t sign = line.find_first_of("=>");
        if (sign != std::string::npos && entries.size() < MAX_ENTRIES)
            entries.push_back({line.substr(0, sign), line.substr(sign + 1), line[sign] == '>'});
    }
    return makeZip(entries);
}

void readCatalogue(std::string_view text)
{
    for (const int sdkId : {0, 7, INT32_MAX})
        parseDownloadAddresses(text, sdkId);
    for (const UpdatePackage& package : VersionList::parse(text).choose(574, 1))
        require(package.version > 1, "only what is newer is chosen");
}

bool install(std::string_view zip)
{
    // Deep enough that a name which climbs out still lands where it is seen.
    const std::string installed = "a/b/c/installed/";
    const TempFolder disk;
    disk.write(installed + "res/build.json", "old");
    disk.write(installed + "res/image/1.png", "old");
    disk.write("package.zip", zip);

    const Snapshot before = snapshotOf(disk);
    const bool done = installPackage(disk.file("package.zip"), disk.file(installed));
    Snapshot after = snapshotOf(disk);
    require(done || after == before, "a package that is refused changes nothing");
    std::erase_if(after, [&](const auto& file) { return file.first.starts_with(installed); });
    require(after == Snapshot{{"package.zip", std::string(zip)}}, "nothing is left outside the folder");
    return done;
}

/// The client's names in the writable path still are what the client made of them, whatever a package held.
void requireOwnNamesKept(const TempFolder& writable)
{
    for (const auto& entry : fs::directory_iterator(writable.path())) {
        const std::string name = entry.path().filename();
        const bool isFolder = name == VERSION_FOLDER || name == getStagingFolder(UPDATE_FILE)
                              || name == getStagingFolder(EXTENSION_PACK_FILE);
        if (isClientsOwnName(name, VERSION_FOLDER))
            require(entry.is_directory() == isFolder, "a package takes none of the client's names");
    }
}

/// The text is the version list and, from its lines with a "=", every package.
void start(std::string_view text)
{
    constexpr int SDK_ID_WITH_ADDITIONS = 99;
    constexpr int FRAMES = 60;

    // The addresses are ours, so that no other host is ever asked.
    HttpServer http;
    http.serveText("/urlconfig/url.txt", concat("0###", http.url("/")));
    http.serveText("/version.txt", std::string(text));
    const std::string package = zipOf(text);
    for (const char* name : {"/c575.zip", "/g576.zip", "/a1.zip", "/b1.zip"})
        http.serveText(name, package);

    const TempFolder resources;
    const TempFolder writable;
    TestSetup setup{.resources = resources.path(), .writable = writable.path(), .sdkId = SDK_ID_WITH_ADDITIONS};
    setup.settings.platform = Platform::Android;
    setup.settings.loginHost = setup.settings.resourceHost = http.url();
    // The second start reads what the first has installed.
    for (const int frames : {FRAMES, 2})
        TestClient(setup).frames(frames);
    requireOwnNamesKept(writable);
}

void fuzzUpdate(FuzzInput& input)
{
    const Way way = static_cast<Way>(input.below(WAYS));
    if (way == sharedEntries) {
        const auto size = static_cast<std::uint32_t>(input.below(1 << 16)) * 64;
        const std::vector<std::string> names = split(input.takeRest(), "\n");
        require(!install(makeZipOfZeros(names, size, true)) || names.size() < 2,
                "entries that share bytes are refused");
        return;
    }
    const std::string_view rest = input.takeRest();
    if (way == catalogue)
        readCatalogue(rest);
    else if (way == startUp)
        start(rest);
    else
        install(way == packageBytes ? std::string(rest) : zipOf(rest));
}

std::vector<std::string> makeSeeds()
{
    const std::string list = "c575\nd1\nf1\nu2\nv3,v4\ng576\na1\nb1\np0.2\n";
    const std::string entries =
        "res/build.json={\"resVersion\":576}\nres/new/=\nres/image/1.png=" + std::string(99, 'x');
    const auto seed = [](Way way, const std::string& rest) { return static_cast<char>(way) + rest; };
    return {
        seed(catalogue, "0###http://a/\r\n20000###http://b/\n7###c\n" + list),
        seed(packageBytes, zipOf(entries)),
        seed(packageEntries, entries),
        seed(packageEntries, "a=1\na/b=2\nres/image=3"),
        seed(packageEntries, "up>..\nup/out=1\n../out=2"),
        seed(startUp, list + entries + "\nstore.json={\"ADDITIONVERSION\":\"0\"}\nres/data/yuyanbao.txt={\"a\":\"b\"}"),
        seed(sharedEntries, std::string("\0\1res/a\nres/b\nres/c", 17)),
        seed(startUp, list + "0_1=x\nupdateFile.zip.part/x=1\nstore.json.new/x=1\nplusPackage.zip=2\n1_3/res/x=3"),
    };
}

} // namespace

const FuzzTarget UPDATE_TARGET{"update", fuzzUpdate, makeSeeds};

} // namespace nuvo
