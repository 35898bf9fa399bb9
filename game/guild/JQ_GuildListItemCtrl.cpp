#include "game/guild/JQ_GuildListItemCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildCSAction.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitType.h"
#include "game/guild/JQ_GuildSearchInnerFrame.h"
#include "game/guild/JQ_GuildSignupRequestMgrCtrl.h"
#include "game/guild/JQ_GuildTeamInfoPopupCtrl.h"
#include "game/guild/JQ_GuildTerritoryRankingDATA.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildListItemCtrl,
    FIELD(m_vGuildRankingLeagueIconPos), FIELD(m_vItemObjects), FIELD(m_vItemLabels), FIELD(m_vSelectCollider),
    METHOD(OnSelectITEM), METHOD(OnJoinNow), METHOD(OnSignupRequest), METHOD(OnInviteApply),
    METHOD(OnInviteRefuse), METHOD(OnRequestCancel), METHOD(OnGuildInformation), METHOD(OnJoinNowResponse),
    METHOD(OnSignupRequestResponse), METHOD(OnInviteApplyResponse), METHOD(OnInviteRefuseResponse),
    METHOD(OnRequestCancelRepsonse), METHOD(OnGuildDetailInfoResponse))
// clang-format on

namespace {

using Obj = JQ_GuildListItemCtrl::JQ_GameObj;
using Lbl = JQ_GuildListItemCtrl::JQ_Label;

constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kWealthFormat = "text_key_ui_format_wealth";
constexpr const char* kGuildInfoPopup = "Prefabs/UI/Common/popup_guild_info";
constexpr const char* kTeamInfoPopup = "Prefabs/UI/Guild/popup_guild_team_info";
constexpr std::uint8_t kActionRefuse = 0;
constexpr std::uint8_t kActionJoin = 1;
constexpr std::uint8_t kActionAccept = 3;
constexpr std::uint8_t kCharacterSlots = 3;

void NoticeBox(const std::string& strMSG)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {}, true);
    }
}

int MyGuildNo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    return vInfo ? vInfo->a_iGuildNo() : 0;
}

} // namespace

// ---- Slots ----

Ref<engine::Label> JQ_GuildListItemCtrl::GetLabel(JQ_Label eLabel) const
{
    return At(m_vItemLabels, eLabel);
}

Ref<engine::Object> JQ_GuildListItemCtrl::GetActiveOBJ(JQ_GameObj eObj) const
{
    return At(m_vItemObjects, eObj);
}

// ---- Layout ----

void JQ_GuildListItemCtrl::ResetITEM(JQ_GuildListItemType eITEMTYPE, int iGuildNo,
                                     Ref<JQ_GuildBaseView> vParentView, Shared<Callback> vSelectDelegate)
{
    m_iGuildNo = iGuildNo;
    m_vParentView = std::move(vParentView);
    if (m_vSelectCollider) {
        m_vSelectCollider->SetEnabled(false);
    }
    m_vSelectDelegate = std::move(vSelectDelegate);
    for (const auto& vObj : m_vItemObjects) {
        SetActive(vObj, false);
    }
    if (eITEMTYPE >= JQ_GuildListItemType::Count) {
        DestroyGuildUI(GetObject());
        return;
    }
    m_eItemType = eITEMTYPE;
    for (const auto eObj : LayoutKind()) {
        SetActive(GetActiveOBJ(eObj), true);
    }
    ResetSymbol();
}

std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutKind()
{
    switch (m_eItemType) {
    case JQ_GuildListItemType::Basic:
        return LayoutBasic();
    case JQ_GuildListItemType::Invite:
        return LayoutInvite(Obj::btn_invite);
    case JQ_GuildListItemType::RequestCancel:
        return LayoutInvite(Obj::btn_request_cancel);
    case JQ_GuildListItemType::GuildRanking:
        return LayoutGuildRanking();
    case JQ_GuildListItemType::TerriRanking:
        return LayoutTerriRanking(false);
    case JQ_GuildListItemType::TerriRankingState:
        return LayoutTerriRanking(true);
    case JQ_GuildListItemType::PlunderBronze:
        return LayoutPlunderBronze();
    case JQ_GuildListItemType::PlunderMaster:
        return LayoutPlunderMaster();
    case JQ_GuildListItemType::BronzeTeamInfo:
        return LayoutBronzeTeamInfo();
    case JQ_GuildListItemType::PlunderRanking:
        return LayoutPlunderRanking();
    default:
        return {};
    }
}

