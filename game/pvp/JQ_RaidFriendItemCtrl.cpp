/*
 * Shows one candidate for a raid companion and lets the player look at it or take it along.
 * ResetFIREND stores the candidate and its kind, and the two click handlers branch on that kind. A
 * helper bot is read from a chart row and an own character from the account, so both are handled
 * at once. A friend's character has to be requested, and the work ends later in DoFriendDetailInfo
 * or DoFriendInvite. Looking leads to the hub's user information view, taking leads to
 * SettingBotInfo on the raid preparation screen.
 */
#include "game/pvp/JQ_RaidFriendItemCtrl.h"

#include <utility>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/pvp/JQ_RaidHelperData.h"
#include "game/pvp/JQ_RaidPrepareCtrl.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_RaidFriendItemCtrl, FIELD(m_eITEMTYPE), FIELD(m_vClassSprite), FIELD(m_vNickNameLabel),
                FIELD(m_vLevelLabel), FIELD(m_vDivisionLabel), FIELD(m_vGradeLabel),
                METHOD(OnClickInfoFriend), METHOD(OnClickInviteFriend), METHOD(DoFriendDetailInfo),
                METHOD(DoFriendInvite))

namespace {

// Helper rows are keyed by the class number, one lookup per class; null when the chart manager is
// not there.
Shared<JQ_RaidHelperData> HelperRow(JQ_ClassType eClass)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR
               ? vChartMGR->GetData<JQ_RaidHelperData>(JQ_ChartType::RaidHelper, static_cast<int>(eClass))
               : nullptr;
}

// The character of an own entry: slot k holds the character of class k + 1.
Shared<JQ_CharacterDB> OwnCharacter(JQ_ClassType eClass)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Class 1 gives slot 0. A class value of 0 gives -1 and is refused below, before the cast to
    // an unsigned byte would turn it into 255.
    const int iSlot = static_cast<int>(eClass) - 1;
    if (!vAccount || iSlot < 0 || iSlot >= JQ_AccountCtrl::m_btSlotCount) {
        return nullptr;
    }
    return vAccount->GetCharDB(static_cast<std::uint8_t>(iSlot));
}

// The guild name and symbol for own characters; without a guild the pair is an empty name and -1,
// the same "none" that JQ_RaidAlong uses.
std::pair<std::string, int> PlayerGuild()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The conditional yields a temporary handle, which the const reference keeps alive to the end
    // of the function.
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild) {
        return {std::string(), -1};
    }
    return {vGuild->a_strGuildName(), vGuild->a_iSymbolID()};
}

// Flattens the groups into a plain list. Empty groups are skipped and the group number is lost, so
// a position in the result says nothing about the group.
std::vector<Shared<JQ_AncientForce>> AllAncients(const JQ_CharacterDB& vDB)
{
    std::vector<Shared<JQ_AncientForce>> vANCIENTs;
    if (auto dicAncient = vDB.a_dicAncientForce()) {
        for (const auto& [iGroup, vForce] : *dicAncient) {
            if (vForce) {
                vANCIENTs.push_back(vForce);
            }
        }
    }
    return vANCIENTs;
}

// Asks for a friend's character; the reply goes to vDone.
void RequestFriendDetail(const JQ_FriendInfo& vFriend, Shared<engine::Callback> vDone)
{
    // Without an account no request starts and vDone is not called, so the press has no effect.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->StartRoutine(vAccount->DoAPI_FRIENDDETAILINFO(vFriend.a_lFriendAccNo(), vFriend.a_iGameDB(),
                                                                std::move(vDone)));
    }
}

} // namespace

