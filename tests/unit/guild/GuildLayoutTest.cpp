// The packaged guild war windows with their longest texts: button captions stay inside
// their buttons, the standing figures keep to their own columns and panel, and the
// reward brackets stand below the title bar.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/PackagedTemplateTest.h"

namespace solvane::testing {
namespace {

class GuildLayoutTest : public PackagedTemplateTest {
protected:
    static engine::Ref<engine::Label> LabelAt(const engine::Ref<engine::Object>& vRoot,
                                              const std::string& strPath)
    {
        auto vObject = vRoot->Find(strPath);
        EXPECT_TRUE(vObject) << strPath;
        return vObject ? vObject->GetComponent<engine::Label>() : nullptr;
    }

    // The caption of the button at strPath, given strText, prints inside the button.
    static void ExpectCaptionFits(const engine::Ref<engine::Object>& vRoot, const std::string& strPath,
                                  const std::string& strText)
    {
        auto vButton = vRoot->Find(strPath);
        ASSERT_TRUE(vButton) << strPath;
        auto vLabel = LabelAt(vRoot, strPath + "/Caption");
        ASSERT_TRUE(vLabel);
        vLabel->SetText(strText);
        // The sliced frame takes some ten units at each end.
        const float fRoom = static_cast<float>(vButton->GetComponent<engine::Sprite>()->Width()) - 20.0f;
        EXPECT_LE(vLabel->PrintedSize().x * vLabel->GetObject()->LocalScale().x, fRoom) << strPath;
    }

    // The printed extent of a label along x, in the space of the object two levels up
    // (a standing column's row).
    static std::pair<float, float> RowExtent(const engine::Ref<engine::Label>& vLabel)
    {
        const float fWidth = vLabel->PrintedSize().x;
        const float fX =
            vLabel->GetObject()->Parent()->LocalPosition().x + vLabel->GetObject()->LocalPosition().x;
        const float fLeft = fX - vLabel->PivotOffset().x * fWidth;
        return {fLeft, fLeft + fWidth};
    }

    // Five standing columns under strRow, each with a long figure: no caption or figure
    // runs into the column before it, and the last ends inside fHalfWidth.
    static void ExpectStandingFits(const engine::Ref<engine::Object>& vRoot, const std::string& strRow,
                                   float fHalfWidth)
    {
        const std::vector<std::pair<std::string, std::string>> vColumns = {{"LeagueRank", "League rank"},
                                                                           {"AllRank", "Overall rank"},
                                                                           {"Point", "Plunder points"},
                                                                           {"Attack", "Attacks won"},
                                                                           {"Defence", "Defences lost"}};
        float fRight = -fHalfWidth;
        for (const auto& [strColumn, strCaption] : vColumns) {
            auto vCaption = LabelAt(vRoot, strRow + "/" + strColumn + "/Caption");
            auto vValue = LabelAt(vRoot, strRow + "/" + strColumn + "/Value");
            ASSERT_TRUE(vCaption && vValue);
            vCaption->SetText(strCaption);
            vValue->SetText("1,234,567");
            float fColumnRight = fRight;
            for (const auto& vLabel : {vCaption, vValue}) {
                const auto [fLeft, fEnd] = RowExtent(vLabel);
                EXPECT_GE(fLeft, fRight) << strColumn << " runs into the column before";
                EXPECT_LE(fEnd, fHalfWidth) << strColumn << " runs past the panel";
                fColumnRight = std::max(fColumnRight, fEnd);
            }
            fRight = fColumnRight;
        }
    }
};

TEST_F(GuildLayoutTest, TheWarTabsButtonsHoldTheirCaptionsAndItsStandingKeepsToItsColumns)
{
    auto vFrame = Make("frame_guild_battle");
    ASSERT_TRUE(vFrame);
    ExpectCaptionFits(vFrame, "Header/BtnReady", "Ready party");
    ExpectCaptionFits(vFrame, "Header/BtnState", "War state");
    ExpectCaptionFits(vFrame, "Header/BtnExchange", "Exchange");
    ExpectCaptionFits(vFrame, "ViewTerritory/Paging/BtnSort", "Recommended");
    // The opponents' list spans 1,000 units: the standing stays above it.
    ExpectStandingFits(vFrame, "ViewPlunder/Standing", 500.0f);
}

TEST_F(GuildLayoutTest, ThePlunderPopupsButtonsAndStandingFitItsWindow)
{
    auto vPopup = Make("popup_guild_plunder");
    ASSERT_TRUE(vPopup);
    ExpectCaptionFits(vPopup, "Window/BtnRefresh", "Refresh");
    ExpectCaptionFits(vPopup, "Window/BtnState", "War state");
    // The list inside the window is 940 units wide.
    ExpectStandingFits(vPopup, "Window/Standing", 470.0f);
}

TEST_F(GuildLayoutTest, TheWarStateTabsReadTheirNamesAtTheirOwnSize)
{
    auto vPopup = Make("popup_guild_war_state");
    ASSERT_TRUE(vPopup);
    for (const auto& [strTab, strName] :
         std::vector<std::pair<std::string, std::string>>{{"PersonalRank", "This week's territory ranking"},
                                                          {"PlunderResult", "Today's plunder results"}}) {
        auto vCaption = LabelAt(vPopup, "Window/Tabs/" + strTab + "/Caption");
        ASSERT_TRUE(vCaption);
        vCaption->SetText(strName);
        EXPECT_EQ(vCaption->PrintedFontSize(), vCaption->FontSize()) << strTab << " is shrunk to fit";
        auto vTab = vPopup->Find("Window/Tabs/" + strTab);
        EXPECT_EQ(vTab->Find("Active")->GetComponent<engine::Sprite>()->Width(),
                  vTab->GetComponent<engine::Sprite>()->Width())
            << strTab << "'s picked state covers the tab";
    }
}

TEST_F(GuildLayoutTest, TheBonusBracketsStandBelowTheRewardsTitleBar)
{
    auto vPopup = Make("popup_guild_territory_reward");
    ASSERT_TRUE(vPopup);
    auto vHeader = vPopup->Find("Window/Header");
    ASSERT_TRUE(vHeader);
    const float fHeaderBottom = vHeader->LocalPosition().y -
                                static_cast<float>(vHeader->GetComponent<engine::Sprite>()->Height()) / 2.0f;
    for (const char* strName : {"CutCaption1", "CutCaption2", "CutCaption3", "Cut1", "Cut2", "Cut3"}) {
        auto vLabel = LabelAt(vPopup, std::string("Window/Management/") + strName);
        ASSERT_TRUE(vLabel);
        vLabel->SetText("Bonus III");
        const float fTop = vLabel->GetObject()->LocalPosition().y + vLabel->PrintedSize().y / 2.0f;
        EXPECT_LT(fTop, fHeaderBottom) << strName;
    }
}

} // namespace
} // namespace solvane::testing
