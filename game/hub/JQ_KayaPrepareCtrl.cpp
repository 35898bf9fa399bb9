/*
 * Runs the Kaya preparation window, a tower of floors in which a perfect clear opens the next one.
 * Init collects the floors and their shop rewards, finds the lowest floor still to be perfected,
 * and builds one row per floor. Clicking a row goes through the hub back to this window, which
 * then refreshes the stage, grade, clear count and rewards. Entering checks the key and the floor,
 * calls the server, and loads the scene from OnLoadScene. Two counts run side by side:
 * m_iCurrentClear and the rows' selected button are positions from 0, while m_iCurrentLevel and
 * the rows' levels are floor numbers from 1.
 */
#include "game/hub/JQ_KayaPrepareCtrl.h"

#include <algorithm>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_KayaStageItemCtrl, FIELD(m_iSelectStageLevel), FIELD(m_iSelectStageID), FIELD(m_vLock),
                FIELD(m_vStageLevel), FIELD(m_vButton), FIELD(m_vRewardIcon), FIELD(m_vRewardSprite),
                FIELD(m_vSelectArrow), METHOD(OnClickStage))
ENGINE_DESCRIBE(JQ_KayaPrepareCtrl, FIELD(m_vScrollView), FIELD(m_vGrid), FIELD(m_vInsertButton),
                FIELD(m_vStageGrade), FIELD(m_vMyGrade), FIELD(m_vStageClearCount),
                FIELD(m_vStageTopClearFloor), FIELD(m_vCompleteIcon), FIELD(m_vLockIcon),
                FIELD(m_vRewardItemIcon), FIELD(m_vRewardItemCount), FIELD(m_vRewardItemName),
                FIELD(m_vNpcTalkKEYs), FIELD(m_vNpcTalk), FIELD(m_vNpcTalkNextCursor), METHOD(Init),
                METHOD(OnClick_NextStageSort), METHOD(OnClick_KayaInfo), METHOD(OnClick_InsertDungeon),
                METHOD(OnLoadScene), METHOD(DoNpcTalkNext), METHOD(OnClickExit), METHOD(UpdateStageInfo))

namespace {

constexpr const char* kRowUI = "Prefabs/UI/Common/ui_kaya_stage_item";
// A reward entry with this icon is odin; the row shows the floor's other entry.
constexpr const char* kZiroIcon = "icon_ziro";

// An index past the end, an empty entry and an entry without its shop row all give null, so
// callers may probe positions a short shop tab does not have.
Shared<JQ_ShopData> EntryRow(const std::vector<Shared<JQ_ShopBase>>& vEntries, std::size_t iIndex)
{
    return iIndex < vEntries.size() && vEntries[iIndex] ? vEntries[iIndex]->a_vShopData() : nullptr;
}

// A missing record counts as not perfect.
bool IsPerfect(const Shared<JQ_StageDB>& vRecord)
{
    return vRecord && vRecord->a_eResult() == JQ_StageResult::Perfect;
}

} // namespace

// ---- One floor ----

void JQ_KayaStageItemCtrl::OnClickStage()
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    auto vPopup = vHub->GetPopupMenu(JQ_NpcPrepareMenu::Kaya);
    auto vPrepare = vPopup ? vPopup->GetComponent<JQ_KayaPrepareCtrl>() : nullptr;
    if (!vPrepare) {
        return;
    }
    // The window takes the new floor first, because UpdateItemButton picks the rewards by the
    // window's current level. The selected position is set in between, so the refresh puts the
    // arrow on this row. Clicking floor 4 stores position 3.
    vPrepare->UpdateStageInfo(m_iSelectStageLevel);
    m_iCurrentSelectButton = m_iSelectStageLevel - 1;
    vPrepare->UpdateItemButton();
}

// Expects the level to be set already, as the labels are formatted from it.
void JQ_KayaStageItemCtrl::UpdateInfo(bool bLock)
{
    for (const auto& vLabel : m_vStageLevel) {
        ResetFormatKEY(vLabel, "text_key_format_kaya_stage_level", {m_iSelectStageLevel});
    }
    for (const auto& vLock : m_vLock) {
        SetActive(vLock, bLock);
    }
}

void JQ_KayaStageItemCtrl::UpdateRewardIcon(bool bActive, const std::string& strIcon)
{
    for (std::size_t i = 0; i < m_vRewardIcon.size(); ++i) {
        SetActive(m_vRewardIcon[i], bActive);
        if (auto vSprite = At(m_vRewardSprite, i)) {
            vSprite->SetSpriteName(strIcon);
        }
    }
}