std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutBasic()
{
    if (!m_vGuildData) {
        return {};
    }
    std::vector<JQ_GameObj> vShow = LayoutInvite(Obj::count);
    const int iMax = GuildBasicValue(JQ_GuildBasicType::MaxinumMember);
    const auto eRecruit = m_vGuildData->a_eGuildRecruitType();
    if (m_vGuildData->a_iMemberCount() >= iMax || eRecruit == JQ_GuildRecruitType::invite) {
        vShow.push_back(Obj::btn_impossible);
    } else if (eRecruit == JQ_GuildRecruitType::request) {
        vShow.push_back(Obj::btn_request);
    } else {
        vShow.push_back(Obj::btn_joinnow);
    }
    ResetLeagueIcon(m_vGuildData->a_iTeam(), false, vShow);
    return vShow;
}

// Invite and RequestCancel rows; Basic shares them with no button of its own (count).
std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutInvite(JQ_GameObj eButton)
{
    std::vector<JQ_GameObj> vShow{Obj::grade, Obj::symbol_mark, Obj::symbol_frame,
                                  Obj::name,  Obj::counter,     Obj::btn_information};
    if (eButton != Obj::count) {
        vShow.push_back(eButton);
    }
    if (m_vGuildData) {
        ResetGrade(JQ_GuildChartDataMgr::GetGrade(m_vGuildData->a_iGuildHonor()));
        ResetName(m_vGuildData->a_strGuildName());
        ResetFormatKEY(GetLabel(Lbl::counter), "text_key_ui_format_val_per_val",
                       {m_vGuildData->a_iMemberCount(), GuildBasicValue(JQ_GuildBasicType::MaxinumMember)});
    }
    return vShow;
}

std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutGuildRanking()
{
    if (!m_vGuildRankingData) {
        return {};
    }
    std::vector<JQ_GameObj> vShow{Obj::grade, Obj::symbol_mark, Obj::symbol_frame,
                                  Obj::name,  Obj::marit,       Obj::btn_information};
    ResetRank(m_vGuildRankingData->a_iRank(), vShow);
    ResetGrade(JQ_GuildChartDataMgr::GetGrade(m_vGuildRankingData->a_iGuildHonor()));
    ResetName(m_vGuildRankingData->a_strGuildName());
    ResetFormatKEY(GetLabel(Lbl::marit), kWealthFormat, {m_vGuildRankingData->a_iGuildHonor()});
    ResetLeagueIcon(m_vGuildRankingData->a_iTeam(), true, vShow);
    return vShow;
}

std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutTerriRanking(bool bState)
{
    if (!m_vGuildTerriRankingData) {
        return {};
    }
    std::vector<JQ_GameObj> vShow{Obj::grade, Obj::symbol_mark,     Obj::symbol_frame,
                                  Obj::name,  Obj::territory_point, Obj::btn_information};
    ResetRank(m_vGuildTerriRankingData->a_iRank(), vShow);
    ResetName(m_vGuildTerriRankingData->a_strGuildName());
    ResetFormatKEY(GetLabel(Lbl::territory_point), kWealthFormat,
                   {m_vGuildTerriRankingData->a_iTerriPoint()});
    ResetGrade(JQ_GuildChartDataMgr::GetGrade(m_vGuildTerriRankingData->a_iGuildHonor()));
    if (bState) {
        SetActive(GetActiveOBJ(Obj::select_mark), false);
        return vShow;
    }
    const bool bSelectable = m_vGuildTerriRankingData->a_iGuildNo() != MyGuildNo() &&
                             m_vGuildTerriRankingData->a_iTerriPoint() != 0;
    SetSelectable(bSelectable, vShow);
    return vShow;
}

