// solvane-pack: checks content/ against the game's class registry and writes the
// package (bundles, the bundle map and chart files).

#include <cstdio>

#include <CLI/CLI.hpp>

#include "tools/pack/Packer.h"

int main(int argc, char** argv)
{
    CLI::App app{"Checks the game's content and packs it into bundles and data files"};
    solvane::pack::PackOptions options;
    app.add_option("--content", options.content, "content folder")->required();
    app.add_option("--output", options.output, "package folder to write")->required();
    app.add_option("--deployment", options.deployment, "deployment.json, for the data-file salt")->required();
    CLI11_PARSE(app, argc, argv);

    const auto faults = solvane::pack::Pack(options);
    for (const auto& fault : faults) {
        std::fprintf(stderr, "%s\n", fault.Text().c_str());
    }
    if (!faults.empty()) {
        std::fprintf(stderr, "solvane-pack: %zu fault(s); nothing was written\n", faults.size());
        return 1;
    }
    return 0;
}
