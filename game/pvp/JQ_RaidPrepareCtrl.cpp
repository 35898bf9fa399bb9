/*
 * Runs the raid preparation screen from opening to scene load. ResetScreen builds the
 * difficulties, the party places and the rewards, restoring the choices of the last raid from the
 * stored config. The choices live in m_vSelectITEM, m_vSelectReward and m_vAlongFriends; the
 * friend list reports a companion through SettingBotInfo, which fills the place that
 * DoPopupFriendList marked as waiting. TryStartRaid checks the choices and sends the start call,
 * and its answer reaches OnStartRaid, which registers the companions as bots, stores the config
 * and loads the stage.
 */
#include "game/pvp/JQ_RaidPrepareCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/pvp/JQ_RaidAlong.h"
#include "game/pvp/JQ_RaidConfig.h"
#include "game/pvp/JQ_RaidDifficultyItemCtrl.h"
#include "game/pvp/JQ_RaidInviteFriendCtrl.h"
#include "game/pvp/JQ_RaidInviteSlotCtrl.h"
#include "game/pvp/JQ_RaidRewardSlotCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// The delegates below name their methods as strings, for instance SelectDifficultyResponse,
// SelectRewardResponse and OnStartRaid. Those strings, this list and the method names must change
// together.
ENGINE_DESCRIBE(JQ_RaidPrepareCtrl, FIELD(m_vRaidDifficultyGrid), FIELD(m_vRaidRewardGrid),
                FIELD(m_strRaidExplainKEYs), FIELD(m_vRaidExplainLocalize), FIELD(m_vRaidExplainNextCursor),
                FIELD(m_vStageCTRL), FIELD(m_vFriendListCTRL), FIELD(m_vSLOTs), METHOD(ResetScreen),
                METHOD(DoCloseRaidPrepare), METHOD(TryStartRaid), METHOD(OnClick_RaidInfo),
                METHOD(DoTryNextExplainStep), METHOD(DoPopupFriendList), METHOD(SelectDifficultyResponse),
                METHOD(SelectRewardResponse), METHOD(OnStartRaid))

namespace {

constexpr int kRaidKeyCost = 1;
constexpr int kRewardKindCount = static_cast<int>(JQ_RaidRewardKindType::count);

// Null without an account manager or as long as no config is stored, which CreateBots does for the
// first raid. Callers then fall back to the very easy difficulty, empty companion places and no
// reward.
Shared<JQ_RaidConfig> StoredConfig()
{
    auto vMGR = JQ_AccountMGR::a_inst();
    return vMGR ? vMGR->a_vRaidConfig() : nullptr;
}

// The raid reward kind a shop row belongs to, by its id.
int RewardKindOf(const JQ_ShopData& vRow)
{
    // The remainder drops the base of 103000 and the whole-number division makes each block of 100
    // ids one kind. Id 103250 leaves 250 and gives kind 2; 103099 still gives kind 0. The result
    // isn't limited here, so the caller checks the range.
    return (vRow.a_iID() % 103000) / 100;
}

// A fresh record of the companion: its class row, gear set, gear, skills, costumes
// and ancient forces, at its experience. None when the class has no row. Gaps in the
// lists (entries the reply could not read) are skipped.
Shared<JQ_CharacterDB> BuildCompanionRecord(const JQ_RaidAlong& vAlong)
{
    auto vClassRow = JQ_ClassData::GetClassData(vAlong.a_eClassType());
    auto vDB = vClassRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow) : nullptr;
    if (!vDB) {
        return nullptr;
    }
    // Set before the costumes, because the code below reads the set back to decide which of them
    // are worn.
    vDB->a_eGearSetID(vAlong.a_eGearSet());
    for (const auto& vGear : vAlong.a_vITEMs()) {
        if (vGear) {
            vDB->EquipGEAR(vGear);
        }
    }
    for (const auto& vSkill : vAlong.a_vSKILLs()) {
        if (vSkill) {
            vDB->AddSKILL(vSkill, false);
        }
    }
    // The fresh record's own costume choices are cleared only if the companion brings costumes;
    // with an empty list they stay as created.
    if (!vAlong.a_vCOSTUMEs().empty()) {
        for (auto& dicSelect : vDB->a_dicSelectCOSTUMEs()) {
            dicSelect.clear();
        }
        const auto eSet = vDB->a_eGearSetID();
        const auto iSet = static_cast<std::size_t>(eSet);
        for (const auto& vCostume : vAlong.a_vCOSTUMEs()) {
            if (!vCostume) {
                continue;
            }
            vDB->AddCOSTUME(vCostume, false);
            // Each costume is added to the record, but worn for its look or for its element only
            // if it is flagged for this gear set. The two flags are independent, so one costume
            // can count for both, one or neither. The size test guards against a set number beyond
            // the flags.
            if (iSet < vCostume->a_bGearSet().size() && vCostume->a_bGearSet()[iSet]) {
                vDB->EquipCOSTUME(vCostume);
            }
            if (vCostume->GetElementEquipState(eSet)) {
                vDB->EquipElementCOSTUME(vCostume);
            }
        }
    }
    // Keyed by set group, so of two forces in one group the later in the list stays.
    if (auto dicAncient = vDB->a_dicAncientForce()) {
        for (const auto& vForce : vAlong.a_vANCIENTs()) {
            if (vForce) {
                (*dicAncient)[vForce->a_iSetGroupID()] = vForce;
            }
        }
    }
    // Experience goes in before the one stat update at the end, which then covers everything added
    // above.
    vDB->a_lEXP(vAlong.a_lExp());
    vDB->UpdateSTATs();
    return vDB;
}

} // namespace

