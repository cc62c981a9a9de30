#include "sandbox/pack/World.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    CLI::App app("A small world to run the nuvo client against.", "nuvo-sandbox");
    app.require_subcommand(1);

    std::string folder;
    CLI::App* build = app.add_subcommand("build", "Write the world's resource folder");
    build->add_option("DIR", folder, "Where to write it")->required();

    CLI11_PARSE(app, argc, argv);
    return nuvo::sandbox::buildWorld(folder) ? EXIT_SUCCESS : EXIT_FAILURE;
}