void JQ_KayaStageItemCtrl::UpdateButtonActive(bool bActive)
{
    // Exactly one of the two button looks is shown at a time. The arrow needs an active row as
    // well as a matching selection; position 3 matches level 4.
    SetActive(At(m_vButton, 0), bActive);
    SetActive(At(m_vButton, 1), !bActive);
    SetActive(m_vSelectArrow, bActive && m_iSelectStageLevel == m_iCurrentSelectButton + 1);
}

// ---- Opening ----

void JQ_KayaPrepareCtrl::Init()
{
    // InitStage has to come first: the rows, the scroll offset and the selected stage all depend
    // on the floor list and the progress it works out. CalcuScroll follows AddStageItem because it
    // counts the rows built there.
    InitStage();
    AddStageItem();
    CalcuScroll();
    SelectStage();
    StageGradeSetting();
    auto vResMGR = JQ_ResMGR::a_inst();
    // The explanation opens by itself until its flag is set; setting and saving the flag right
    // after keeps it from opening on the next visit.
    if (vResMGR && !vResMGR->a_CheckKayaExplanation()) {
        OnClick_KayaInfo();
        vResMGR->a_CheckKayaExplanation(true);
        vResMGR->SaveCheckExplanation(JQ_ExplanatinTYPE::Kaya);
    }
}

void JQ_KayaPrepareCtrl::InitStage()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vTable = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Stage) : nullptr;
    if (!vTable) {
        return;
    }
    // The list keeps the table's iteration order, and everything below treats a position in it as
    // floor number minus one. The stage's mission number has to agree with that.
    m_vStageList.clear();
    for (const auto& [iID, vRow] : vTable->GetDIC()) {
        auto vStage = vRow.As<JQ_StageData>();
        if (vStage && vStage->a_eType() == JQ_StageType::kaya) {
            m_vStageList.push_back(vStage);
        }
    }
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        const auto& dicShop = vShopMGR->a_dicShop();
        if (dicShop.contains(JQ_ShopTabType::kaya)) {
            m_vRewardData = dicShop.at(JQ_ShopTabType::kaya);
        }
    }
    m_iNpcTalkIndex = 0;
    // With a single line of talk there is nothing to advance to, so the cursor stays hidden.
    SetActive(m_vNpcTalkNextCursor, m_vNpcTalkKEYs.size() > 1);
    if (!m_vNpcTalkKEYs.empty()) {
        ResetFormatKEY(m_vNpcTalk, "text_key_ui_format_val", {engine::Localization::Get(m_vNpcTalkKEYs[0])});
    }
    // Has to precede the four updates that follow it, as the reward, clear count and top floor are
    // read from the progress it sets.
    CalcuFinalClearStage();
    PickRewardItem();
    UpdateClearCount();
    UpdateTopClearFloor();
    MyPlayerGradeSetting();
}

// Walks the floors upward and stops at the first record that is not perfect, or at the last floor.
// With floors 1 to 3 perfect and floor 4 not, the position becomes 3 and the level 4. Floors
// without a record are passed over.
void JQ_KayaPrepareCtrl::CalcuFinalClearStage()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    m_iCurrentClear = 0;
    for (std::size_t i = 0; vCharDB && i < m_vStageList.size(); ++i) {
        auto vRecord = vCharDB->GetStageDB(m_vStageList[i]->a_iID());
        if (!vRecord) {
            continue;
        }
        // Only a perfect clear opens the next floor.
        if (!IsPerfect(vRecord) || i + 1 == m_vStageList.size()) {
            m_iCurrentClear = static_cast<int>(i);
            break;
        }
    }
    m_iCurrentLevel = m_iCurrentClear + 1;
    // The selection belongs to the row class, not to one row, so it is reset here along with the
    // window's own level.
    JQ_KayaStageItemCtrl::a_iCurrentSelectButton(m_iCurrentClear);
}

// Destroys the rows before clearing the list, since the list is what leads to their objects.
// Called at the start of each build so that a rebuild does not stack rows.
void JQ_KayaPrepareCtrl::ResetStageItemList()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    for (const auto& vRow : m_vStageItemList) {
        if (vRow && vUI) {
            vUI->DestroyUI(vRow->GetObject());
        }
    }
    m_vStageItemList.clear();
    // Rows left out of the list by an earlier build go too.
    if (m_vGrid && vUI) {
        for (const auto& vChild : m_vGrid->GetObject()->Children()) {
            if (vChild->GetComponent<JQ_KayaStageItemCtrl>()) {
                vUI->DestroyUI(vChild);
            }
        }
    }
}

