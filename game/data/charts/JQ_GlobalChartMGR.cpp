/*
 * Loads the global chart files, links their rows, and uses the finished tables to equip
 * characters. Initialize starts one routine that loads the files side by side, waits for all of
 * them, runs the Arrange steps and then calls the callback. The option pickers, the warm-up and
 * the equipment and skill helpers read those tables, so they belong after that callback. The
 * static helpers reach the manager through its instance, and from there the account and the
 * current character, giving none where a link is absent.
 */
#include "game/data/charts/JQ_GlobalChartMGR.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemExtData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemKind.h"
#include "game/data/model/JQ_LinkedSkillSLOT.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"

namespace {

using T = JQ_ChartType;

// Splits the pairs into the two parallel lists that JQ_ChartFILE takes, so a sheet and its type
// cannot drift apart in the table below. The names are moved out of vSheets, which is this
// function's own copy.
JQ_ChartFILE File(std::string strName, std::vector<std::pair<std::string, JQ_ChartType>> vSheets)
{
    std::vector<std::string> vNames;
    std::vector<JQ_ChartType> vTypes;
    for (auto& [strSheet, eType] : vSheets) {
        vNames.push_back(std::move(strSheet));
        vTypes.push_back(eType);
    }
    return JQ_ChartFILE(std::move(strName), std::move(vNames), std::move(vTypes));
}

// Lists each global file with its sheets and the chart type that receives each one. A sheet name
// must match the key in the file, because a sheet that is not found leaves its table empty. The
// sheets of one file load in the order given here, but the files overlap, so no row may rely on
// another file while it loads. The MonSpawn sheet is listed although its type has no row class, so
// it yields no rows.
std::vector<JQ_ChartFILE> GlobalFiles()
{
    return {
        File("jq_class_chart", {{"JQ_CLASS_CHART", T::Class},
                                {"JQ_FORMULA_CHART", T::Formula},
                                {"JQ_LEVEL_CHART", T::Level},
                                {"JQ_CORE_LEVEL_CHART", T::CoreLevel},
                                {"JQ_INVENTORY_LEVEL_CHART", T::InvenLevel},
                                {"JQ_FX_CHART", T::FX},
                                {"JQ_RAID_HELPER", T::RaidHelper},
                                {"JQ_AUTO_SELL_CHART", T::AutoSell}}),
        File("jq_item_chart", {{"JQ_ITEM_CHART", T::Item},
                               {"JQ_COSTUME_CHART", T::CostumeItem},
                               {"JQ_COSTUME_PRICE_CHART", T::CostumePrice},
                               {"JQ_ITEM_GRADE_CHART", T::ItemGrade},
                               {"JQ_ITEM_EXT_CHART", T::ItemExt},
                               {"JQ_ITEM_OPTION_CHART", T::ItemOption},
                               {"JQ_ITEM_GROUP_CHART", T::ItemGroup},
                               {"JQ_ITEM_CATEGORY_CHART", T::ItemCategory},
                               {"JQ_ITEM_CHEMI_CHART", T::ItemChemi},
                               {"JQ_CHEMI_GRADE_CHART", T::ChemiGrade},
                               {"JQ_RESOURCE_ITEM_CHART", T::Resource},
                               {"JQ_BOOST_CHART", T::Boost},
                               {"JQ_REINFORCE_CHART", T::Reinforce},
                               {"JQ_ANCIENT_SKILL_LIBERATE_CHART", T::Ancient_Skill_Liberate}}),
        File("jq_mission_chart",
             {{"JQ_MISSION_CHART", T::Mission}, {"JQ_CONDITION_CHART", T::MissionCondition}}),
        File("jq_skill_chart", {{"JQ_CHARSKILL_CHART", T::CharSkill},
                                {"JQ_CHARSKILL_LEVEL_CHART", T::CharSkillLevel},
                                {"JQ_ANCIENT_SKILLGROUP_CHART", T::Ancient_skillgroup}}),
        File("jq_stage_chart", {{"JQ_CHAPTER_CHART", T::Chapter},
                                {"JQ_STAGE_CHART", T::Stage},
                                {"JQ_STAGE_BOT_CHART", T::BotData},
                                {"JQ_BATTLEFIELD_CHART", T::BattleFieldData},
                                {"JQ_SVR_MONSPAWN_CHART", T::MonSpawn},
                                {"JQ_BATTLEFIELD_DEFINE", T::BattleFieldDefine},
                                {"JQ_WANT_RESOURCE_CHART", T::WantResource}}),
        File("jq_message_chart", {{"JQ_MESSAGE_CHART", T::Message}}),
        File("jq_showoff_chart", {{"JQ_SHOWOFF_CHART", T::Showoff}}),
        File("jq_weekly_reward_chart", {{"JQ_1VS1ARENA_REWARD_CHART", T::ArenaReward},
                                        {"JQ_TERRITORY_REWARD_CHART", T::GuildTerritoyReward}}),
        File("jq_tutorial_chart", {{"JQ_TUTORIAL_CHART", T::Tutorial}}),
        File("jq_guild_chart", {{"JQ_GUILD_BASIC_CHART", T::GuildBasic},
                                {"JQ_GUILD_SYMBOL_COLOR_CHART", T::GuildSymbolColor},
                                {"JQ_GUILD_SYMBOL_MARK_CHART", T::GuildSymbolMark},
                                {"JQ_GUILD_SYMBOL_FRAME_CHART", T::GuildSymbolFrame},
                                {"JQ_GUILD_RECRUIT_RESION_CHART", T::GuildRecruitRegion},
                                {"JQ_GUILD_RECRUIT_LEVEL_CHART", T::GuildRecruitLevel},
                                {"JQ_GUILD_RECRUIT_TYPE_CHART", T::GuildRecruitType},
                                {"JQ_GUILD_GRADE_CHART", T::GuildGrade},
                                {"JQ_GUILD_POSITION_CHART", T::GuildPosition},
                                {"JQ_GUILDEXP_GET_METHOD_CHART", T::GuildExpMethod},
                                {"JQ_GUILD_TERRITORY_BASIC_CHART", T::GuildTerritoryBasic},
                                {"JQ_GUILD_TERRITORY_MAP_CHART", T::GuildTerritoryMap},
                                {"JQ_GUILD_SKILL_CHART", T::GuildSkill},
                                {"JQ_GUILD_TIER_CHART", T::GuildTier},
                                {"JQ_BONUS_REINFORCE_CHART", T::GuildBonusReinforce},
                                {"JQ_GUILD_PLUNDER_REWARD_CHART", T::GuildPlunderReward}}),
        File("jq_shop_chart", {{"JQ_BANNER_GUIDE", T::BannerGuide}, {"JQ_CHEMI_PACKAGE", T::ChemiPackage}}),
    };
}

} // namespace

