#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the desktop web view shows of a page: its title and its text blocks
// (headings, paragraphs and list entries), each with its blanks collapsed.
struct WebPageText {
    std::string title;
    std::vector<std::string> paragraphs;

    bool IsEmpty() const { return title.empty() && paragraphs.empty(); }
};

// Reads the text of an HTML page. Scripts, styles and other markup are left out and
// the common character references decoded. A page without any block markup gives its
// whole text as one paragraph. Lenient: broken markup never fails, it only loses text.
WebPageText ReadWebPage(std::string_view html);

} // namespace engine
