// A class has one picture wherever it shows: the portrait the screens ask for by class,
// the icon of the class table that character records carry, and the per-class pictures
// of the packaged top bar (skill screen, bag, town) and ranking rows.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/ChartRows.h"
#include "tests/support/WorldTest.h"

namespace solvane::testing {
namespace {

std::vector<std::string> Split(const std::string& strLine)
{
    std::vector<std::string> vCells;
    std::stringstream vLine(strLine);
    for (std::string strCell; std::getline(vLine, strCell, ',');) {
        vCells.push_back(strCell);
    }
    return vCells;
}

// The class table's rows as the packer ships them: only the id and the icon are read.
std::vector<ChartFields> ShippedClassRows()
{
    const char* strSource = std::getenv("SOLVANE_SOURCE_DIR");
    EXPECT_TRUE(strSource);
    std::ifstream vFile(std::string(strSource ? strSource : "") +
                        "/content/charts/jq_class_chart.JQ_CLASS_CHART.csv");
    std::string strLine;
    std::getline(vFile, strLine);
    const auto vHeader = Split(strLine);
    std::vector<ChartFields> vRows;
    while (std::getline(vFile, strLine)) {
        const auto vCells = Split(strLine);
        ChartFields vRow;
        for (std::size_t i = 0; i < vHeader.size() && i < vCells.size(); ++i) {
            if (vHeader[i] == "iID" || vHeader[i] == "strUIIcon") {
                vRow.emplace_back(vHeader[i], vCells[i]);
            }
        }
        vRows.push_back(vRow);
    }
    return vRows;
}

std::string Portrait(int iClass)
{
    return JQ_UIBase::GetClassSprite(static_cast<JQ_ClassType>(iClass));
}

class ClassIconTest : public WorldTest {
protected:
    void SetUp() override
    {
        // The packaged bundles, found before the world starts.
        m_vPackage = engine::Resources::PackageFolder();
        WorldTest::SetUp();
    }

    std::filesystem::path m_vPackage;
};

TEST_F(ClassIconTest, EveryPlaceShowsAClassWithItsOnePortrait)
{
    const auto vRows = ShippedClassRows();
    ASSERT_EQ(vRows.size(), 3u);
    for (const auto& vFields : vRows) {
        auto vClass = ReadChartRow<JQ_ClassData>(vFields);
        EXPECT_FALSE(Portrait(vClass->a_iID()).empty()) << vClass->a_iID();
        EXPECT_EQ(vClass->a_strUIIcon(), Portrait(vClass->a_iID())) << vClass->a_iID();
    }

    struct Case {
        const char* strTemplate;
        std::vector<std::string> vPerClass;
    };
    const std::vector<Case> vCases = {
        {"ui_top_menu", {"CharInfo/Class0", "CharInfo/Class1", "CharInfo/Class2"}},
        {"ui_item_total_ranking", {"Basic/Burster", "Basic/Saber", "Basic/Blade"}},
        {"ui_item_arena_rank", {"Burster", "Saber", "Blade"}},
    };
    auto vBundle = engine::Bundle::Open(m_vPackage / "Assets" / "ui");
    ASSERT_TRUE(vBundle) << vBundle.Error();
    for (const auto& vCase : vCases) {
        auto vTemplate = vBundle.Value()->LoadTemplate(vCase.strTemplate);
        ASSERT_TRUE(vTemplate) << vCase.strTemplate;
        for (std::size_t i = 0; i < vCase.vPerClass.size(); ++i) {
            auto vIcon = vTemplate->Find(vCase.vPerClass[i]);
            auto vSprite = vIcon ? vIcon->GetComponent<engine::Sprite>() : nullptr;
            ASSERT_TRUE(vSprite) << vCase.strTemplate << " " << vCase.vPerClass[i];
            EXPECT_EQ(vSprite->SpriteName(), Portrait(static_cast<int>(i) + 1))
                << vCase.strTemplate << " " << vCase.vPerClass[i];
        }
    }
    vBundle.Value()->Close(false);
}

} // namespace
} // namespace solvane::testing