void JQ_KayaPrepareCtrl::AddStageItem()
{
    ResetStageItemList();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vUI || !m_vGrid) {
        return;
    }
    const std::size_t n = m_vStageList.size();
    // Rows are created from the last floor down to the first, so the grid receives the highest
    // floor first. The test compares before it decrements, which lets the unsigned counter end at
    // 0 without wrapping.
    for (std::size_t iStep = n; iStep-- > 0;) {
        const std::size_t i = iStep;
        auto vRowObj = vUI->AddDynamicUI(kRowUI, m_vGrid->GetObject(), {});
        if (!vRowObj) {
            continue;
        }
        auto vRow = vRowObj->GetComponent<JQ_KayaStageItemCtrl>();
        if (!vRow) {
            vUI->DestroyUI(vRowObj);
            continue;
        }
        const auto& vStage = m_vStageList[i];
        vRow->a_iSelectStageID(vStage->a_iID());
        vRow->a_iSelectStageLevel(vStage->a_iMission());
        // With m_iCurrentClear at 3, positions 0 to 3 are open and position 4, floor 5, is the
        // first locked one.
        vRow->UpdateInfo(static_cast<int>(i) >= m_iCurrentClear + 1);

        // The shop tab lists each floor's icon twice: uncleared first, then cleared. A
        // tab shorter than that, or an entry without its row, leaves the row without
        // an icon but keeps it in the list, so positions stay those of the floors.
        auto vRecord = vCharDB ? vCharDB->GetStageDB(vStage->a_iID()) : nullptr;
        // With 10 floors, floor 3 sits at position 2: its uncleared icon is entry 2 and its
        // cleared icon entry 12.
        auto vShopRow = EntryRow(m_vRewardData, IsPerfect(vRecord) ? n + i : i);
        if (vShopRow && vShopRow->a_strIcon() == kZiroIcon) {
            vShopRow = EntryRow(m_vRewardData, n + i);
        }
        vRow->UpdateRewardIcon(vShopRow != nullptr, vShopRow ? vShopRow->a_strIcon() : std::string());
        m_vStageItemList.push_back(vRow);
    }
    // Undoes the creation order, so that index 0 is the first floor again; UpdateItemButton
    // compares indexes with floor positions and must run after this.
    std::reverse(m_vStageItemList.begin(), m_vStageItemList.end());
    UpdateItemButton();
    m_vGrid->RepositionLater();
}

void JQ_KayaPrepareCtrl::UpdateItemButton()
{
    const int iSelected = JQ_KayaStageItemCtrl::a_iCurrentSelectButton();
    for (std::size_t i = 0; i < m_vStageItemList.size(); ++i) {
        if (const auto& vRow = m_vStageItemList[i]) {
            const int iPos = static_cast<int>(i);
            // Rows up to the lowest uncleared floor show as active, and a selected row beyond it
            // does too, so a locked floor can be looked at without becoming playable.
            vRow->UpdateButtonActive(m_iCurrentClear >= iPos || iPos == iSelected);
        }
    }
    PickRewardItem();
}

void JQ_KayaPrepareCtrl::PickRewardItem()
{
    // A floor without reward entries shows none rather than the last floor's.
    m_vFirstReward = nullptr;
    m_vSecondReward = nullptr;
    for (const auto& vEntry : m_vRewardData) {
        const auto& vRow = vEntry ? vEntry->a_vShopData() : nullptr;
        // The shop row's difficulty field holds the floor number here, so it is compared with the
        // level counted from 1.
        if (!vRow || vRow->a_btDifficult() != m_iCurrentLevel) {
            continue;
        }
        // Rank 1 fills the first slot and rank 0 the second; other ranks are ignored. If two
        // entries share a floor and rank, the later one stays.
        if (vRow->a_iRank() == 1) {
            m_vFirstReward = vRow;
        } else if (vRow->a_iRank() == 0) {
            m_vSecondReward = vRow;
        }
    }
    UpdateReward();
}

