#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_AncientForce;
class JQ_CharacterDB;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_FriendInfo;
class JQ_GearItem;
class JQ_RaidPrepareCtrl;

// One candidate of the raid companion list: a friend, one of the player's own other
// characters, or a helper bot. It shows the candidate or takes it into the waiting slot.
class JQ_RaidFriendItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidFriendItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_FriendItemType : std::int32_t { friend_ = 0, mine = 1, basicbot = 2 };

    static constexpr std::array<const char*, 3> kTYPEKEYs{"text_key_friend", "text_key_mycharacter",
                                                          "text_key_raid_helper"};

    // Whether an own character's costume goes along as a companion: its stat bonus or
    // element bonus is on in the character's gear set, or it is worn there.
    static bool TakesCostume(JQ_CharacterDB& vDB, const Shared<JQ_CostumeItem>& vCostume);

    // Fills the entry; a missing candidate destroys it.
    void ResetFIREND(Shared<JQ_FriendInfo> vFriend, JQ_FriendItemType eType);
    // The entry's nickname, rating and division for that character.
    void ResetSummaryInfo(const std::string& strNickName, Shared<JQ_CharacterDB> vChar,
                          const std::string& strRating);

    // Bound to the entry's buttons.
    void OnClickInfoFriend();
    void OnClickInviteFriend();
    // The friend's character from the detail call: shown, or taken into the slot.
    void DoFriendDetailInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                            std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                            std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                            std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                            JQ_ClassType eClass, std::string strGuildName, int iGuildSymbol,
                            JQ_GearSetType eGearSet);
    void DoFriendInvite(std::vector<Shared<JQ_GearItem>> vGEARs,
                        std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                        std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                        std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                        JQ_ClassType eClass, std::string strGuildName, int iGuildSymbol,
                        JQ_GearSetType eGearSet);

    std::int64_t a_lFriendAccNo() const;
    int a_iGameDB() const;
    std::int64_t a_lExp() const;
    std::string a_strFriendName() const;
    JQ_ClassType a_btClassID() const;
    JQ_FriendItemType a_eITEMTYPE() const { return m_eITEMTYPE; }
    void a_vRaidPrepareCTRL(Ref<JQ_RaidPrepareCtrl> vValue) { m_vRaidPrepareCTRL = std::move(vValue); }
    void a_eITEMTYPE(JQ_FriendItemType eValue) { m_eITEMTYPE = eValue; }

private:
    Shared<JQ_FriendInfo> m_vFriendINFO;
    Ref<JQ_RaidPrepareCtrl> m_vRaidPrepareCTRL;
    JQ_FriendItemType m_eITEMTYPE = JQ_FriendItemType::friend_;
    Ref<engine::Sprite> m_vClassSprite;
    Ref<engine::Label> m_vNickNameLabel;
    Ref<engine::Label> m_vLevelLabel;
    Ref<engine::Label> m_vDivisionLabel;
    Ref<engine::Label> m_vGradeLabel;
};
