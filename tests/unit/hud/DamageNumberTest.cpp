// Damage numbers: digits, signs and the order in which a hit's numbers play.
#include <climits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/hud/JQ_DamageCtrl.h"
#include "game/hud/JQ_DamageType.h"
#include "game/hud/JQ_NumberCtrl.h"
#include "tests/support/UiTest.h"

namespace {

// Feeds hits into a damage billboard built from template text written here, and checks the digits
// it draws and the order in which its numbers play. Number and DamageTemplate write the JSON, Open
// registers and spawns it, and Num, Digits and Shown read the result back. Amounts go in first
// through ResetDamage and ResetElementDamage, Exec then starts the hit, and InvokeNext moves it
// on. One probe component counts the finish calls, while the other makes a billboard from inside
// OnFrame to test what the very same frame draws.
class JQ_DamageTestProbe : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DamageTestProbe, JQ_SimpleComp)
public:
    void Note() { ++m_iFinished; }
    int m_iFinished = 0;
};

// Makes a damage billboard from inside the frame pass, as the answer to a hit does when
// it comes in over the network.
class JQ_DamageOnFrameProbe : public engine::Component {
    ENGINE_CLASS(JQ_DamageOnFrameProbe, engine::Component)
public:
    Ref<engine::Object> m_vCamera;
    // Raised by the test to ask for one billboard; OnFrame lowers it again when it serves the
    // request.
    bool m_bPending = false;
    Ref<JQ_DamageCtrl> m_vMade;

protected:
    void OnFrame() override
    {
        if (!m_bPending) {
            return;
        }
        // Lowered before the work, so one request makes one billboard and a later frame can't
        // replace m_vMade.
        m_bPending = false;
        auto vRoot = solvane::testing::SpawnTemplate("Prefabs/Test/damage");
        m_vMade = vRoot->GetComponent<JQ_DamageCtrl>();
        m_vMade->a_vCamera(m_vCamera);
        // 389 has three different digits, so the test can tell the ones (index 0, the 9) from the
        // hundreds (index 2, the 3). Camera, amount and start all fall in this one OnFrame, which
        // leaves the billboard no earlier frame in which to turn round.
        m_vMade->ResetDamage(JQ_DamageType::normal, 389);
        m_vMade->Exec();
    }
};

} // namespace

// The template's finish delegate names this method by the string "Note", so the two have to be
// renamed together.
ENGINE_DESCRIBE(JQ_DamageTestProbe, METHOD(Note))
ENGINE_DESCRIBE(JQ_DamageOnFrameProbe)

namespace solvane::testing {
namespace {

// The name goes into both the object and the path to its digit: Number("Plus", true) gives an
// object "Plus" with m_vDIGIT "#Plus/Digit" and m_bWithSign true. It is pasted in unescaped, so it
// must be plain text without quotes. Number and digit both start inactive, which lets Shown tell
// whether a number has been played.
std::string Number(const std::string& strName, bool bWithSign)
{
    return R"({"name": ")" + strName +
           R"(", "active": false, "components": [{"class": "JQ_NumberCtrl", "fields":
        {"m_vDIGIT": "#)" +
           strName + R"(/Digit", "m_bWithSign": )" + (bWithSign ? "true" : "false") + R"(}}],
        "children": [{"name": "Digit", "active": false, "components": [{"class": "Sprite"}]}]})";
}

// A billboard of the six damage numbers and the fire number; iDamages of them are bound.
std::string DamageTemplate(int iDamages)
{
    // m_vDAMAGEs is bound by position and the tests address it by JQ_DamageType, so this order
    // matters.
    const std::vector<std::string> vNames{"Miss", "Normal", "Crit", "Blood", "Reflect", "Pierce"};
    std::string strDamages;
    // Neither of these counts towards iDamages: Fire is bound as the one element, and Plus is
    // bound to no list, being there just for the sign check.
    std::string strChildren = Number("Fire", false) + "," + Number("Plus", true);
    for (int i = 0; i < static_cast<int>(vNames.size()); ++i) {
        // Names past iDamages are left out of the binding but still become children. With 4,
        // Reflect and Pierce exist and can be found, yet the control doesn't hold them.
        if (i < iDamages) {
            strDamages += std::string(strDamages.empty() ? "" : ", ") + "\"#" + vNames[i] + "\"";
        }
        strChildren += "," + Number(vNames[i], false);
    }
    return R"({"name": "damage", "components": [{"class": "JQ_DamageTestProbe"}, {"class": "JQ_DamageCtrl",
        "fields": {"m_vDAMAGEs": [)" +
           strDamages + R"(], "m_vElements": ["#Fire"],
        "m_vFinishDelegates": [{"target": "#:JQ_DamageTestProbe", "method": "Note"}]}}],
        "children": [)" +
           strChildren + "]}";
}