std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutPlunderBronze()
{
    if (m_vGuildPlunderDailyRankDATAs.empty()) {
        return {};
    }
    std::vector<JQ_GameObj> vShow{Obj::bronze_team, Obj::member_label, Obj::btn_information};
    ResetFormatKEY(GetLabel(Lbl::bronze_team), "text_key_format_team", {JQ_Guild::GetTeam(m_iGuildNo) + 1});
    const auto vCaption = GetLabel(Lbl::btn_guild_info);
    if (auto vKey = vCaption ? vCaption->GetObject()->GetComponent<engine::Localize>() : nullptr) {
        ResetLocalizeKEY(vKey, "text_key_ui_team_information");
    } else {
        ResetFormatKEY(vCaption, "text_key_ui_team_information", {});
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    SetSelectable(!vGuild || m_iGuildNo != vGuild->a_iMyGuildOrTeamNumber(), vShow);
    return vShow;
}

std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutPlunderMaster()
{
    if (!m_vGuildPlunderDailyRankData) {
        return {};
    }
    const auto& vData = *m_vGuildPlunderDailyRankData;
    std::vector<JQ_GameObj> vShow{Obj::grade, Obj::symbol_mark,   Obj::symbol_frame,
                                  Obj::name,  Obj::plunder_point, Obj::btn_information};
    ResetRank(vData.a_iLeagueRank(), vShow);
    ResetName(vData.a_strGuildName());
    ResetFormatKEY(GetLabel(Lbl::plunder_point), kWealthFormat, {vData.a_iPoint()});
    ResetGrade(vData.a_iLevel());
    SetSelectable(vData.a_iGuildNo() != MyGuildNo(), vShow);
    SetActive(GetActiveOBJ(Obj::select_mark), false);
    const JQ_GameObj vMarks[] = {Obj::demote_count_1, Obj::demote_count_2, Obj::demote_count_3};
    for (int i = 0; i < static_cast<int>(vData.a_btDemote()) && i < 3; ++i) {
        vShow.push_back(vMarks[i]);
    }
    return vShow;
}

// The rows of a team's popup show their parts even without data; the rank is always
// the number, never a medal.
std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutBronzeTeamInfo()
{
    std::vector<JQ_GameObj> vShow{Obj::top3_below, Obj::grade,         Obj::symbol_mark,    Obj::symbol_frame,
                                  Obj::name,       Obj::plunder_point, Obj::btn_information};
    if (!m_vGuildPlunderDailyRankData) {
        return vShow;
    }
    const auto& vData = *m_vGuildPlunderDailyRankData;
    ResetFormatKEY(GetLabel(Lbl::top3_below), kValueFormat, {vData.a_iLeagueRank()});
    ResetName(vData.a_strGuildName());
    ResetFormatKEY(GetLabel(Lbl::plunder_point), kWealthFormat, {vData.a_iPoint()});
    ResetGrade(vData.a_iLevel());
    return vShow;
}

std::vector<JQ_GuildListItemCtrl::JQ_GameObj> JQ_GuildListItemCtrl::LayoutPlunderRanking()
{
    if (!m_vGuildPlunderDailyRankData) {
        return {};
    }
    const auto& vData = *m_vGuildPlunderDailyRankData;
    std::vector<JQ_GameObj> vShow{Obj::grade, Obj::symbol_mark,   Obj::symbol_frame,
                                  Obj::name,  Obj::plunder_point, Obj::btn_information};
    ResetRank(vData.a_iTotalRank(), vShow);
    ResetGrade(vData.a_iLevel());
    ResetName(vData.a_strGuildName());
    ResetFormatKEY(GetLabel(Lbl::plunder_point), kWealthFormat, {vData.a_iPoint()});
    ResetLeagueIcon(vData.a_iTeam(), true, vShow);
    return vShow;
}

// Ranks 1 to 3 show their medal; any other rank shows its number, so a row without a
// rank (0) asks for no medal picture the skin lacks.
void JQ_GuildListItemCtrl::ResetRank(int iRank, std::vector<JQ_GameObj>& vShow)
{
    if (iRank >= 1 && iRank <= 3) {
        vShow.push_back(Obj::top3_above);
        if (auto vSprite = ComponentIn<engine::Sprite>(GetActiveOBJ(Obj::top3_above))) {
            vSprite->SetSpriteName(engine::Format("rank_{0}", {iRank}));
        }
        return;
    }
    vShow.push_back(Obj::top3_below);
    ResetFormatKEY(GetLabel(Lbl::top3_below), kValueFormat, {iRank});
}

void JQ_GuildListItemCtrl::ResetGrade(int iGrade)
{
    ResetFormatKEY(GetLabel(Lbl::grade), kValueFormat, {iGrade});
}

void JQ_GuildListItemCtrl::ResetName(const std::string& strName)
{
    ResetFormatKEY(GetLabel(Lbl::name), kValueFormat, {strName});
}

void JQ_GuildListItemCtrl::ResetLeagueIcon(int iTeam, bool bMove, std::vector<JQ_GameObj>& vShow)
{
    const auto eIcon = JQ_Guild::GetLeague(iTeam) == JQ_GuildLeague::Master ? Obj::league_icon_master
                                                                            : Obj::league_icon_bronze;
    vShow.push_back(eIcon);
    if (bMove) {
        if (auto vIcon = GetActiveOBJ(eIcon)) {
            vIcon->SetLocalPosition(m_vGuildRankingLeagueIconPos);
        }
    }
}

void JQ_GuildListItemCtrl::ResetSymbol()
{
    int iSymbol = 0;
    if (m_vGuildData) {
        iSymbol = m_vGuildData->a_iSymbolID();
    } else if (m_vGuildRankingData) {
        iSymbol = m_vGuildRankingData->a_iSymbolID();
    } else if (m_vGuildTerriRankingData) {
        iSymbol = m_vGuildTerriRankingData->a_iSymbolID();
    } else if (m_vGuildPlunderDailyRankData) {
        iSymbol = m_vGuildPlunderDailyRankData->a_iSymbol();
    }
    JQ_UIBase::ResetGuildSymbol(iSymbol, ComponentIn<engine::Sprite>(GetActiveOBJ(Obj::symbol_mark)),
                                ComponentIn<engine::Sprite>(GetActiveOBJ(Obj::symbol_frame)));
}

void JQ_GuildListItemCtrl::SetSelectable(bool bSelectable, std::vector<JQ_GameObj>& vShow)
{
    if (!bSelectable) {
        return;
    }
    vShow.push_back(Obj::select_box);
    if (m_vSelectCollider) {
        m_vSelectCollider->SetEnabled(true);
    }
}

void JQ_GuildListItemCtrl::OnNotify(bool bSelect)
{
    SetActive(GetActiveOBJ(Obj::select_mark), bSelect);
}

void JQ_GuildListItemCtrl::OnSelectITEM()
{
    if (!m_vSelectDelegate) {
        return;
    }
    m_vSelectDelegate->SetSlot(0, engine::Value(SelfAs<JQ_GuildListItemCtrl>()));
    m_vSelectDelegate->Invoke();
}

void JQ_GuildListItemCtrl::ResetBronzeInGameMember(int iAtt, int iDef)
{
    ResetFormatKEY(GetLabel(Lbl::member_label), "text_key_ui_format_plunder_member_count", {iAtt, iDef});
}

// ---- Joining ----

bool JQ_GuildListItemCtrl::CheckJoinRequirement()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const int iStageID = GuildBasicValue(JQ_GuildBasicType::TryJoinRequireStage);
    auto vStage = vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iStageID) : nullptr;
    if (!vStage || !vAccount) {
        return false;
    }
    for (std::uint8_t btSlot = 0; btSlot < kCharacterSlots; ++btSlot) {
        auto vChar = vAccount->GetCharDB(btSlot);
        auto vRecord = vChar ? vChar->GetStageDB(iStageID) : nullptr;
        if (vRecord && vRecord->a_eResult() < JQ_StageResult::Count) {
            return true;
        }
    }
    NoticeBox(engine::Format(engine::Localization::Get("text_key_ui_guild_join_require"),
                             {engine::Localization::Get(vStage->a_strNameKey())}));
    return false;
}