// ---- Opening ----

void JQ_RaidPrepareCtrl::ResetScreen(Shared<Callback> vClose)
{
    // The difficulty comes first because the places need its stage to show a rating. The rewards
    // come last and take the same stored difficulty.
    m_vCloseFunc = std::move(vClose);
    InitRaidDifficulty();
    InitSLOT();
    InitRewards();
    m_iCurrentRaidExplainSTEP = 0;
    DoTryNextExplainStep();
    // Showing the first text has already moved the step to 1. With one text 1 < 1 fails and the
    // cursor is hidden; with three it is shown.
    SetActive(m_vRaidExplainNextCursor,
              m_iCurrentRaidExplainSTEP < static_cast<int>(m_strRaidExplainKEYs.size()));
    if (auto vTutorial = JQ_TutorialMGR::a_inst()) {
        vTutorial->ChoiceTutorial(JQ_TutorialTYPE::Prepare_Raid);
    }
}

void JQ_RaidPrepareCtrl::InitRaidDifficulty()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!m_vRaidDifficultyGrid) {
        return;
    }
    auto vGridObj = m_vRaidDifficultyGrid->GetObject();
    for (const auto& vChild : vGridObj->Children()) {
        if (vUI) {
            vUI->DestroyUI(vChild);
        } else {
            engine::Object::Destroy(vChild);
        }
    }
    // The item it pointed to has just been destroyed. It stays null if no new item matches the
    // difficulty chosen at the end of this method.
    m_vSelectITEM = nullptr;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vTable = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Stage) : nullptr;
    std::vector<Shared<JQ_StageData>> vRaidStages;
    if (vTable) {
        for (const auto& [iID, vRow] : vTable->GetDIC()) {
            auto vStage = vRow.As<JQ_StageData>();
            if (vStage && vStage->a_eType() == JQ_StageType::raid) {
                vRaidStages.push_back(vStage);
            }
        }
    }
    for (const auto& vStage : vRaidStages) {
        if (!vUI) {
            break;
        }
        auto vItemObj = vUI->AddDynamicUI(JQ_Constant::m_strRaidDifficultyItem, vGridObj, {});
        if (!vItemObj) {
            continue;
        }
        auto vItem = vItemObj->GetComponent<JQ_RaidDifficultyItemCtrl>();
        if (!vItem) {
            vUI->DestroyUI(vItemObj);
            continue;
        }
        // A raid stage's mission number is used directly as its difficulty value, and the same
        // value is bound into the click delegate.
        const auto eDifficulty = static_cast<JQ_RaidStageDifficulty>(vStage->a_iMission());
        vItem->ResetITEM(eDifficulty, vStage,
                         CreateEventDelegate(Self(), "SelectDifficultyResponse", {eDifficulty}));
    }
    m_vRaidDifficultyGrid->Reposition();
    auto vConfig = StoredConfig();
    // Must follow the creation of the items, since the selection works by walking the grid's
    // children. It also sets m_vSelectITEM, on which the places' ratings depend.
    SelectDifficultyResponse(vConfig ? vConfig->a_eDifficulty() : JQ_RaidStageDifficulty::very_easy);
}

