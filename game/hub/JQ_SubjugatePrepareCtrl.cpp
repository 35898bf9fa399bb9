/*
 * Builds and runs the window in which the player picks a subjugation field and a difficulty and
 * enters it. ResetITEMs groups the chart's stages into one row per name key; ResetSubjugatePrepare
 * then asks for the territory holders, and the answer selects the first row. A row click goes
 * through its delegate to OnItemSelect, which sets up the difficulty buttons and then the
 * contents. m_vCurrentSelectITEM and m_eCurrentDifficulty together name the chosen stage;
 * OnStartSubjugate reads both, requests the start, and the scene loads on completion.
 */
#include "game/hub/JQ_SubjugatePrepareCtrl.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hub/JQ_SubjugateBossAppear.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// The window's delegates name OnItemSelect, TerritoryOccupyGuildReponse and OnAPIComplete as
// strings, so renaming one of them means changing both its METHOD entry and the string passed to
// CreateEventDelegate.
ENGINE_DESCRIBE(JQ_SubjugateMapItemCtrl, FIELD(m_vSelectMARK), FIELD(m_vLockMark), FIELD(m_vItemTITLE),
                FIELD(m_vSymbol), FIELD(m_vOccupyOpen), FIELD(m_vAppearMark), METHOD(OnClickStage))
ENGINE_DESCRIBE(JQ_SubjugatePrepareCtrl, FIELD(m_vPanel), FIELD(m_vGrid), FIELD(m_vView),
                FIELD(m_vNpcTalkLabel), FIELD(m_vNpcTalks), FIELD(m_vNpcTalkCursor),
                FIELD(m_vDifficultyOpens), FIELD(m_vDifficultyLocks), FIELD(m_vLabels), FIELD(m_vStageCtrl),
                FIELD(m_vRatingWarningTween), FIELD(m_vRewardLabel), FIELD(m_vHottimeCtrl),
                FIELD(m_vTerritoryOccupyState), FIELD(m_vColor), FIELD(m_vAppearMarks),
                METHOD(ResetSubjugatePrepare), METHOD(TerritoryOccupyGuildReponse), METHOD(OnItemSelect),
                METHOD(OnDifficultySelect), METHOD(OnStartSubjugate), METHOD(OnAPIComplete),
                METHOD(CloseSuppressionPrepare), METHOD(NextNpcTalk), METHOD(OnClick_SubjugateInfo))

namespace {

constexpr const char* kRowUI = "Prefabs/UI/Common/ui_item_subjugate";
constexpr int kDifficultyCount = 3;

// A stage is open when it needs nothing, or what it needs has been cleared.
bool RequiredCleared(const Shared<JQ_CharacterDB>& vCharDB, const Shared<JQ_StageData>& vRequired)
{
    if (!vRequired) {
        return true;
    }
    auto vRecord = vCharDB ? vCharDB->GetStageDB(vRequired->a_iID()) : nullptr;
    return !vRecord || vRecord->a_eResult() <= JQ_StageResult::NotBad;
}

void OpenExplanation()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OpenURL(engine::Localization::Get(JQ_SubjugatePrepareCtrl::m_strInfoKEY), {});
    }
}

} // namespace

// ---- One field ----

void JQ_SubjugateMapItemCtrl::ResetDATA(Shared<JQ_StageData> vStageDATA, Shared<Callback> vSelectDelegate)
{
    // A row is set up from the first stage found for its field; EntryDATA adds the other
    // difficulties later. If either argument is missing, nothing is stored.
    if (!vStageDATA || !vSelectDelegate) {
        return;
    }
    m_vStageDATA.push_back(vStageDATA);
    m_vSelectDelegate = std::move(vSelectDelegate);
    SetActive(m_vLockMark, false);
    const std::string strRequiredKEY = IsRequiredStageClear();
    m_strMapNameKey = vStageDATA->a_strNameKey();
    ResetTITLE(m_strMapNameKey, strRequiredKEY);
    SetActive(m_vLockMark, !strRequiredKEY.empty());
}