void JQ_GuildListItemCtrl::OnJoinNow()
{
    SendJoinRequest("OnJoinNowResponse");
}

void JQ_GuildListItemCtrl::OnSignupRequest()
{
    SendJoinRequest("OnSignupRequestResponse");
}

// A recruit level the tables do not hold cannot be checked here: the request goes out
// and the server, which knows the guild's real condition, decides.
void JQ_GuildListItemCtrl::SendJoinRequest(const char* strResponse)
{
    if (!CheckJoinRequirement() || !m_vGuildData) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vLevelRow = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(
        JQ_GuildRecruitCondition::Recruit_Level, m_vGuildData->a_btGuildRecruitLevel());
    auto vChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
    const int iLevel = vChar ? vChar->a_iLevel() : 0;
    if (vLevelRow && iLevel < vLevelRow->a_iLevel()) {
        NoticeBox(engine::Format(engine::Localization::Get("text_key_ui_guild_join_condition_001"),
                                 {m_vGuildData->a_strGuildName(), vLevelRow->a_iLevel()}));
        return;
    }
    SaveInvite(kActionJoin, strResponse);
}

void JQ_GuildListItemCtrl::OnInviteApply()
{
    if (!CheckJoinRequirement()) {
        return;
    }
    SaveInvite(kActionAccept, "OnInviteApplyResponse");
}