JQ_GlobalChartMGR::JQ_GlobalChartMGR() : m_vFILEs(GlobalFiles()) {}

Ref<JQ_GlobalChartMGR> JQ_GlobalChartMGR::a_inst()
{
    return m_vInstance.a_inst();
}

Ref<JQ_AccountCtrl> JQ_GlobalChartMGR::a_vAccountCtrl() const
{
    return m_vAccountCtrl;
}

// The account held by the manager; none before the manager exists or while it has no account, so
// callers must test the result.
Ref<JQ_AccountCtrl> JQ_GlobalChartMGR::CurrentAccount()
{
    auto vChartMGR = a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// Goes from manager to account to character, and a gap at any step gives none.
Shared<JQ_CharacterDB> JQ_GlobalChartMGR::CurrentCharacter()
{
    auto vAccount = CurrentAccount();
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

void JQ_GlobalChartMGR::OnCreate()
{
    // The base call comes first: it calls InitChartRange and makes the table slots, so they exist
    // by the time the account controller is created.
    JQ_ChartMGR::OnCreate();
    m_vAccountCtrl = InitCtrl<JQ_AccountCtrl>();
}

bool JQ_GlobalChartMGR::InitChartRange()
{
    m_eMIN = JQ_ChartType::GlobalStart;
    // GlobalEnd itself lies outside the range, since the base counts slots as maximum minus
    // minimum.
    m_eMAX = JQ_ChartType::GlobalEnd;
    return true;
}

void JQ_GlobalChartMGR::Initialize(Shared<Callback> onFinish)
{
    // Returns while loading is still under way; the tables are complete and linked only once
    // onFinish is called.
    StartRoutine(Load(std::move(onFinish)));
}

engine::Routine JQ_GlobalChartMGR::Load(Shared<Callback> OnFinish)
{
    auto vProgress = JQ_Progress::a_inst();
    vProgress->Init(0.0f, 1.0f, 0.0f, 0.5f);
    std::vector<engine::RoutineHandle> vLoads;
    for (const auto& vFILE : m_vFILEs) {
        // Picks the overload that takes one file, which receives its own copy of vFILE and leaves
        // m_vFILEs intact for another load.
        vLoads.push_back(StartRoutine(Load(vFILE)));
    }
    // A file routine that fails ends early; its handle then reads as done.
    for (const auto& vLoad : vLoads) {
        // All the routines are already running, so waiting for them in turn takes about as long as
        // the slowest file, not the sum of all.
        co_await vLoad;
    }
    vProgress->Clear();

    // These steps join rows across tables, for example class rows to items and skills, so they
    // have to wait for all files. No frame is yielded from here to the callback, so other routines
    // do not run between two steps.
    ArrangeItemOption();
    ArrangeClassData();
    ArrangeItemGroup();
    ArrangeStageItem();
    ArrangeSkillLevel();
    ArrangeMissionData();
    ArrangeStageBot();
    ArrangeStageBattleField();
    ArrangeBookData();
    ArrangeItemData();
    ArrangeReinforceInfoData();
    ArrangeMessageData();
    ArrangeShowoffData();
    ArrangeWeeklyRewardData();
    ArrangeTutorialData();
    ArrangeGuildData();
    JQ_LevelData::ArrangeData();
    JQ_ItemChemiData::ArrangeData();
    ArrangeRaidHelperData();

    // Also reached when a file could not be read, so the callback reports that loading has ended,
    // not that it succeeded.
    if (OnFinish) {
        ExecDelegate(OnFinish);
    }
}

Shared<JQ_ItemOptionData> JQ_GlobalChartMGR::GetOption(int iID)
{
    return GetData<JQ_ItemOptionData>(JQ_ChartType::ItemOption, iID);
}

// Draws two or three different option group ids for a class and item kind. The result can be
// shorter when the bundle has fewer groups: one candidate gives one id, and none gives nullopt.
// PickOption then takes one of these ids to draw a row.
std::optional<std::vector<int>> JQ_GlobalChartMGR::PickGroup(JQ_ClassType eClass, JQ_ItemKind eKind)
{
    const auto& dicBundle = JQ_ItemOptionData::a_dicOptionBundle();
    auto vFound = dicBundle.find(eClass);
    const auto iKind = static_cast<std::size_t>(eKind);
    if (vFound == dicBundle.end() || iKind >= vFound->second.size()) {
        return std::nullopt;
    }
    // A draw below 10 out of 100 asks for three groups, any other for two.
    std::size_t iWanted = JQ_Util::Random(100) < 10 ? 3 : 2;
    const auto vCandidates = vFound->second[iKind].Keys();
    // The loop below ends only because of this cap: with 2 candidates and 3 wanted, it would look
    // for a third distinct id forever.
    iWanted = std::min(iWanted, vCandidates.size());
    std::vector<int> vTaken;
    while (vTaken.size() < iWanted) {
        const int iGroupID =
            vCandidates[static_cast<std::size_t>(JQ_Util::Random(static_cast<int>(vCandidates.size())))];
        // A repeated id is dropped and drawn again, so the number of draws taken from the shared
        // generator varies from call to call.
        if (std::find(vTaken.begin(), vTaken.end(), iGroupID) == vTaken.end()) {
            vTaken.push_back(iGroupID);
        }
    }
    if (vTaken.empty()) {
        return std::nullopt;
    }
    return vTaken;
}

// Draws one option row from a group of the class and item kind. An unknown class, kind or group,
// or a group without rows, gives none and leaves the generator untouched.
Shared<JQ_ItemOptionData> JQ_GlobalChartMGR::PickOption(JQ_ClassType eClass, JQ_ItemKind eKind, int iGroupID)
{
    const auto& dicBundle = JQ_ItemOptionData::a_dicOptionBundle();
    auto vFound = dicBundle.find(eClass);
    const auto iKind = static_cast<std::size_t>(eKind);
    if (vFound == dicBundle.end() || iKind >= vFound->second.size()) {
        return nullptr;
    }
    const auto& dicGroups = vFound->second[iKind];
    auto vGroup = dicGroups.find(iGroupID);
    // The empty test must come before the draw, which would otherwise index into a list without
    // rows.
    if (vGroup == dicGroups.end() || vGroup->second.empty()) {
        return nullptr;
    }
    const auto& vRows = vGroup->second;
    return vRows[static_cast<std::size_t>(JQ_Util::Random(static_cast<int>(vRows.size())))];
}

// Preloads the class models and the item icon, then loads each model as a global object. fMIN and
// fRANGE go unchanged to the preloader. Without a class table or resource manager it ends at once.
engine::Routine JQ_GlobalChartMGR::WarmingUP(float fMIN, float fRANGE)
{
    auto vClassDB = GetChartDB(JQ_ChartType::Class);
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vClassDB || !vResMGR) {
        co_return;
    }
    std::vector<std::string> vModels;
    for (const auto& [iID, vRow] : vClassDB->GetDIC()) {
        auto vClass = vRow.As<JQ_ClassData>();
        // A row of another class yields an empty name and is left out, like a class without a
        // model.
        auto strModel = vClass ? vClass->a_strModel() : std::string();
        if (!strModel.empty()) {
            vModels.push_back(strModel);
        }
    }
    auto vPaths = vModels;
    // Added to the copy only, so the icon is preloaded but the loop over vModels does not load it
    // as a global object.
    vPaths.emplace_back("Prefabs/UI/Common/ui_item_icon");
    co_await vResMGR->PreLoadOBJs(vPaths, fMIN, fRANGE);
    // Runs after the preload has been awaited, so the models have already been requested by then.
    for (const auto& strModel : vModels) {
        vResMGR->LoadGlobalOBJ(strModel);
    }
}

namespace {

// Creates a gear item of the row with the class's start grade at a position, adds it
// and wears it in the first gear set. A position past the class's ten start grades
// (a longer start group) keeps the item's own grade.
void DressGear(JQ_CharacterDB& vCHAR, const Shared<JQ_ItemData>& vItemData, std::size_t iGradeIndex)
{
    auto vGEAR = JQ_ItemBase::CreateItem<JQ_GearItem>(vItemData);
    if (!vGEAR) {
        return;
    }
    // The class row is used without a check here; both callers return early when the character has
    // none.
    const auto& vGrades = vCHAR.a_vClassData()->a_vStartGrades();
    if (iGradeIndex < vGrades.size()) {
        // Set before the item is added, worn and updated, so each of those steps works with the
        // final grade.
        vGEAR->a_eGrade(vGrades[iGradeIndex]);
    }
    vCHAR.AddITEM(vGEAR, false);
    vCHAR.EquipGEAR(vGEAR, JQ_GearSetType::set_0);
    vGEAR->UpdateSTATs();
}

} // namespace

// Gives a character one of its class's start groups, drawn at random, and wears each piece in the
// first gear set. Nothing changes when the character, its class row or the drawn group is missing,
// or when the group is empty.
void JQ_GlobalChartMGR::EquipStartPartsItem(Shared<JQ_CharacterDB> vCHAR)
{
    if (!vCHAR || !vCHAR->a_vClassData()) {
        return;
    }
    const auto vClass = vCHAR->a_vClassData();
    auto vGroup = vClass->PickStartItemGroupData();
    if (!vGroup || vGroup->a_vItemExtData().empty()) {
        return;
    }
    const auto& vExtRows = vGroup->a_vItemExtData();
    for (std::size_t j = 0; j < vExtRows.size(); ++j) {
        if (!vExtRows[j] || !vExtRows[j]->a_vItemData()) {
            continue;
        }
        // The grade follows the row's position in the group, and skipped rows still use up theirs:
        // with row 1 missing, rows 0 and 2 take start grades 0 and 2.
        DressGear(*vCHAR, vExtRows[j]->a_vItemData(), j);
    }
}

// Dresses a character for a preview of an ancient force group, replacing its owned items with one
// set of that group. A character that already has an ancient force is left alone.
void JQ_GlobalChartMGR::EquipItemForAncientforce(Shared<JQ_CharacterDB> vCHAR, int iAncientForceGroupID)
{
    if (!vCHAR || !vCHAR->a_vClassData() || vCHAR->a_vAncientForce()) {
        return;
    }
    auto vGroupDB = GetChartDB(JQ_ChartType::ItemGroup);
    auto vItemDB = GetChartDB(JQ_ChartType::Item);
    // Checked before any item is removed, so an unknown group id leaves the character as it was.
    if (!vGroupDB || !vGroupDB->GetDIC().contains(iAncientForceGroupID)) {
        return;
    }
    // A preview only: the set is drawn without moving the shared sequence.
    static engine::Random vPreviewRandom;
    // Drawn once for the whole call, so all pieces come from the same set rather than a mix.
    const auto btSetID = static_cast<std::uint8_t>(vPreviewRandom.Next(0, 2));
    // Only the owned list is emptied: what is worn stays until a new item takes its part.
    for (const auto& vITEM : JQ_CharacterDB::ItemList(vCHAR->a_vITEMs())) {
        // The loop walks a copy of the list, because removing from the list being walked could
        // break the iteration.
        vCHAR->RemoveITEM(vITEM);
    }
    if (vItemDB) {
        for (const auto& [iID, vRow] : vItemDB->GetDIC()) {
            auto vItemData = vRow.As<JQ_ItemData>();
            // A piece must belong to the group, carry the book flag and be of the drawn set; all
            // three conditions are needed.
            if (!vItemData || vItemData->a_iSetGroup() != iAncientForceGroupID || !vItemData->a_bBook() ||
                vItemData->a_btSetID() != btSetID) {
                continue;
            }
            const auto ePart = vItemData->a_eEquipPartID();
            // Accessories are left out, so the preview does not add any to what the character
            // already wears.
            if (ePart == JQ_EquipPart::amulet || ePart == JQ_EquipPart::earring ||
                ePart == JQ_EquipPart::ring) {
                continue;
            }
            // Here the part number selects the start grade, unlike the start group, where the
            // position in the group does: a helmet is part 2 and takes start grade 2.
            DressGear(*vCHAR, vItemData, static_cast<std::size_t>(ePart));
        }
    }
    // The character's own stats are updated once, after the last piece, not for each item.
    vCHAR->UpdateSTATs();
}

// Gives a character every skill its class may use and puts the learned ones in the slot of their
// group. Skills are visited in table order, so two learned skills of one group are equipped to the
// same slot one after the other.
void JQ_GlobalChartMGR::AddAllSkill(Shared<JQ_CharacterDB> vCHAR)
{
    auto vSkillDB = GetChartDB(JQ_ChartType::CharSkill);
    if (!vCHAR || !vCHAR->a_vClassData() || !vSkillDB) {
        return;
    }
    for (const auto& [iID, vRow] : vSkillDB->GetDIC()) {
        auto vSkillData = vRow.As<JQ_CharSkillData>();
        if (!vSkillData || !vCHAR->CheckClassCode(vSkillData->a_iClassCode())) {
            continue;
        }
        auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vSkillData);
        // The order of the tests matters: AddSKILL runs before the learning test, so an unlearned
        // skill is still added and only misses out on a slot. A skill that could not be added is
        // not equipped either.
        if (!vSkill || !vCHAR->AddSKILL(vSkill, false) || !vSkill->a_IsLearning()) {
            continue;
        }
        switch (vSkillData->a_eGroup()) {
        case JQ_SkillGroup::Basic:
            vCHAR->EquipSkill(vSkill, JQ_SkillSLOT::basic_attack);
            break;
        case JQ_SkillGroup::TakeDown:
            vCHAR->EquipSkill(vSkill, JQ_SkillSLOT::skill_TakeDown);
            break;
        case JQ_SkillGroup::AirBorne:
            vCHAR->EquipSkill(vSkill, JQ_SkillSLOT::skill_AirBorne);
            break;
        case JQ_SkillGroup::Stun:
            vCHAR->EquipSkill(vSkill, JQ_SkillSLOT::skill_Stun);
            break;
        case JQ_SkillGroup::Linked_TakeDown:
            vCHAR->EquipLinkedSkill(vSkill, JQ_LinkedSkillSLOT::Linkedskill_Takedown);
            break;
        case JQ_SkillGroup::Linked_AirBorne:
            vCHAR->EquipLinkedSkill(vSkill, JQ_LinkedSkillSLOT::Linkedskill_Airborne);
            break;
        case JQ_SkillGroup::Linked_Stun:
            vCHAR->EquipLinkedSkill(vSkill, JQ_LinkedSkillSLOT::Linkedskill_Stun);
            break;
        default:
            // Other groups have no slot of their own; the skill stays in the character's list
            // without being equipped.
            break;
        }
    }
    for (const auto& [iID, vSkill] : vCHAR->a_dicSKILLs()) {
        if (vSkill) {
            // Runs after all skills are added and equipped, and covers the character's whole list,
            // including skills it had before this call.
            vSkill->UpdateSTATs();
        }
    }
}

ENGINE_DESCRIBE(JQ_GlobalChartMGR)
