#pragma once

#include <filesystem>
#include <string>

#include "engine/device/Settings.h"
#include "engine/io/Files.h"

namespace solvane::testing {

// The salt of these tests: 00 01 ... 0e, so the fixtures do not depend on a deployment.
inline void LoadTestDeployment()
{
    const auto path = engine::Settings::DataFolder() / "test-deployment.json";
    const auto status = engine::WriteFileAtomic(path, std::string(R"({
        "apiUrl": "http://127.0.0.1:1/",
        "dataFileSalt": "000102030405060708090a0b0c0d0e",
        "blockKeys": ["0000000000000001", "0000000000000002", "0000000000000003", "0000000000000004",
                      "0000000000000005", "0000000000000006", "0000000000000007", "0000000000000008"],
        "tailKeys": "000102030405060708090a0b0c0d0e0f"
    })"));
    if (status) {
        (void)engine::Settings::LoadFrom(path);
    }
}

// A fresh folder of this name inside the data folder.
inline std::filesystem::path FreshDataFolder(const std::string& name)
{
    const auto folder = engine::Settings::DataFolder() / name;
    (void)engine::RemoveAll(folder);
    (void)engine::CreateDirectories(folder);
    return folder;
}

} // namespace solvane::testing
