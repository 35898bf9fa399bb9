#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

// A chart sheet as the package stores it: a row per entry, each value in base64.
inline engine::Json Packed(const std::vector<std::map<std::string, std::string>>& sheet)
{
    auto rows = engine::Json::Array();
    for (const auto& fields : sheet) {
        auto row = engine::Json::Object();
        for (const auto& [key, value] : fields) {
            row.Set(key, engine::Base64Encode(value));
        }
        rows.Add(std::move(row));
    }
    return rows;
}
