/*
 * Reads the command line and either writes the world's resource folder or serves it. Both
 * subcommands fill the same `folder`, and the exit code tells whether the chosen one succeeded.
 */
#include "base/Log.h"
#include "sandbox/pack/World.h"
#include "sandbox/server/TcpServer.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app("A small world to run the nuvo client against.", "nuvo-sandbox");
    // Exactly one subcommand must be given, so at the end of main "not build" can only mean
    // "serve".
    app.require_subcommand(1);

    std::string folder;
    CLI::App* build = app.add_subcommand("build", "Write the world's resource folder");
    build->add_option("DIR", folder, "Where to write it")->required();

    constexpr int MAX_CROWD = 5000;
    std::uint16_t port = 8800;
    nuvo::sandbox::RealmOptions options;
    CLI::App* serve = app.add_subcommand("serve", "Serve the world on the loopback interface");
    // Options copy these defaults when they are added, so this has to come before the add_option
    // calls below.
    serve->option_defaults()->always_capture_default();
    serve->add_option("--resources", folder, "The folder that build wrote")->required()->type_name("DIR");
    serve->add_option("--port", port, "0 picks a free one")->type_name("N");
    serve->add_option("--seed", options.seed, "The seed of all chance")->type_name("N");
    serve->add_option("--map", options.startMapId, "The map where heroes begin")->type_name("ID");
    serve->add_option("--crowd", options.crowd, "Add N moving monsters and N/4 players around the entry")
        ->check(CLI::Range(0, MAX_CROWD).description(""))
        ->type_name("N");

    // Returns from main by itself after a request for help or a wrong argument, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);
    // Standard output is left to the server's address.
    nuvo::setLogSink([](std::string_view line) { std::cerr << line << '\n'; });
    const bool ok = *build ? nuvo::sandbox::buildWorld(folder) : nuvo::sandbox::serve(folder, port, options);
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
