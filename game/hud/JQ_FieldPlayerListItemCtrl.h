#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_Components.h"
#include "game/hud/JQ_FieldPlayerListTypes.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_BattleFieldData;
class JQ_CharacterCtrl;

// One line of a field player list: a player's level, name, class, HP, kills and deaths,
// revival count-down, target mark, kick button and contribution. Tapping it can make
// that player the main character's target. The same line serves as a friend line.
class JQ_FieldPlayerListItemCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_FieldPlayerListItemCtrl, JQ_Component)
public:
    enum class JQ_UserLabel : std::uint8_t {
        level = 0,
        name = 1,
        kill = 2,
        death = 3,
        revival = 4,
        test1 = 5,
        test2 = 6,
    };

    // Binds the line to a unit (or to none) and draws it.
    void ResetITEM(JQ_Listlocation eLocation, JQ_FieldType eFieldType, Shared<Callback> vEventDelegate,
                   Ref<JQ_CharacterCtrl> vCtrl);
    void UpdateItemInfo(JQ_ItemState eSTATE);
    void CalcRevivalTimer();
    void UpdateSTATE(JQ_ItemState eSTATE);
    void ResetLabelColor(JQ_UserLabel eLABEL, JQ_ItemState eUSERSTATE);
    Ref<engine::Label> GetItemLabel(JQ_UserLabel eLABEL);
    JQ_ClassType GetCless();
    void ResetBoardColor();
    void ResetHPGaugeColor();
    void ResetCharacterICON();
    void ResetJoinState();
    void DeathCheck();
    void ResetInfo();
    // Marks or unmarks the line's player as the main character's target.
    void SetTarget(bool bActive);
    void ResetDamagePerLabel(int iPercent, glm::vec4 vColor);
    // Can show the kick button but never hide it.
    void ResetKickButton(bool bState);
    void ResetActiveStateIcon(int iIndex, bool bActive);
    void ResetFriendName(std::int64_t lFriendID, const std::string& strName, int iLoginDate,
                         std::int64_t lExp, std::uint8_t btClassID);
    void EnableFriendType();
    void OnItemClick();
    void InviteFriend();
    void KickPlayer();

    const Ref<JQ_CharacterCtrl>& a_vITEM() const { return m_vItemCtrl; }
    int a_iLoginDate() const { return m_iLoginDate; }
    std::int64_t a_lFriendID() const { return m_lFriendID; }
    void a_lFriendID(std::int64_t lFriendID) { m_lFriendID = lFriendID; }
    const std::string& a_strName() const { return m_strName; }
    JQ_TeamType a_eTeamType() const { return m_eTeamType; }
    JQ_Listlocation a_eLocation() const { return m_eLocation; }

protected:
    void OnFrame() override;

private:
    // The colour of the line's team in a three-entry table; a team outside the table
    // counts as None.
    static int TeamIndex(JQ_TeamType eTeam);

    Ref<JQ_CharacterCtrl> m_vItemCtrl;
    JQ_FieldType m_eFieldType = JQ_FieldType::subjugate;
    JQ_ClassType m_eClass = JQ_ClassType::none;
    JQ_Listlocation m_eLocation = JQ_Listlocation::left;
    JQ_TeamType m_eTeamType = JQ_TeamType::None;
    Shared<Callback> m_vEventDelegate;
    Shared<JQ_BattleFieldData> m_vBattleData;
    JQ_StageType m_eStageType = JQ_StageType::count;
    int m_iLoginDate = 0;
    std::int64_t m_lFriendID = 0;
    std::string m_strName;
    Ref<engine::Sprite> m_vBoard;
    std::vector<Ref<engine::Object>> m_vStateIcon;
    std::vector<Ref<engine::Object>> m_vCharacterICONs;
    std::vector<Ref<engine::Label>> m_vItemLables;
    Ref<engine::Sprite> m_vHPGauge;
    std::vector<Ref<engine::Object>> m_vItemBasic;
    std::vector<glm::vec4> m_vBoardColors;
    std::vector<glm::vec4> m_vHPGaugeColors;
    std::vector<glm::vec4> m_vFontColors;
    std::vector<Ref<engine::Object>> m_vFriendType;
    Ref<engine::Object> m_vKickButton;
    Ref<engine::Label> m_vDamagePerLabel;
};
