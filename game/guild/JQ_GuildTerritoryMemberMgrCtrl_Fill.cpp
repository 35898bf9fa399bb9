// The party's three ways of filling slots: by hand from the invitation list, by EXP
// and by rating. Each sends one member-detail request at a time; the member and slot
// it answers travel with the request, so a later fill cannot misplace its reply.

#include <string>

#include "engine/scene/Callback.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildTerritoryInviteMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_TerritoryAlong.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// The slots of the member-detail reply (EXP, class, gear, skills, costumes, ancient
// forces, gear set) come before the values a request carries.
constexpr std::size_t kDetailSlots = 7;

// Builds the argument list for a reply handler: indexes 0 to 6 stay blank for the reply, the
// member goes to index 7 and the slot, if wanted, to index 8. That makes nine values with a slot
// and eight without, which has to agree with the handler's parameters.
std::vector<engine::Value> CarriedValues(const Shared<JQ_GuildMember>& vMember, int iSlotIndex, bool bSlot)
{
    std::vector<engine::Value> vPARAMs(kDetailSlots);
    vPARAMs.emplace_back(vMember);
    if (bSlot) {
        vPARAMs.emplace_back(iSlotIndex);
    }
    return vPARAMs;
}

// Whether record a rates above record b: rating code, then rating level, then the
// rating's total EXP.
bool RatesAbove(const Shared<JQ_CharacterDB>& a, const Shared<JQ_CharacterDB>& b)
{
    const auto& vA = a->a_vAverageRating();
    const auto& vB = b->a_vAverageRating();
    // A record with a rating beats one without, and of two without, neither is above the other.
    if (!vA || !vB) {
        return vA && !vB;
    }
    // A lower field counts only when the ones before it are equal: code 5 at level 1 ranks above
    // code 4 at level 9.
    if (vA->a_iRatingCode() != vB->a_iRatingCode()) {
        return vA->a_iRatingCode() > vB->a_iRatingCode();
    }
    if (vA->a_iRatingLevel() != vB->a_iRatingLevel()) {
        return vA->a_iRatingLevel() > vB->a_iRatingLevel();
    }
    return vA->a_lTotalEXP() > vB->a_lTotalEXP();
}

} // namespace

// Yields an empty pointer when there is no member to attach the details to. The lists are moved
// in, so the caller's copies must not be used afterwards.
Shared<JQ_TerritoryAlong> JQ_GuildTerritoryMemberMgrCtrl::MakeAlong(
    std::int64_t lExp, JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
    std::vector<Shared<JQ_CharSkillBase>> vSKILLs, std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
    std::vector<Shared<JQ_AncientForce>> vANCIENTs, JQ_GearSetType eGearSet,
    Shared<JQ_GuildMember> vMember) const
{
    if (!vMember) {
        return nullptr;
    }
    return Shared<JQ_TerritoryAlong>::Make(lExp, eGearSet, eClass, std::move(vGEARs), std::move(vSKILLs),
                                           std::move(vCOSTUMEs), std::move(vANCIENTs), std::move(vMember));
}

void JQ_GuildTerritoryMemberMgrCtrl::RequestMemberDetail(const Shared<JQ_GuildMember>& vMember,
                                                         int iSlotIndex, const char* strMethod)
{
    // Without an account or a member nothing is sent and the selection stays as it was, so no
    // handler will run.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !vMember) {
        return;
    }
    m_vSelectMember = vMember;
    m_iSelectSlotIndex = iSlotIndex;
    // OnAutoDetailInfo is the one handler without a slot parameter, so the slot is left out for
    // it. Going through std::string compares the text, not the pointers.
    const bool bSlot = std::string(strMethod) != "OnAutoDetailInfo";
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_USERINFO(
        vMember->a_btGameDB(), vMember->a_lMemberID(),
        CreateEventDelegate(Self(), strMethod, CarriedValues(vMember, iSlotIndex, bSlot))));
}

// ---- by hand ----

void JQ_GuildTerritoryMemberMgrCtrl::OnSelectGuildMember(Shared<JQ_GuildMember> vMember, int iSlotIndex)
{
    RequestMemberDetail(vMember, iSlotIndex, "OnUserDetailInfo");
}

