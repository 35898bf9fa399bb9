// The packaged sample game: every global chart file and the stage files load through
// the real chart load, every sheet has rows, the arranging steps link them, and the
// numbers make a fresh character win the first stage and grow with better gear.

#include <set>

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "game/data/charts/JQ_1vs1ArenaRewardData.h"
#include "game/data/charts/JQ_BattleFieldDefine.h"
#include "game/data/charts/JQ_BoostData.h"
#include "game/data/charts/JQ_ChapterData.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_CharSkillLevelData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemExtData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/charts/JQ_MessageData.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_StatType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/inventory/JQ_ChemiPackage.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_TriggerData.h"
#include "game/stage/JQ_TutorialData.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Every chart type has a row class but the server-only spawn sheet, whose rows are dropped.
bool HasRowClass(JQ_ChartType eType)
{
    return eType != JQ_ChartType::MonSpawn;
}

class SampleContentTest : public solvane::testing::ChartTest {
protected:
    // The packaged copy of a chart file, read straight from the package.
    static engine::Json PackagedFile(const std::string& strFile)
    {
        const auto strPath =
            (engine::Resources::PackageFolder() / "Charts" / (strFile + JQ_ChartMGR::m_strChartExt)).string();
        auto vRoot = JQ_JSONCtrl::LoadFromDataFile(strPath);
        EXPECT_TRUE(vRoot) << strPath << ": " << vRoot.Error();
        return vRoot ? std::move(vRoot).Value() : engine::Json::Object();
    }

    // Loads one stage file through the stage manager and runs its arranging steps.
    Ref<JQ_GameMGR> LoadStage(const std::string& strChartPath)
    {
        auto vGameMGR = JQ_GameMGR::a_inst();
        auto vHandle = vGameMGR->StartRoutine(vGameMGR->Load(strChartPath, glm::vec3(0), glm::vec3(0)));
        FramesUntil([&] { return vHandle.IsDone(); });
        EXPECT_TRUE(vHandle.IsDone());
        return vGameMGR;
    }

    // A new character of a class as a new slot gets it: a start outfit and the class's skills.
    static Shared<JQ_CharacterDB> NewCharacter(JQ_ClassType eClass)
    {
        auto vCHAR = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(JQ_ClassData::GetClassData(eClass));
        JQ_GlobalChartMGR::a_inst()->EquipStartPartsItem(vCHAR);
        JQ_GlobalChartMGR::a_inst()->AddAllSkill(vCHAR);
        vCHAR->UpdateSTATs();
        return vCHAR;
    }
};

TEST_F(SampleContentTest, EveryGlobalSheetLoadsWithRows)
{
    ASSERT_TRUE(LoadAll());

    const auto& vFILEs = m_vChartMGR->a_vFILEs();
    ASSERT_EQ(vFILEs.size(), 11u);
    std::set<JQ_ChartType> vSeen;
    for (const auto& vFILE : vFILEs) {
        const auto vRoot = PackagedFile(vFILE.a_strFileName());
        for (std::size_t i = 0; i < vFILE.a_vChartNames().size(); ++i) {
            const auto& strSheet = vFILE.a_vChartNames()[i];
            const auto eType = vFILE.a_vChartTypes()[i];
            vSeen.insert(eType);
            SCOPED_TRACE(vFILE.a_strFileName() + "." + strSheet);
            const auto& vRows = vRoot[strSheet];
            ASSERT_TRUE(vRows.IsArray() && vRows.Count() > 0) << "sheet missing or empty in the package";
            if (HasRowClass(eType)) {
                auto vDB = m_vChartMGR->GetChartDB(eType);
                ASSERT_TRUE(vDB);
                EXPECT_FALSE(vDB->GetDIC().empty());
            } else {
                EXPECT_TRUE(IdsOf(eType).empty());
            }
        }
    }
    EXPECT_EQ(vSeen.size(), 57u);
}