void JQ_GuildListItemCtrl::OnInviteRefuse()
{
    SaveInvite(kActionRefuse, "OnInviteRefuseResponse");
}

void JQ_GuildListItemCtrl::OnRequestCancel()
{
    SaveInvite(kActionRefuse, "OnRequestCancelRepsonse");
}

void JQ_GuildListItemCtrl::SaveInvite(std::uint8_t btAction, const char* strResponse)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vGuildData) {
        return;
    }
    StartRoutine(
        vAccount->DoAPI_GUILD_SAVE_INVITE(btAction, m_vGuildData->a_iGuildNo(),
                                          CreateEventDelegate(SelfAs<JQ_GuildListItemCtrl>(), strResponse)));
}

void JQ_GuildListItemCtrl::SendJoinNotice()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vChat = vNetwork ? vNetwork->GetHost(GROUP_TYPE::CHAT_CHANNEL) : nullptr;
    if (!vAccount || !vChat) {
        return;
    }
    vChat->SendCS_GUILD_REQ(static_cast<std::uint8_t>(JQ_GuildCSAction::join), vAccount->a_lSerialNO(),
                            m_iGuildNo, vAccount->a_strNickName());
}

void JQ_GuildListItemCtrl::RefreshSearchFrame()
{
    auto vView = m_vParentView.TryLock();
    if (!vView || vView->a_eInnerFrame() != JQ_GuildInnerFrameKind::Search) {
        return;
    }
    if (auto vFrame = vView->a_vCurrInnerFrame().As<JQ_GuildSearchInnerFrame>()) {
        vFrame->RefreshList();
    }
}

void JQ_GuildListItemCtrl::DestroyRow()
{
    DestroyGuildUI(GetObject());
}

void JQ_GuildListItemCtrl::OnJoinNowResponse(int iStatus)
{
    if (iStatus == 1) {
        SendJoinNotice();
    }
}

void JQ_GuildListItemCtrl::OnInviteApplyResponse(int iStatus)
{
    if (iStatus == 1) {
        SendJoinNotice();
    }
}

void JQ_GuildListItemCtrl::OnSignupRequestResponse(int iStatus)
{
    DestroyRow();
    if (iStatus == 1) {
        SendJoinNotice();
        return;
    }
    RefreshSearchFrame();
}

