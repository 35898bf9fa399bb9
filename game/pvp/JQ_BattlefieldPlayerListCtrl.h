#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/hud/JQ_PlayerListCtrl.h"

class JQ_BFPlayerListComponentCtrl;
class JQ_FieldPlayerListItemCtrl;
enum class JQ_ClassType : std::uint8_t;

// Whose damage share a battlefield list shows: the player's own or another's.
enum class JQ_BattleFieldPlayerType : std::uint8_t { self = 0, target = 1 };

// The battlefield player list of the in-stage panel: the own team's column on the
// left, the other team's on the right.
class JQ_BattlefieldPlayerListCtrl : public JQ_PlayerListCtrl {
    ENGINE_CLASS(JQ_BattlefieldPlayerListCtrl, JQ_PlayerListCtrl)
public:
    // Refreshes the list when the player opens it.
    void ResetBattlefieldPlayerList();
    // Shows a player's damage percentage on a squad monster.
    void ResetCalcDamageLabel(float fPercent, JQ_BattleFieldPlayerType eType, std::int64_t lUserID);
    // After a squad boss died: the own label back to 0 and every row reset.
    void ResetCalcDamageLabel();
    const Ref<JQ_BFPlayerListComponentCtrl>& a_vLComponentList() const { return m_vLComponentList; }

private:
    Ref<JQ_BFPlayerListComponentCtrl> m_vLComponentList;
    Ref<JQ_BFPlayerListComponentCtrl> m_vRComponentList;
};

// One column of the battlefield player list.
class JQ_BFPlayerListComponentCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BFPlayerListComponentCtrl, JQ_SimpleComp)
public:
    // Rebuilds the invitable friends, leaving out the friends already present.
    void AddFriendItem(std::vector<std::int64_t> lstFriend);
    // A friend of the friend list offered to the column, then its level and class.
    void UpdateFriendList(std::int64_t lFriendID, const std::string& strFriendName, int iLoginDate);
    void UpdateFriendListInfo(std::int64_t lFriendID, std::int64_t lExp, JQ_ClassType eClassType);
    // The rows of the members shown.
    const std::vector<Ref<JQ_FieldPlayerListItemCtrl>>& a_vITEMs() const { return m_vITEMs; }

protected:
    std::vector<Ref<JQ_FieldPlayerListItemCtrl>> m_vITEMs;
};