TEST_F(SampleContentTest, FixedIdsTheGameNamesArePresent)
{
    ASSERT_TRUE(LoadAll());
    using T = JQ_ChartType;
    const std::vector<std::pair<T, std::vector<int>>> vFixed = {
        {T::Class, {1, 2, 3}},
        {T::ItemGrade, {1, 2, 3, 4, 5, 6, 7, 8}},
        {T::ChemiGrade, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {T::ItemGroup, {9000, 10001, 10002, 10003}},
        {T::Boost, {1, 2, 3}},
        {T::Resource, {301, 303, 304, 305, 306, 307, 308, 309}},
        {T::CharSkill, {10000000, 11000000, 1000005}},
        {T::Stage, {10100, 10200, 10500, 10700, 11200, 20300, 21200, 30500, 30700, 31200, 10030100}},
        {T::Chapter, {1, 2, 3}},
    };
    for (const auto& [eType, vIDs] : vFixed) {
        auto vDB = m_vChartMGR->GetChartDB(eType);
        ASSERT_TRUE(vDB);
        for (const int iID : vIDs) {
            EXPECT_TRUE(vDB->GetDIC().contains(iID))
                << "type " << static_cast<int>(eType) << " lacks row " << iID;
        }
    }

    // One stage of every kind.
    std::set<JQ_StageType> vKinds;
    for (const auto& [iID, vRow] : m_vChartMGR->GetChartDB(T::Stage)->GetDIC()) {
        vKinds.insert(vRow.As<JQ_StageData>()->a_eType());
    }
    EXPECT_EQ(vKinds.size(), 13u);

    // Chemistry lines have no gaps, each of an active ancient set has its skill.
    const auto vChemiIDs = IdsOf(T::ItemChemi);
    for (int i = 0; i < static_cast<int>(vChemiIDs.size()); ++i) {
        EXPECT_EQ(vChemiIDs[i], i + 1);
    }
    for (const int iGroup : IdsOf(T::Ancient_Skill_Liberate)) {
        if (iGroup >= 6) {
            EXPECT_TRUE(m_vChartMGR->GetData<JQ_CharSkillData>(T::CharSkill, iGroup * 10)) << iGroup;
        }
    }
    EXPECT_TRUE(JQ_SkillBase::GetMoveSkill());
    EXPECT_TRUE(JQ_SkillBase::GetReturnSkill());
}

TEST_F(SampleContentTest, ArrangingLinksTheRows)
{
    ASSERT_TRUE(LoadAll());
    using T = JQ_ChartType;

    // Levels ascend and sum up; core levels reach the level table's top.
    EXPECT_EQ(JQ_LevelData::a_iLevelMAX(), static_cast<int>(IdsOf(T::Level).size()));
    auto vLevel2 = JQ_LevelData::GetLevelData(2);
    auto vLevel1 = JQ_LevelData::GetLevelData(1);
    ASSERT_TRUE(vLevel1 && vLevel2);
    EXPECT_EQ(vLevel2->a_lTotalEXP(), vLevel1->a_lEXP() + vLevel2->a_lEXP());
    EXPECT_TRUE(JQ_CoreLevelData::GetCoreLevelData(JQ_LevelData::a_iLevelMAX()));

    // Every class has its default look, its skills and three start groups with gear.
    for (const auto eClass : {JQ_ClassType::burster, JQ_ClassType::saber, JQ_ClassType::blade}) {
        SCOPED_TRACE(static_cast<int>(eClass));
        auto vClass = JQ_ClassData::GetClassData(eClass);
        ASSERT_TRUE(vClass);
        for (const auto& vGEAR : vClass->a_vGEARs()) {
            EXPECT_TRUE(vGEAR);
        }
        EXPECT_EQ(vClass->a_vSKILLs().size(), 10u);
        for (const auto& vSkill : vClass->a_vSKILLs()) {
            EXPECT_TRUE(vClass->CheckClassCode(vSkill->a_iClassCode()));
        }
        for (int i = 0; i < 3; ++i) {
            auto vGroup = vClass->PickStartItemGroupData();
            ASSERT_TRUE(vGroup);
            EXPECT_EQ(vGroup->a_vItemExtData().size(), 10u);
        }
        // Three option groups of different stats at least, for every item kind.
        ASSERT_TRUE(JQ_ItemOptionData::a_dicOptionBundle().contains(eClass));
        const auto& vKinds = JQ_ItemOptionData::a_dicOptionBundle()[eClass];
        for (std::size_t k = 0; k < 10; ++k) {
            std::set<JQ_StatType> vStats;
            for (const auto& [iGroup, vRows] : vKinds[k]) {
                vStats.insert(vRows.front()->a_eStatType());
            }
            EXPECT_GE(vStats.size(), 3u) << "kind " << k;
        }
    }

    // The collection: about sixty sets in four categories, ten parts each way.
    int iSets = 0;
    for (const auto& [eCategory, vGroups] : JQ_ItemGroupData::a_dicCategoryDATA()) {
        if (eCategory != JQ_InfluenceType::None) {
            iSets += static_cast<int>(vGroups.size());
            for (const auto& vGroup : vGroups) {
                EXPECT_EQ(vGroup->a_vItemExtData().size(), 20u) << vGroup->a_iID();
            }
        }
    }
    EXPECT_EQ(iSets, 60);
    EXPECT_EQ(JQ_ItemData::a_vBookItemData().size(), 1200u);
    EXPECT_GT(JQ_ItemGroupData::a_vOptionBasicSTATs()[0], 0.0f);

    // A dropped piece of every part of the first set gets two or three options of
    // different stats, and each adds to the item.
    const int iFirstSet = JQ_ItemGroupData::a_dicCategoryDATA()[JQ_InfluenceType(1)].front()->a_iID();
    for (const auto& vData : JQ_ItemData::a_vBookItemData()) {
        if (vData->a_iSetGroup() != iFirstSet || vData->a_btSetID() != 0) {
            continue;
        }
        auto vITEM = JQ_ItemBase::CreateItem<JQ_GearItem>(vData);
        ASSERT_TRUE(vITEM);
        vITEM->CreateOption();
        vITEM->UpdateSTATs();
        EXPECT_GE(vITEM->a_dicItemOptions().size(), 2u) << vData->a_iID();
        for (const auto& [eStat, vOption] : vITEM->a_dicItemOptions()) {
            EXPECT_GT(vOption->GetSTAT(eStat), 0) << vData->a_iID();
            EXPECT_GE(vITEM->GetSTAT(eStat), vOption->GetSTAT(eStat)) << vData->a_iID();
        }
    }

    // Skills carry their levels in order.
    auto vSkill = m_vChartMGR->GetData<JQ_CharSkillData>(T::CharSkill, 100011);
    ASSERT_TRUE(vSkill);
    ASSERT_EQ(vSkill->a_vSkillLevelData().size(), 10u);
    EXPECT_EQ(vSkill->a_vSkillLevelData().back()->a_iLevel(), 10);

    // The story runs from the intro through all three chapters.
    auto vStage = m_vChartMGR->GetData<JQ_StageData>(T::Stage, 10100);
    int iStages = 0;
    for (; vStage; vStage = vStage->a_vNext()) {
        EXPECT_TRUE(vStage->a_vDropGroup()) << vStage->a_iID();
        ++iStages;
    }
    EXPECT_EQ(iStages, 36);
    auto vRaid = m_vChartMGR->GetData<JQ_StageData>(T::Stage, 100101);
    ASSERT_TRUE(vRaid);
    EXPECT_EQ(vRaid->a_vStageBotData().size(), 2u);
    auto vField = m_vChartMGR->GetData<JQ_StageData>(T::Stage, 70101);
    ASSERT_TRUE(vField);
    EXPECT_TRUE(vField->a_vStageBattleFieldData());

    auto vAdventure = JQ_ResourceData::GetData(JQ_ResourceType::adv_point);
    ASSERT_TRUE(vAdventure);
    EXPECT_GT(vAdventure->a_iChargeTime(), 0);
}

// A rating's level counts within its grade, as the battlefield bands write theirs: the
// lowest rating may join the easy field, and every field's band admits some rating.
TEST_F(SampleContentTest, RatingsFallInsideTheBattlefieldBands)
{
    ASSERT_TRUE(LoadAll());
    using T = JQ_ChartType;
    const int iTop = JQ_CoreLevelData::a_iMaximumCoreLavel();
    ASSERT_GT(iTop, 10);
    for (const int iField : {70101, 70102, 70103}) {
        SCOPED_TRACE(iField);
        auto vStage = m_vChartMGR->GetData<JQ_StageData>(T::Stage, iField);
        auto vDefine = m_vChartMGR->GetData<JQ_BattleFieldDefine>(T::BattleFieldDefine, iField);
        ASSERT_TRUE(vStage && vDefine);
        int iAdmitted = 0;
        for (int iCore = 1; iCore <= iTop; ++iCore) {
            auto vRating = JQ_CoreLevelData::GetCoreLevelData(iCore);
            ASSERT_TRUE(vRating) << iCore;
            EXPECT_GE(vRating->a_iRatingLevel(), 1) << iCore;
            EXPECT_LE(vRating->a_iRatingLevel(), 10) << iCore;
            const auto eGrade = static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode());
            if (vDefine->IsJOIN(vStage->a_eDifficulty(), eGrade, vRating->a_iRatingLevel())) {
                ++iAdmitted;
                EXPECT_TRUE(vDefine->InspectionGradeLevel(eGrade, vRating->a_iRatingLevel())) << iCore;
            }
        }
        EXPECT_GT(iAdmitted, 0);
        if (vStage->a_eDifficulty() == JQ_Difficulty::easy) {
            auto vLowest = JQ_CoreLevelData::GetCoreLevelData(1);
            EXPECT_TRUE(vDefine->IsJOIN(JQ_Difficulty::easy,
                                        static_cast<JQ_ItemGradeType>(vLowest->a_iRatingCode()),
                                        vLowest->a_iRatingLevel()));
        }
    }
}

