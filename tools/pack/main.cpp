// solvane-pack: checks content/ against the game's class registry and writes the
// package (bundles, the bundle map and chart files); `solvane-pack open FILE` shows
// a data file.

#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "engine/device/Settings.h"
#include "tools/pack/OpenDataFile.h"
#include "tools/pack/Packer.h"

namespace {

// Faults go to the error stream, one per line, followed by the count. The exit code is 1 if there
// was a fault and 0 otherwise, so a build script can rely on it.
int PackContent(const solvane::pack::PackOptions& options)
{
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

// The tree goes to standard output and errors to the error stream, so the output can be piped into
// another tool.
int Open(const std::filesystem::path& file, const std::filesystem::path& deployment)
{
    auto text = solvane::pack::OpenDataFile(file, deployment);
    if (!text) {
        std::fprintf(stderr, "solvane-pack: %s\n", text.Error().c_str());
        return 1;
    }
    std::printf("%s\n", text.Value().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Checks the game's content and packs it into bundles and data files"};
    solvane::pack::PackOptions options;
    // These options are not marked as required, because "open" works without them; they are
    // checked further down, once it is known that the subcommand was not used.
    app.add_option("--content", options.content, "content folder");
    app.add_option("--output", options.output, "package folder to write");
    app.add_option("--deployment", options.deployment, "deployment.json, for the data-file salt");

    auto* open = app.add_subcommand("open", "prints a data file's tree as JSON, values as stored");
    std::filesystem::path file;
    // Set before the option is added, so that capture_default_str can show it in the help. Packing
    // has no such default.
    std::filesystem::path openDeployment = engine::Settings::DeploymentPath();
    open->add_option("FILE", file, "the data file")->required();
    open->add_option("--deployment", openDeployment, "deployment.json, for the data-file salt")
        ->capture_default_str();
    // The macro returns from main by itself on --help or a parse error.
    CLI11_PARSE(app, argc, argv);

    if (open->parsed()) {
        return Open(file, openDeployment);
    }
    // Exit code 2 tells a wrong call from faults in the content, which give 1.
    if (options.content.empty() || options.output.empty() || options.deployment.empty()) {
        std::fprintf(stderr, "solvane-pack: packing needs --content, --output and --deployment\n%s",
                     app.help().c_str());
        return 2;
    }
    return PackContent(options);
}