void JQ_RaidPrepareCtrl::InitSLOT()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnEnableUICamera();
    }
    // Emptied first, so that companions from an earlier opening don't remain when nothing is
    // stored.
    m_vAlongFriends = {};
    auto vConfig = StoredConfig();
    auto vStored = vConfig ? vConfig->a_vALONGs() : std::nullopt;
    // A stored list of another length is another party's shape: both places start empty.
    if (vStored && vStored->size() == m_vAlongFriends.size()) {
        std::copy(vStored->begin(), vStored->end(), m_vAlongFriends.begin());
    }
    for (const auto eSlot : {JQ_RaidSlotInfo::slot1, JQ_RaidSlotInfo::slot2, JQ_RaidSlotInfo::slot3}) {
        CalcSlot(eSlot);
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    // The info page opens by itself only while this flag is unset. The flag is set and saved right
    // away, so later openings skip the page.
    if (vResMGR && !vResMGR->a_CheckRaidExplanation()) {
        OpenRaidInfoPage();
        vResMGR->a_CheckRaidExplanation(true);
        vResMGR->SaveCheckExplanation(JQ_ExplanatinTYPE::Raid);
    }
}

Ref<JQ_RaidInviteSlotCtrl> JQ_RaidPrepareCtrl::GetSlot(JQ_RaidSlotInfo eSlot) const
{
    return At(m_vSLOTs, eSlot);
}

void JQ_RaidPrepareCtrl::CalcSlot(JQ_RaidSlotInfo eSlot)
{
    auto vSlot = GetSlot(eSlot);
    if (!vSlot) {
        return;
    }
    // The first place always shows the current character under the account's nickname; it is never
    // taken from the companion list.
    if (eSlot == JQ_RaidSlotInfo::slot1) {
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        vSlot->ResetSLOT(JQ_GlobalChartMGR::CurrentCharacter(),
                         vAccount ? vAccount->a_strNickName() : std::string());
        return;
    }
    // Companion places start after the player's, hence the minus one. A slot value of 0 would wrap
    // round to a huge index, which the range test below turns into an empty place.
    const auto iAlong = static_cast<std::size_t>(eSlot) - 1;
    const auto& vAlong = iAlong < m_vAlongFriends.size() ? m_vAlongFriends[iAlong] : nullptr;
    if (!vAlong) {
        vSlot->ResetSLOT(nullptr, {});
        return;
    }
    // Built as a fresh choice is, so that a restored companion shows the rating it had
    // when chosen; a class without a row leaves the place as it was.
    auto vDB = BuildCompanionRecord(*vAlong);
    if (!vDB) {
        return;
    }
    vSlot->ResetSLOT(vDB, vAlong->a_strNickName());
}

