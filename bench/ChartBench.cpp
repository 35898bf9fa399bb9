// ChartLoad: a generated item chart of 20,000 rows from its data file to the typed
// table. ChartLoadFloor: only the deciphering, Base64 and bzip2 steps of the same file,
// the part no loader can skip.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/Cipher.h"
#include "engine/io/Compression.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "tools/pack/Csv.h"

namespace {

// Also the value both the loop bound and the id range rest on: generated ids run from 100000 to
// 119999.
constexpr int kRows = 20000;
constexpr const char* kSheet = "JQ_ITEM_CHART";

// The item chart's own rows, repeated under fresh ids up to kRows, packed as the
// packer packs a sheet and saved as a data file in a folder of its own.
std::string WriteGeneratedChart()
{
    const std::filesystem::path source =
        std::filesystem::path(SOLVANE_SOURCE_DIR) / "content/charts/jq_item_chart.JQ_ITEM_CHART.csv";
    auto bytes = engine::ReadFile(source);
    if (!bytes) {
        std::fprintf(stderr, "%s\n", bytes.Error().c_str());
        std::exit(1);
    }
    const std::string text(bytes.Value().begin(), bytes.Value().end());
    auto table = solvane::pack::ParseCsv(text, source.string());
    if (!table || table.Value().rows.empty()) {
        std::fprintf(stderr, "the item chart does not read\n");
        std::exit(1);
    }
    const auto& header = table.Value().header;
    const auto& rows = table.Value().rows;
    auto sheet = engine::Json::Array();
    for (int i = 0; i < kRows; ++i) {
        // The source rows are used in turn: with 300 of them, i = 300 starts again at row 0. The
        // modulo needs at least one row, which the check for an empty table above ensures.
        const auto& cells = rows[static_cast<std::size_t>(i) % rows.size()];
        auto row = engine::Json::Object();
        for (std::size_t c = 0; c < header.size(); ++c) {
            // Only the iID column is replaced. Copied ids would repeat as soon as the source rows
            // start over, and the table would no longer hold one entry per generated row.
            const std::string cell = header[c] == "iID" ? std::to_string(100000 + i) : cells[c];
            // An empty cell leaves its column out of the row altogether; filled cells are stored
            // as Base64 under the plain column name.
            if (!cell.empty()) {
                row.Set(header[c], engine::Base64Encode(cell));
            }
        }
        sheet.Add(std::move(row));
    }
    auto tree = engine::Json::Object();
    tree.Set(kSheet, std::move(sheet));

    // The process id in the folder name keeps two runs at the same time from writing over or
    // removing each other's file.
    const auto folder =
        std::filesystem::temp_directory_path() / ("solvane-bench-" + std::to_string(getpid()));
    (void)engine::CreateDirectories(folder);
    const std::string path = (folder / "jq_item_chart.vorp").string();
    if (auto saved = JQ_JSONCtrl::SaveToDataFile(path, tree); !saved) {
        std::fprintf(stderr, "%s\n", saved.Error().c_str());
        std::exit(1);
    }
    return path;
}

// The file lives as long as the program and its folder goes with it.
struct GeneratedChart {
    std::string path = WriteGeneratedChart();
    // Removes the whole folder, not just the file. The result is dropped because a destructor has
    // nowhere to report it.
    ~GeneratedChart() { (void)engine::RemoveAll(std::filesystem::path(path).parent_path()); }
};

// The chart is generated on the first call and shared by both benchmarks, so they measure the same
// bytes. Call this before the timed loop, or the generation is timed with it.
const std::string& ChartPath()
{
    static const GeneratedChart chart;
    return chart.path;
}

void ChartLoad(benchmark::State& state)
{
    const auto& path = ChartPath();
    // One table serves all iterations, so from the second one on Load runs on a table that has
    // been loaded before.
    JQ_ChartDB db;
    for (auto _ : state) {
        auto tree = JQ_JSONCtrl::LoadFromDataFile(path);
        if (!tree) {
            state.SkipWithError(tree.Error().c_str());
            return;
        }
        db.Load(tree.Value()[kSheet], JQ_ChartType::Item);
        benchmark::DoNotOptimize(db.GetDIC().size());
    }
    state.counters["rows"] = static_cast<double>(db.GetDIC().size());
}

void ChartLoadFloor(benchmark::State& state)
{
    const auto& path = ChartPath();
    const std::string name(engine::FileNamePart(path));
    // The key material depends on the file's name without its folder, so a renamed file needs
    // other keys. It is derived once, ahead of the loop, and so is not part of the floor.
    auto derived =
        engine::Pbkdf2Sha1Cached(name, engine::Settings::DataFileSalt(), engine::DataFileIterations,
                                 engine::AesKeySize + engine::AesBlockSize);
    const auto& keys = derived.Value();
    // The first AesKeySize bytes are the key and the AesBlockSize bytes after them the
    // initialization vector. Both spans point into the derived bytes, which must stay alive
    // through the loop.
    const engine::ByteSpan key(keys.data(), engine::AesKeySize);
    const engine::ByteSpan iv(keys.data() + engine::AesKeySize, engine::AesBlockSize);
    for (auto _ : state) {
        auto bytes = engine::ReadFile(path);
        auto plain = engine::AesDecrypt(bytes.Value(), key, iv);
        const auto& text = plain.Value();
        auto packed =
            engine::Base64Decode(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        if (!packed) {
            state.SkipWithError("the deciphered file is not Base64");
            return;
        }
        auto unpacked = engine::Bzip2Decompress(*packed);
        if (!unpacked) {
            state.SkipWithError(unpacked.Error().c_str());
            return;
        }
        benchmark::DoNotOptimize(unpacked.Value().size());
    }
}

} // namespace

BENCHMARK(ChartLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(ChartLoadFloor)->Unit(benchmark::kMillisecond);