class DamageNumberTest : public UiTest {
protected:
    void Open(int iDamages = 6)
    {
        UseTemplates({{"Prefabs/Test/damage", DamageTemplate(iDamages)}});
        m_vRoot = Spawn("Prefabs/Test/damage");
        ASSERT_TRUE(m_vRoot);
        m_vCtrl = m_vRoot->GetComponent<JQ_DamageCtrl>();
        m_vProbe = m_vRoot->GetComponent<JQ_DamageTestProbe>();
    }

    Ref<JQ_NumberCtrl> Num(const std::string& strName) const
    {
        return m_vRoot->Find(strName)->GetComponent<JQ_NumberCtrl>();
    }

    // Keeps the control's own order, ones digit first, so 120 would read num_0, num_2, num_1.
    static std::vector<std::string> Digits(const Ref<JQ_NumberCtrl>& vNumber)
    {
        std::vector<std::string> vNames;
        for (const auto& vSprite : vNumber->a_vDIGITs()) {
            vNames.push_back(vSprite->SpriteName());
        }
        return vNames;
    }

    bool Shown(const std::string& strName) const { return m_vRoot->Find(strName)->IsActiveSelf(); }

    Ref<engine::Object> m_vRoot;
    Ref<JQ_DamageCtrl> m_vCtrl;
    Ref<JQ_DamageTestProbe> m_vProbe;
};

TEST_F(DamageNumberTest, DigitsRunFromTheLeastSignificantWithTheSignLastAndAreReused)
{
    Open();
    auto vNumber = Num("Normal");
    // Needed before Reset: a number that isn't enabled keeps its value but makes no digits.
    vNumber->a_bEnabled(true);
    vNumber->Reset(-30);
    EXPECT_EQ(Digits(vNumber), (std::vector<std::string>{"num_0", "num_3", "num_-"}));
    auto vFirst = vNumber->a_vDIGITs()[0];
    // A copy of the list, so the references to all three sprites outlive the next Reset and can
    // show which sprites were destroyed.
    const auto vKept = vNumber->a_vDIGITs();
    vNumber->Reset(5);
    EXPECT_EQ(Digits(vNumber), (std::vector<std::string>{"num_5"}));
    EXPECT_EQ(vNumber->a_vDIGITs()[0], vFirst) << "the first digit is reused";
    // The spare sprites are checked after a frame, once their destruction has taken effect.
    Frames(1);
    EXPECT_FALSE(vKept[1]) << "the spare digits are destroyed";
    EXPECT_FALSE(vKept[2]);

    vNumber->Add(0);
    EXPECT_EQ(vNumber->a_iNumber(), 5);
    vNumber->Reset(10);
    // 10 + 5 = 15, so Add has to redraw the digits as well as change the value: 5 first, then 1.
    vNumber->Add(5);
    EXPECT_EQ(Digits(vNumber), (std::vector<std::string>{"num_5", "num_1"}));

    auto vSigned = Num("Plus");
    vSigned->a_bEnabled(true);
    // The plus needs m_bWithSign, which only this number has; the minus of -30 above appeared
    // without it.
    vSigned->Reset(7);
    EXPECT_EQ(Digits(vSigned), (std::vector<std::string>{"num_7", "num_+"}));
}

TEST_F(DamageNumberTest, TheLowestValueOfTheWireShowsItsWholeMagnitude)
{
    Open();
    auto vNumber = Num("Normal");
    vNumber->a_bEnabled(true);
    // INT_MIN is -2147483648, and its magnitude is one more than an int can hold, so negating it
    // as an int would overflow. All ten digits are expected, from the 8 of the ones up to the
    // leading 2, then the minus.
    vNumber->Reset(INT_MIN);
    EXPECT_EQ(Digits(vNumber), (std::vector<std::string>{"num_8", "num_4", "num_6", "num_3", "num_8", "num_4",
                                                         "num_7", "num_4", "num_1", "num_2", "num_-"}));
}

TEST_F(DamageNumberTest, ADisabledNumberOrOneWithoutDigitTemplateDrawsNothing)
{
    Open();
    auto vNumber = Num("Normal");
    vNumber->Reset(12);
    EXPECT_EQ(vNumber->a_iNumber(), 12);
    EXPECT_TRUE(vNumber->a_vDIGITs().empty());
    // The second argument picks a picture. Codes above and below the range both return 0 and add
    // no sprite to the list.
    EXPECT_EQ(vNumber->ResetDIGIT(0, 12), 0) << "no picture for code 12";
    EXPECT_EQ(vNumber->ResetDIGIT(0, -1), 0);
    EXPECT_TRUE(vNumber->a_vDIGITs().empty());
}

