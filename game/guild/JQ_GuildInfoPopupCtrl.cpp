/*
 * Fills a popup about one guild in two stages. ResetCTRL first writes what the list row already
 * holds, the labels and the symbol, then asks the server for the members and skills. The two
 * replies arrive through separate callbacks: OnMemberResponse rebuilds the rows in the grid, and
 * OnSkillResponse writes the skill levels into the labels that follow the description. Widgets are
 * held as weak references and locked before use, so a step whose widget is gone is skipped.
 */
#include "game/guild/JQ_GuildInfoPopupCtrl.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/guild/JQ_GuildRecruitTypeData.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildInfoPopupCtrl, FIELD(m_vLabels), FIELD(m_vSymbol), FIELD(m_vPanel),
                FIELD(m_vScrollView), FIELD(m_vGrid), METHOD(OnMemberResponse), METHOD(OnSkillResponse),
                METHOD(DoClose))

namespace {

constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kRecruitLevelFormat = "text_key_ui_recruit_level";
constexpr const char* kGradeFormat = "text_key_ui_guild_grade";
constexpr const char* kMembersFormat = "text_key_ui_format_val_per_val";
constexpr const char* kSkillLevelFormat = "text_key_ui_format_level";

} // namespace

// The enum value is the position in m_vLabels, so the order of that list must match
// JQ_InfomationLabels. A list that is too short gives null instead of reading past its end.
Ref<engine::Label> JQ_GuildInfoPopupCtrl::GetLabel(JQ_InfomationLabels eLabel) const
{
    const auto iIndex = static_cast<std::size_t>(eLabel);
    return iIndex < m_vLabels.size() ? m_vLabels[iIndex] : nullptr;
}

void JQ_GuildInfoPopupCtrl::ResetCTRL(Shared<JQ_GuildListDATA> vDATA)
{
    if (!vDATA) {
        GetObject()->SetActive(false);
        return;
    }
    m_vGuildDATA = vDATA;
    ResetLabels(vDATA);
    // The first sprite takes the mark and the second the frame; a shorter list passes null for the
    // part it lacks.
    JQ_UIBase::ResetGuildSymbol(vDATA->a_iSymbolID(), m_vSymbol.size() > 0 ? m_vSymbol[0] : nullptr,
                                m_vSymbol.size() > 1 ? m_vSymbol[1] : nullptr);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Labels and symbol need only the row, so they are already set here; members and skills can't
    // be requested without an account.
    if (!vAccount) {
        return;
    }
    auto vSelf = SelfAs<JQ_GuildInfoPopupCtrl>();
    StartRoutine(
        vAccount->DoAPI_GUILD_LOAD_MEMBER(vDATA->a_iGuildNo(), 0, vDATA->a_iGuildHonor(),
                                          ENGINE_CALLBACK(vSelf, JQ_GuildInfoPopupCtrl, OnMemberResponse),
                                          ENGINE_CALLBACK(vSelf, JQ_GuildInfoPopupCtrl, OnSkillResponse)));
}

void JQ_GuildInfoPopupCtrl::ResetLabels(const Shared<JQ_GuildListDATA>& vDATA)
{
    if (!vDATA) {
        return;
    }
    using Labels = JQ_InfomationLabels;
    using Condition = JQ_GuildRecruitCondition;
    ResetFormatKEY(GetLabel(Labels::GuildName), kValueFormat, {vDATA->a_strGuildName()});
    // The recruit values are list positions from the server; one outside its list has
    // no row, and its label keeps what it showed.
    auto vLevel = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(
        Condition::Recruit_Level, vDATA->a_btGuildRecruitLevel());
    auto vType = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitTypeData>(
        Condition::Recruit_Type, static_cast<int>(vDATA->a_eGuildRecruitType()));
    auto vRegion = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitRegionData>(
        Condition::Recruit_Region, vDATA->a_iGuildRecruitRegion());
    if (vLevel) {
        ResetFormatKEY(GetLabel(Labels::RecruitLevel), kRecruitLevelFormat, {vLevel->a_iLevel()});
    }
    if (vType) {
        // Type and region rows carry their own text key, unlike the level, which puts its number
        // into a fixed format.
        ResetFormatKEY(GetLabel(Labels::RecruitType), vType->a_strTypeNameKEY(), {std::string()});
    }
    if (vRegion) {
        ResetFormatKEY(GetLabel(Labels::RecruitRegion), vRegion->a_strRegionNameKEY(), {std::string()});
    }
    ResetFormatKEY(GetLabel(Labels::GuildGrade), kGradeFormat,
                   {JQ_GuildChartDataMgr::GetGrade(vDATA->a_iGuildHonor())});
    // The member limit comes from the basic table and shows as 0 when the table has no such entry.
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicBasicDATA;
    const auto itMax = dicBasic.find(JQ_GuildBasicType::MaxinumMember);
    const int iMaxMember = itMax != dicBasic.end() ? itMax->second : 0;
    ResetFormatKEY(GetLabel(Labels::GuildMemebers), kMembersFormat, {vDATA->a_iMemberCount(), iMaxMember});
    ResetFormatKEY(GetLabel(Labels::Description), kValueFormat, {vDATA->a_strDescription()});
}

