/*
 * Turns the command line into a filled `Options` or an exit status. `parseOptions` has `describe`
 * tie each switch to one `Options` object, whose initial values double as the defaults quoted in
 * the help. Values with an inner form go through the small `read` functions, which answer false
 * for bad text, and that becomes a CLI11 validation error. After the parsing, folders left empty
 * get their defaults and both are checked, so a returned `Options` names two folders that were
 * there.
 */
#include "desktop/Options.h"

#include "base/Text.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <filesystem>
#include <iostream>

namespace nuvo {

namespace {

namespace fs = std::filesystem;

// Given both for a bad command line and for a folder that cannot be used.
constexpr int USAGE_STATUS = 2;
constexpr int MIN_WINDOW_SIDE = 100;
constexpr int MAX_WINDOW_SIDE = 8192;
constexpr double MIN_SIGN_IN_DEADLINE = 0.1;
constexpr double MAX_SIGN_IN_DEADLINE = 3600;

const std::map<std::string, Platform> PLATFORMS{
    {"linux", Platform::Linux}, {"windows", Platform::Windows}, {"android", Platform::Android}, {"ios", Platform::iOS}};

// Both bounds are allowed. Text that is no number and a number out of range give the same empty
// answer.
std::optional<int> parseBetween(std::string_view text, int low, int high)
{
    const auto number = parseInt(text);
    return number && *number >= low && *number <= high ? number : std::nullopt;
}

bool readServer(std::string_view text, Options& options)
{
    // The last colon, so that those of an IPv6 address stay in the host: `[::1]:7000` splits into
    // `[::1]` and `7000`, and the brackets are then taken off to leave `::1`.
    const auto colon = text.rfind(':');
    // Without a colon, `npos + 1` wraps to 0 and the whole text is read as the port, so the check
    // below must still look at `colon`.
    const auto port = parseBetween(text.substr(colon + 1), 1, UINT16_MAX);
    if (colon == std::string_view::npos || colon == 0 || !port)
        return false;
    const std::string_view host = text.substr(0, colon);
    options.client.serverHost = host.starts_with('[') && host.ends_with(']') ? host.substr(1, colon - 2) : host;
    options.client.serverPort = static_cast<std::uint16_t>(*port);
    return true;
}

bool readLoginHost(std::string_view text, Options& options)
{
    options.client.loginHost = text.substr(0, text.find_last_not_of('/') + 1);
    return options.client.loginHost.starts_with("http://") || options.client.loginHost.starts_with("https://");
}

bool readPlatform(std::string_view text, Options& options)
{
    const auto found = PLATFORMS.find(std::string(text));
    if (found != PLATFORMS.end())
        options.client.platform = found->second;
    return found != PLATFORMS.end();
}

bool readSize(std::string_view text, Options& options)
{
    const auto cross = text.find('x');
    // 0 can stand for a bad side because it lies below the least one allowed. A lone `800` would
    // be read as both sides, which is why `cross` is checked too.
    options.width = parseBetween(text.substr(0, cross), MIN_WINDOW_SIDE, MAX_WINDOW_SIDE).value_or(0);
    options.height = parseBetween(text.substr(cross + 1), MIN_WINDOW_SIDE, MAX_WINDOW_SIDE).value_or(0);
    return cross != std::string_view::npos && options.width > 0 && options.height > 0;
}

// The app keeps references to `options`, which must therefore outlive the parsing.
void describe(CLI::App& app, Options& options)
{
    const auto addParsed = [&](const std::string& name, const std::string& form, const std::string& help, auto read) {
        // Runs during the parsing, after `describe` has returned, so it holds copies of all but
        // `options`.
        const auto take = [=, &options](const std::string& text) {
            if (!read(text, options))
                throw CLI::ValidationError(name, concat('"', text, "\" is not a valid ", form));
        };
        app.add_option_function<std::string>(name, take, help)->type_name(form);
    };
    const ClientSettings& client = options.client;

    // A script can then give defaults that its caller overrides.
    app.option_defaults()->take_last();
    // CLI11 hands its option defaults to an option as it is added, so the options must come after
    // `take_last`. With it, `--sdk-id 1 --sdk-id 2` gives 2.
    app.add_option("--resources", options.resources, "The build's own files (default: ../world from the program)")
        ->type_name("DIR");
    app.add_option("--writable", options.writable, "Where updates and settings go (default: the user's data folder)")
        ->type_name("DIR");
    addParsed("--server", "HOST:PORT",
              concat("The game server (default: ", client.serverHost, ':', client.serverPort, ')'), readServer);
    // The empty description keeps the bounds out of the help, which then shows just SECONDS.
    app.add_option(
           "--sign-in-deadline", options.client.signInDeadline,
           concat("How long the game server may take to answer the sign-in (default: ", client.signInDeadline, " s)"))
        ->check(CLI::Range(MIN_SIGN_IN_DEADLINE, MAX_SIGN_IN_DEADLINE).description(""))
        ->type_name("SECONDS");
    addParsed("--login-host", "URL", concat("The update and login services (default: ", client.loginHost, ')'),
              readLoginHost);
    addParsed("--platform", "linux|windows|android|ios", "What to behave as; only the last two have a host",
              readPlatform);
    app.add_option("--sdk-id", options.sdkId, "The host's channel; 0 means no hot update")->type_name("N");
    app.add_option("--big-version", options.bigVersion, "The host's version (default: 0.1)")->type_name("TEXT");
    addParsed("--size", "WxH", concat("The window (default: ", options.width, 'x', options.height, ')'), readSize);
    app.add_flag_callback(
        "--no-splash", [&options] { options.client.showSplashes = false; }, "Skip the splashes");
    // The seed and the frame count are optionals, so a given 0 differs from none given.
    app.add_option("--seed", options.seed, "The seed of all chance (default: the time)")->type_name("N");
    app.add_flag("--headless", options.headless, "Use no display and no sound device");
    app.add_option("--frames", options.frames, "Exit after so many frames")
        ->check(CLI::Range(0, INT32_MAX).description(""))
        ->type_name("N");
    app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->type_name("FILE");
}

std::string takeSdlPath(char* path)
{
    // Frees SDL's string once the returned copy has been made. A null path gives an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(path, SDL_free);
    return path ? path : "";
}

int refuse(std::string_view why)
{
    std::cerr << "nuvo: " << why << '\n';
    return USAGE_STATUS;
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv)
{
    Options options;
    CLI::App app("The client of an online role-playing game set in Chinese myth.", "nuvo");
    describe(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // `CLI::Success` derives from `CLI::Error`, so it has to be caught first, or asking for
        // help would be refused as a mistake.
        return app.exit(help);
    } catch (const CLI::Error& error) {
        return refuse(concat(error.what(), " (see --help)"));
    }

    // Keeps the file system calls from throwing. Its value is not read, since `is_directory`
    // decides.
    std::error_code error;
    // SDL's base path ends in a separator: `/opt/nuvo/bin/` gives `/opt/nuvo/world`.
    if (options.resources.empty())
        options.resources = fs::path(takeSdlPath(SDL_GetBasePath()) + "../world").lexically_normal();
    if (!fs::is_directory(options.resources, error))
        return refuse(concat("there is no resource folder \"", options.resources, "\"; name one with --resources"));

    if (options.writable.empty())
        options.writable = takeSdlPath(SDL_GetPrefPath("", "nuvo"));
    // Unlike the resources, this folder is made when it is not there. The result is ignored, as it
    // is also false for a folder that already exists.
    fs::create_directories(options.writable, error);
    if (!fs::is_directory(options.writable, error))
        return refuse(concat("cannot make the folder \"", options.writable, "\"; name another with --writable"));
    return options;
}

} // namespace nuvo