TEST_F(DamageNumberTest, TheBasicNumberPlaysFirstThenTheElementThenTheFinishRunsOnce)
{
    Open();
    m_vCtrl->ResetDamage(JQ_DamageType::normal, 120);
    m_vCtrl->ResetElementDamage(JQ_ElementType::Fire, 30);
    // A miss of 0 leaves its number disabled but already finished, so it doesn't hold up the
    // numbers that do have something to show.
    m_vCtrl->ResetDamage(JQ_DamageType::miss, 0);
    EXPECT_FALSE(Num("Miss")->a_bEnabled());
    EXPECT_TRUE(Num("Miss")->a_bFinished());

    m_vCtrl->Exec();
    // A number without a tween group counts as played at once.
    EXPECT_TRUE(Shown("Normal"));
    EXPECT_TRUE(Num("Normal")->a_bFinished());
    EXPECT_FALSE(Shown("Fire")) << "an element never opens a hit";
    EXPECT_EQ(m_vCtrl->GetNext(), Num("Fire"));
    // Normal is done, but Fire is still waiting, so the finish must not be reported yet.
    EXPECT_EQ(m_vProbe->m_iFinished, 0);

    // Fire is the last one and also finishes at once, so this single call both shows it and runs
    // the finish delegate.
    m_vCtrl->InvokeNext();
    EXPECT_TRUE(Shown("Fire"));
    EXPECT_EQ(m_vCtrl->GetNext(), nullptr);
    EXPECT_EQ(m_vProbe->m_iFinished, 1);
    m_vCtrl->InvokeNext();
    EXPECT_EQ(m_vProbe->m_iFinished, 1) << "nothing is left to play";
}

TEST_F(DamageNumberTest, PierceAndElementsAloneWaitForTheTemplate)
{
    Open();
    m_vCtrl->ResetDamage(JQ_DamageType::pierce, 40);
    m_vCtrl->ResetElementDamage(JQ_ElementType::Fire, 9);
    // 9 lies beyond the six bound numbers; such a type must be ignored without disturbing the two
    // amounts already set.
    m_vCtrl->ResetDamage(static_cast<JQ_DamageType>(9), 5);
    m_vCtrl->Exec();
    EXPECT_FALSE(Shown("Pierce"));
    EXPECT_FALSE(Shown("Fire"));
    EXPECT_EQ(m_vCtrl->GetNext(), Num("Pierce")) << "damage numbers come before elements";
}

TEST_F(DamageNumberTest, AHitAnsweredDuringTheFrameReadsLeftToRightInThatFramesPicture)
{
    // The template is only registered here. The probe does the spawning, so Open and the fixture's
    // own references stay out of this test.
    UseTemplates({{"Prefabs/Test/damage", DamageTemplate(6)}});
    // Behind and above, looking the way the follow camera does.
    auto vCamera = engine::Object::Create("Camera");
    vCamera->SetPosition({0.0f, 6.0f, -10.0f});
    vCamera->LookAt({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    auto vProbe = engine::Object::Create("Net")->AddComponent<JQ_DamageOnFrameProbe>();
    vProbe->m_vCamera = vCamera;
    // This frame passes with nothing pending. The billboard is made in the next one and checked
    // straight after it, with no further frame that could hide a late turn.
    Frames(1);
    vProbe->m_bPending = true;
    Frames(1);
    ASSERT_TRUE(vProbe->m_vMade);

    // The frame that made the numbers has been drawn: they must already face the camera.
    auto vNumber = vProbe->m_vMade->GetObject()->Find("Normal")->GetComponent<JQ_NumberCtrl>();
    const auto& vDigits = vNumber->a_vDIGITs();
    ASSERT_EQ(vDigits.size(), 3u);
    const glm::vec3 vRight = vCamera->Right();
    for (const auto& vDigit : vDigits) {
        // Both vectors have unit length, so the product is 1 when digit and camera share the same
        // right, and -1 when the digit is seen from behind. 0.9 allows about 25 degrees between
        // them.
        EXPECT_GT(glm::dot(vDigit->GetObject()->Right(), vRight), 0.9f)
            << vDigit->SpriteName() << " is mirrored";
    }
    // The ones digit stands furthest to the camera's right, the hundreds furthest left.
    const float fOnes = glm::dot(vDigits[0]->GetObject()->Position(), vRight);
    const float fHundreds = glm::dot(vDigits[2]->GetObject()->Position(), vRight);
    EXPECT_GT(fOnes, fHundreds);
}

TEST_F(DamageNumberTest, FewerThanFiveDamageNumbersShowNothing)
{
    // Four bound numbers are Miss, Normal, Crit and Blood. Miss has its place, yet the short list
    // alone keeps it hidden, and Exec reports no finish either.
    Open(4);
    m_vCtrl->ResetDamage(JQ_DamageType::miss, 1);
    m_vCtrl->Exec();
    EXPECT_FALSE(Shown("Miss"));
    EXPECT_EQ(m_vProbe->m_iFinished, 0);
}

} // namespace
} // namespace solvane::testing
