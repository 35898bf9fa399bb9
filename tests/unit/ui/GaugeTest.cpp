/*
 * Checks a gauge that spreads an amount from 0 to 1 over step sprites, writes it to labels and
 * reports its changes through callback lists. InitValue puts the amount in place at once, while
 * ResetValue sets a target that the gauge reaches over the following frames. Every callback list
 * writes its own name into one shared recorder, so the order of the callbacks can be compared as a
 * list of texts. The tests empty the recorder between their steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

class JQ_TestGaugeRecorder : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestGaugeRecorder, JQ_SimpleComp)
public:
    void Note(std::string strNote) { m_vNotes.push_back(std::move(strNote)); }
    std::vector<std::string> m_vNotes;
};

} // namespace

// The callback lists in the templates call Note by its name, so it has to be described.
ENGINE_DESCRIBE(JQ_TestGaugeRecorder, METHOD(Note))

namespace {

std::string NoteList(const std::string& strNote)
{
    // One entry calls Note on the recorder template with the given text as its only argument.
    return R"([{"target": "@Prefabs/Test/recorder:JQ_TestGaugeRecorder", "method": "Note", "args": [")" +
           strNote + R"("]}])";
}

// A gauge of two step sprites, its labels and every callback list noting its name.
std::string GaugeTemplate(const std::string& strSprites)
{
    std::string strLists;
    for (const char* strList :
         {"m_vOnEnterDown", "m_vOnEnterUp", "m_vOnExitDown", "m_vOnExitUp", "m_vOnEnterHigh", "m_vOnExitHigh",
          "m_vOnEnterLow", "m_vOnExitLow", "m_vOnStepDown", "m_vOnStepUp"}) {
        // Adding 5 skips the leading "m_vOn", so the list m_vOnEnterDown notes "EnterDown".
        strLists += std::string(R"(")") + strList + R"(": )" + NoteList(strList + 5) + ", ";
    }
    // The sprite list goes in as ready JSON, which lets one template serve for two steps and for
    // none. The gauge starts at 0.5, halfway through its range.
    return R"({"name": "gauge", "components": [{"class": "JQ_GaugeCtrl", "fields": {)" + strLists +
           R"("m_vOnInitValue": [], "m_vTwoWayGaugeCtrl": null, "m_vGaugeUI": )" + strSprites + R"(,
             "m_vAmountUI": "#Amount", "m_vValueUI": null, "m_vNameUI": null, "m_vStepUI": "#Step",
             "m_fAmount": 0.5}}],
           "children": [{"name": "Amount", "components": [{"class": "Label"}]},
                        {"name": "Step", "components": [{"class": "Label"}]},
                        {"name": "Low", "components": [{"class": "Sprite"}]},
                        {"name": "High", "components": [{"class": "Sprite"}]}]})";
}

class GaugeTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UseTemplates({
            {"Prefabs/Test/recorder",
             R"({"name": "recorder", "components": [{"class": "JQ_TestGaugeRecorder"}]})"},
            {"Prefabs/Test/gauge", GaugeTemplate(R"(["#Low", "#High"])")},
            {"Prefabs/Test/gauge_bare", GaugeTemplate("[]")},
        });
        // The callbacks name the recorder template itself, which takes calls unchanged.
        m_vRecorder =
            engine::Resources::LoadTemplate("Prefabs/Test/recorder")->GetComponent<JQ_TestGaugeRecorder>();
        auto vObject = Spawn("Prefabs/Test/gauge");
        ASSERT_TRUE(vObject);
        m_vGauge = vObject->GetComponent<JQ_GaugeCtrl>();
    }

    std::string Text(const std::string& strChild) const
    {
        return m_vGauge->GetObject()->Find(strChild)->GetComponent<engine::Label>()->Text();
    }
    bool Shown(const std::string& strChild) const
    {
        return m_vGauge->GetObject()->Find(strChild)->IsActiveSelf();
    }
    float Fill(const std::string& strChild) const
    {
        return m_vGauge->GetObject()->Find(strChild)->GetComponent<engine::Sprite>()->FillAmount();
    }
    // Hands over the notes and empties the recorder, so each check sees only what happened since
    // the one before it.
    std::vector<std::string> TakeNotes()
    {
        auto vNotes = std::move(m_vRecorder->m_vNotes);
        // A moved-from vector may hold anything valid, so it is cleared to be surely empty.
        m_vRecorder->m_vNotes.clear();
        return vNotes;
    }

    Ref<JQ_TestGaugeRecorder> m_vRecorder;
    Ref<JQ_GaugeCtrl> m_vGauge;
};

TEST_F(GaugeTest, StepSpritesShowTheAmount)
{
    // Made at 0.5: an exact step boundary shows the lower step full.
    EXPECT_EQ(m_vGauge->a_iStep(), 0);
    EXPECT_EQ(Text("Step"), "1");
    EXPECT_EQ(Text("Amount"), "50 %");

    struct Case {
        float fValue;
        int iStep;
        float fFill;
    };
    // With two steps the amount is doubled: 0.75 gives 1.5, step 1 half full. 1.0 gives 2.0, a
    // boundary, which shows as step 1 full and not as a third step. 0 stays in step 0, empty.
    for (const auto& vCase : {Case{0.75f, 1, 0.5f}, Case{1.0f, 1, 1.0f}, Case{0.0f, 0, 0.0f}}) {
        SCOPED_TRACE(vCase.fValue);
        m_vGauge->InitValue(vCase.fValue);
        EXPECT_EQ(m_vGauge->a_iStep(), vCase.iStep);
        EXPECT_EQ(Text("Step"), std::to_string(vCase.iStep + 1));
        const auto strShown = vCase.iStep == 0 ? "Low" : "High";
        const auto strHidden = vCase.iStep == 0 ? "High" : "Low";
        EXPECT_TRUE(Shown(strShown));
        EXPECT_FALSE(Shown(strHidden));
        EXPECT_FLOAT_EQ(Fill(strShown), vCase.fFill);
    }
}

TEST_F(GaugeTest, ThePercentageRoundsUp)
{
    // 56.1 becomes 57 and 50.01 becomes 51, so any started percent counts in full, while an exact
    // 0 stays 0.
    for (const auto& [fValue, strText] :
         std::vector<std::pair<float, std::string>>{{0.561f, "57 %"}, {0.5001f, "51 %"}, {0.0f, "0 %"}}) {
        m_vGauge->InitValue(fValue);
        EXPECT_EQ(Text("Amount"), strText) << fValue;
    }
}

TEST_F(GaugeTest, AGlideRunsEnterAndExitOnceAndCrossesTheThresholds)
{
    // Drops whatever was noted while the gauge was made.
    TakeNotes();
    m_vGauge->ResetValue(1.5f);
    // 1.5 was cut to 1.0, so this is the target the gauge already has and it must not run the
    // enter callbacks again. High is entered when the target is set, before the amount has moved.
    m_vGauge->ResetValue(1.0f);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"EnterUp", "EnterHigh"}))
        << "clamped: the same target twice";

    // Two steps at speed 1: a second a step, so half the bar takes a second.
    Frames(20);
    // After a third of a second the amount is near 0.67. It left the boundary at 0.5 in the first
    // frames, which gives the single StepUp.
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"StepUp"});
    EXPECT_LT(m_vGauge->a_fAmount(), 1.0f);
    // 65 frames in all are a little more than the second needed, so the glide has ended and its
    // exit has run.
    Frames(45);
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{"ExitUp"});
    EXPECT_FLOAT_EQ(m_vGauge->a_fAmount(), 1.0f);

    m_vGauge->ResetValue(0.0f);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"EnterDown", "ExitHigh", "EnterLow"}));
    // The whole bar takes two seconds, 120 frames; the rest is margin. The way down crosses one
    // step boundary.
    Frames(150);
    EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"StepDown", "ExitDown"}));
}

TEST_F(GaugeTest, WithoutStepSpritesItCountsOneStep)
{
    auto vObject = Spawn("Prefabs/Test/gauge_bare");
    auto vGauge = vObject->GetComponent<JQ_GaugeCtrl>();
    // An empty sprite list still counts as one step, so the whole range from 0 to 1 lies in step
    // 0.
    EXPECT_EQ(vGauge->GetStepCount(), 1);
    vGauge->InitValue(0.3f);
    EXPECT_EQ(vGauge->a_iStep(), 0);
    EXPECT_TRUE(vObject->Find("Low")->IsActiveSelf()) << "sprites it does not list are left alone";
}

} // namespace