void JQ_RaidPrepareCtrl::InitRewards()
{
    // Shop rows are sorted into their kinds before any slot is made, so that each slot gets its
    // full list at once.
    std::array<std::vector<Shared<JQ_ShopData>>, kRewardKindCount> vRowsByKind;
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (vShopMGR && vShopMGR->a_dicShop().contains(JQ_ShopTabType::raid)) {
        for (const auto& vEntry : vShopMGR->a_dicShop().at(JQ_ShopTabType::raid)) {
            auto vRow = vEntry ? vEntry->a_vShopData() : nullptr;
            if (!vRow) {
                continue;
            }
            // Kinds outside the four have no slot.
            const int iKind = RewardKindOf(*vRow);
            if (iKind >= 0 && iKind < kRewardKindCount) {
                vRowsByKind[static_cast<std::size_t>(iKind)].push_back(vRow);
            }
        }
    }
    // Dropped before the early return too, since the old selection doesn't carry over to a rebuilt
    // grid.
    m_vSelectReward = nullptr;
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!m_vRaidRewardGrid || !vUI) {
        return;
    }
    auto vGridObj = m_vRaidRewardGrid->GetObject();
    for (const auto& vChild : vGridObj->Children()) {
        vUI->DestroyUI(vChild);
    }
    auto vConfig = StoredConfig();
    const auto eDifficulty = vConfig ? vConfig->a_eDifficulty() : JQ_RaidStageDifficulty::very_easy;
    // A slot is made for each kind, even one without shop rows, and in rising order. The restore
    // below relies on this when it takes the kind's number as the child index.
    for (int iKind = 0; iKind < kRewardKindCount; ++iKind) {
        auto vSlotObj = vUI->AddDynamicUI(JQ_Constant::m_strRaidRewardItem, vGridObj, {});
        if (!vSlotObj) {
            continue;
        }
        auto vSlot = vSlotObj->GetComponent<JQ_RaidRewardSlotCtrl>();
        if (!vSlot) {
            vUI->DestroyUI(vSlotObj);
            continue;
        }
        // The delegate already carries its own slot; the kind is the second argument of
        // SelectRewardResponse.
        auto vResponse = CreateEventDelegate(Self(), "SelectRewardResponse", {vSlot});
        vSlot->InitRaidReward(static_cast<JQ_RaidRewardKindType>(iKind), eDifficulty, vResponse,
                              vRowsByKind[static_cast<std::size_t>(iKind)]);
    }
    if (vConfig) {
        // The stored kind can be the count value, which CreateBots writes when no reward was
        // selected. The range tests let it fall through, so nothing is preselected.
        const int iKind = static_cast<int>(vConfig->a_eRewardSelect());
        auto vChild = iKind >= 0 && iKind < vGridObj->ChildCount() ? vGridObj->Child(iKind) : nullptr;
        auto vSlot = vChild ? vChild->GetComponent<JQ_RaidRewardSlotCtrl>() : nullptr;
        if (iKind < kRewardKindCount && vSlot) {
            SelectRewardResponse(vSlot, vConfig->a_eRewardSelect());
        }
    }
    m_vRaidRewardGrid->Reposition();
}

// ---- Choices ----

void JQ_RaidPrepareCtrl::SelectDifficultyResponse(JQ_RaidStageDifficulty eDifficulty)
{
    if (!m_vRaidDifficultyGrid) {
        return;
    }
    // All items are visited, not only the match, so that the one selected before goes back to its
    // default look. If none matches, m_vSelectITEM keeps its value.
    for (const auto& vChild : m_vRaidDifficultyGrid->GetObject()->Children()) {
        auto vItem = vChild->GetComponent<JQ_RaidDifficultyItemCtrl>();
        if (!vItem) {
            continue;
        }
        const bool bMatch = vItem->difficulty() == eDifficulty;
        vItem->ChangeState(bMatch ? JQ_RaidDifficultyItemCtrl::JQ_ItemState::Select
                                  : JQ_RaidDifficultyItemCtrl::JQ_ItemState::Default);
        if (!bMatch) {
            continue;
        }
        // Set before the places are redrawn, because each place asks this screen for the selected
        // item to find its stage.
        m_vSelectITEM = vItem;
        for (const auto eSlot : {JQ_RaidSlotInfo::slot1, JQ_RaidSlotInfo::slot2, JQ_RaidSlotInfo::slot3}) {
            if (auto vSlot = GetSlot(eSlot)) {
                vSlot->CalcSLOTSTATE();
            }
        }
        if (m_vRaidRewardGrid) {
            for (const auto& vRewardObj : m_vRaidRewardGrid->GetObject()->Children()) {
                // The rewards are refreshed for the new difficulty without being rebuilt, so the
                // player's reward choice isn't reset by this method.
                if (auto vReward = vRewardObj->GetComponent<JQ_RaidRewardSlotCtrl>()) {
                    vReward->ResetRewardINFO(eDifficulty);
                }
            }
        }
    }
}

