#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// The short web pages that explain the hub's modes, under "/guide/<name>". The server
// hands their addresses to the client in its localization patch, in place of the
// shipped ones, which point at a site that is not there.
struct GuidePage {
    // The name in the address and the text key whose address it replaces.
    const char* name;
    const char* addressKey;
    const char* title;
    std::vector<const char*> paragraphs;
};

const std::vector<GuidePage>& GuidePages();

// The page of that name as HTML; none for a name the server has no page for.
std::optional<std::string> GuidePageHtml(std::string_view name);

// The localization table that points every guide's text key at the page here, for
// the given base address ("http://127.0.0.1:1234").
std::string GuideAddressTable(const std::string& baseAddress);

} // namespace devserver
