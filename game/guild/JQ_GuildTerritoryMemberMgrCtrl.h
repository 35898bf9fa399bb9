/*
 * Keeps the companion slots of a territory party and the character data that goes with them. A
 * fill by hand or by EXP sends a member-detail request, and the reply comes back to a handler
 * here, which packs it into a JQ_TerritoryAlong and hands it to SetSlot. AddTerritoryMember
 * follows only when the slot then has a character record. The fill by rating first loads details
 * for the guild's member list into a cache, one request after another, and then fills the empty
 * slots from it without asking again.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_AncientForce;
class JQ_CharacterDB;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GameObjCtrl;
class JQ_GearItem;
class JQ_GuildMember;
class JQ_GuildMemberItemCtrl;
class JQ_StageDB;
class JQ_TerritoryAlong;
// The underlying type is spelled out so that these enums are complete here and can be passed by
// value without their own headers. It must match the one in the full definition.
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;

// The territory battle party: the player's slot and up to four guild companions, who
// enter the stage as bots built from their real characters.
class JQ_GuildTerritoryMemberMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildTerritoryMemberMgrCtrl, JQ_SimpleComp)
public:
    // FillByRating stops at this many slots even if m_vMemberSlot is longer, so it touches indexes
    // 0 to 3.
    static constexpr int kBotSlots = 4;
    // Stands for no slot. The rating load passes it because its replies go to the cache, and 255
    // lies well outside 0 to 3.
    static constexpr int kNoSlot = 255;

    JQ_GuildTerritoryMemberMgrCtrl();

    // The war tab's ready button.
    void Activate();
    void OnClickStart();
    // Fill by rating.
    void OnClickAuto();
    // Fill by EXP.
    void OnClickAutoFormation();
    void OnClose(Ref<JQ_GameObjCtrl> vCtrl);
    // An invitation row was chosen for a slot.
    void OnSelectGuildMember(Shared<JQ_GuildMember> vMember, int iSlotIndex);
    // A slot item empties its slot: these two, in this order.
    void ClearSelectBotData(int iSlotIndex);
    void ClearBot(int iSlotIndex);

    // Replies of the member-detail call; the member and slot they answer travel with them.
    void OnUserDetailInfo(std::int64_t lExp, JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
                          std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                          std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                          std::vector<Shared<JQ_AncientForce>> vANCIENTs, JQ_GearSetType eGearSet,
                          Shared<JQ_GuildMember> vMember, int iSlotIndex);
    // RequestMemberDetail names the three reply handlers by string, so a renamed handler needs its
    // string changed too. The parameters keep the reply's order: seven reply values, then the
    // member, then the slot.
    void OnAutoFormation(std::int64_t lExp, JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
                         std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                         std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                         std::vector<Shared<JQ_AncientForce>> vANCIENTs, JQ_GearSetType eGearSet,
                         Shared<JQ_GuildMember> vMember, int iSlotIndex);
    // Takes no slot, since it only adds to the cache.
    void OnAutoDetailInfo(std::int64_t lExp, JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
                          std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                          std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                          std::vector<Shared<JQ_AncientForce>> vANCIENTs, JQ_GearSetType eGearSet,
                          Shared<JQ_GuildMember> vMember);
    // The join was accepted.
    void OnTerritoryStart();

    void ResetTerritoryMember();
    void ResetPriceType();
    bool GetUseZiro() const;
    void SetSlot(int iSlotIndex, Shared<JQ_TerritoryAlong> vAlong);
    void AddTerritoryMember(Shared<JQ_TerritoryAlong> vAlong);
    // Empties the cache and starts loading it again; the details themselves arrive later through
    // OnAutoDetailInfo.
    void SetGuildMemberDetailInfo();
    void CreateBots(const Shared<JQ_StageDB>& vStageDB);
    // Has to accept an empty pointer: FillByRating passes one for a member the cache does not
    // hold, and skips that member when no record comes back.
    static Shared<JQ_CharacterDB> GetCharacterDB(const Shared<JQ_TerritoryAlong>& vAlong);
    static Shared<JQ_CharacterDB> GetCharacterDB(std::int64_t lExp, JQ_ClassType eClass,
                                                 const std::vector<Shared<JQ_GearItem>>& vGEARs,
                                                 const std::vector<Shared<JQ_CharSkillBase>>& vSKILLs,
                                                 const std::vector<Shared<JQ_CostumeItem>>& vCOSTUMEs,
                                                 const std::vector<Shared<JQ_AncientForce>>& vANCIENTs,
                                                 JQ_GearSetType eGearSet);

    // The member shown in a companion slot; none when the slot is empty or missing.
    Shared<JQ_GuildMember> GetSlotMember(int iSlotIndex) const;
    // Whether any companion slot shows this member.
    bool IsInSlot(std::int64_t lMemberNo) const;

    const Ref<JQ_GuildMemberItemCtrl>& a_vMySlot() const { return m_vMySlot; }
    const std::vector<Ref<JQ_GuildMemberItemCtrl>>& a_vMemberSlot() const { return m_vMemberSlot; }
    // The fills by hand and by EXP read this right after SetSlot; an empty record means the member
    // was not accepted for that slot.
    const Shared<JQ_CharacterDB>& a_vBotDB(int iSlotIndex) const;
    int a_iSelectSlotIndex() const { return m_iSelectSlotIndex; }
    std::size_t a_iCachedCount() const { return m_vGuildMemberDetailInfo.size(); }

private:
    bool IsSlot(int iSlotIndex) const;
    void RequestMemberDetail(const Shared<JQ_GuildMember>& vMember, int iSlotIndex, const char* strMethod);
    void RequestNextDetail();
    void FillByRating();
    Shared<JQ_TerritoryAlong> MakeAlong(std::int64_t lExp, JQ_ClassType eClass,
                                        std::vector<Shared<JQ_GearItem>> vGEARs,
                                        std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                        std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                        std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                        JQ_GearSetType eGearSet, Shared<JQ_GuildMember> vMember) const;

    // The member and slot of the latest request. The reply handlers do not read these two, as they
    // work from the values carried with the request.
    Shared<JQ_GuildMember> m_vSelectMember;
    int m_iSelectSlotIndex = kNoSlot;
    // The rating fill's cache, in the order the replies came in. OnClickAuto reloads it when its
    // size differs from the guild's member count.
    std::vector<Shared<JQ_TerritoryAlong>> m_vGuildMemberDetailInfo;
    // Position in the guild's member list of the next detail to request, already one past the
    // member whose reply is awaited.
    int m_iGuildMemberDetailInfoIndex = 0;
    std::vector<std::vector<Shared<JQ_GearItem>>> m_vBotGEARs;
    std::vector<std::vector<Shared<JQ_CharSkillBase>>> m_vBotSkillList;
    std::vector<std::vector<Shared<JQ_CostumeItem>>> m_vBotCOSTUMEs;
    std::vector<Shared<JQ_CharacterDB>> m_vBotDB;
    std::vector<std::vector<Shared<JQ_AncientForce>>> m_vBotANCIENTs;
    Ref<JQ_GuildMemberItemCtrl> m_vMySlot;
    // Companion slots only. The position in this list is the slot index given to SetSlot, and an
    // entry may be empty, so it is tested before use.
    std::vector<Ref<JQ_GuildMemberItemCtrl>> m_vMemberSlot;
    Ref<engine::Sprite> m_vStartButtonIcon;
    Ref<engine::Label> m_vStartButtonValue;
};
