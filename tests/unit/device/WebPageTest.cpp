#include <gtest/gtest.h>

#include "engine/device/WebPage.h"

namespace {

using engine::ReadWebPage;

TEST(WebPageTest, ReadsTheTitleAndTheTextBlocksOfAPage)
{
    struct Case {
        const char* html;
        std::string title;
        std::vector<std::string> paragraphs;
    };
    const std::vector<Case> cases = {
        {"<html><head><TITLE>Kaya's tower</TITLE><style>p { color: red; }</style></head>"
         "<body><h1>Floors</h1>\n<p>Clear a floor\n   to open\tthe "
         "next.</p><ul><li>Keys</li><li>Gold</li></ul>"
         "<script>document.write('<p>hidden</p>');</script></body></html>",
         "Kaya's tower",
         {"Floors", "Clear a floor to open the next.", "\xE2\x80\xA2 Keys", "\xE2\x80\xA2 Gold"}},
        // References decode once; an unknown one stays as written; a break is a blank.
        {"<p>A &amp; B &lt;3&gt; &#54620;&#xAE00; &bogus; &amp;lt;<br>next</p>",
         "",
         {"A & B <3> \xED\x95\x9C\xEA\xB8\x80 &bogus; &lt; next"}},
        // No blocks: the whole text is one paragraph; comments are left out.
        {"Plain <b>words</b><!-- not <p>this</p> --> only", "", {"Plain words only"}},
        // Empty blocks and broken markup lose text, never fail.
        {"<p> </p><p>kept</p><p>cut <b", "", {"kept", "cut"}},
        {"", "", {}},
    };
    for (const auto& page : cases) {
        const auto read = ReadWebPage(page.html);
        EXPECT_EQ(read.title, page.title) << page.html;
        EXPECT_EQ(read.paragraphs, page.paragraphs) << page.html;
    }
    EXPECT_TRUE(ReadWebPage("<script>only()</script>").IsEmpty());
}

} // namespace