void JQ_GuildInfoPopupCtrl::OnMemberResponse(std::vector<Shared<JQ_GuildMember>> vMEMBERs)
{
    // The old rows go first, even when the reply is empty, so members of a guild shown earlier
    // don't stay in the grid.
    DoClearList();
    if (!vMEMBERs.empty()) {
        DoEntryList(vMEMBERs);
    }
}

void JQ_GuildInfoPopupCtrl::OnSkillResponse(std::vector<Shared<JQ_GuildSkill>> vSKILLs)
{
    for (const auto& vSkill : vSKILLs) {
        if (!vSkill) {
            continue;
        }
        const int iKind = static_cast<int>(vSkill->a_eSkillKind());
        // Kinds 1 to 4 have a label each; a kind the tables do not know has none.
        if (iKind < 1 || iKind > 4) {
            continue;
        }
        // The four skill labels must stay consecutive and in the order of the skill kinds. Kind 3,
        // for example, gives 7 + 3 - 1 = 9, the Armor label.
        const auto eLabel =
            static_cast<JQ_InfomationLabels>(static_cast<int>(JQ_InfomationLabels::Weapon) + iKind - 1);
        ResetFormatKEY(GetLabel(eLabel), kSkillLevelFormat, {static_cast<int>(vSkill->a_btLevel())});
    }
}

// Rows are removed through the current UI, the same object that DoEntryList adds them with;
// without it or the grid nothing is changed.
void JQ_GuildInfoPopupCtrl::DoClearList()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vGrid.TryLock();
    if (!vUI || !vGrid) {
        return;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}

void JQ_GuildInfoPopupCtrl::DoEntryList(const std::vector<Shared<JQ_GuildMember>>& vMEMBERs)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vGrid.TryLock();
    if (!vUI || !vGrid) {
        return;
    }
    for (std::size_t i = 0; i < vMEMBERs.size(); ++i) {
        // Each row is named after its position in the reply, starting at "0".
        auto vRow =
            vUI->AddDynamicUI(m_strGuildListItem, vGrid->GetObject(), engine::ToText(static_cast<int>(i)));
        if (!vRow) {
            continue;
        }
        auto vItem = vRow->GetComponent<JQ_GuildMemberItem2Ctrl>();
        // A prefab without the item component can't show a member, so its row is removed again
        // rather than left blank in the grid.
        if (!vItem) {
            vUI->DestroyUI(vRow);
            continue;
        }
        vItem->ResetITEM(vMEMBERs[i]);
    }
    // Runs once after the loop, so the grid is laid out with all the new rows in place.
    ResetListPosition();
}

// Puts the list back to its start. The scroll object's position and the panel's clip offset are
// cleared together, since a change to just one would shift the rows against the visible area; the
// grid then arranges its children.
void JQ_GuildInfoPopupCtrl::ResetListPosition()
{
    if (auto vScroll = m_vScrollView.TryLock()) {
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (auto vPanel = m_vPanel.TryLock()) {
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (auto vScroll = m_vScrollView.TryLock()) {
        vScroll->ResetPosition();
    }
    if (auto vGrid = m_vGrid.TryLock()) {
        vGrid->Reposition();
    }
}

// The rows are cleared before the popup is hidden, so the next opening doesn't begin with this
// guild's members while its own reply is still pending. If vObjCtrl no longer exists, the list is
// still cleared but nothing is disabled here.
void JQ_GuildInfoPopupCtrl::DoClose(Ref<JQ_GameObjCtrl> vObjCtrl)
{
    DoClearList();
    ResetListPosition();
    if (auto vCtrl = vObjCtrl.TryLock()) {
        vCtrl->Disable();
    }
}