void JQ_GuildTerritoryMemberMgrCtrl::OnUserDetailInfo(std::int64_t lExp, JQ_ClassType eClass,
                                                      std::vector<Shared<JQ_GearItem>> vGEARs,
                                                      std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                                      std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                                      std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                                      JQ_GearSetType eGearSet, Shared<JQ_GuildMember> vMember,
                                                      int iSlotIndex)
{
    auto vAlong = MakeAlong(lExp, eClass, std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs),
                            std::move(vANCIENTs), eGearSet, std::move(vMember));
    // Must come before the a_vBotDB check below, which looks at the slot's record as it stands
    // after this call.
    SetSlot(iSlotIndex, vAlong);
    // The reply arrives some time after the click, so the guild screen or its view may be gone by
    // then; each step is tested before the invitation list is hidden.
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    auto vView = vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
    if (auto vInvite = vView ? vView->a_vGuildTerritoryInviteCTRL() : nullptr) {
        vInvite->GetObject()->SetActive(false);
    }
    if (a_vBotDB(iSlotIndex)) {
        AddTerritoryMember(vAlong);
    }
}

// ---- by EXP ----

void JQ_GuildTerritoryMemberMgrCtrl::OnClickAutoFormation()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    const auto& vMembers = vAccount->a_vGuildMembers();
    // The list includes the player, so with a single entry there is nobody to invite.
    if (vMembers.size() < 2) {
        return;
    }
    // Takes the first empty slot; -1 means every slot is filled or missing.
    int iSlot = -1;
    for (std::size_t i = 0; i < m_vMemberSlot.size(); ++i) {
        if (m_vMemberSlot[i] && !m_vMemberSlot[i]->a_vGuildMember()) {
            iSlot = static_cast<int>(i);
            break;
        }
    }
    // One entry of the list is the player, so a guild of 3 can fill slots 0 and 1 only: at slot 2
    // the test is 2 >= 2 and the fill stops.
    if (iSlot < 0 || iSlot >= static_cast<int>(vMembers.size()) - 1) {
        return;
    }
    Shared<JQ_GuildMember> vBest;
    for (const auto& vMember : vMembers) {
        // Leaves out the player and anyone already shown in a companion slot, so no member is
        // placed twice.
        if (!vMember || vMember->a_lMemberID() == vAccount->a_lSerialNO() ||
            IsInSlot(vMember->a_lMemberID())) {
            continue;
        }
        // EXP is already in the member list, so only the winner's details are requested. On a tie
        // the earlier member stays.
        if (!vBest || vMember->a_lExp() > vBest->a_lExp()) {
            vBest = vMember;
        }
    }
    if (vBest) {
        RequestMemberDetail(vBest, iSlot, "OnAutoFormation");
    }
}

// Fills one slot per reply and then starts the next search, so the chain runs on until no empty
// slot or no candidate remains.
void JQ_GuildTerritoryMemberMgrCtrl::OnAutoFormation(std::int64_t lExp, JQ_ClassType eClass,
                                                     std::vector<Shared<JQ_GearItem>> vGEARs,
                                                     std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                                     std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                                     std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                                     JQ_GearSetType eGearSet, Shared<JQ_GuildMember> vMember,
                                                     int iSlotIndex)
{
    auto vAlong = MakeAlong(lExp, eClass, std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs),
                            std::move(vANCIENTs), eGearSet, std::move(vMember));
    SetSlot(iSlotIndex, vAlong);
    // A member that can not play leaves its slot empty, and the fill ends there rather
    // than asking for the same member again.
    if (!a_vBotDB(iSlotIndex)) {
        return;
    }
    AddTerritoryMember(vAlong);
    // SetSlot has run by now, so this search passes over the slot just filled and the member
    // placed in it.
    OnClickAutoFormation();
}

// ---- by rating ----

void JQ_GuildTerritoryMemberMgrCtrl::OnClickAuto()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || vAccount->a_vGuildMembers().empty()) {
        return;
    }
    // The load covers the whole list, the player included, so a complete cache has as many entries
    // as the guild has members. With 30 members and nothing cached, the click only starts the
    // load; the filling happens when RequestNextDetail calls back here at the end.
    if (m_vGuildMemberDetailInfo.size() != vAccount->a_vGuildMembers().size()) {
        SetGuildMemberDetailInfo();
        return;
    }
    FillByRating();
}