void JQ_RaidFriendItemCtrl::ResetFIREND(Shared<JQ_FriendInfo> vFriend, JQ_FriendItemType eType)
{
    // An entry without a friend has nothing to show and removes its own object, so the caller must
    // not go on using it.
    if (!vFriend) {
        engine::Object::Destroy(GetObject());
        return;
    }
    m_vFriendINFO = std::move(vFriend);
    m_eITEMTYPE = eType;
    ResetFormatKEY(m_vNickNameLabel, "text_key_ui_format_val", {m_vFriendINFO->a_strFriendName()});
    const auto iType = static_cast<std::size_t>(eType);
    // A kind beyond the key table leaves the division label as it is instead of reading past the
    // end.
    if (m_vDivisionLabel && iType < kTYPEKEYs.size()) {
        m_vDivisionLabel->SetText(engine::Localization::Get(kTYPEKEYs[iType]));
    }
    // The level is not stored with the friend but looked up from total experience; if no row is
    // found the label keeps its text.
    if (auto vLevel = JQ_LevelData::ExpToLevelData(m_vFriendINFO->a_lExp())) {
        ResetFormatKEY(m_vLevelLabel, "text_key_ui_format_level", {vLevel->a_iLevel()});
    }
    auto vClassRow = JQ_ClassData::GetClassData(m_vFriendINFO->a_eClassType());
    if (m_vClassSprite && vClassRow) {
        m_vClassSprite->SetSpriteName(vClassRow->a_strUIIcon());
    }
}

// Writes labels only. The stored friend and kind stay as they were, so the click handlers still
// act on what ResetFIREND received.
void JQ_RaidFriendItemCtrl::ResetSummaryInfo(const std::string& strNickName, Shared<JQ_CharacterDB> vChar,
                                             const std::string& strRating)
{
    ResetFormatKEY(m_vNickNameLabel, "text_key_ui_format_val", {strNickName});
    ResetFormatKEY(m_vGradeLabel, "text_key_ui_format_val", {strRating});
    if (m_vDivisionLabel) {
        m_vDivisionLabel->SetText(
            engine::Localization::Get(kTYPEKEYs[static_cast<std::size_t>(JQ_FriendItemType::mine)]));
    }
}

// ---- Looking ----

void JQ_RaidFriendItemCtrl::OnClickInfoFriend()
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub || !m_vFriendINFO) {
        return;
    }
    // Passed on to the information view; it may be null when the entry has no preparation screen.
    auto vPrepareObj = m_vRaidPrepareCTRL ? m_vRaidPrepareCTRL->GetObject() : nullptr;
    const auto eClass = m_vFriendINFO->a_eClassType();
    const auto& strName = m_vFriendINFO->a_strFriendName();
    switch (m_eITEMTYPE) {
    case JQ_FriendItemType::basicbot: {
        auto vHelper = HelperRow(eClass);
        if (!vHelper) {
            return;
        }
        // A row without gear or skills gives empty lists. Helpers have no costumes, ancient forces
        // or guild, hence the empty braces and the -1.
        vHub->ShowUserInfo(vHelper->a_vITEMs().value_or(std::vector<Shared<JQ_GearItem>>{}),
                           vHelper->a_vSKILLs().value_or(std::vector<Shared<JQ_CharSkillBase>>{}), {}, {},
                           vHelper->a_lExp(), strName, {}, -1, JQ_GearSetType::set_0, eClass,
                           JQ_MenuStyle::RaidDungeonClose, true, vPrepareObj);
        return;
    }
    case JQ_FriendItemType::mine: {
        auto vDB = OwnCharacter(eClass);
        if (!vDB) {
            return;
        }
        std::vector<Shared<JQ_GearItem>> vGEARs;
        // Walks the parts of the gear set in use. Parts with nothing on them are skipped, so an
        // index in vGEARs is not a part number.
        for (int iPart = 0; iPart < JQ_CharacterDB::m_iEquipPartCount; ++iPart) {
            if (auto vGear = vDB->GetGearItem(static_cast<JQ_EquipPart>(iPart), vDB->a_eGearSetID())) {
                vGEARs.push_back(vGear);
            }
        }
        std::vector<Shared<JQ_CharSkillBase>> vSKILLs;
        // The view lists the slotted skills, while the invitation below picks from all skills by
        // another test.
        for (const auto& vSkill : vDB->a_vSkillSLOTs()) {
            if (vSkill) {
                vSKILLs.push_back(vSkill);
            }
        }
        auto [strGuild, iSymbol] = PlayerGuild();
        vHub->ShowUserInfo(std::move(vGEARs), std::move(vSKILLs), vDB->a_vCOSTUMEITEMs(), AllAncients(*vDB),
                           vDB->a_lEXP(), strName, strGuild, iSymbol, vDB->a_eGearSetID(), eClass,
                           JQ_MenuStyle::RaidDungeonClose, true, vPrepareObj);
        return;
    }
    case JQ_FriendItemType::friend_:
        // Nothing is shown yet: the view opens when the reply reaches DoFriendDetailInfo.
        RequestFriendDetail(*m_vFriendINFO, ENGINE_CALLBACK(SelfAs<JQ_RaidFriendItemCtrl>(),
                                                            JQ_RaidFriendItemCtrl, DoFriendDetailInfo));
        return;
    }
}