void JQ_KayaPrepareCtrl::UpdateReward()
{
    // Slot 0 is the first reward and slot 1 the second, matching the order of the icon, name and
    // count widgets. An empty slot has its icon hidden and its texts cleared, so nothing of the
    // floor shown before remains.
    const std::array<Shared<JQ_ShopData>, 2> vRewards{m_vFirstReward, m_vSecondReward};
    for (std::size_t i = 0; i < vRewards.size(); ++i) {
        const auto& vReward = vRewards[i];
        if (auto vIcon = At(m_vRewardItemIcon, i)) {
            vIcon->GetObject()->SetActive(vReward != nullptr);
            vIcon->SetSpriteName(vReward ? vReward->a_strIcon() : std::string());
        }
        auto vName = At(m_vRewardItemName, i);
        auto vCount = At(m_vRewardItemCount, i);
        if (!vReward) {
            if (vName) {
                vName->SetText({});
            }
            if (vCount) {
                vCount->SetText({});
            }
            continue;
        }
        ResetFormatKEY(vName, vReward->a_strName(), {});
        ResetFormatKEY(vCount, "text_key_ui_format_wealth", {vReward->a_iCount()});
    }
}

// Moves the list so that the lowest uncleared floor comes into view. With 20 rows of height 100,
// position 2 gives 15 * 100 = 1500, position 10 gives 7 * 100 = 700, and from position 16 on the
// offset is the fixed -16.
void JQ_KayaPrepareCtrl::CalcuScroll()
{
    auto vPanel = m_vScrollView ? m_vScrollView->GetObject()->GetComponent<engine::Panel>() : nullptr;
    if (!vPanel) {
        return;
    }
    const int n = static_cast<int>(m_vStageItemList.size());
    const float h = m_vGrid ? m_vGrid->CellHeight() : 0.0f;
    const int k = m_iCurrentClear;
    float y = 0.0f;
    // Tested first, so a list of four rows or fewer ends up here whatever the progress, and the
    // negative n - 5 of the next branch is not reached.
    if (k >= n - 4) {
        y = -16.0f;
    } else if (k < 4) {
        y = static_cast<float>(n - 5) * h;
    } else {
        y = h * static_cast<float>(n - 3 - k);
    }
    m_vScrollView->GetObject()->SetLocalPosition({0.0f, y, 0.0f});
    // The clip offset is the exact opposite of the panel's movement, which keeps the visible area
    // in place while the content shifts.
    vPanel->SetClipOffset({0.0f, -y});
}

void JQ_KayaPrepareCtrl::SelectStage()
{
    for (const auto& vStage : m_vStageList) {
        // Matches by mission number rather than by position, so the stage follows the level even
        // if the two numberings were to differ.
        if (vStage->a_iMission() == m_iCurrentLevel) {
            m_vCurrentStage = vStage;
            return;
        }
    }
}

void JQ_KayaPrepareCtrl::StageGradeSetting()
{
    auto vRating =
        m_vCurrentStage ? JQ_CoreLevelData::GetCoreLevelData(m_vCurrentStage->a_iCoreLevel()) : nullptr;
    // Without a rating the label keeps its earlier text.
    if (vRating && m_vStageGrade) {
        m_vStageGrade->SetText(vRating->GetRatingText());
    }
}

void JQ_KayaPrepareCtrl::MyPlayerGradeSetting()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (vCharDB && vCharDB->a_vAverageRating() && m_vMyGrade) {
        m_vMyGrade->SetText(vCharDB->a_vAverageRating()->GetRatingText());
    }
}

void JQ_KayaPrepareCtrl::UpdateClearCount()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    const int iPos = m_iCurrentLevel - 1;
    // Guards the conversion to an unsigned index: a level of 0 would give -1, and a level beyond
    // the list has no floor.
    if (!vCharDB || iPos < 0 || static_cast<std::size_t>(iPos) >= m_vStageList.size()) {
        return;
    }
    auto vRecord = vCharDB->GetStageDB(m_vStageList[static_cast<std::size_t>(iPos)]->a_iID());
    if (!vRecord) {
        return;
    }
    // The first counter drives both the number and the complete icon, which shows from the first
    // success on.
    const int iCount = vRecord->a_iSucceeded()[0];
    ResetFormatKEY(m_vStageClearCount, "text_key_stage_clear_count", {iCount});
    SetActive(m_vCompleteIcon, iCount > 0);
    SetActive(m_vLockIcon, false);
}

void JQ_KayaPrepareCtrl::UpdateTopClearFloor()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vCharDB || m_vStageList.empty()) {
        return;
    }
    auto vRecord = vCharDB->GetStageDB(m_vStageList.back()->a_iID());
    if (!vRecord) {
        return;
    }
    // The position stops at the last floor, so on its own it cannot express a finished tower. With
    // 20 perfect floors it is 19 and the size gives 20; with three perfect floors below the
    // current one it is 3, the number of floors passed.
    const int iTop = IsPerfect(vRecord) ? static_cast<int>(m_vStageList.size()) : m_iCurrentClear;
    ResetFormatKEY(m_vStageTopClearFloor, "text_key_top_stage_clear", {iTop});
}