void JQ_SubjugateMapItemCtrl::EntryDATA(Shared<JQ_StageData> vStageDATA)
{
    m_vStageDATA.push_back(std::move(vStageDATA));
}

// Answers with a name key and not with yes or no: an empty string when nothing blocks the field,
// otherwise the name key of the stage it needs. Only the first stored stage is looked at, so the
// row's lock follows the stage that ResetDATA was given, whatever the later difficulties need.
std::string JQ_SubjugateMapItemCtrl::IsRequiredStageClear()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vCharDB || m_vStageDATA.empty() || !m_vStageDATA.front()) {
        return {};
    }
    auto vRequired = m_vStageDATA.front()->a_vRequired();
    return RequiredCleared(vCharDB, vRequired) ? std::string() : vRequired->a_strNameKey();
}

void JQ_SubjugateMapItemCtrl::ResetTITLE(const std::string& strTitleKEY,
                                         const std::string& strRequiredTitleKey)
{
    if (strRequiredTitleKey.empty()) {
        ResetFormatKEY(m_vItemTITLE, "text_key_ui_format_val", {engine::Localization::Get(strTitleKEY)});
    } else {
        ResetFormatKEY(
            m_vItemTITLE, "text_key_ui_format_enter_val2",
            {engine::Localization::Get(strTitleKEY), engine::Localization::Get(strRequiredTitleKey)});
    }
}

void JQ_SubjugateMapItemCtrl::ResetTitleOccupy(const std::string& strTitleKEY,
                                               Shared<JQ_GuildTerritoryOccupyDATA> vOccupyDATA)
{
    // Replaces the title that ResetTITLE wrote, but leaves the lock mark alone. The symbols go off
    // first, so a field that lost its holder does not keep the old guild's emblem.
    SetActive(m_vOccupyOpen, true);
    for (const auto& vSprite : m_vSymbol) {
        if (vSprite) {
            vSprite->GetObject()->SetActive(false);
        }
    }
    if (!vOccupyDATA || vOccupyDATA->a_iGuildNo() <= 0) {
        ResetFormatKEY(m_vItemTITLE, "text_key_ui_format_enter_val3",
                       {engine::Localization::Get(strTitleKEY),
                        engine::Localization::Get("text_key_ui_guild_territory_no_occupy")});
        return;
    }
    ResetFormatKEY(m_vItemTITLE, "text_key_ui_format_enter_val4",
                   {engine::Localization::Get(strTitleKEY), vOccupyDATA->a_strGuildName()});
    for (const auto& vSprite : m_vSymbol) {
        if (vSprite) {
            vSprite->GetObject()->SetActive(true);
        }
    }
    JQ_UIBase::ResetGuildSymbol(vOccupyDATA->a_iSymbol(), At(m_vSymbol, 0), At(m_vSymbol, 1));
}

// Relies on m_strMapNameKey, which ResetDATA fills. A matching name is not enough, since the boss
// record can still exist with m_btAction at 0 after the boss was removed.
void JQ_SubjugateMapItemCtrl::ResetBossMonsterAppearMark()
{
    auto vBoss = JQ_GameMGR::a_vSubjugateBossAppear();
    SetActive(m_vAppearMark, vBoss && vBoss->m_btAction == 1 && vBoss->m_strMapNameKey == m_strMapNameKey);
}

void JQ_SubjugateMapItemCtrl::OnClickStage()
{
    if (!m_vSelectDelegate) {
        return;
    }
    // The row passes its own object as the first argument, which is how the common handler
    // OnItemSelect knows the row. InitScrollView calls this method directly to choose the first
    // field as if it had been clicked.
    m_vSelectDelegate->SetSlot(0, Value(GetObject()));
    ExecDelegate(m_vSelectDelegate);
}

// Where two stages of a field have the same difficulty, the first stored one is returned; null
// means the field lacks that difficulty.
Shared<JQ_StageData> JQ_SubjugateMapItemCtrl::GetDifficultyByStageData(JQ_Difficulty eTYPE)
{
    for (const auto& vStage : m_vStageDATA) {
        if (vStage && vStage->a_eDifficulty() == eTYPE) {
            return vStage;
        }
    }
    return nullptr;
}