void JQ_RaidFriendItemCtrl::DoFriendDetailInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                                               std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                               std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                               std::int64_t lExp, JQ_ClassType eClass,
                                               std::string strGuildName, int iGuildSymbol,
                                               JQ_GearSetType eGearSet)
{
    // Looked up again because the reply comes after the press, and the player may have left the
    // hub meanwhile.
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    // A friend's view offers no friend request: they are one already.
    vHub->ShowUserInfo(std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs), std::move(vANCIENTs),
                       lExp, a_strFriendName(), std::move(strGuildName), iGuildSymbol, eGearSet, eClass,
                       JQ_MenuStyle::RaidDungeonClose, false,
                       m_vRaidPrepareCTRL ? m_vRaidPrepareCTRL->GetObject() : nullptr);
}

// ---- Taking ----

void JQ_RaidFriendItemCtrl::OnClickInviteFriend()
{
    if (!m_vFriendINFO) {
        return;
    }
    // Consulted by the helper and own cases only; the friend case tests for the preparation screen
    // once its reply is in.
    const bool bHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>() != nullptr;
    const auto eClass = m_vFriendINFO->a_eClassType();
    const auto& strName = m_vFriendINFO->a_strFriendName();
    switch (m_eITEMTYPE) {
    case JQ_FriendItemType::basicbot: {
        auto vHelper = HelperRow(eClass);
        if (!bHub || !vHelper || !m_vRaidPrepareCTRL) {
            return;
        }
        // SettingBotInfo orders its arguments differently from ShowUserInfo: the class comes
        // before the name and the gear set goes last.
        m_vRaidPrepareCTRL->SettingBotInfo(
            vHelper->a_vITEMs().value_or(std::vector<Shared<JQ_GearItem>>{}),
            vHelper->a_vSKILLs().value_or(std::vector<Shared<JQ_CharSkillBase>>{}), {}, {}, vHelper->a_lExp(),
            eClass, strName, {}, -1, JQ_GearSetType::set_0);
        return;
    }
    case JQ_FriendItemType::friend_:
        // The same request as for looking, but the reply goes to DoFriendInvite.
        RequestFriendDetail(*m_vFriendINFO, ENGINE_CALLBACK(SelfAs<JQ_RaidFriendItemCtrl>(),
                                                            JQ_RaidFriendItemCtrl, DoFriendInvite));
        return;
    case JQ_FriendItemType::mine: {
        auto vDB = OwnCharacter(eClass);
        if (!vDB || !bHub || !m_vRaidPrepareCTRL) {
            return;
        }
        std::vector<Shared<JQ_GearItem>> vGEARs;
        // Goes through all gear the character owns and keeps only what reports currentslot; any
        // other equip state stays behind.
        for (const auto& vGear : vDB->a_vGEARs()) {
            if (vGear && vGear->IsEquipped(vDB) == JQ_EquipType::currentslot) {
                vGEARs.push_back(vGear);
            }
        }
        std::vector<Shared<JQ_CharSkillBase>> vSKILLs;
        // The filter is BotUsesSkill, not the slots, so the companion's skills can differ from
        // those the information view shows.
        for (const auto& [iID, vSkill] : vDB->a_dicSKILLs()) {
            if (vSkill && JQ_UserInformationCtrl::BotUsesSkill(vSkill)) {
                vSKILLs.push_back(vSkill);
            }
        }
        const auto eSet = vDB->a_eGearSetID();
        std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs;
        for (const auto& vCostume : vDB->a_vCOSTUMEITEMs()) {
            if (!vCostume) {
                continue;
            }
            if (TakesCostume(*vDB, vCostume)) {
                vCOSTUMEs.push_back(vCostume);
            }
        }
        // The ancient skill is not subject to the filter above. It is appended last, and
        // UpdateSTATs runs only when there is one.
        if (auto vAncientSkill = vDB->AncientActiveCheck(vDB)) {
            vSKILLs.push_back(vAncientSkill);
            vDB->UpdateSTATs();
        }
        auto [strGuild, iSymbol] = PlayerGuild();
        m_vRaidPrepareCTRL->SettingBotInfo(std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs),
                                           AllAncients(*vDB), vDB->a_lEXP(), eClass, strName, strGuild,
                                           iSymbol, eSet);
        return;
    }
    }
}

