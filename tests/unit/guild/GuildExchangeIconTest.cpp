// The point exchange names the mystery key by the picture the mystery box shows for it.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/PackagedTemplateTest.h"

namespace solvane::testing {
namespace {

class GuildExchangeIconTest : public PackagedTemplateTest {
protected:
    // Returns the sprite name found at a path inside a packaged template. EXPECT records a missing
    // object or sprite without stopping, so each pointer is tested again before use and a failure
    // ends in an empty string.
    std::string SpriteAt(const std::string& strTemplate, const std::string& strPath)
    {
        auto vRoot = Make(strTemplate);
        if (!vRoot) {
            return {};
        }
        auto vObject = vRoot->Find(strPath);
        EXPECT_TRUE(vObject) << strTemplate << ": " << strPath;
        auto vSprite = vObject ? vObject->GetComponent<engine::Sprite>() : nullptr;
        EXPECT_TRUE(vSprite) << strTemplate << ": " << strPath;
        return vSprite ? vSprite->SpriteName() : std::string();
    }
};

TEST_F(GuildExchangeIconTest, TheExchangeRateShowsTheMysteryBoxKeysOwnIcon)
{
    const auto strBoxKey = SpriteAt("popup_mystery_box", "Wealth/Key");
    // Pinning the actual name keeps the comparison below from passing on two empty strings when
    // both lookups fail.
    EXPECT_EQ(strBoxKey, "icon_resource_mysterybox_key");
    EXPECT_EQ(SpriteAt("frame_guild_battle", "Exchange/Window/Rate/KeyIcon"), strBoxKey);
}

} // namespace
} // namespace solvane::testing