bool JQ_SubjugateMapItemCtrl::GetSubjugateName(const std::string& strName)
{
    return m_strMapNameKey == strName;
}

// The mark's active state is the only record of the selection, so a row without a mark always
// reads as not selected.
bool JQ_SubjugateMapItemCtrl::a_bSelect() const
{
    return m_vSelectMARK && m_vSelectMARK->IsActiveSelf();
}

void JQ_SubjugateMapItemCtrl::a_bSelect(bool bSelect)
{
    SetActive(m_vSelectMARK, bSelect);
}

// ---- The window ----

void JQ_SubjugatePrepareCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    ResetITEMs();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && m_vHottimeCtrl) {
        vUI->AddHotTimeCtrl(m_vHottimeCtrl);
    }
}

// A second run would add the same stages to the rows again, because neither the map nor the rows
// are emptied first.
void JQ_SubjugatePrepareCtrl::ResetITEMs()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vTable = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Stage) : nullptr;
    if (!vUI || !vTable || !m_vGrid) {
        return;
    }
    // A field is the set of subjugate stages that share a name key.
    for (const auto& [iID, vRow] : vTable->GetDIC()) {
        auto vStage = vRow.As<JQ_StageData>();
        if (!vStage || vStage->a_eType() != JQ_StageType::subjugate) {
            continue;
        }
        // For example, three stages with the same name key make one row: the first creates it and
        // the other two are added to it as further difficulties.
        if (m_dicITEMs.contains(vStage->a_strNameKey())) {
            if (auto vItem = m_dicITEMs.at(vStage->a_strNameKey())) {
                vItem->EntryDATA(vStage);
            }
            continue;
        }
        auto vItemObj = vUI->AddDynamicUI(kRowUI, m_vGrid->GetObject(), {});
        auto vItem = vItemObj ? vItemObj->GetComponent<JQ_SubjugateMapItemCtrl>() : nullptr;
        // A failed row leaves no key in the map, so the next stage of the same field tries again
        // to create one.
        if (!vItem) {
            if (vItemObj) {
                vUI->DestroyUI(vItemObj);
            }
            continue;
        }
        vItem->ResetDATA(vStage, CreateEventDelegate(Self(), "OnItemSelect"));
        m_dicITEMs.insert_or_assign(vStage->a_strNameKey(), vItem);
    }
    m_vGrid->RepositionLater();
}

// Only starts the opening: with no current account no request is sent, and the window keeps the
// contents it had.
void JQ_SubjugatePrepareCtrl::ResetSubjugatePrepare(Shared<Callback> vCloseDelegate)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && vUI->a_vUICamera()) {
        vUI->a_vUICamera()->SetEnabled(true);
    }
    m_vCloseDelegate = std::move(vCloseDelegate);
    // The answer names the holders of the territories; the window fills once it is in.
    // Calls run on the account, so that closing the window does not cut them short.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->StartRoutine(vAccount->DoAPI_GUILD_LOAD_TERRITORYINFO(
            CreateEventDelegate(Self(), "TerritoryOccupyGuildReponse"), 0));
    }
}