void JQ_GuildTerritoryMemberMgrCtrl::SetGuildMemberDetailInfo()
{
    // The cache and the index are reset together; a leftover index would skip the members before
    // it.
    m_vGuildMemberDetailInfo.clear();
    m_iGuildMemberDetailInfoIndex = 0;
    RequestNextDetail();
}

void JQ_GuildTerritoryMemberMgrCtrl::RequestNextDetail()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    const auto& vMembers = vAccount->a_vGuildMembers();
    // With 3 members the index reaches 3 after the last request, and the reply to that one lands
    // here to resume the fill.
    if (m_iGuildMemberDetailInfoIndex >= static_cast<int>(vMembers.size())) {
        OnClickAuto();
        return;
    }
    auto vMember = vMembers[static_cast<std::size_t>(m_iGuildMemberDetailInfoIndex)];
    if (!vMember) {
        return;
    }
    // Moves on before sending, because the reply handler calls this method again and must find the
    // next member.
    ++m_iGuildMemberDetailInfoIndex;
    RequestMemberDetail(vMember, kNoSlot, "OnAutoDetailInfo");
}

void JQ_GuildTerritoryMemberMgrCtrl::OnAutoDetailInfo(std::int64_t lExp, JQ_ClassType eClass,
                                                      std::vector<Shared<JQ_GearItem>> vGEARs,
                                                      std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                                      std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                                      std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                                      JQ_GearSetType eGearSet, Shared<JQ_GuildMember> vMember)
{
    if (auto vAlong = MakeAlong(lExp, eClass, std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs),
                                std::move(vANCIENTs), eGearSet, std::move(vMember))) {
        m_vGuildMemberDetailInfo.push_back(std::move(vAlong));
    }
    // The next request leaves only from here, once the previous reply is in.
    RequestNextDetail();
}

// Gives each empty slot, in order, the best-rated member still free. With slots 0 and 2 empty, the
// top candidate goes to slot 0 and the second to slot 2. Slots already filled keep their member.
void JQ_GuildTerritoryMemberMgrCtrl::FillByRating()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // The cache is looked up by member, not by position: the member list may have
    // changed order since it was loaded.
    const auto CacheOf = [this](std::int64_t lMemberNo) -> Shared<JQ_TerritoryAlong> {
        for (const auto& vAlong : m_vGuildMemberDetailInfo) {
            if (vAlong && vAlong->a_vGuildMember() && vAlong->a_vGuildMember()->a_lMemberID() == lMemberNo) {
                return vAlong;
            }
        }
        return nullptr;
    };
    for (std::size_t iSlot = 0; iSlot < m_vMemberSlot.size() && iSlot < static_cast<std::size_t>(kBotSlots);
         ++iSlot) {
        if (!m_vMemberSlot[iSlot] || m_vMemberSlot[iSlot]->a_vGuildMember()) {
            continue;
        }
        Shared<JQ_TerritoryAlong> vBestAlong;
        Shared<JQ_CharacterDB> vBestDB;
        for (const auto& vMember : vAccount->a_vGuildMembers()) {
            if (!vMember || vMember->a_lMemberID() == vAccount->a_lSerialNO() ||
                IsInSlot(vMember->a_lMemberID())) {
                continue;
            }
            auto vAlong = CacheOf(vMember->a_lMemberID());
            auto vDB = GetCharacterDB(vAlong);
            // Covers both a member missing from the cache and one whose details give no character
            // record.
            if (!vDB) {
                continue;
            }
            // The comparison is strict, so of two equally rated members the one earlier in the
            // guild list wins.
            if (!vBestDB || RatesAbove(vDB, vBestDB)) {
                vBestAlong = vAlong;
                vBestDB = vDB;
            }
        }
        // Placing members only shrinks the choice, so if nobody fits this slot, nobody will fit a
        // later one.
        if (!vBestAlong) {
            return;
        }
        // Has to happen before the next round, where IsInSlot must already see this member as
        // taken.
        SetSlot(static_cast<int>(iSlot), vBestAlong);
        AddTerritoryMember(vBestAlong);
    }
}