TEST_F(SampleContentTest, EachSmallFileFeedsItsRegistry)
{
    ASSERT_TRUE(LoadAll());
    // Missions carry their goals; guide messages their steps.
    const auto& dicMissions = JQ_MissionData::a_dicMissionData();
    ASSERT_TRUE(dicMissions.contains(JQ_MissionType::daily));
    for (const auto& vMission : dicMissions.at(JQ_MissionType::daily)) {
        EXPECT_FALSE(vMission->a_vCondition().empty()) << vMission->a_iID();
    }
    ASSERT_TRUE(JQ_MessageData::a_dicMessageDATA().contains(1));
    EXPECT_EQ(JQ_MessageData::a_dicMessageDATA().at(1).size(), 2u);

    // Announcements, weekly rewards, tutorials, guild and shop rows.
    auto vShowoff = JQ_ShowoffData::Find(SHOW_TYPE::Char, SHOW_KIND::Level, 20);
    ASSERT_TRUE(vShowoff);
    EXPECT_EQ(vShowoff->a_iValue(), 20);
    const auto vBronze = JQ_1vs1ArenaRewardData::GetDATA(JQ_ArenaLeagueType::Bronze);
    ASSERT_EQ(vBronze.size(), 10u);
    EXPECT_LE(vBronze[0]->a_btGrade(), vBronze[1]->a_btGrade());
    EXPECT_EQ(JQ_TutorialData::a_dicTutorial().size(), 28u);
    EXPECT_FLOAT_EQ(JQ_GuildChartDataMgr::GetBounsReinforceValue(1), 0.1f);
    EXPECT_TRUE(JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitRegionData>(
        JQ_GuildRecruitCondition::Recruit_Region, 0));
    auto vPackage = m_vChartMGR->GetData<JQ_ChemiPackage>(JQ_ChartType::ChemiPackage, 1);
    ASSERT_TRUE(vPackage);
    EXPECT_TRUE(m_vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, vPackage->a_iGroupID()));
}

