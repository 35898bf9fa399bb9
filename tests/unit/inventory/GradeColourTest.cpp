// Grade names are read on the navy window of the skin: the sweep and exploration
// results colour them through their texts, the bag's panels (the sell-all boxes among
// them) through the swatches of the inventory scene. Each must stand out from the
// window as well as the brightest reds and purples of the grade table do.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace {

// The red of the top grade and the purple of the fifth stand at about 2.9 to 1 on the
// window; the dark blues and the grey that could not be read stood at 1.5 to 2.8.
constexpr double kMinContrast = 2.9;

std::string SourceFile(const std::string& strPath)
{
    const char* strSource = std::getenv("SOLVANE_SOURCE_DIR");
    EXPECT_TRUE(strSource);
    std::ifstream vFile(std::string(strSource ? strSource : "") + "/" + strPath);
    std::stringstream vText;
    vText << vFile.rdbuf();
    return vText.str();
}

double Linear(double fChannel)
{
    return fChannel <= 0.03928 ? fChannel / 12.92 : std::pow((fChannel + 0.055) / 1.055, 2.4);
}

double Luminance(const glm::dvec3& vColour)
{
    return 0.2126 * Linear(vColour.x) + 0.7152 * Linear(vColour.y) + 0.0722 * Linear(vColour.z);
}

double Contrast(const glm::dvec3& vA, const glm::dvec3& vB)
{
    const double fA = Luminance(vA) + 0.05;
    const double fB = Luminance(vB) + 0.05;
    return fA > fB ? fA / fB : fB / fA;
}

glm::dvec3 FromHex(const std::string& strHex)
{
    auto Channel = [&](int i) { return std::stoi(strHex.substr(i * 2, 2), nullptr, 16) / 255.0; };
    return {Channel(0), Channel(1), Channel(2)};
}

// The lighter end of the window piece's fill, the colour behind the panels' text.
glm::dvec3 WindowColour()
{
    const auto vSkin = engine::Json::Parse(SourceFile("content/skin/pieces.json"));
    EXPECT_TRUE(vSkin.Ok()) << vSkin.error;
    if (vSkin.Ok()) {
        for (const auto& vPiece : vSkin.tree["pieces"].Items()) {
            if (vPiece["name"].Text() == "window") {
                return FromHex(vPiece["fill"][0].Text().substr(1));
            }
        }
    }
    ADD_FAILURE() << "the skin has no window piece";
    return {};
}

TEST(GradeColourTest, TheSweepResultsGradeCountsStandOutFromTheWindow)
{
    const glm::dvec3 vWindow = WindowColour();
    const std::string strTexts = SourceFile("content/text/JQ_LOCALIZATION.csv");
    const std::regex vRow(
        R"(^text_key_ui_grade_color_0([0-7]),\[([0-9A-Fa-f]{6})\][^,]*,\[([0-9A-Fa-f]{6})\])");
    int iRows = 0;
    std::istringstream vLines(strTexts);
    for (std::string strLine; std::getline(vLines, strLine);) {
        std::smatch vMatch;
        if (!std::regex_search(strLine, vMatch, vRow)) {
            continue;
        }
        ++iRows;
        for (int iLanguage : {2, 3}) {
            EXPECT_GE(Contrast(FromHex(vMatch[iLanguage].str()), vWindow), kMinContrast)
                << "grade " << vMatch[1].str() << ", language column " << iLanguage - 1;
        }
    }
    EXPECT_EQ(iRows, 8);
}

TEST(GradeColourTest, TheBagsGradeSwatchesStandOutFromTheWindow)
{
    const glm::dvec3 vWindow = WindowColour();
    const std::string strScene = SourceFile("content/scenes/ui_scene_inventory.yaml");
    const std::regex vSwatch(
        R"(- name: Grade([1-8])\s[\s\S]*?m_color: \[([0-9.]+), ([0-9.]+), ([0-9.]+), [0-9.]+\])");
    int iSwatches = 0;
    for (std::sregex_iterator vIt(strScene.begin(), strScene.end(), vSwatch), vEnd; vIt != vEnd; ++vIt) {
        const auto& vMatch = *vIt;
        ++iSwatches;
        const glm::dvec3 vColour(std::stod(vMatch[2].str()), std::stod(vMatch[3].str()),
                                 std::stod(vMatch[4].str()));
        EXPECT_GE(Contrast(vColour, vWindow), kMinContrast) << "grade swatch " << vMatch[1].str();
    }
    EXPECT_EQ(iSwatches, 8);
}

} // namespace
