#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_AncientForce;
class JQ_CharacterDB;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_Guild;
class JQ_GuildMember;
class JQ_GuildTerriRankMemberData;
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;
enum class JQ_GuildMemberPositionType : std::uint8_t;
enum class JQ_GuildWarState : std::uint8_t;

// One guild member: a row of the member list or of a territory ranking, the row of
// the member popup, or a slot of the territory team.
class JQ_GuildMemberItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildMemberItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_GuildMemberLabel : std::uint8_t {
        level = 0,
        name = 1,
        position = 2,
        acctime = 3,
        honor = 4,
        Ranking = 5,
        Tier = 6,
        count = 7,
    };
    enum class JQ_TerritorySlotActiveType : std::uint8_t { active = 0, inactive = 1 };

    // An owner away this many days or more may be replaced.
    static constexpr int kSucceedOwnerDays = 7;
    // How far a ranking fill moves the class icon, level and position to the right.
    static constexpr float kRankingShiftX = 70.0f;
    static constexpr int kNoTerritorySlot = 255;

    void ResetITEM(Shared<JQ_GuildMember> vMember, Shared<JQ_Guild> vGuild, Shared<Callback> vReaction);
    void ResetITEM(Shared<JQ_GuildTerriRankMemberData> vRow, Shared<JQ_Guild> vGuild);
    void ResetITEM(Shared<JQ_GuildMember> vMember, Shared<JQ_CharacterDB> vCharacter);
    void ResetPointIcon(JQ_GuildWarState eState, std::int64_t lPoints);
    void ResetLoginTime(int iSeconds, JQ_GuildMemberPositionType ePosition);

    // Bound in the row's layouts.
    void OnClickITEM();
    void OnMemberDetailInfo();
    void OnClickSucceedOwner();
    void OnClickActiveSlot();
    void OnClickInActiveSlot();
    void OnActiveSlot(bool bActive);
    // The takeover box's OK, and the replies of the calls.
    void SendChangeAPI();
    void OnMandateResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue, std::string strName);
    void OnUserDetailInfoResponse(std::int64_t lExp, JQ_ClassType eClass,
                                  std::vector<Shared<JQ_GearItem>> vGEARs,
                                  std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                  std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                  std::vector<Shared<JQ_AncientForce>> vANCIENTs, JQ_GearSetType eGearSet);

    // The login-time text key and its argument (none below 0) of those seconds.
    struct LoginText {
        const char* strKEY;
        int iArg;
    };
    static LoginText GetLoginText(int iSeconds);
    // The takeover button shows for an owner away at least kSucceedOwnerDays days.
    static bool CanSucceedOwner(int iSeconds, JQ_GuildMemberPositionType ePosition);

    const Shared<JQ_GuildMember>& a_vGuildMember() const { return m_vGuildMember; }
    int a_iTerritorySlotIndex() const { return m_iTerritorySlotIndex; }
    void a_iTerritorySlotIndex(int iValue) { m_iTerritorySlotIndex = iValue; }
    std::int64_t a_lUserNo() const { return m_lUserNo; }
    const std::string& a_strNickName() const { return m_strNickName; }
    bool a_bTouchable() const { return m_vReactionDelegate != nullptr; }
    std::int64_t a_lExp() const { return m_lExp; }

private:
    void KeepGuild(const Shared<JQ_Guild>& vGuild);
    // Class and EXP of the row: the selected character's for the player's own row.
    void ResetClassAndLevel(bool bMine, JQ_ClassType eClass, std::int64_t lExp);
    void ResetPositionLabel(JQ_GuildMemberPositionType ePosition);
    void ResetLabel(JQ_GuildMemberLabel eLabel, const std::string& strKEY,
                    const std::vector<engine::FormatArg>& args);
    Ref<engine::Label> GetLabel(JQ_GuildMemberLabel eLabel) const;
    void SetRankingMode(std::size_t iIndex, bool bActive);

    std::uint8_t m_btGameDB = 0;
    std::int64_t m_lUserNo = 0;
    std::string m_strNickName;
    std::string m_strGuildName;
    int m_iGuildSymbolID = -1;
    Shared<JQ_GuildMember> m_vGuildMember;
    std::int64_t m_lExp = 0;
    std::vector<Shared<JQ_GearItem>> m_vGEARs;
    std::vector<Shared<JQ_CharSkillBase>> m_vSkillList;
    int m_iTerritorySlotIndex = kNoTerritorySlot;
    Shared<Callback> m_vReactionDelegate;
    Ref<engine::TouchCollider> m_vCollider;
    Ref<engine::TouchCollider> m_vDetailInfoCollider;
    Ref<engine::Sprite> m_vMemberClassIcon;
    // Indexed by JQ_GuildMemberLabel.
    std::vector<Ref<engine::Label>> m_vMemberLabels;
    // 0 the rank sprite, 1 the rank number, 2 the block every fill shows.
    std::vector<Ref<engine::Object>> m_vRankingMode;
    // Indexed by JQ_TerritorySlotActiveType.
    std::vector<Ref<engine::Object>> m_vTerritorySlotActive;
    // 0 the plunder point icon, 1 the territory point icon.
    std::vector<Ref<engine::Sprite>> m_vMemberPointIcon;
    Ref<engine::Object> m_vSucceedOwnerBtn;
};

// The compact row of another guild's member list.
class JQ_GuildMemberItem2Ctrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildMemberItem2Ctrl, JQ_SimpleComp)
public:
    enum class JQ_GuildMember2Label : std::uint8_t {
        MemberLevel = 0,
        MemberName = 1,
        MemberGrade = 2,
        MemberLoginTime = 3,
        Count = 4,
    };

    void ResetITEM(Shared<JQ_GuildMember> vMember);
    void OnClickITEM();

private:
    void ResetLabel(JQ_GuildMember2Label eLabel, const std::string& strKEY,
                    const std::vector<engine::FormatArg>& args);

    Shared<JQ_GuildMember> m_vGuildMember;
    Ref<engine::Sprite> m_vClassICON;
    std::vector<Ref<engine::Label>> m_vLabel;
};
