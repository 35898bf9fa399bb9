/*
 * Runs the settings tab of the guild popup. ResetTabView decides from the popup's authority
 * whether the controls can be edited, then copies the guild's description and recruit settings
 * into the tab. The pickers change only m_iRecruitIndex, one position per recruit list, and the
 * label beside it; nothing is sent until the box of OnSettingApply is confirmed and
 * DoSetteingChange starts SaveInformation. Leaving takes its own path: OnSecedeOrDestroy asks,
 * SendAPI checks and sends the removal, and OnSecedeOrDestroyResult passes the outcome to
 * JQ_GuildUI.
 */
#include "game/guild/JQ_GuildSettingFrame.h"

#include "engine/core/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildCSAction.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildManagementInnerFrame.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/guild/JQ_GuildRecruitType.h"
#include "game/guild/JQ_GuildRecruitTypeData.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildSettingFrame,
    FIELD(m_vDescriptionInput), FIELD(m_vRecruitType), FIELD(m_vRecruitLevel), FIELD(m_vRecruitRegion),
    FIELD(m_vApplyButton), FIELD(m_vLabels),
    METHOD(OnRecruitRegionNext), METHOD(OnRecruitRegionPrev), METHOD(OnRecruitTypeNext), METHOD(OnRecruitTypePrev),
    METHOD(OnRecruitLevelNext), METHOD(OnRecruitLevelPrev), METHOD(UpdateDescriptionLength),
    METHOD(OnSettingApply), METHOD(DoSetteingChange), METHOD(OnSecedeOrDestroy), METHOD(SendAPI),
    METHOD(OnSecedeOrDestroyResult))
// clang-format on

namespace {

using Label = JQ_GuildSettingFrame::JQ_GuildSettinglabel;

// The action code SendAPI passes to DoAPI_GUILD_SAVE_MEMBER to take the player out of the guild.
constexpr std::uint8_t kActionRemove = 3;

// A condition without a list counts as 0 rows, which makes DoCalcIndex hold its index at 0.
int RecruitListSize(JQ_GuildRecruitCondition eCondition)
{
    const auto it = JQ_GuildChartDataMgr::m_dicRecruitConditionDATA.find(eCondition);
    return it == JQ_GuildChartDataMgr::m_dicRecruitConditionDATA.end() ? 0
                                                                       : static_cast<int>(it->second.size());
}

// The editable control and its read-only look.
void ShowPair(const std::vector<Ref<engine::Object>>& vPair, bool bEdit)
{
    SetActive(At(vPair, 0), bEdit);
    SetActive(At(vPair, 1), !bEdit);
}

} // namespace

// Looks the popup up through the parent on each call. The result is null without a parent or
// without that component, and the callers take null as no authority and no right to destroy.
Ref<JQ_GuildSettingMgrCtrl> JQ_GuildSettingFrame::Popup() const
{
    return m_vParent ? m_vParent->GetComponent<JQ_GuildSettingMgrCtrl>() : nullptr;
}

// The enum value is the position in m_vLabels, so the order of the labels must follow the enum.
Ref<engine::Label> JQ_GuildSettingFrame::GetLabel(JQ_GuildSettinglabel eLabel) const
{
    return At(m_vLabels, eLabel);
}

// ---- Opening ----

void JQ_GuildSettingFrame::ResetTabView(Ref<engine::Object> vParent)
{
    // The base call receives the parent first, because Popup looks through m_vParent.
    JQ_GuildPopupTabView::ResetTabView(std::move(vParent));
    auto vPopup = Popup();
    const bool bEdit = vPopup && vPopup->HasAuthority(JQ_GuildAuthorityType::Setting);
    // The controls are switched before the guild is looked up, so the tab has its editable or
    // read-only look even when no guild record is there.
    SetActive(m_vDescriptionInput, bEdit);
    ShowPair(m_vRecruitType, bEdit);
    ShowPair(m_vRecruitLevel, bEdit);
    ShowPair(m_vRecruitRegion, bEdit);
    ShowPair(m_vApplyButton, bEdit);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild) {
        return;
    }
    const int iMaxLen = GuildBasicValue(JQ_GuildBasicType::GuildDescriptionMaxLen);
    if (m_vDescriptionInput) {
        // The limit is set before the text, so it is already in force when the stored description
        // goes in.
        m_vDescriptionInput->SetCharacterLimit(iMaxLen);
        m_vDescriptionInput->SetValue(vGuild->a_strDescription());
    }
    // Counts what the field holds now and not the guild record, so the counter agrees with the
    // field; the record is used only when there is no field.
    ResetDescriptionLength(m_vDescriptionInput ? m_vDescriptionInput->Value() : vGuild->a_strDescription());
    // The same test as in SendAPI, so the button's text and the check made on pressing it follow
    // one rule.
    const bool bDestroy = vPopup && vPopup->a_CanDestroy();
    ResetFormatKEY(
        GetLabel(Label::SecedeOrDestroy), "text_key_ui_format_val",
        {engine::Localization::Get(bDestroy ? "text_key_ui_guild_destroy" : "text_key_ui_guild_secede")});
    // The stored settings are list positions and go in unchanged. Opening the tab overwrites all
    // three, which drops picker changes that were not saved.
    m_iRecruitIndex[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Type)] =
        static_cast<int>(vGuild->a_eGuildRecruitType());
    m_iRecruitIndex[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Region)] =
        vGuild->a_iGuildRecruitRegion();
    m_iRecruitIndex[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Level)] =
        vGuild->a_btGuildRecruitLevel();
    ResetRecruit(JQ_GuildRecruitCondition::Recruit_Type);
    ResetRecruit(JQ_GuildRecruitCondition::Recruit_Level);
    ResetRecruit(JQ_GuildRecruitCondition::Recruit_Region);
}