// Serves as the reply handler of the same request as DoFriendDetailInfo, so the parameters of both
// must stay in the same order. The reply carries no name, which is why it is taken from the stored
// friend.
void JQ_RaidFriendItemCtrl::DoFriendInvite(std::vector<Shared<JQ_GearItem>> vGEARs,
                                           std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                           std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                           std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                                           JQ_ClassType eClass, std::string strGuildName, int iGuildSymbol,
                                           JQ_GearSetType eGearSet)
{
    // Tested here and not at the press, because the reply arrives later.
    if (!m_vRaidPrepareCTRL) {
        return;
    }
    m_vRaidPrepareCTRL->SettingBotInfo(std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs),
                                       std::move(vANCIENTs), lExp, eClass, a_strFriendName(),
                                       std::move(strGuildName), iGuildSymbol, eGearSet);
}

// One of three marks for the gear set in use is enough: a costume that is neither selected nor
// element-equipped still goes along if the character counts it as equipped in that set.
bool JQ_RaidFriendItemCtrl::TakesCostume(JQ_CharacterDB& vDB, const Shared<JQ_CostumeItem>& vCostume)
{
    if (!vCostume) {
        return false;
    }
    const auto eSet = vDB.a_eGearSetID();
    return vCostume->GetSelect(eSet) || vCostume->GetElementEquipState(eSet) ||
           vDB.IsCostumeEquipped(vCostume, eSet);
}

// This getter and those below can be called before ResetFIREND: without a stored friend they give
// 0, an empty name or the class none.
std::int64_t JQ_RaidFriendItemCtrl::a_lFriendAccNo() const
{
    return m_vFriendINFO ? m_vFriendINFO->a_lFriendAccNo() : 0;
}

int JQ_RaidFriendItemCtrl::a_iGameDB() const
{
    return m_vFriendINFO ? m_vFriendINFO->a_iGameDB() : 0;
}

std::int64_t JQ_RaidFriendItemCtrl::a_lExp() const
{
    return m_vFriendINFO ? m_vFriendINFO->a_lExp() : 0;
}

// Returns a copy, so the reply handlers can pass it on without depending on the stored friend.
std::string JQ_RaidFriendItemCtrl::a_strFriendName() const
{
    return m_vFriendINFO ? m_vFriendINFO->a_strFriendName() : std::string();
}

JQ_ClassType JQ_RaidFriendItemCtrl::a_btClassID() const
{
    return m_vFriendINFO ? m_vFriendINFO->a_eClassType() : JQ_ClassType::none;
}