void JQ_SubjugatePrepareCtrl::TerritoryOccupyGuildReponse(
    std::vector<Shared<JQ_GuildTerritoryMapData>> vDATAs)
{
    // Selecting the first field here also fills the difficulty buttons, the contents and the
    // territory labels, by way of OnItemSelect.
    InitScrollView();
    ResetNpcTalk();
    ResetEvent();
    if (auto vTutorialMGR = JQ_TutorialMGR::a_inst()) {
        vTutorialMGR->ChoiceTutorial(JQ_TutorialTYPE::Prepare_Suppression);
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    // The explanation opens by itself only while the flag is unset; it is then set and saved so
    // that later answers skip this.
    if (vResMGR && !vResMGR->a_CheckSuppressionExplanation()) {
        OpenExplanation();
        vResMGR->a_CheckSuppressionExplanation(true);
        vResMGR->SaveCheckExplanation(JQ_ExplanatinTYPE::Suppression);
    }
}

void JQ_SubjugatePrepareCtrl::InitScrollView()
{
    if (m_vView) {
        m_vView->GetObject()->SetLocalPosition({-312.5f, 10.0f, 0.0f});
    }
    if (m_vPanel) {
        m_vPanel->SetClipOffset({0.0f, -20.0f});
    }
    if (m_vView) {
        m_vView->ResetPosition();
    }
    if (!m_dicITEMs.empty()) {
        if (auto vFirst = m_dicITEMs.begin()->second) {
            vFirst->OnClickStage();
        }
    }
}

void JQ_SubjugatePrepareCtrl::ResetNpcTalk()
{
    m_iCurrentNpcTalkIndex = 0;
    SetActive(m_vNpcTalkCursor, !m_vNpcTalks.empty());
    ResetNpcTalkLabel();
}

void JQ_SubjugatePrepareCtrl::ResetNpcTalkLabel()
{
    if (m_iCurrentNpcTalkIndex < 0 ||
        static_cast<std::size_t>(m_iCurrentNpcTalkIndex) >= m_vNpcTalks.size()) {
        return;
    }
    ResetFormatKEY(
        m_vNpcTalkLabel, "text_key_ui_format_val",
        {engine::Localization::Get(m_vNpcTalks[static_cast<std::size_t>(m_iCurrentNpcTalkIndex)])});
}

void JQ_SubjugatePrepareCtrl::NextNpcTalk()
{
    if (m_vNpcTalks.empty()) {
        return;
    }
    // With three lines the index goes 0, 1, 2 and stays at 2, where the cursor is hidden. With a
    // single line the cursor shows until the first click, which repeats that line and hides it.
    const int iLast = static_cast<int>(m_vNpcTalks.size()) - 1;
    m_iCurrentNpcTalkIndex = std::min(m_iCurrentNpcTalkIndex + 1, iLast);
    ResetNpcTalkLabel();
    if (m_iCurrentNpcTalkIndex >= iLast) {
        SetActive(m_vNpcTalkCursor, false);
    }
}

void JQ_SubjugatePrepareCtrl::ResetEvent()
{
    if (m_vHottimeCtrl) {
        m_vHottimeCtrl->ResetEvent(JQ_StageType::subjugate, false);
    }
}

void JQ_SubjugatePrepareCtrl::OnClick_SubjugateInfo()
{
    OpenExplanation();
}

// ---- Field and difficulty ----

void JQ_SubjugatePrepareCtrl::OnItemSelect(Ref<engine::Object> vSelectITEM)
{
    auto vItem = vSelectITEM ? vSelectITEM->GetComponent<JQ_SubjugateMapItemCtrl>() : nullptr;
    if (!vItem || vItem->a_bSelect()) {
        return;
    }
    for (const auto& [strKey, vRow] : m_dicITEMs) {
        if (vRow && vRow->GetObject() != vSelectITEM) {
            vRow->a_bSelect(false);
        }
    }
    vItem->a_bSelect(true);
    m_vCurrentSelectITEM = vItem;
    // The difficulty buttons are shared by all fields. Forgetting the last one makes
    // OnDifficultySelect accept the same button again; otherwise its early return would keep the
    // contents of the previous field.
    m_vSelectDifficulty = nullptr;
    // The buttons come first because ResetDifficultySelect reads from their active state whether
    // the current difficulty is open. m_eCurrentDifficulty is not cleared here, so the choice
    // carries over from field to field.
    ResetDifficultyButton(JQ_Difficulty::easy);
    ResetDifficultyButton(JQ_Difficulty::normal);
    ResetDifficultyButton(JQ_Difficulty::hard);
    ResetDifficultySelect();
    ResetTerritoryOwnedRewardLabel(JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA);
}

void JQ_SubjugatePrepareCtrl::ResetDifficultyButton(JQ_Difficulty eFIND)
{
    const auto iIndex = static_cast<std::size_t>(eFIND);
    auto vOpen = At(m_vDifficultyOpens, iIndex);
    auto vLock = At(m_vDifficultyLocks, iIndex);
    // Starts out locked, so a field without a stage of this difficulty stays that way after the
    // early return. The enumerator value is the index into both button lists.
    SetActive(vOpen, false);
    SetActive(vLock, true);
    auto vStage = m_vCurrentSelectITEM ? m_vCurrentSelectITEM->GetDifficultyByStageData(eFIND) : nullptr;
    if (!vStage) {
        return;
    }
    const bool bOpen = RequiredCleared(JQ_GlobalChartMGR::CurrentCharacter(), vStage->a_vRequired());
    SetActive(vOpen, bOpen);
    SetActive(vLock, !bOpen);
}

void JQ_SubjugatePrepareCtrl::ResetDifficultySelect()
{
    for (const auto& vMark : m_vAppearMarks) {
        SetActive(vMark, false);
    }
    auto vBoss = JQ_GameMGR::a_vSubjugateBossAppear();
    if (m_vCurrentSelectITEM && vBoss && m_vCurrentSelectITEM->a_strMapNameKey() == vBoss->m_strMapNameKey) {
        SetActive(At(m_vAppearMarks, static_cast<std::size_t>(vBoss->m_eDifficultyLevel)),
                  vBoss->m_btAction == 1);
    }
    // If normal was chosen in the last field and is open here too, its button is selected as by a
    // click. If it is locked, no button is selected, but the contents are still filled for normal,
    // and OnStartSubjugate tests the requirement before entering.
    auto vOpen = At(m_vDifficultyOpens, static_cast<std::size_t>(m_eCurrentDifficulty));
    if (vOpen && vOpen->IsActiveSelf()) {
        OnDifficultySelect(vOpen);
    } else {
        ResetContents();
    }
}

void JQ_SubjugatePrepareCtrl::OnDifficultySelect(Ref<engine::Object> vSelectDifficulty)
{
    if (vSelectDifficulty == m_vSelectDifficulty) {
        return;
    }
    m_vSelectDifficulty = vSelectDifficulty;
    // The difficulty is read back from the colour: the button now showing m_vColor[0] gives its
    // list index as the difficulty, so index 1 becomes the value 1. The two colours have to
    // differ, or every button with a sprite would match and the last would win. With fewer than
    // two colours the difficulty stays unchanged.
    if (m_vColor.size() >= 2) {
        for (std::size_t i = 0; i < m_vDifficultyOpens.size(); ++i) {
            const auto& vButton = m_vDifficultyOpens[i];
            auto vSprite = vButton ? vButton->GetComponent<engine::Sprite>() : nullptr;
            if (!vSprite) {
                continue;
            }
            vSprite->SetColor(vButton == vSelectDifficulty ? m_vColor[0] : m_vColor[1]);
            if (vSprite->Color() == m_vColor[0]) {
                m_eCurrentDifficulty = static_cast<JQ_Difficulty>(i);
            }
        }
    }
    ResetContents();
}

void JQ_SubjugatePrepareCtrl::ResetContents()
{
    auto vStage =
        m_vCurrentSelectITEM ? m_vCurrentSelectITEM->GetDifficultyByStageData(m_eCurrentDifficulty) : nullptr;
    if (!vStage) {
        return;
    }
    ResetFormatKEY(GetLabel(JQ_SubjugatePrepareLabel::Magnification), "text_key_ui_format_magnification_val",
                   {JQ_FormulaData::GetSubjugateDiffcultyByRate(m_eCurrentDifficulty)});
    ResetRecommended(vStage);
}

void JQ_SubjugatePrepareCtrl::ResetRecommended(Shared<JQ_StageData> vDATA)
{
    if (!vDATA) {
        return;
    }
    auto vRecommended = JQ_CoreLevelData::GetCoreLevelData(vDATA->a_iCoreLevel());
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    // The stage's level revision lasts only for this display.
    if (vCharDB) {
        // The character's rating is worked out with the stage's level revision in force, so vMine
        // must be fetched and read between this change and the one that sets it back to 0. An
        // early return in between would leave the revised stats on the character.
        vCharDB->a_iRevCoreLevel(vDATA->a_iLevelREV());
        if (vCharDB->a_iRevCoreLevel() > 0) {
            vCharDB->UpdateSTATs();
        }
    }
    // Stopped before the ratings are compared, so a warning from the last stage does not outlive
    // the switch to one that needs none.
    RatingWarningTweenSTOP();
    auto vMine = vCharDB ? vCharDB->a_vAverageRating() : nullptr;
    if (vRecommended && vMine) {
        if (auto vLabel = GetLabel(JQ_SubjugatePrepareLabel::MyRating)) {
            vLabel->SetText(vMine->GetRatingText());
        }
        if (auto vLabel = GetLabel(JQ_SubjugatePrepareLabel::RecommendRating)) {
            vLabel->SetText(vRecommended->GetRatingText());
        }
        ResetFormatKEY(At(m_vRewardLabel, static_cast<std::size_t>(JQ_RewardType::Gold)),
                       "text_key_format_reward_gold", {vDATA->a_lGoldinfo()});
        ResetFormatKEY(At(m_vRewardLabel, static_cast<std::size_t>(JQ_RewardType::EXP)),
                       "text_key_format_reward_exp", {vDATA->a_lEXPinfo()});
        // The code outranks the level: code 3 level 5 against a recommended code 4 level 1 warns,
        // as does code 4 level 2 against code 4 level 3, while code 5 level 1 against code 4 level
        // 9 does not.
        if (vMine->a_iRatingCode() < vRecommended->a_iRatingCode() ||
            (vMine->a_iRatingCode() == vRecommended->a_iRatingCode() &&
             vMine->a_iRatingLevel() < vRecommended->a_iRatingLevel())) {
            RatingWarningTweenPLAY();
        }
    }
    if (vCharDB && vCharDB->a_iRevCoreLevel() > 0) {
        vCharDB->a_iRevCoreLevel(0);
        vCharDB->UpdateSTATs();
    }
}

void JQ_SubjugatePrepareCtrl::RatingWarningTweenSTOP()
{
    // The style changes to Once before the reverse run, since in the PingPong style set by
    // RatingWarningTweenPLAY it would keep swinging instead of coming to rest.
    if (m_vRatingWarningTween) {
        m_vRatingWarningTween->SetStyle(engine::TweenStyle::Once);
        m_vRatingWarningTween->PlayReverse();
    }
}

void JQ_SubjugatePrepareCtrl::RatingWarningTweenPLAY()
{
    if (m_vRatingWarningTween) {
        m_vRatingWarningTween->SetEnabled(true);
        m_vRatingWarningTween->SetStyle(engine::TweenStyle::PingPong);
        m_vRatingWarningTween->PlayForward();
    }
}

void JQ_SubjugatePrepareCtrl::ResetTerritoryOwnedRewardLabel(
    const std::vector<Shared<JQ_GuildTerritoryMapData>>& vMAPDATA)
{
    if (!m_vCurrentSelectITEM || vMAPDATA.empty()) {
        return;
    }
    auto vFree = At(m_vTerritoryOccupyState, 0);
    auto vHeld = At(m_vTerritoryOccupyState, 1);
    // State 1 means the field is in the territory list, whether or not a guild holds it; state 0
    // means it is not. For a match in the third entry, the first two turn state 0 on, and the
    // third swaps them and ends the loop; without the break a later entry would switch them back.
    for (const auto& vTerritory : vMAPDATA) {
        if (!vTerritory) {
            continue;
        }
        if (m_vCurrentSelectITEM->GetSubjugateName(vTerritory->a_strMapNameKEY())) {
            SetActive(vHeld, true);
            SetActive(vFree, false);
            ResetFormatKEY(GetLabel(JQ_SubjugatePrepareLabel::OwnedRewardMin),
                           "text_key_ui_owned_guild_reward_min", {vTerritory->a_iGoldMin()});
            ResetFormatKEY(GetLabel(JQ_SubjugatePrepareLabel::OwnedRewardMax),
                           "text_key_ui_owned_guild_reward_max", {vTerritory->a_iGoldMax()});
            break;
        }
        SetActive(vFree, true);
        SetActive(vHeld, false);
    }
    // Every listed field with a row gets its holder in the title, not only the selected one. The
    // key is tested first because at() needs one that exists.
    for (const auto& vTerritory : vMAPDATA) {
        if (!vTerritory || !m_dicITEMs.contains(vTerritory->a_strMapNameKEY())) {
            continue;
        }
        if (auto vItem = m_dicITEMs.at(vTerritory->a_strMapNameKEY())) {
            vItem->ResetTitleOccupy(vTerritory->a_strMapNameKEY(), vTerritory->a_vOccupyDATA());
        }
    }
}

// Name keys are unique among the rows, so at most one of them shows the mark.
void JQ_SubjugatePrepareCtrl::ResetBossMonsterAppear()
{
    for (const auto& [strKey, vItem] : m_dicITEMs) {
        if (vItem) {
            vItem->ResetBossMonsterAppearMark();
        }
    }
    if (m_vAppearMarks.size() == kDifficultyCount) {
        for (const auto& vMark : m_vAppearMarks) {
            SetActive(vMark, false);
        }
    }
}

Ref<engine::Label> JQ_SubjugatePrepareCtrl::GetLabel(JQ_SubjugatePrepareLabel eLABEL)
{
    return At(m_vLabels, static_cast<std::size_t>(eLABEL));
}

// ---- Entering ----

bool JQ_SubjugatePrepareCtrl::IsRequiredStageClear(Shared<JQ_StageData> vSelectStageDATA)
{
    // Unlike the row's method of the same name, this one answers yes or no and tells the player
    // which stage is needed. A missing stage or character gives false without a message.
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vSelectStageDATA || !vCharDB) {
        return false;
    }
    auto vRequired = vSelectStageDATA->a_vRequired();
    if (RequiredCleared(vCharDB, vRequired)) {
        return true;
    }
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // The box is kept so that CloseSuppressionPrepare can close it before the window.
        // vRequired is not null here, since RequiredCleared answers true for a null one.
        m_vRequestMsgUI =
            vUI->MessageBox(JQ_MBType::OneButton,
                            engine::Format(engine::Localization::Get("text_key_ui_required_stage"),
                                           engine::Localization::Get(vRequired->a_strNameKey())),
                            {"text_key_ui_ok"}, {}, false);
    }
    return false;
}