void JQ_RaidPrepareCtrl::SelectRewardResponse(Ref<JQ_RaidRewardSlotCtrl> vSlot, JQ_RaidRewardKindType eKind)
{
    if (!m_vRaidRewardGrid) {
        return;
    }
    for (const auto& vChild : m_vRaidRewardGrid->GetObject()->Children()) {
        auto vReward = vChild->GetComponent<JQ_RaidRewardSlotCtrl>();
        // Every slot is told the chosen kind, which gives the others the chance to drop their
        // mark; the one that answers true becomes the selection.
        if (vReward && vReward->DoSelectReward(eKind)) {
            m_vSelectReward = vReward;
        }
    }
}

void JQ_RaidPrepareCtrl::DoTryNextExplainStep()
{
    const int iCount = static_cast<int>(m_strRaidExplainKEYs.size());
    if (m_iCurrentRaidExplainSTEP >= iCount) {
        return;
    }
    ResetLocalizeKEY(m_vRaidExplainLocalize,
                     m_strRaidExplainKEYs[static_cast<std::size_t>(m_iCurrentRaidExplainSTEP)]);
    // The step counts the texts already shown. After the last one it equals the number of texts,
    // the cursor goes away and further calls return at the top.
    ++m_iCurrentRaidExplainSTEP;
    if (m_iCurrentRaidExplainSTEP >= iCount) {
        SetActive(m_vRaidExplainNextCursor, false);
    }
}

void JQ_RaidPrepareCtrl::OnClick_RaidInfo()
{
    OpenRaidInfoPage();
}

void JQ_RaidPrepareCtrl::OpenRaidInfoPage()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // The address is itself a localised text, so it can differ from language to language. Both
        // the info button and the first opening of the screen come through here.
        vUI->OpenURL(engine::Localization::Get(m_strInfoKEY), {});
    }
}

// ---- Companions ----

void JQ_RaidPrepareCtrl::DoPopupFriendList(Ref<JQ_RaidInviteSlotCtrl> vSlot)
{
    if (!m_vFriendListCTRL || !vSlot) {
        return;
    }
    // Marks the place that waits for a companion. SettingBotInfo needs it to know where the choice
    // goes and clears it when the choice is made.
    m_vSelectSLOT = vSlot;
    m_vFriendListCTRL->GetObject()->SetActive(true);
    m_vFriendListCTRL->ResetFriendList();
}

void JQ_RaidPrepareCtrl::SettingBotInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                                        std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                        std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                        std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                                        JQ_ClassType eClass, std::string strName, std::string strGuildName,
                                        int iGuildSymbol, JQ_GearSetType eGearSet)
{
    // Without a waiting place the data is dropped. This also covers a second answer that comes in
    // after the first has filled the place.
    if (!m_vSelectSLOT) {
        return;
    }
    // The name is copied here while the other strings and lists are moved, because it is used
    // again for the place further down.
    auto vAlong = Shared<JQ_RaidAlong>::Make(std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs),
                                             std::move(vANCIENTs), lExp, eGearSet, eClass, strName,
                                             std::move(strGuildName), iGuildSymbol);
    // A class without a row makes no companion: the place keeps waiting for another.
    auto vDB = BuildCompanionRecord(*vAlong);
    if (!vDB) {
        return;
    }
    // The same offset as in CalcSlot: the place after the player's is companion 0. The lower limit
    // keeps the player's own place from giving a negative index.
    const int iAlong = std::max(0, static_cast<int>(m_vSelectSLOT->eINDEX()) - 1);
    if (iAlong < kAlongCount) {
        m_vAlongFriends[static_cast<std::size_t>(iAlong)] = vAlong;
    }
    // The record built above is handed on directly, so CalcSlot need not build it a second time.
    if (auto vSlot = GetSlot(m_vSelectSLOT->eINDEX())) {
        vSlot->ResetSLOT(vDB, strName);
    }
    // Done only after success. If no record could be built, the early return keeps the list open
    // and the place waiting.
    m_vSelectSLOT = nullptr;
    if (m_vFriendListCTRL) {
        m_vFriendListCTRL->GetObject()->SetActive(false);
    }
}