// The length is counted in UTF-16 units, so a character outside the basic plane counts twice: five
// letters and one such emoji show as 7.
void JQ_GuildSettingFrame::ResetDescriptionLength(const std::string& strText)
{
    ResetFormatKEY(GetLabel(Label::DescriptionLimit), "text_key_ui_format_val_per_val",
                   {static_cast<std::int64_t>(engine::Utf16Length(strText)),
                    GuildBasicValue(JQ_GuildBasicType::GuildDescriptionMaxLen)});
}

// A stored position the tables do not hold leaves its label as it was.
void JQ_GuildSettingFrame::ResetRecruit(JQ_GuildRecruitCondition eCondition)
{
    const int iIndex = m_iRecruitIndex[static_cast<std::size_t>(eCondition)];
    switch (eCondition) {
    case JQ_GuildRecruitCondition::Recruit_Level:
        if (auto vRow = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(eCondition,
                                                                                                 iIndex)) {
            // A level is a plain number and goes into the general value format, unlike the type
            // and the region, whose rows bring a text key of their own.
            ResetFormatKEY(GetLabel(Label::RecruitLevel), "text_key_ui_format_val", {vRow->a_iLevel()});
        }
        break;
    case JQ_GuildRecruitCondition::Recruit_Type:
        if (auto vRow =
                JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitTypeData>(eCondition, iIndex)) {
            // The row's key is itself the text to show, so the argument is just an empty string.
            ResetFormatKEY(GetLabel(Label::RecruitType), vRow->a_strTypeNameKEY(), {std::string()});
        }
        break;
    case JQ_GuildRecruitCondition::Recruit_Region:
        if (auto vRow = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitRegionData>(eCondition,
                                                                                                  iIndex)) {
            ResetFormatKEY(GetLabel(Label::RecruitRegion), vRow->a_strRegionNameKEY(), {std::string()});
        }
        break;
    default:
        break;
    }
}

// ---- Pickers ----

void JQ_GuildSettingFrame::DoCalcIndex(JQ_GuildRecruitCondition eCondition, int iStep)
{
    // Moves one picker by a step and wraps at both ends. With 3 rows, 2 + 1 = 3 becomes 0, and 0 -
    // 1 = -1 becomes 2.
    const int iCount = RecruitListSize(eCondition);
    // A reference, so the step changes the stored position that DoSetteingChange later sends.
    auto& iIndex = m_iRecruitIndex[static_cast<std::size_t>(eCondition)];
    iIndex += iStep;
    if (iIndex < 0) {
        // With an empty list there is no last row, so the index goes to 0 and not to -1.
        iIndex = iCount > 0 ? iCount - 1 : 0;
    } else if (iIndex >= iCount) {
        // This also brings back a stored position beyond the table: with 3 rows, position 7 goes
        // to 0 in either direction.
        iIndex = 0;
    }
    // Only the label changes here; the guild record stays as it is until the settings are saved.
    ResetRecruit(eCondition);
}

// This and the five handlers below differ only in list and direction. Each is also named in
// ENGINE_DESCRIBE above, so a renamed handler has to be changed there too.
void JQ_GuildSettingFrame::OnRecruitRegionNext()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Region, 1);
}

void JQ_GuildSettingFrame::OnRecruitRegionPrev()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Region, -1);
}

void JQ_GuildSettingFrame::OnRecruitTypeNext()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Type, 1);
}

void JQ_GuildSettingFrame::OnRecruitTypePrev()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Type, -1);
}

void JQ_GuildSettingFrame::OnRecruitLevelNext()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Level, 1);
}

void JQ_GuildSettingFrame::OnRecruitLevelPrev()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Level, -1);
}

// ---- Saving ----

void JQ_GuildSettingFrame::UpdateDescriptionLength(Ref<engine::TextInput> vInput)
{
    // Without an input the counter shows a length of 0.
    ResetDescriptionLength(vInput ? vInput->Value() : std::string());
}

