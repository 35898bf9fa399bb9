/*
 * Manages the party a player takes into a territory battle. Each slot has a companion's gear,
 * skills, costumes, ancient forces and a character built from them, kept at one index across
 * parallel arrays. The party is also remembered in a config on the account manager, from which
 * Activate refills the slots. OnClickStart sends the member IDs and the way of payment; when the
 * join succeeds, OnTerritoryStart registers the companions as bots and loads the stage. SetSlot
 * and ClearSelectBotData keep slots and remembered list in step, matching them by member ID.
 */
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"

#include <algorithm>
#include <string>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBattleInnerFrame.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildTerritoryAreaItemCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_TerritoryAlong.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildTerritoryMemberMgrCtrl,
    FIELD(m_vMySlot), FIELD(m_vMemberSlot), FIELD(m_vStartButtonIcon), FIELD(m_vStartButtonValue),
    METHOD(Activate), METHOD(OnClickStart), METHOD(OnClickAuto), METHOD(OnClickAutoFormation), METHOD(OnClose),
    METHOD(OnSelectGuildMember), METHOD(OnUserDetailInfo), METHOD(OnAutoFormation), METHOD(OnAutoDetailInfo),
    METHOD(OnTerritoryStart))
// clang-format on

namespace {

// Null when there is no shop or no territory tab. The result points at the shop's own list and is
// no copy, so it is for use at once, not for keeping.
const JQ_ShopMGR::ShopList* TerritoryShopRows()
{
    auto vShop = JQ_ShopMGR::a_inst();
    if (!vShop) {
        return nullptr;
    }
    const auto& dicShop = vShop->a_dicShop();
    const auto it = dicShop.find(JQ_ShopTabType::territory);
    return it != dicShop.end() ? &it->second : nullptr;
}

// The war tab of the guild screen when it is the current inner frame.
Ref<JQ_GuildBattleInnerFrame> CurrentBattleFrame()
{
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    auto vView = vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
    // The cast gives null when another tab is open, which callers treat as no selected area.
    return vView ? vView->a_vCurrInnerFrame().As<JQ_GuildBattleInnerFrame>() : nullptr;
}

// Makes the config on first use, so callers always get a real object. It belongs to the account
// manager, which lets the remembered party outlast this popup.
JQ_TerritoryConfig& TerritoryConfig()
{
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    if (!vAccountMGR->a_vTerritoryConfig()) {
        vAccountMGR->a_vTerritoryConfig(Shared<JQ_TerritoryConfig>::Make());
    }
    return *vAccountMGR->a_vTerritoryConfig();
}

// 0 stands for no companion or one without a member. The same ID is stored as the serial number of
// a slot's character, which is how the two are compared.
std::int64_t MemberID(const Shared<JQ_TerritoryAlong>& vAlong)
{
    return vAlong && vAlong->a_vGuildMember() ? vAlong->a_vGuildMember()->a_lMemberID() : 0;
}

} // namespace

// All five arrays get their full size here, so after IsSlot has passed, an index can be used on
// each of them unchecked.
JQ_GuildTerritoryMemberMgrCtrl::JQ_GuildTerritoryMemberMgrCtrl()
    : m_vBotGEARs(kBotSlots), m_vBotSkillList(kBotSlots), m_vBotCOSTUMEs(kBotSlots), m_vBotDB(kBotSlots),
      m_vBotANCIENTs(kBotSlots)
{
}

bool JQ_GuildTerritoryMemberMgrCtrl::IsSlot(int iSlotIndex) const
{
    return iSlotIndex >= 0 && iSlotIndex < kBotSlots;
}

const Shared<JQ_CharacterDB>& JQ_GuildTerritoryMemberMgrCtrl::a_vBotDB(int iSlotIndex) const
{
    // The function returns a reference, so a bad index needs a lasting null object to refer to.
    static const Shared<JQ_CharacterDB> vNone;
    return IsSlot(iSlotIndex) ? m_vBotDB[static_cast<std::size_t>(iSlotIndex)] : vNone;
}

// Asks the slot widget for its member, not the bot arrays; null for an index without a widget.
Shared<JQ_GuildMember> JQ_GuildTerritoryMemberMgrCtrl::GetSlotMember(int iSlotIndex) const
{
    auto vSlot = At(m_vMemberSlot, iSlotIndex);
    return vSlot ? vSlot->a_vGuildMember() : nullptr;
}