TEST_F(SampleContentTest, StageFilesLoadAndLinkTheirScript)
{
    ASSERT_TRUE(LoadAll());
    std::set<std::string> vPaths;
    for (const auto& [iID, vRow] : m_vChartMGR->GetChartDB(JQ_ChartType::Stage)->GetDIC()) {
        vPaths.insert(vRow.As<JQ_StageData>()->a_strChartPath());
    }
    ASSERT_FALSE(vPaths.empty());
    for (const auto& strPath : vPaths) {
        SCOPED_TRACE(strPath);
        auto vGameMGR = LoadStage(strPath);
        ASSERT_TRUE(vGameMGR);
        using T = JQ_ChartType;
        for (const auto eType :
             {T::Trigger, T::Action, T::Unit, T::UnitSkill, T::AI, T::Spawn, T::SpawnGroup}) {
            auto vDB = vGameMGR->GetChartDB(eType);
            ASSERT_TRUE(vDB);
            EXPECT_FALSE(vDB->GetDIC().empty()) << static_cast<int>(eType);
        }
        // Every monster starts with AI set 0 and drops from a global group; a cutscene
        // placed as a unit is no monster, and the intro's training dummy never strikes.
        // Monsters can be attacked, a trap cannot: it is part of the ground, so no one
        // aims at it and the script keeps it to the end.
        for (const auto& [iID, vRow] : vGameMGR->GetChartDB(T::Unit)->GetDIC()) {
            auto vUnit = vRow.As<JQ_UnitData>();
            if (vUnit->a_strModel().starts_with("Prefabs/Cutscene/")) {
                continue;
            }
            const bool bDummy = vUnit->a_strModel() == "Prefabs/Units/unit_dummy";
            EXPECT_EQ(vUnit->GetAIs(0).empty(), bDummy) << iID;
            EXPECT_TRUE(vUnit->a_vDropGroup()) << iID;
            const bool bTrap = vUnit->a_strModel().starts_with("Prefabs/Units/trap_");
            EXPECT_EQ(vUnit->a_bCanAttack(), !bTrap) << iID;
        }
        // Every trigger has its actions, every group its spawn rows; the stage-wide start.
        for (const auto& [iID, vRow] : vGameMGR->GetChartDB(T::Trigger)->GetDIC()) {
            EXPECT_FALSE(vRow.As<JQ_TriggerData>()->a_vActions().empty()) << iID;
        }
        for (const auto& [iID, vRow] : vGameMGR->GetChartDB(T::SpawnGroup)->GetDIC()) {
            EXPECT_FALSE(vRow.As<JQ_SpawnGroupData>()->a_vSpawnData().empty()) << iID;
        }
        EXPECT_FALSE(vGameMGR->a_vTriggers().empty());
        engine::Object::Destroy(vGameMGR->GetObject());
        Frames(1);
    }
}