// ---- Choices ----

void JQ_KayaPrepareCtrl::UpdateStageInfo(int iStageLevel)
{
    // Choosing the floor already shown changes nothing, so the refresh is skipped. The rewards are
    // not updated here; the clicked row calls UpdateItemButton for that.
    if (iStageLevel == m_iCurrentLevel) {
        return;
    }
    m_iCurrentLevel = iStageLevel;
    SelectStage();
    StageGradeSetting();
    UpdateClearCount();
}

void JQ_KayaPrepareCtrl::OnClick_NextStageSort()
{
    // Returns to the lowest uncleared floor. Level and selection are set before the refreshes,
    // which read them; unlike a click on a row, this also scrolls the list.
    m_iCurrentLevel = m_iCurrentClear + 1;
    JQ_KayaStageItemCtrl::a_iCurrentSelectButton(m_iCurrentClear);
    SelectStage();
    UpdateItemButton();
    CalcuScroll();
    UpdateClearCount();
    StageGradeSetting();
}

void JQ_KayaPrepareCtrl::OnClick_KayaInfo()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OpenURL(engine::Localization::Get(m_strInfoKEY), {});
    }
}

void JQ_KayaPrepareCtrl::DoNpcTalkNext()
{
    if (m_vNpcTalkKEYs.empty()) {
        return;
    }
    const int iLast = static_cast<int>(m_vNpcTalkKEYs.size()) - 1;
    m_iNpcTalkIndex = std::min(m_iNpcTalkIndex + 1, iLast);
    if (m_iNpcTalkIndex >= iLast) {
        SetActive(m_vNpcTalkNextCursor, false);
    }
    ResetFormatKEY(m_vNpcTalk, "text_key_ui_format_val",
                   {engine::Localization::Get(m_vNpcTalkKEYs[static_cast<std::size_t>(m_iNpcTalkIndex)])});
}

// ---- Entering ----

void JQ_KayaPrepareCtrl::ShowMessage(const std::string& strKEY)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // The box is remembered so that OnClickExit can close it before the window.
        m_vRequestMsgUI = vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY),
                                          {"text_key_ui_ok"}, {}, false);
    }
}

void JQ_KayaPrepareCtrl::OnClick_InsertDungeon()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The key is checked before the floor, so a player without one gets the key message even on a
    // locked floor.
    if (!vAccount || vAccount->GetResources(JQ_ResourceType::kaya_key) <= 0) {
        ShowMessage("text_key_ui_warning_need_key");
        return;
    }
    // Any floor up to the lowest uncleared one may be played.
    if (m_iCurrentClear + 1 >= m_iCurrentLevel && m_vCurrentStage) {
        StartStage(m_vCurrentStage->a_iID());
        return;
    }
    ShowMessage("text_key_previous_stage_noclear");
}

void JQ_KayaPrepareCtrl::StartStage(int iStageID)
{
    // On the account, so that closing the window while the call is out does not cut it short.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // The callback is given by name, so the string has to stay equal to the method name
        // registered in the ENGINE_DESCRIBE block above.
        vAccount->StartRoutine(vAccount->DoAPI_PVE_STAGE_START(iStageID, JQ_ShopGoodsType::item, 1, false,
                                                               CreateEventDelegate(Self(), "OnLoadScene")));
    }
}

void JQ_KayaPrepareCtrl::OnLoadScene()
{
    // The stage loader is a component on the insert button's own object. It gets the stage id
    // before it is told to load.
    auto vStageCtrl = m_vInsertButton ? m_vInsertButton->GetComponent<JQ_StageCtrl>() : nullptr;
    if (!vStageCtrl || !m_vCurrentStage) {
        return;
    }
    vStageCtrl->a_iStageID(m_vCurrentStage->a_iID());
    vStageCtrl->LoadScene();
}

void JQ_KayaPrepareCtrl::OnClickExit()
{
    // While a message is open the first exit closes just that, and the window stays until the next
    // one.
    if (JQ_UIBase::CloseOpenUI(m_vRequestMsgUI)) {
        return;
    }
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    // The hub is told first and the window's object is switched off afterwards. If the current
    // screen is not the hub, the window stays open.
    vHub->KayaPrepareEnd();
    GetObject()->SetActive(false);
}