// The invitation list uses this to leave out members already placed.
bool JQ_GuildTerritoryMemberMgrCtrl::IsInSlot(std::int64_t lMemberNo) const
{
    for (const auto& vSlot : m_vMemberSlot) {
        if (vSlot && vSlot->a_vGuildMember() && vSlot->a_vGuildMember()->a_lMemberID() == lMemberNo) {
            return true;
        }
    }
    return false;
}

void JQ_GuildTerritoryMemberMgrCtrl::Activate()
{
    GetObject()->SetActive(true);
    // Runs before the account check, so the slots are refilled even when the player's own member
    // is not available.
    ResetTerritoryMember();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vMySlot = m_vMySlot.TryLock();
    auto vMe = vAccount ? vAccount->a_vMyGuildMember() : nullptr;
    if (!vMySlot || !vMe) {
        return;
    }
    vMySlot->GetObject()->SetActive(true);
    vMySlot->a_iTerritorySlotIndex(0);
    vMySlot->ResetITEM(vMe, vAccount->GetCharacterDB());
    for (std::size_t i = 0; i < m_vMemberSlot.size(); ++i) {
        if (m_vMemberSlot[i]) {
            // Each widget learns its index, which has to equal its place in m_vMemberSlot because
            // the bot arrays use the same numbers.
            m_vMemberSlot[i]->a_iTerritorySlotIndex(static_cast<int>(i));
        }
    }
    // Drops the choice of an earlier opening, so nothing is taken as selected yet.
    m_vSelectMember = nullptr;
    m_iSelectSlotIndex = kNoSlot;
    ResetPriceType();
}

void JQ_GuildTerritoryMemberMgrCtrl::OnClose(Ref<JQ_GameObjCtrl> vCtrl)
{
    if (vCtrl) {
        vCtrl->Disable();
    }
}

void JQ_GuildTerritoryMemberMgrCtrl::ResetTerritoryMember()
{
    // The remembered party goes back into the first slots; a slot past it is emptied,
    // so no companion can show twice.
    auto& vList = TerritoryConfig().a_vTerritoryMemberList();
    if (vList.size() > static_cast<std::size_t>(kBotSlots)) {
        // Entries are appended, so the cut drops the ones added last.
        vList.resize(kBotSlots);
    }
    // A copy, because SetSlot can erase from the remembered list while this loop is still reading
    // it.
    const std::vector<Shared<JQ_TerritoryAlong>> vRestore = vList;
    // What the slots showed before gives way first, so it takes no entry with it.
    for (int i = 0; i < kBotSlots; ++i) {
        // Suppose slot 0 still held member 5 and the list is now {7, 5}. Putting 7 into slot 0
        // would count 5 as replaced and erase it from the list; with the slot emptied first,
        // nothing is erased.
        ClearBot(i);
    }
    for (int i = 0; i < kBotSlots; ++i) {
        if (static_cast<std::size_t>(i) < vRestore.size()) {
            SetSlot(i, vRestore[static_cast<std::size_t>(i)]);
        }
        auto vSlot = At(m_vMemberSlot, i);
        // Goes by the bot character, so a slot whose companion SetSlot refused is switched off
        // too.
        if (vSlot && !a_vBotDB(i)) {
            vSlot->OnActiveSlot(false);
        }
    }
}

// Puts a companion into a slot. The character is built before anything is changed, so a refused
// companion leaves the slot as it was. The remembered list only loses the replaced member here;
// adding the new one is the job of AddTerritoryMember.
void JQ_GuildTerritoryMemberMgrCtrl::SetSlot(int iSlotIndex, Shared<JQ_TerritoryAlong> vAlong)
{
    if (!vAlong || !IsSlot(iSlotIndex)) {
        return;
    }
    // A member whose class has no record can not play as a bot.
    auto vDB = GetCharacterDB(vAlong);
    if (!vDB) {
        return;
    }
    // A slot filled again gives up its earlier companion.
    if (const auto& vOld = m_vBotDB[static_cast<std::size_t>(iSlotIndex)];
        vOld && vOld->a_lSerialNO() != MemberID(vAlong)) {
        // Has to run before m_vBotDB[i] is overwritten, since it finds the entry by the old
        // character's serial number. The same member set again is not removed.
        ClearSelectBotData(iSlotIndex);
    }
    const auto i = static_cast<std::size_t>(iSlotIndex);
    m_vBotGEARs[i] = vAlong->a_vGEARs();
    m_vBotSkillList[i] = vAlong->a_vSKILLs();
    m_vBotCOSTUMEs[i] = vAlong->a_vCOSTUMEs();
    m_vBotANCIENTs[i] = vAlong->a_vANCIENTs();
    // The member ID becomes the serial number; without it ClearSelectBotData could not find this
    // companion's entry later.
    vDB->a_lSerialNO(MemberID(vAlong));
    m_vBotDB[i] = vDB;
    if (auto vSlot = At(m_vMemberSlot, iSlotIndex)) {
        vSlot->ResetITEM(vAlong->a_vGuildMember(), vDB);
        vSlot->OnActiveSlot(true);
    }
}