void JQ_SubjugatePrepareCtrl::OnStartSubjugate()
{
    if (!m_vStageCtrl || !m_vCurrentSelectITEM) {
        return;
    }
    auto vStage = m_vCurrentSelectITEM->GetDifficultyByStageData(m_eCurrentDifficulty);
    // A field without this difficulty gives a null vStage, which fails here, so the id below is
    // read only from an existing stage.
    if (!IsRequiredStageClear(vStage)) {
        return;
    }
    // The id is set before the request goes out, because OnAPIComplete is given no stage of its
    // own and only tells m_vStageCtrl to load.
    m_vStageCtrl->a_iStageID(vStage->a_iID());
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->StartRoutine(vAccount->DoAPI_STAGE_START(vStage->a_iID(), false, false, false, 0, 0, 0, 0,
                                                           false,
                                                           CreateEventDelegate(Self(), "OnAPIComplete")));
    }
}

void JQ_SubjugatePrepareCtrl::OnAPIComplete()
{
    if (m_vStageCtrl) {
        m_vStageCtrl->LoadScene();
    }
}

void JQ_SubjugatePrepareCtrl::CloseSuppressionPrepare()
{
    // An open message box takes the first close request, and the window takes the next.
    if (JQ_UIBase::CloseOpenUI(m_vRequestMsgUI)) {
        return;
    }
    if (m_vCloseDelegate) {
        ExecDelegate(m_vCloseDelegate);
        // The choice otherwise carries over between fields; after a close, the next field selected
        // starts from easy again.
        m_eCurrentDifficulty = JQ_Difficulty::easy;
    }
}
