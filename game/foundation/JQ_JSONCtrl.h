#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/Result.h"

using engine::Shared;

class JQ_WWW;

// Values inside every tree of the game (replies, charts, local files) are the Base64
// of their UTF-8 text; these getters and setters are the one road in and out, and the
// loaders and savers below are the one road to and from data files.
class JQ_JSONCtrl {
public:
    // The text under the key as stored (not decoded); none when the key is missing.
    // Whether every text in the tree is Base64, so that reading a reply's rows cannot
    // stop halfway through.
    static bool IsAllData(const engine::Json& vNode);
    // Whether the table is an array with at least one row.
    static bool HasRows(const engine::Json& vTable);

    static std::optional<std::string> GetString(const engine::Json& vData, std::string_view strKey);
    // The decoded text under the key; none when the key is missing. A value that is
    // not Base64 is damaged data: it throws, abandoning the read.
    static std::optional<std::string> GetData(const engine::Json& vData, std::string_view strKey);
    static std::optional<std::string> Get(const engine::Json& vData, std::string_view strKey)
    {
        return GetData(vData, strKey);
    }

    // The decoded text parsed as a number; the default when the key is missing or the
    // text does not parse (or, for a byte, lies outside 0 to 255).
    static int GetINT(const engine::Json& vData, std::string_view strKey, int iDefault);
    static std::int64_t GetLONG(const engine::Json& vData, std::string_view strKey, std::int64_t lDefault);
    static std::uint8_t GetBYTE(const engine::Json& vData, std::string_view strKey, std::uint8_t btDefault);
    static float GetFLOAT(const engine::Json& vData, std::string_view strKey, float fDefault);
    // The decoded text as a date-time; when missing or unreadable the largest
    // date-time with bDefaultMax, else the smallest.
    static engine::DateTime GetDateTime(const engine::Json& vData, std::string_view strKey, bool bDefaultMax);

    // Stores the value encoded, replacing a present key in its place; none removes the
    // key. A node that is neither an object nor empty is left alone.
    static void SetData(engine::Json& vData, std::string_view strKey,
                        std::optional<std::string_view> strValue);
    static void Set(engine::Json& vData, std::string_view strKey, std::optional<std::string_view> strValue)
    {
        SetData(vData, strKey, strValue);
    }
    // The same with the value stored as plain text (request bodies of server calls).
    static void SetString(engine::Json& vData, std::string_view strKey,
                          std::optional<std::string_view> strValue);

    // The largest local data file read unless its reader sets a bound of its own.
    static constexpr std::uint64_t m_lMaxDataFileBytes = 16 * 1024 * 1024;

    // A data file read whole and opened with the pass phrase; the one-argument forms
    // take the file's own name. A missing, damaged or renamed file is an error, and so
    // is anything but a regular file of at most lMaxBytes, which is never read.
    static engine::Result<engine::Json> LoadFromDataFile(const std::string& strPath,
                                                         std::string_view strPassword,
                                                         std::uint64_t lMaxBytes = m_lMaxDataFileBytes);
    static engine::Result<engine::Json> LoadFromDataFile(const std::string& strPath);
    static engine::Result<engine::Json> LoadFromFile(const std::string& strPath,
                                                     std::uint64_t lMaxBytes = m_lMaxDataFileBytes);
    // The same on the bytes of a finished request; the one-argument forms take the last
    // element of the request's address, so a chart file opens alike from either folder.
    static engine::Result<engine::Json> LoadFromDataWWW(const Shared<JQ_WWW>& vWWW,
                                                        std::string_view strPassword);
    static engine::Result<engine::Json> LoadFromDataWWW(const Shared<JQ_WWW>& vWWW);
    static engine::Result<engine::Json> LoadFromWWW(const Shared<JQ_WWW>& vWWW)
    {
        return LoadFromDataWWW(vWWW);
    }

    // Writes the tree as a data file; the old file stays whole until the new one is in.
    static engine::Status SaveToDataFile(const std::string& strPath, std::string_view strPassword,
                                         const engine::Json& vData);
    static engine::Status SaveToDataFile(const std::string& strPath, const engine::Json& vData);
    static engine::Status SaveToFile(const std::string& strPath, const engine::Json& vData)
    {
        return SaveToDataFile(strPath, vData);
    }

    // Plain JSON text (UTF-8).
    static engine::Result<engine::Json> LoadFromTextFile(const std::string& strPath);
    static engine::Status SaveToTextFile(const std::string& strPath, const engine::Json& vData);
    static Shared<engine::Json> LoadFromTextWWW(const Shared<JQ_WWW>& vWWW);
};
