#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

class JQ_Guild;
class JQ_GuildManagementInnerFrame;
class JQ_GuildMember;
class JQ_GuildMemberItemCtrl;
class JQ_GuildPersonalInfomation;
class JQ_GuildPositionData;
enum class JQ_GuildMemberPositionType : std::uint8_t;

// The member popup of the management frame: the touched member's row and the
// buttons to expel, demote, promote and hand over the guild.
class JQ_GuildMemberMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildMemberMgrCtrl, JQ_SimpleComp)
public:
    enum class JQ_GuildMemeberMgrButtons : std::uint8_t {
        Ban_Active = 0,
        Ban_InActive = 1,
        Demotion_Active = 2,
        Demotion_InActive = 3,
        Promotion_Active = 4,
        Promotion_InActive = 5,
        Mandate = 6,
        Count = 7,
    };
    // The action bytes of the member save.
    static constexpr std::uint8_t kActionPosition = 1;
    static constexpr std::uint8_t kActionBan = 3;

    // Which buttons a player of position eMine sees live for a member of eTheirs.
    struct Buttons {
        bool bBan = false;
        bool bDemotion = false;
        bool bPromotion = false;
        bool bMandate = false;
    };
    static Buttons GetButtons(JQ_GuildMemberPositionType eMine, JQ_GuildMemberPositionType eTheirs,
                              const Shared<JQ_GuildPositionData>& vMineRow);
    // The position a promotion or demotion gives; none where the step does not exist.
    static bool PromotedPosition(JQ_GuildMemberPositionType eTheirs, JQ_GuildMemberPositionType& eNew);
    static bool DemotedPosition(JQ_GuildMemberPositionType eTheirs, JQ_GuildMemberPositionType& eNew);

    void ResetCTRL(Shared<JQ_GuildMember> vMember, Ref<engine::Component> vParent);
    // Bound to the live buttons.
    void OnMandate();
    void OnBan();
    void OnDemotion();
    void OnPromotion();
    // Replies of the member save.
    void OnMandateResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue, std::string strName);
    void OnDemotionResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue, std::string strName);
    void OnPromotionRepsonse(std::uint8_t btAction, std::int64_t lTarget, int iValue, std::string strName);
    void OnBanResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue, std::string strName);

    const Shared<JQ_GuildMember>& a_vMember() const { return m_vMember; }

private:
    void ResetAuthorityByButtons();
    void SaveMember(std::uint8_t btAction, JQ_GuildMemberPositionType eGrade, Shared<Callback> vResponse);
    void OnPositionChanged(std::int64_t lTarget, int iValue, const std::string& strName);

    Shared<JQ_GuildPersonalInfomation> m_vGuildPersonalInfo;
    Shared<JQ_Guild> m_vGuild;
    Shared<JQ_GuildMember> m_vMember;
    Ref<JQ_GuildManagementInnerFrame> m_vParent;
    // Indexed by JQ_GuildMemeberMgrButtons.
    std::vector<Ref<engine::Object>> m_vManagementButtons;
    Ref<JQ_GuildMemberItemCtrl> m_vMemberITEM;
};
