#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Record.h"

namespace engine {
class Json;
}

enum class JQ_WebDownloadType : std::uint8_t;

using engine::Shared;

// One web asset or link of the server data: what to download, from where, and at
// which version.
class JQ_WebDownData : public engine::Record {
    ENGINE_CLASS(JQ_WebDownData, engine::Record)
public:
    static constexpr const char* m_strIDKEY = "ID";
    static constexpr const char* m_strFileNameKEY = "FileName";
    static constexpr const char* m_strSKUKEY = "SKU";
    static constexpr const char* m_strURLKEY = "URL";
    static constexpr const char* m_strTypeKEY = "Type";
    static constexpr const char* m_strVersionKEY = "Version";
    static constexpr const char* m_strIndexKEY = "Index";
    static constexpr const char* m_strLinkKEY = "Link";
    static constexpr const char* m_strLabelKEY = "Label";

    JQ_WebDownData();

    // Reads a record row; a missing number gives 0, a missing text none. In the label
    // of a link record "{0}" stands for the account's serial number.
    virtual void FromJSON(const engine::Json& vRow);

    // Whether the name can be joined to the cache folder: not empty, no folder
    // separator, not "." or "..". Records with other names are not filed.
    static bool IsPlainFileName(const std::string& strFileName);

    int a_iShopID() const { return m_iShopID; }
    // Asset name on the server and in the cache.
    const std::string& a_strFileName() const { return m_strFileName; }
    const std::string& a_strSKU() const { return m_strSKU; }
    // The server folder that holds the file.
    const std::string& a_strURL() const { return m_strURL; }
    JQ_WebDownloadType a_eType() const { return m_eType; }
    int a_iVersion() const { return m_iVersion; }
    int a_iIndex() const { return m_iIndex; }
    int a_iLinkIndex() const { return m_iLinkIndex; }
    const std::string& a_strLabelKey() const { return m_strLabelKey; }

private:
    int m_iShopID = 0;
    std::string m_strFileName;
    std::string m_strSKU;
    std::string m_strURL;
    JQ_WebDownloadType m_eType;
    int m_iVersion = 0;
    int m_iIndex = 0;
    int m_iLinkIndex = 0;
    std::string m_strLabelKey;
};