// ---- Starting ----

void JQ_RaidPrepareCtrl::ShowRequestBox(const std::string& strText)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // The box is remembered so that DoCloseRaidPrepare can close it before the screen itself.
        m_vRequestMsgUI = vUI->MessageBox(JQ_MBType::OneButton, strText, {"text_key_ui_ok"}, {}, false);
    }
}

// Checks in order the needed stage, the reward, the party and the raid key, and stops with a
// message at the first that fails. Without a character or a selected stage it returns silently.
// Nothing is spent or sent before DoStartRaid.
void JQ_RaidPrepareCtrl::TryStartRaid()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    auto vStage = m_vSelectITEM ? m_vSelectITEM->a_vStageDATA() : nullptr;
    if (!vCharDB || !vStage) {
        return;
    }
    if (auto vRequired = vStage->a_vRequired()) {
        auto vRecord = vCharDB->GetStageDB(vRequired->a_iID());
        const auto eBest = vRecord ? vRecord->a_eResult() : JQ_StageResult::None;
        // The comparison treats values above NotBad as not good enough. A missing record counts as
        // None and goes through the same test.
        if (eBest > JQ_StageResult::NotBad) {
            ShowRequestBox(engine::Format(engine::Localization::Get("text_key_ui_required_stage"),
                                          engine::Localization::Get(vRequired->a_strNameKey())));
            return;
        }
    }
    // A remembered slot isn't enough; it must still be marked as selected.
    if (!m_vSelectReward || !m_vSelectReward->IsSelect()) {
        ShowRequestBox(engine::Localization::Get("text_key_ui_warning_item_raid"));
        return;
    }
    // All three places must be filled, the player's included, so a raid can't start with fewer
    // than two companions.
    for (const auto eSlot : {JQ_RaidSlotInfo::slot1, JQ_RaidSlotInfo::slot2, JQ_RaidSlotInfo::slot3}) {
        auto vSlot = GetSlot(eSlot);
        if (!vSlot || vSlot->IsEmpty()) {
            ShowRequestBox(engine::Localization::Get("text_key_ui_warning_insert_raid"));
            return;
        }
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The cost is one key: a player with 0 is refused, one with exactly 1 may start. This only
    // looks at the amount and takes nothing off.
    if (!vAccount || vAccount->GetResources(JQ_ResourceType::raid_key) < kRaidKeyCost) {
        ShowRequestBox(engine::Localization::Get("text_key_ui_warning_need_key"));
        return;
    }
    DoStartRaid();
}

void JQ_RaidPrepareCtrl::DoStartRaid()
{
    // Looked up afresh, since this method doesn't rely on the checks of its caller. No reward
    // would be sent as gamble group 0.
    auto vStage = m_vSelectITEM ? m_vSelectITEM->a_vStageDATA() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vStage || !vAccount) {
        return;
    }
    const int iGambleGroup = m_vSelectReward ? m_vSelectReward->a_iGambleGroupID() : 0;
    // On the account, so that the call outlives the window.
    vAccount->StartRoutine(vAccount->DoAPI_PVE_STAGE_START(vStage->a_iID(), JQ_ShopGoodsType::item,
                                                           iGambleGroup, false,
                                                           CreateEventDelegate(Self(), "OnStartRaid")));
}