// Remembers a companion once per member and class. Adding member 5 twice with one class leaves one
// entry, while member 5 with a second class makes another.
void JQ_GuildTerritoryMemberMgrCtrl::AddTerritoryMember(Shared<JQ_TerritoryAlong> vAlong)
{
    if (!vAlong) {
        return;
    }
    auto& vList = TerritoryConfig().a_vTerritoryMemberList();
    const bool bKnown = std::any_of(vList.begin(), vList.end(), [&vAlong](const auto& vEntry) {
        return vEntry && vEntry->a_eClassType() == vAlong->a_eClassType() &&
               MemberID(vEntry) == MemberID(vAlong);
    });
    if (!bKnown) {
        vList.push_back(std::move(vAlong));
    }
}

// Forgets the slot's companion in the remembered list but leaves the slot's own data in place. An
// empty slot or a bad index has no character, so nothing happens.
void JQ_GuildTerritoryMemberMgrCtrl::ClearSelectBotData(int iSlotIndex)
{
    const auto& vDB = a_vBotDB(iSlotIndex);
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    // Reads the config directly instead of through TerritoryConfig(), so a lookup does not create
    // one.
    if (!vDB || !vAccountMGR || !vAccountMGR->a_vTerritoryConfig()) {
        return;
    }
    auto& vList = vAccountMGR->a_vTerritoryConfig()->a_vTerritoryMemberList();
    // Compares the member ID alone, not the class, and removes the first match only.
    const auto it = std::find_if(vList.begin(), vList.end(), [&vDB](const auto& vEntry) {
        return MemberID(vEntry) == vDB->a_lSerialNO();
    });
    if (it != vList.end()) {
        vList.erase(it);
    }
}

// Empties the slot's five entries together, so no gear or skills remain without their character.
// The remembered list and the slot widget are not touched.
void JQ_GuildTerritoryMemberMgrCtrl::ClearBot(int iSlotIndex)
{
    if (!IsSlot(iSlotIndex)) {
        return;
    }
    const auto i = static_cast<std::size_t>(iSlotIndex);
    m_vBotGEARs[i].clear();
    m_vBotSkillList[i].clear();
    m_vBotCOSTUMEs[i].clear();
    m_vBotDB[i] = nullptr;
    m_vBotANCIENTs[i].clear();
}

// True when the player has fewer territory keys than the key price: with a price of 3, holding 2
// gives true and holding 3 gives false. The first row priced in keys decides; without such a row
// the answer is false.
bool JQ_GuildTerritoryMemberMgrCtrl::GetUseZiro() const
{
    const auto* vRows = TerritoryShopRows();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vRows || !vAccount) {
        return false;
    }
    for (const auto& vRow : *vRows) {
        auto vData = vRow ? vRow->a_vShopData() : nullptr;
        if (vData && vData->a_ePriceType() == JQ_ShopPriceType::terrikey) {
            return vAccount->GetResources(JQ_ResourceType::Territory_key) < vData->a_iPriceValue();
        }
    }
    return false;
}

// Shows on the start button the price that GetUseZiro would choose now. A price of 3 reads "X3".
// If several rows have that price type, the last one stays on the button.
void JQ_GuildTerritoryMemberMgrCtrl::ResetPriceType()
{
    const auto* vRows = TerritoryShopRows();
    if (!vRows) {
        return;
    }
    const auto ePrice = GetUseZiro() ? JQ_ShopPriceType::ziro : JQ_ShopPriceType::terrikey;
    for (const auto& vRow : *vRows) {
        auto vData = vRow ? vRow->a_vShopData() : nullptr;
        if (!vData || vData->a_ePriceType() != ePrice) {
            continue;
        }
        if (auto vIcon = m_vStartButtonIcon.TryLock()) {
            vIcon->SetSpriteName(vData->a_strPriceIcon());
        }
        if (auto vValue = m_vStartButtonValue.TryLock()) {
            vValue->SetText("X" + std::to_string(vData->a_iPriceValue()));
        }
    }
}

