// The stage button fills its scene loader from the stage row and makes the stage the
// current one, and shows grade marks, clear dot and lock from the character's records.

#include "engine/scene/Object.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_StageCtrl.h"
#include "tests/unit/stage/StageAccountFixture.h"

using solvane::testing::StageAccountTest;

namespace {

// Records scene changes instead of making them.
class JQ_StageTestLoader : public JQ_SceneLoader {
    ENGINE_CLASS(JQ_StageTestLoader, JQ_SceneLoader)
public:
    // The two ways to load are counted apart, so a test can tell whether the button took the one
    // that saves the account.
    void LoadScene() override { ++m_iLoads; }
    void SaveAccountAndLoadScene() override { ++m_iSavedLoads; }
    int m_iLoads = 0;
    int m_iSavedLoads = 0;
};

// Reaches a component field that has no setter, through the class description. strName must be a
// described field and T its exact declared type, because the static_cast cannot check it. The
// reference points into the component and is valid only as long as that lives.
template <class T> T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
{
    auto vLive = vComponent.Lock();
    const auto* vField = vLive->GetClass().FindField(strName);
    EXPECT_TRUE(vField) << strName;
    return *static_cast<T*>(vField->address(static_cast<engine::Component*>(vLive.get())));
}

} // namespace

ENGINE_DESCRIBE(JQ_StageTestLoader)

TEST_F(StageAccountTest, LoadSceneFillsTheLoaderFromTheStageRowWithoutASave)
{
    auto vObject = engine::Object::Create("Button");
    auto vButton = vObject->AddComponent<JQ_StageCtrl>();
    auto vLoader = vObject->AddComponent<JQ_StageTestLoader>();
    auto vResMGR = JQ_ResMGR::a_inst();
    // 5 is the id of no stage used here, so a changed current stage shows at once.
    vResMGR->a_iCurrentStageID(5);

    vButton->a_iStageID(10100);
    vButton->LoadScene();
    EXPECT_EQ(vResMGR->a_iCurrentStageID(), 5) << "no loader, no change";

    vButton->a_vLoader(vLoader);
    // The fixture has rows for 10100, 10200 and 20100 only. With the loader now set, the missing
    // row is the one reason left for doing nothing.
    vButton->a_iStageID(999);
    vButton->LoadScene();
    EXPECT_EQ(vLoader->m_iLoads, 0) << "no stage row";
    EXPECT_EQ(vResMGR->a_iCurrentStageID(), 5);

    vButton->a_iStageID(10100);
    vButton->LoadScene();
    EXPECT_EQ(vLoader->m_iLoads, 1);
    EXPECT_EQ(vLoader->m_iSavedLoads, 0);
    EXPECT_EQ(vLoader->a_strTargetScene(), "stage_plains");
    EXPECT_EQ(vLoader->a_strChartData(), "field_ch1");
    // Position and direction come from the row's fStart and fRot columns, (1.5, 0, -8) and (0, 90,
    // 0).
    EXPECT_EQ(vLoader->a_vStartPOS(), glm::vec3(1.5f, 0.0f, -8.0f));
    EXPECT_EQ(vLoader->a_vStartDIR(), glm::vec3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(vResMGR->a_iCurrentStageID(), 10100);

    vButton->a_iStageID(10200);
    vButton->SaveAccountAndLoadScene();
    EXPECT_EQ(vLoader->m_iSavedLoads, 1);
    EXPECT_EQ(vResMGR->a_iCurrentStageID(), 10200);
}

TEST_F(StageAccountTest, ButtonShowsMarksDotAndLockFromTheRecords)
{
    // iOwn is the result on stage 10200 and iRequired the one on 10100, which 10200 requires, both
    // in the codes SetResult takes. vMarks follows the order Perfect, Good, NotBad.
    struct Case {
        int iOwn;
        int iRequired;
        std::vector<bool> vMarks;
        bool bDot;
        bool bLock;
    };
    // Mark i shows when the own result is at most i: a result of 1 leaves out mark 0 and lights
    // marks 1 and 2, while 100 and 201 light none. The lock depends on the required stage alone,
    // so {2, 100} shows a cleared stage that is locked.
    const std::vector<Case> vCases = {
        {0, 2, {true, true, true}, true, false},       {1, 0, {false, true, true}, true, false},
        {2, 100, {false, false, true}, true, true},    {100, 201, {false, false, false}, false, true},
        {201, 1, {false, false, false}, false, false},
    };
    auto vObject = engine::Object::Create("Button");
    auto vButton = vObject->AddComponent<JQ_StageCtrl>();
    vButton->a_iStageID(10200);
    std::vector<Ref<engine::Object>> vMarks = {
        engine::Object::Create("Perfect"), engine::Object::Create("Good"), engine::Object::Create("NotBad")};
    FieldOf<std::vector<Ref<engine::Object>>>(vButton, "m_vClearRankingMarkSet") = vMarks;
    auto vDot = engine::Object::Create("Dot");
    FieldOf<Ref<engine::Object>>(vButton, "m_vClearDot") = vDot;
    auto vLockObject = engine::Object::Create("Lock");
    FieldOf<Ref<JQ_GameObjCtrl>>(vButton, "m_vLock") = vLockObject->AddComponent<JQ_GameObjCtrl>();

    for (const auto& vCase : vCases) {
        // SetResult rewrites the clear and failure counts, so no count carries over from the case
        // before. The button is the same throughout, so ResetStarSet must also switch things off:
        // the fourth case has to clear the dot and the mark that the third one lit.
        SetResult(10200, vCase.iOwn);
        SetResult(10100, vCase.iRequired);
        vButton->ResetStarSet(0, nullptr, nullptr);
        for (std::size_t i = 0; i < vMarks.size(); ++i) {
            EXPECT_EQ(vMarks[i]->IsActiveSelf(), vCase.vMarks[i]) << "own " << vCase.iOwn << " mark " << i;
        }
        EXPECT_EQ(vDot->IsActiveSelf(), vCase.bDot) << "own " << vCase.iOwn;
        EXPECT_EQ(vLockObject->IsActiveSelf(), vCase.bLock) << "required " << vCase.iRequired;
    }

    // A stage without a required stage is never locked.
    vLockObject->SetActive(true);
    vButton->a_iStageID(10100);
    vButton->ResetStarSet(0, nullptr, nullptr);
    // The last case left the lock hidden, so it was switched on by hand first; otherwise a button
    // that never touched it would pass.
    EXPECT_FALSE(vLockObject->IsActiveSelf());
}
