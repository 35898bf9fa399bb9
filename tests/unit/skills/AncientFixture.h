/*
 * Sets up a world with one account, one character and one screen, and lets a test decide how
 * account calls end. SetUp creates the account before the chart manager, loads the character
 * through the account from JSON, and spawns the screen last. The helpers then write chart rows,
 * skills and group records as text fields, so the data passes through the rows' and the
 * character's own parsing. Calls from the tested code end in two recorders: the account logs a
 * request before answering it, and the screen logs a box instead of showing it. Helpers that use
 * m_vChar need a finished SetUp.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_CharSkillLevelData.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/skills/JQ_AncientSkillGroupData.h"
#include "game/skills/JQ_AncientSkillLiberateData.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/ChartRows.h"
#include "tests/support/UiTest.h"

// Answers the stat-up and the store calls at once: with their completions, or, while
// bRefuse holds, without them, as a refused or given-up call ends.
class JQ_AncientTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_AncientTestAccount, JQ_AccountCtrl)
public:
    // Runs the completion inside the routine, before it ends, so whoever waits for the routine
    // finds the completion's effects already in place. Just the stat index is recorded; skill,
    // cost type and tutorial flag are ignored.
    engine::Routine DoAPI_SKILL_STATUP(Shared<JQ_CharSkillBase> vSkillBase, std::uint8_t btStatIndex,
                                       std::uint8_t btCostType, bool bTutorial) override
    {
        // Logged before the refusal is looked at, so a refused call still counts as one that was
        // made.
        m_vStatUps.push_back(btStatIndex);
        if (!m_bRefuse) {
            ExecDelegate(m_vStatUpCompletion);
        }
        // Makes the body a coroutine; without it the function would reach its end without giving
        // back a Routine.
        co_return;
    }
    // Unlike the stat-up, the completion comes from the caller as vResponse, so no field has to be
    // set first.
    engine::Routine DoAPI_SAVE_RESOURCES_ANCIENT(int iSetGroupID, std::vector<std::int64_t> lResourcesValue,
                                                 Shared<Callback> vResponse) override
    {
        m_vStores.emplace_back(iSetGroupID, lResourcesValue);
        if (!m_bRefuse) {
            ExecDelegate(vResponse);
        }
        co_return;
    }

    // Stat indices in call order. They are widened to int, as gtest would print std::uint8_t
    // elements as characters.
    std::vector<int> m_vStatUps;
    // One entry per store call: the group and the amounts exactly as they were sent.
    std::vector<std::pair<int, std::vector<std::int64_t>>> m_vStores;
    // Stands for the screen forwarding the stat-up completion.
    Shared<Callback> m_vStatUpCompletion;
    // Read when a call runs and shared by both calls, so a test can flip it between two requests.
    bool m_bRefuse = false;
};

// A screen that keeps the boxes it is asked for.
class JQ_AncientTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_AncientTestScreen, JQ_UIBase)
public:
    // The members follow the order of the braces in MessageBox, which fills them by position. The
    // delegates are kept so that a test can give a button's answer by running them.
    struct Box {
        JQ_MBType eType;
        std::string strMSG;
        std::vector<std::string> vKEYs;
        std::vector<CallbackList> vDelegates;
    };
    // Gives back no box object, so nothing appears under the popups and no button answers by
    // itself. bTimer is not recorded.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({eType, strMSG, std::move(vKEYs), std::move(vDelegates)});
        return nullptr;
    }
    std::vector<Box> m_vBoxes;
};

namespace solvane::testing {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Serial number of the loaded character and of the records made by Ancient(); both must carry the
// same one for a record to name this character.
constexpr std::int64_t kAncientCharNo = 11;

// One class-1 character in slot 0 with the game's texts in English, a screen that
// keeps its boxes, and helpers that put chart rows, skills and ancient records in place.
class AncientTest : public WorldTest {
protected:
    // A failed ASSERT here ends SetUp, and gtest then skips the test body, so tests may use the
    // three members without checking them again.
    void SetUp() override
    {
        UseFreshPackageFolder();
        WorldTest::SetUp();
        // Calls the virtual Templates(), so a derived fixture's templates are written here. An
        // override must still supply "Prefabs/Test/screen", which is spawned below.
        WriteBuiltInTemplates(Templates());
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_AncientTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        ASSERT_TRUE(JQ_GlobalChartMGR::a_inst());
        LoadTexts();

        // Has the same ID as the "Class ID" of the character row below.
        Push(JQ_ChartType::Class, Row<JQ_ClassData>({{"iID", "1"}}));
        auto vRows = engine::Json::Array();
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
        JQ_JSONCtrl::SetData(vRow, "Class ID", "1");
        JQ_JSONCtrl::SetData(vRow, "Serial No", std::to_string(kAncientCharNo));
        vRows.Add(std::move(vRow));
        ASSERT_TRUE(m_vAccount->LoadCHARs(vRows));
        // Selects the slot named in the row above; the character is fetched only after that.
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
        m_vChar = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vChar);

        auto vScreen = SpawnTemplate("Prefabs/Test/screen");
        Frames(1);
        m_vScreen = vScreen->GetComponent<JQ_AncientTestScreen>();
        ASSERT_TRUE(m_vScreen);
        // Boxes asked of the current screen must land in m_vScreen, or a test would look at an
        // empty list.
        ASSERT_EQ(JQ_UIBase::a_vCurrentUI().TryLock()->GetObject(), vScreen);
    }

    // The screen, and the storage row as the popup adds it.
    virtual TemplateList Templates()
    {
        // A "#" value names an object of the same template, here the two children Root and Popups.
        return {{"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_AncientTestScreen",
                   "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
                   "children": [{"name": "Root"}, {"name": "Popups"}]})"}};
    }

    static void LoadTexts() { solvane::testing::LoadGameTexts(); }

    template <class T> static Shared<T> Row(const Fields& vFields)
    {
        return solvane::testing::ReadChartRow<T>(vFields);
    }

    static void Push(JQ_ChartType eType, const Shared<JQ_ChartData>& vRow)
    {
        solvane::testing::PushChartRow(eType, vRow);
    }

    // A formula row of a stat with its parameters.
    static void Formula(JQ_StatType eType, const std::vector<float>& vParams)
    {
        // The row ID is the stat's number plus one, so a stat of value 4 gets the row "5". Skill()
        // expects its used stats in the same numbering.
        Fields vRow = {{"iID", std::to_string(static_cast<int>(eType) + 1)},
                       {"iParamCount", std::to_string(vParams.size())}};
        for (std::size_t i = 0; i < vParams.size(); ++i) {
            // std::to_string writes six decimals: 0.5 becomes "0.500000", and a parameter below
            // 0.0000005 arrives as zero.
            vRow.emplace_back("fParam" + std::to_string(i), std::to_string(vParams[i]));
        }
        Push(JQ_ChartType::Formula, Row<JQ_FormulaData>(vRow));
    }

    // A learned skill of the character with those used stats (chart numbers, stat + 1)
    // at those levels, iMaxLevel level rows whose gold cost is the level × lGoldStep, a
    // reuse time and an ancient group row of that category.
    Shared<JQ_CharSkillBase> Skill(int iID, std::vector<int> vUseStats, std::vector<int> vLevels,
                                   int iMaxLevel, int iCategory = 1, float fReuse = 0.0f, int iGoldStep = 100)
    {
        // The one iID ties everything together: the skill row, its level rows, the ancient group
        // row and the text keys such as "name_7" for skill 7.
        Fields vFields = {{"iID", std::to_string(iID)},
                          {"strNameKey", "name_" + std::to_string(iID)},
                          {"strIconSprite", "icon_" + std::to_string(iID)},
                          {"strExplain", "explain_" + std::to_string(iID)},
                          {"fReuseTime", std::to_string(fReuse)},
                          {"iStatCount", std::to_string(vUseStats.size())}};
        for (std::size_t i = 0; i < vUseStats.size(); ++i) {
            vFields.emplace_back("btUseStat" + std::to_string(i), std::to_string(vUseStats[i]));
        }
        auto vRow = Row<JQ_CharSkillData>(vFields);
        std::vector<Shared<JQ_CharSkillLevelData>> vLevelRows;
        // Levels count from 1. With iMaxLevel 3 and the default step of 100 the costs are 100, 200
        // and 300; with iMaxLevel 0 an empty list is attached.
        for (int iLevel = 1; iLevel <= iMaxLevel; ++iLevel) {
            vLevelRows.push_back(
                Row<JQ_CharSkillLevelData>({{"iSkillID", std::to_string(iID)},
                                            {"iLevel", std::to_string(iLevel)},
                                            {"iGoldCost", std::to_string(iLevel * iGoldStep)}}));
        }
        // Level rows hang on the skill row itself and are not pushed as a chart, so they are
        // attached before the skill is created from that row.
        vRow->a_vSkillLevelData(vLevelRows);
        Push(JQ_ChartType::CharSkill, vRow);
        Push(JQ_ChartType::Ancient_skillgroup,
             Row<JQ_AncientSkillGroupData>(
                 {{"iID", std::to_string(iID)}, {"btCategoryID", std::to_string(iCategory)}}));
        auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vRow);
        // EXPECT instead of ASSERT, because ASSERT needs a function that returns void.
        EXPECT_TRUE(vSkill);
        // One level per used stat, in the order of vUseStats.
        vSkill->a_iSkillLevel(std::move(vLevels));
        vSkill->a_IsLearning(true);
        m_vChar->AddSKILL(vSkill, true);
        return vSkill;
    }

    // The character's record of a group.
    void Ancient(int iGroupID, int iRegPart, std::vector<int> vStored, bool bLiberate)
    {
        // iRegPart is a bit mask of registered parts written as a decimal number: 1023 sets the
        // ten bits of parts 0 to 9.
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "Serial No", std::to_string(kAncientCharNo));
        JQ_JSONCtrl::SetData(vNode, "SetGroupID", std::to_string(iGroupID));
        JQ_JSONCtrl::SetData(vNode, "RegPart", std::to_string(iRegPart));
        JQ_JSONCtrl::SetData(vNode, "Liberate", bLiberate ? "1" : "0");
        // Amounts beyond vStored are left out of the node, not written as zero.
        for (std::size_t i = 0; i < vStored.size(); ++i) {
            JQ_JSONCtrl::SetData(vNode, "Resource" + std::to_string(i), std::to_string(vStored[i]));
        }
        m_vChar->ParseAncientForceData(vNode);
    }

    // A liberate row of a group: materials 701 to 700 + count with those needs.
    static void Liberate(int iGroupID, const std::vector<std::int64_t>& vNeeds, std::int64_t lCost,
                         int iCount = -1)
    {
        Fields vFields = {{"iID", std::to_string(iGroupID)},
                          {"iMaterialCount", std::to_string(iCount < 0 ? vNeeds.size() : iCount)},
                          {"lLiberateCost", std::to_string(lCost)}};
        for (std::size_t i = 0; i < vNeeds.size(); ++i) {
            vFields.emplace_back("iMaterialID" + std::to_string(i), std::to_string(701 + i));
            vFields.emplace_back("lNeed" + std::to_string(i), std::to_string(vNeeds[i]));
        }
        Push(JQ_ChartType::Ancient_Skill_Liberate, Row<JQ_AncientSkillLiberateData>(vFields));
    }

    // Resource rows of the materials 701 to 703.
    static void Materials(int iCountMAX)
    {
        // Row ID and resource type are different numbers: 9000 goes with type 701, 9001 with 702
        // and 9002 with 703. All three share the same maximum.
        for (int i = 0; i < 3; ++i) {
            const auto strType = std::to_string(701 + i);
            Push(JQ_ChartType::Resource,
                 Row<JQ_ResourceData>({{"iID", std::to_string(9000 + i)},
                                       {"iType", strType},
                                       {"strNameKey", "text_key_resource_material_" + strType},
                                       {"strIconKey", "icon_" + strType},
                                       {"iCountMAX", std::to_string(iCountMAX)}}));
        }
    }

    void OpenPassives(std::initializer_list<JQ_InfluenceType> vTypes)
    {
        // The flags are gathered from zero and replace the character's whole mask, so passives
        // left out of the list are closed and an empty list closes all of them.
        unsigned iFlag = 0;
        for (auto eType : vTypes) {
            iFlag |= static_cast<unsigned>(JQ_CharacterDB::AncientPassiveFlag(eType));
        }
        m_vChar->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(iFlag));
    }

    // A described field of a component.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        // Finds the field by name in the class description and casts its raw address. T must be
        // the exact type of the field, as the cast checks nothing, and the reference is good only
        // while the component lives.
        auto vLive = vComponent.Lock();
        const auto* vField = vLive->GetClass().FindField(strName);
        EXPECT_TRUE(vField) << strName;
        return *static_cast<T*>(vField->address(static_cast<engine::Component*>(vLive.get())));
    }

    static Ref<engine::Label> NewLabel(const std::string& strName, const Ref<engine::Object>& vParent)
    {
        return engine::Object::Create(strName, vParent)->AddComponent<engine::Label>();
    }

    // Tells a missing label apart from one whose text is empty.
    static std::string TextOf(const Ref<engine::Label>& vLabel) { return vLabel ? vLabel->Text() : "<none>"; }

    Ref<JQ_AncientTestAccount> m_vAccount;
    Ref<JQ_AncientTestScreen> m_vScreen;
    Shared<JQ_CharacterDB> m_vChar;
};

} // namespace solvane::testing