void JQ_GuildTerritoryMemberMgrCtrl::OnClickStart()
{
    auto vBattle = CurrentBattleFrame();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vArea = vBattle ? vBattle->a_vCurrSelectedArea() : nullptr;
    // Without a selected area there is no stage to enter.
    auto vStage = vArea ? vArea->a_vStageCTRL().TryLock() : nullptr;
    if (!vAccount || !vStage) {
        return;
    }
    // Empty slots stay 0 and keep their place: members 11 and 12 in slots 0 and 2 are sent as 11,
    // 0, 12, 0. The call below reads four entries, so kBotSlots must not go below 4.
    std::int64_t lMembers[kBotSlots] = {};
    for (int i = 0; i < kBotSlots; ++i) {
        if (auto vMember = GetSlotMember(i)) {
            lMembers[i] = vMember->a_lMemberID();
        }
    }
    // The payment is worked out again at the click, so it follows the keys held now. The battle is
    // prepared only once the success callback runs.
    StartRoutine(vAccount->DoAPI_GUILD_TERRITORY_JOIN(vStage->a_iStageID(), GetUseZiro(), lMembers[0],
                                                      lMembers[1], lMembers[2], lMembers[3], 0,
                                                      CreateEventDelegate(Self(), "OnTerritoryStart")));
}

void JQ_GuildTerritoryMemberMgrCtrl::OnTerritoryStart()
{
    // Looked up again because the reply comes later, when the tab or the selected area may be
    // gone. What is selected now is what gets loaded.
    auto vBattle = CurrentBattleFrame();
    auto vArea = vBattle ? vBattle->a_vCurrSelectedArea() : nullptr;
    auto vStage = vArea ? vArea->a_vStageCTRL().TryLock() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The stage comes from the area, so once vStage is known to be set, vArea can be used without
    // its own test.
    if (!vStage || !vArea->a_vDATA() || !vAccount) {
        return;
    }
    const auto& vMap = vArea->a_vDATA();
    // ResetITEM may have given the control the plunder stage or none, so the territory stage is
    // set before loading.
    vStage->a_iStageID(vMap->a_iTerritoryStageID());
    auto vCharDB = vAccount->GetCharacterDB();
    auto vStageDB = vCharDB ? vCharDB->GetStageDB(vMap->a_iTerritoryStageID()) : nullptr;
    if (!vStageDB) {
        return;
    }
    // The account keeps the ID in one byte, so it has to lie within 0 to 255.
    vAccount->a_btSelectedTerritoryID(static_cast<std::uint8_t>(vMap->a_iID()));
    // The bots are registered before the scene load is requested.
    CreateBots(vStageDB);
    vStage->LoadScene();
}

// Pairs the stage's bot rows with the party slots by index: the row gives position, rotation,
// relation and range, the slot gives the character.
void JQ_GuildTerritoryMemberMgrCtrl::CreateBots(const Shared<JQ_StageDB>& vStageDB)
{
    const auto& vStage = vStageDB ? vStageDB->a_vStageData() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vStage || vStage->a_vStageBotData().empty() || !vResMGR) {
        return;
    }
    // AddBOT is called once per companion, so bots from an earlier battle are removed first.
    vResMGR->ClearBOTs();
    auto vGuild = JQ_GuildViewInnerFrameBase::a_vGUILD();
    const std::string strGuildName = vGuild ? vGuild->a_strGuildName() : std::string();
    // Without a guild the bots get an empty guild name and the symbol -1.
    const int iGuildSymbol = vGuild ? vGuild->a_iSymbolID() : -1;
    const auto& vBots = vStage->a_vStageBotData();
    // The shorter of the two sets the limit: with 3 bot rows and 4 slots, the companion in slot 3
    // is not added.
    for (std::size_t i = 0; i < vBots.size() && i < static_cast<std::size_t>(kBotSlots); ++i) {
        const auto& vBot = vBots[i];
        const auto& vDB = m_vBotDB[i];
        auto vMember = GetSlotMember(static_cast<int>(i));
        if (!vBot || !vDB || !vMember || vMember->a_eClassID() == JQ_ClassType::none) {
            // A skipped slot leaves its bot row unused; later companions do not move up and keep
            // their own positions.
            continue;
        }
        vResMGR->AddBOT(m_vBotGEARs[i], m_vBotSkillList[i], m_vBotCOSTUMEs[i], m_vBotANCIENTs[i],
                        vDB->a_lEXP(), vDB->a_eGearSetID(), vMember->a_eClassID(), vMember->a_strMemberName(),
                        vBot->a_vPosition(), vBot->a_vRotation(), vBot->a_eRelation(), vBot->a_fRange(),
                        strGuildName, iGuildSymbol);
    }
}