void JQ_GuildSettingFrame::OnSettingApply(Ref<engine::TextInput> vInput)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // The description is copied into the callback as the box opens, so later edits to the field
    // are not part of this save. The recruit positions are not bound: DoSetteingChange reads them
    // when OK is pressed.
    auto vOK = ENGINE_CALLBACK(SelfAs<JQ_GuildSettingFrame>(), JQ_GuildSettingFrame, DoSetteingChange,
                               engine::Value(vInput ? vInput->Value() : std::string()));
    // The callbacks stand in the order of the button keys: OK saves, cancel runs nothing.
    vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_guild_Infochange_ask"),
                    {"text_key_ui_ok", "text_key_ui_cancel"}, {{vOK}, {}}, true);
}

void JQ_GuildSettingFrame::DoSetteingChange(std::string strDescription)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // Type and level are narrowed to bytes for the request, so only positions up to 255 come
    // through unchanged; the region stays an int.
    StartRoutine(SaveInformation(
        m_iRecruitIndex[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Region)],
        static_cast<std::uint8_t>(
            m_iRecruitIndex[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Type)]),
        static_cast<std::uint8_t>(
            m_iRecruitIndex[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Level)]),
        std::move(strDescription)));
}

// The description is taken by value, so the coroutine owns its text and does not depend on a
// string of the caller that is gone once the routine waits.
engine::Routine JQ_GuildSettingFrame::SaveInformation(int iRegion, std::uint8_t btType, std::uint8_t btLevel,
                                                      std::string strDescription)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        co_return;
    }
    // The text is moved into the call, so strDescription must not be read after this line.
    co_await vAccount->DoAPI_GUILD_SAVE_INFORMATION(iRegion, btType, btLevel, std::move(strDescription));
    // A refused save has said why in its own box; a kept one says so here.
    if (vAccount && vAccount->a_bDBSync() && !vAccount->a_bAPIResultFail()) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_guild_info_saved"),
                            {"text_key_ui_ok"}, {{}}, true);
        }
    }
    // The card beside the popup shows the guild record: a refused save left it as it was.
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    // The player may have gone to another UI, view or inner frame while the save ran. Each step
    // therefore allows for null, and the labels are reset only if the management frame is still
    // the current one.
    auto vView = vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
    if (auto vManagement = vView ? vView->a_vCurrInnerFrame().As<JQ_GuildManagementInnerFrame>() : nullptr) {
        vManagement->ResetLabels();
    }
}

// ---- Leaving ----

void JQ_GuildSettingFrame::OnSecedeOrDestroy()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // Only asks. The rights are checked in SendAPI after OK, so a player who may not leave still
    // sees this question first.
    vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_delete_guild_message"),
                    {"text_key_ui_ok", "text_key_ui_cancel"},
                    {{ENGINE_CALLBACK(SelfAs<JQ_GuildSettingFrame>(), JQ_GuildSettingFrame, SendAPI)}, {}},
                    false);
}

void JQ_GuildSettingFrame::SendAPI()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    if (!vAccount || !vInfo) {
        return;
    }
    auto vPopup = Popup();
    // Read again after OK, so the decision rests on the state at that moment and not on what the
    // button said when the tab opened.
    const bool bCanDestroy = vPopup && vPopup->a_CanDestroy();
    // An owner who may not destroy the guild is stopped here and told so, before any request goes
    // out. An owner who may, and any other member, goes on to the removal.
    if (vInfo->a_ePosition() == JQ_GuildMemberPositionType::owner && !bCanDestroy) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_guild_dont_secede"),
                            {"text_key_ui_ok"}, {}, true);
        }
        return;
    }
    // Taken before the request, as the callback has to name the player and the guild as they were
    // before the removal.
    const std::int64_t lSerialNo = vAccount->a_lSerialNO();
    const int iGuildNo = vInfo->a_iGuildNo();
    // The bound values must keep the parameter order of OnSecedeOrDestroyResult: action, target,
    // value, name. The action is bound as a byte because that is the type the handler takes.
    auto vResult = ENGINE_CALLBACK(
        SelfAs<JQ_GuildSettingFrame>(), JQ_GuildSettingFrame, OnSecedeOrDestroyResult,
        engine::Value(static_cast<std::uint8_t>(JQ_GuildCSAction::secede)), engine::Value(lSerialNo),
        engine::Value(iGuildNo), engine::Value(vAccount->a_strNickName()));
    // The target is the player's own serial number. Leaving and destroying send the same request;
    // nothing here tells them apart.
    StartRoutine(vAccount->DoAPI_GUILD_SAVE_MEMBER(kActionRemove, iGuildNo, lSerialNo, 0, 0, vResult));
}

void JQ_GuildSettingFrame::OnSecedeOrDestroyResult(std::uint8_t btAction, std::int64_t lTargetNo, int iValue,
                                                   std::string strName)
{
    // The reply can come after the player has left the guild UI; then nothing is sent on.
    if (!JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>()) {
        return;
    }
    // Turns the byte back into the action. As SendAPI binds them, lTargetNo is the player's serial
    // number and iValue the guild number.
    JQ_GuildUI::SendCS_GUILD_REQ(static_cast<JQ_GuildCSAction>(btAction), lTargetNo, iValue,
                                 std::move(strName));
}