void JQ_RaidPrepareCtrl::OnStartRaid()
{
    if (!m_vStageCTRL) {
        return;
    }
    // Must come before the scene load, so that the bots are registered by then. The result isn't
    // looked at: the stage loads even if no bots were made.
    CreateBots();
    auto vStage = m_vSelectITEM ? m_vSelectITEM->a_vStageDATA() : nullptr;
    if (!vStage) {
        return;
    }
    m_vStageCTRL->a_iStageID(vStage->a_iID());
    m_vStageCTRL->LoadScene();
}

// Hands the companions over as bots and stores the choices for the next opening. False means that
// nothing was touched, because the stage record, the bot rows or the resource manager is missing.
// True doesn't promise a bot, as gaps are skipped.
bool JQ_RaidPrepareCtrl::CreateBots()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    auto vStage = m_vSelectITEM ? m_vSelectITEM->a_vStageDATA() : nullptr;
    auto vRecord = vCharDB && vStage ? vCharDB->GetStageDB(vStage->a_iID()) : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vRecord || !vStage || vStage->a_vStageBotData().empty() || !vResMGR) {
        return false;
    }
    // Comes after all the tests, so a failed call leaves the earlier bots alone, while a
    // successful one doesn't add to them.
    vResMGR->ClearBOTs();
    const auto& vBotRows = vStage->a_vStageBotData();
    // Bot row and companion belong together by index, and the shorter list sets the end. A gap
    // skips its pair without shifting the others. Position, rotation, relation and range come from
    // the row, the rest from the companion.
    for (std::size_t i = 0; i < vBotRows.size() && i < m_vAlongFriends.size(); ++i) {
        const auto& vBot = vBotRows[i];
        const auto& vAlong = m_vAlongFriends[i];
        if (!vBot || !vAlong) {
            continue;
        }
        vResMGR->AddBOT(vAlong->a_vITEMs(), vAlong->a_vSKILLs(), vAlong->a_vCOSTUMEs(), vAlong->a_vANCIENTs(),
                        vAlong->a_lExp(), vAlong->a_eGearSet(), vAlong->a_eClassType(),
                        vAlong->a_strNickName(), vBot->a_vPosition(), vBot->a_vRotation(),
                        vBot->a_eRelation(), vBot->a_fRange(), vAlong->a_strGuildName(),
                        vAlong->a_iGuildSymbolID());
    }
    auto vMGR = JQ_AccountMGR::a_inst();
    if (!vMGR) {
        return true;
    }
    // The first raid has no config yet, so an empty one is made to be filled below.
    if (!vMGR->a_vRaidConfig()) {
        vMGR->a_vRaidConfig(Shared<JQ_RaidConfig>::Make());
    }
    // The whole array is stored, gaps included. InitSLOT accepts only a list of exactly this
    // length when it restores the party.
    JQ_RaidConfig::AlongList vALONGs(m_vAlongFriends.begin(), m_vAlongFriends.end());
    // A choice that wasn't made is stored as the count value of its kind. The reward restore in
    // InitRewards rejects that value by its range test.
    vMGR->a_vRaidConfig()->ResetConfig(
        m_vSelectReward ? m_vSelectReward->a_eRewardType() : JQ_RaidRewardKindType::count,
        m_vSelectReward ? m_vSelectReward->a_iGambleGroupID() : 0,
        m_vSelectITEM ? m_vSelectITEM->difficulty() : JQ_RaidStageDifficulty::count, vALONGs);
    return true;
}

// ---- Closing ----

void JQ_RaidPrepareCtrl::DoCloseRaidPrepare()
{
    // An open message box takes the first close request for itself, and the screen stays; only the
    // next one closes the screen.
    if (JQ_UIBase::CloseOpenUI(m_vRequestMsgUI)) {
        return;
    }
    // The callback runs while the screen is still active. The screen is then hidden, not
    // destroyed, which is why ResetScreen rebuilds its lists and choices at each opening.
    ExecDelegate(m_vCloseFunc);
    GetObject()->SetActive(false);
}