TEST_F(SampleContentTest, NewCharacterWinsTheFirstStageAndBetterGearHelps)
{
    ASSERT_TRUE(LoadAll());
    auto vIntro = m_vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, 10100);
    ASSERT_TRUE(vIntro);
    auto vGameMGR = LoadStage(vIntro->a_strChartPath());
    ASSERT_TRUE(vGameMGR);
    // The stage names its boss by spawn row.
    auto vBossSpawn = vGameMGR->GetData<JQ_SpawnData>(JQ_ChartType::Spawn, vIntro->a_vBossID()[0]);
    ASSERT_TRUE(vBossSpawn);

    for (const auto eClass : {JQ_ClassType::burster, JQ_ClassType::saber, JQ_ClassType::blade}) {
        SCOPED_TRACE(static_cast<int>(eClass));
        auto vCHAR = NewCharacter(eClass);
        const int iAP = vCHAR->GetSTAT(JQ_StatType::AP);
        const int iDP = vCHAR->GetSTAT(JQ_StatType::DP);
        const int iHP = vCHAR->GetSTAT(JQ_StatType::HP);
        // Its start gear and its learned passive count; its basic attack is ready.
        EXPECT_EQ(vCHAR->a_vITEMs().size(), 10u);
        EXPECT_GT(vCHAR->GetItemSTAT(JQ_StatType::AP), 0);
        EXPECT_GT(vCHAR->GetItemSTAT(JQ_StatType::DP), 0);
        EXPECT_GT(vCHAR->GetCharSkillSTAT(JQ_StatType::AP), 0);
        EXPECT_TRUE(vCHAR->GetSKILL(JQ_SkillSLOT::basic_attack));

        // Against every monster of the first field: a handful of blows fells a common
        // monster while the character stands many more; the boss is a longer fight.
        for (const auto& [iID, vRow] : vGameMGR->GetChartDB(JQ_ChartType::Unit)->GetDIC()) {
            auto vUnit = vRow.As<JQ_UnitData>();
            const int iDealt = iAP - vUnit->a_iDP();
            const int iTaken = vUnit->a_iAP() - iDP;
            ASSERT_GT(iDealt, 0) << iID;
            ASSERT_GT(iTaken, 0) << iID;
            const int iBlowsToKill = (vUnit->a_iHP() + iDealt - 1) / iDealt;
            const int iBlowsToFall = (iHP + iTaken - 1) / iTaken;
            EXPECT_LE(iBlowsToKill, iID == vBossSpawn->a_iUnitID() ? 60 : 10) << iID;
            EXPECT_GE(iBlowsToFall, 8) << iID;
        }

        // The ancient preview of the class's first legend set wears its seven visible parts.
        auto vPreview = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(JQ_ClassData::GetClassData(eClass));
        const int iLegendSet = 100 + 45 + 5 * (static_cast<int>(eClass) - 1) + 1;
        m_vChartMGR->EquipItemForAncientforce(vPreview, iLegendSet);
        EXPECT_EQ(vPreview->a_vITEMs().size(), 7u);

        // A rare weapon of the class's first collection set (fire, first look) beats the
        // starter weapon, and wearing it raises the character's attack.
        auto vWeapon = vCHAR->GetGearItem(JQ_EquipPart::weapon);
        ASSERT_TRUE(vWeapon);
        const int iFirstSet = 100 + 5 * (static_cast<int>(eClass) - 1) + 1;
        auto vBetter = JQ_ItemBase::CreateItem<JQ_GearItem>(
            m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iFirstSet * 100));
        ASSERT_TRUE(vBetter);
        vBetter->a_eGrade(JQ_ItemGradeType::rare);
        vBetter->UpdateSTATs();
        EXPECT_GT(vBetter->GetSTAT(JQ_StatType::AP), vWeapon->GetSTAT(JQ_StatType::AP));
        vCHAR->AddITEM(vBetter, false);
        vCHAR->EquipGEAR(vBetter);
        vCHAR->UpdateSTATs();
        EXPECT_GT(vCHAR->GetSTAT(JQ_StatType::AP), iAP);
    }
}

} // namespace