void JQ_GuildListItemCtrl::OnInviteRefuseResponse(int /*iStatus*/)
{
    DestroyRow();
    RefreshSearchFrame();
}

void JQ_GuildListItemCtrl::OnRequestCancelRepsonse(int /*iStatus*/)
{
    DestroyRow();
    auto vView = m_vParentView.TryLock();
    if (auto vPopup = vView ? vView->a_vGuildSignupRequestCTRL() : nullptr) {
        vPopup->RefreshList();
    }
}

// ---- Information ----

void JQ_GuildListItemCtrl::OnGuildInformation()
{
    switch (m_eItemType) {
    case JQ_GuildListItemType::Basic:
    case JQ_GuildListItemType::Invite:
    case JQ_GuildListItemType::RequestCancel:
        OnGuildDetailInfoResponse(m_vGuildData);
        break;
    case JQ_GuildListItemType::GuildRanking:
        if (m_vGuildRankingData) {
            SearchGuildDetail(m_vGuildRankingData->a_strGuildName());
        }
        break;
    case JQ_GuildListItemType::TerriRanking:
    case JQ_GuildListItemType::TerriRankingState:
        if (m_vGuildTerriRankingData) {
            SearchGuildDetail(m_vGuildTerriRankingData->a_strGuildName());
        }
        break;
    case JQ_GuildListItemType::PlunderMaster:
    case JQ_GuildListItemType::BronzeTeamInfo:
    case JQ_GuildListItemType::PlunderRanking:
        if (m_vGuildPlunderDailyRankData) {
            SearchGuildDetail(m_vGuildPlunderDailyRankData->a_strGuildName());
        }
        break;
    case JQ_GuildListItemType::PlunderBronze:
        if (!m_vGuildPlunderDailyRankDATAs.empty()) {
            OpenTeamInfoPopup();
        }
        break;
    default:
        break;
    }
}

void JQ_GuildListItemCtrl::SearchGuildDetail(const std::string& strGuildName)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_GUILD_SEARCH(
        strGuildName,
        ENGINE_CALLBACK(SelfAs<JQ_GuildListItemCtrl>(), JQ_GuildListItemCtrl, OnGuildDetailInfoResponse)));
}

void JQ_GuildListItemCtrl::OnGuildDetailInfoResponse(Shared<JQ_GuildListDATA> vDATA)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vDATA || !vUI) {
        return;
    }
    if (auto vOpen = vUI->a_vGuildInfoCTRL()) {
        vUI->DestroyUI(vOpen->GetObject());
    }
    vUI->a_vGuildInfoCTRL(nullptr);
    auto vPopup = vUI->AddDynamicUI(kGuildInfoPopup, vUI->a_vPopupUIs());
    auto vCtrl = vPopup ? vPopup->GetComponent<JQ_GuildInfoPopupCtrl>() : nullptr;
    if (!vCtrl) {
        DestroyGuildUI(vPopup);
        return;
    }
    vUI->a_vGuildInfoCTRL(vCtrl);
    vCtrl->ResetCTRL(std::move(vDATA));
}

void JQ_GuildListItemCtrl::OpenTeamInfoPopup()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    if (auto vOpen = vUI->a_vGuildTeamInfoPopupCtrl()) {
        vUI->DestroyUI(vOpen->GetObject());
    }
    vUI->a_vGuildTeamInfoPopupCtrl(nullptr);
    auto vPopup = vUI->AddDynamicUI(kTeamInfoPopup, vUI->a_vPopupUIs());
    auto vCtrl = vPopup ? vPopup->GetComponent<JQ_GuildTeamInfoPopupCtrl>() : nullptr;
    if (!vCtrl) {
        DestroyGuildUI(vPopup);
        return;
    }
    vUI->a_vGuildTeamInfoPopupCtrl(vCtrl);
    vCtrl->Activate(m_vGuildPlunderDailyRankDATAs, JQ_Guild::GetTeam(m_iGuildNo) + 1);
}