Shared<JQ_CharacterDB> JQ_GuildTerritoryMemberMgrCtrl::GetCharacterDB(const Shared<JQ_TerritoryAlong>& vAlong)
{
    if (!vAlong) {
        return nullptr;
    }
    return GetCharacterDB(vAlong->a_lExp(), vAlong->a_eClassType(), vAlong->a_vGEARs(), vAlong->a_vSKILLs(),
                          vAlong->a_vCOSTUMEs(), vAlong->a_vANCIENTs(), vAlong->a_eGearSet());
}

// Builds a character for a companion from its parts, without touching the slots. It gives null for
// class none or a class without data, which SetSlot takes as a refusal.
Shared<JQ_CharacterDB> JQ_GuildTerritoryMemberMgrCtrl::GetCharacterDB(
    std::int64_t lExp, JQ_ClassType eClass, const std::vector<Shared<JQ_GearItem>>& vGEARs,
    const std::vector<Shared<JQ_CharSkillBase>>& vSKILLs,
    const std::vector<Shared<JQ_CostumeItem>>& vCOSTUMEs,
    const std::vector<Shared<JQ_AncientForce>>& vANCIENTs, JQ_GearSetType eGearSet)
{
    if (eClass == JQ_ClassType::none) {
        return nullptr;
    }
    auto vClassRow = JQ_ClassData::GetClassData(eClass);
    auto vDB = vClassRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow) : nullptr;
    if (!vDB) {
        return nullptr;
    }
    // Set before the costumes, because the costume step reads the gear set back from the character
    // to decide what is worn.
    vDB->a_eGearSetID(eGearSet);
    for (const auto& vSkill : vSKILLs) {
        if (vSkill) {
            vDB->AddSKILL(vSkill, false);
        }
    }
    vDB->a_lEXP(lExp);
    for (const auto& vGear : vGEARs) {
        if (vGear) {
            // The gear pieces are passed on as shared handles, not copied, so UpdateSTATs acts on
            // the same objects the companion holds.
            vDB->EquipGEAR(vGear);
            vGear->UpdateSTATs();
        }
    }
    // With costumes given, the new character's selection is wiped first, so only those equipped
    // below count. Without them, whatever it started with is kept.
    if (!vCOSTUMEs.empty()) {
        for (auto& dicSelect : vDB->a_dicSelectCOSTUMEs()) {
            dicSelect.clear();
        }
        const auto iSet = static_cast<std::size_t>(vDB->a_eGearSetID());
        for (const auto& vCostume : vCOSTUMEs) {
            if (!vCostume) {
                continue;
            }
            vDB->AddCOSTUME(vCostume, false);
            // The size test covers a costume with fewer flags than there are gear sets: with set 1
            // and a single flag, it is added but not equipped.
            if (iSet < vCostume->a_bGearSet().size() && vCostume->a_bGearSet()[iSet]) {
                vDB->EquipCOSTUME(vCostume);
            }
            // The element is tested apart from the look, so a costume can be equipped for either
            // one, both or neither.
            if (vCostume->GetElementEquipState(vDB->a_eGearSetID())) {
                vDB->EquipElementCOSTUME(vCostume);
            }
        }
    }
    // New objects are made from group, applying and liberate state, so the character does not
    // share them with the companion. If two forces have the same group, the later one replaces the
    // earlier.
    if (auto dicForces = vANCIENTs.empty() ? nullptr : vDB->a_dicAncientForce()) {
        for (const auto& vForce : vANCIENTs) {
            if (vForce) {
                (*dicForces)[vForce->a_iSetGroupID()] = Shared<JQ_AncientForce>::Make(
                    vForce->a_iSetGroupID(), vForce->a_bApplying(), vForce->a_bLiberate());
            }
        }
    }
    // Comes last so that the totals are worked out after skills, experience, gear, costumes and
    // forces are in place.
    vDB->UpdateSTATs();
    return vDB;
}
