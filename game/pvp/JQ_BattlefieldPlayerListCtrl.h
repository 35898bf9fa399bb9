#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/OrderedMap.h"
#include "game/hud/JQ_FieldPlayerListTypes.h"
#include "game/hud/JQ_PlayerListCtrl.h"

namespace engine {
class Grid;
class Label;
class Localize;
class ScrollView;
class Sprite;
class TouchCollider;
class TweenAlpha;
class TweenPosition;
} // namespace engine

class JQ_BFPlayerListComponentCtrl;
class JQ_FieldPlayerListItemCtrl;
class JQ_FriendInfo;
enum class JQ_ClassType : std::uint8_t;

// Whose damage share a battlefield list shows: the player's own or another's.
enum class JQ_BattleFieldPlayerType : std::uint8_t { self = 0, target = 1 };

// Which list the own-team column shows.
enum class JQ_InviteState : std::uint8_t { playerlist = 0, friendlist = 1, count = 2 };

// A member's last share of the squad boss's kill, as its row shows it.
class JQ_BFPlayerDamageData {
public:
    int a_iPercent() const { return m_iPercent; }
    void a_iPercent(int iPercent) { m_iPercent = iPercent; }
    const glm::vec4& a_vColor() const { return m_vColor; }
    void a_vColor(const glm::vec4& vColor) { m_vColor = vColor; }

private:
    int m_iPercent = 0;
    glm::vec4 m_vColor{1.0f, 1.0f, 1.0f, 1.0f};
};

// The battlefield player list of the in-stage panel: the own team's column on the
// left, the other team's on the right. Rows come in the order players joined.
class JQ_BattlefieldPlayerListCtrl : public JQ_PlayerListCtrl {
    ENGINE_CLASS(JQ_BattlefieldPlayerListCtrl, JQ_PlayerListCtrl)
public:
    void CalcRevivalTimer() override;
    // Always false; a notice about the main character refreshes the kill labels.
    bool Notify(JQ_NotifyType eNotify, std::int64_t lUnitID) override;
    void UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl) override;
    // Refreshes the list when the player opens it.
    void ResetBattlefieldPlayerList();
    void ClosePlayerList();
    void ResetKD();
    // Shows a player's damage percentage on a squad monster.
    void ResetCalcDamageLabel(float fPercent, JQ_BattleFieldPlayerType eType, std::int64_t lUserID);
    // After a squad boss died: the own label back to 0 and every row reset.
    void ResetCalcDamageLabel();
    // The size of the main character's team list; 0 outside Blue and Red.
    int GetMyTeamCount() const;

    const std::vector<Ref<JQ_CharacterCtrl>>& a_vTEAMBLUE() const { return m_vTEAMBLUE; }
    const std::vector<Ref<JQ_CharacterCtrl>>& a_vTEAMRED() const { return m_vTEAMRED; }
    const Ref<JQ_BFPlayerListComponentCtrl>& a_vLComponentList() const { return m_vLComponentList; }
    const Ref<JQ_BFPlayerListComponentCtrl>& a_vRComponentList() const { return m_vRComponentList; }

private:
    std::vector<Ref<JQ_CharacterCtrl>>* TeamList(JQ_TeamType eTeam);
    // The colour index of a share against the reward threshold.
    static std::size_t ShareColorIndex(float fPercent, float fThreshold);

    std::vector<Ref<JQ_CharacterCtrl>> m_vTEAMBLUE;
    std::vector<Ref<JQ_CharacterCtrl>> m_vTEAMRED;
    Ref<engine::Label> m_vMyKillCount;
    Ref<engine::Label> m_vMyDeathCount;
    Ref<JQ_BFPlayerListComponentCtrl> m_vLComponentList;
    Ref<JQ_BFPlayerListComponentCtrl> m_vRComponentList;
    Ref<engine::TweenAlpha> m_vMyKillLabelTween;
    Ref<engine::TweenAlpha> m_vMyDeathLabelTween;
    Ref<engine::TouchCollider> m_vBackboardCollider;
    Ref<engine::Object> m_vCloseBtn;
    Ref<engine::Label> m_vDamagePerLabel;
    // [0] below the reward threshold (and under 5 kills), [1] at or above it.
    std::vector<glm::vec4> m_vDamagePerLabelColor;
};

// Counts the list's revival times down once a frame while the list is up; the list
// itself takes no frames.
class JQ_BFPlayerListTicker : public JQ_Component {
    ENGINE_CLASS(JQ_BFPlayerListTicker, JQ_Component)
protected:
    void OnFrame() override;

private:
    Ref<JQ_BattlefieldPlayerListCtrl> m_vList;
};

// One column of the battlefield player list.
class JQ_BFPlayerListComponentCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BFPlayerListComponentCtrl, JQ_SimpleComp)
public:
    static constexpr const char* kRowUI = "Prefabs/UI/Common/ui_item_field_playerlist";
    // The most players a team seats, and the plunder stage's room.
    static constexpr int kTeamMax = 4;
    static constexpr int kPlunderMax = 10;

    // The team list shown and its team; set when the list opens.
    void SetTeam(std::vector<Ref<JQ_CharacterCtrl>> vTeamList, JQ_TeamType eTeam);
    void UpdateList(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl);
    void ResetList();
    void ResetPlayerCount();
    void ResetPlayerList();
    void EntryITEM(Ref<JQ_CharacterCtrl> vCharCtrl);
    void EntryInviteITEM();
    // None removes every row.
    void EreaseITEM(Ref<JQ_CharacterCtrl> vCharCtrl);
    void ResetFriendItem();
    void ResetPlayTween(bool bReverse);
    void ResetScrollView();
    void CalcRevivalTimer();
    void ResetDamagePerLabel(std::int64_t lUnitID, float fPercent, glm::vec4 vColor);
    void ResetDamagePerLabel(glm::vec4 vColor);
    // Row callbacks.
    void OnTarget(Ref<JQ_CharacterCtrl> vCharCtrl);
    void OnInvite();
    // Back to the members when the column shows the friend list.
    void ResetInvite();
    void ResetLeftList();
    // Rebuilds the invitable friends, leaving out the friends already present.
    void AddFriendItem(std::vector<std::int64_t> lstFriend);
    // A friend of the friend list offered to the column, then its level and class.
    void UpdateFriendList(std::int64_t lFriendID, const std::string& strFriendName, int iLoginDate);
    void UpdateFriendListInfo(std::int64_t lFriendID, std::int64_t lExp, JQ_ClassType eClassType);

    // The participants the count label shows: the team list (at most the stage's
    // maximum, counting the player on the left) and that maximum.
    static std::pair<int, int> CalcPlayerCount(int iTeamListSize, bool bLeft, bool bPlunder);

    // The nicknames shown in any column.
    static std::vector<std::string>& a_vTargetName() { return m_vTargetName; }
    JQ_InviteState a_eInviteState() const { return m_eInviteState; }
    JQ_TeamType a_eTeamType() const { return m_eTeamType; }
    const std::vector<Ref<JQ_CharacterCtrl>>& a_vTeamList() const { return m_vTeamList; }
    JQ_Listlocation a_eLocation() const { return m_eLocation; }
    // The rows of the members shown.
    const std::vector<Ref<JQ_FieldPlayerListItemCtrl>>& a_vITEMs() const { return m_vITEMs; }
    const std::vector<Shared<JQ_FriendInfo>>& a_vRecieveFriendList() const { return m_vRecieveFriendList; }
    const Ref<engine::Object>& a_vInviteOBJ() const { return m_vInviteOBJ; }

protected:
    void OnCreate() override;

    std::vector<Ref<JQ_FieldPlayerListItemCtrl>> m_vITEMs;

private:
    static inline std::vector<std::string> m_vTargetName;

    bool IsPlunder() const;
    // A row of the template under the grid; none (and nothing left) when it fails.
    Ref<JQ_FieldPlayerListItemCtrl> AddRow();
    void AddResetMenu();

    JQ_InviteState m_eInviteState = JQ_InviteState::playerlist;
    JQ_TeamType m_eTeamType = JQ_TeamType::None;
    std::vector<Ref<JQ_CharacterCtrl>> m_vTeamList;
    engine::OrderedMap<std::int64_t, JQ_BFPlayerDamageData> m_vBFDamageDATA;
    std::vector<Shared<JQ_FriendInfo>> m_vRecieveFriendList;
    Ref<engine::Object> m_vInviteOBJ;
    JQ_Listlocation m_eLocation = JQ_Listlocation::left;
    Ref<engine::TweenPosition> m_vSlide;
    Ref<engine::Sprite> m_vBoard;
    Ref<engine::Sprite> m_vSymbol;
    Ref<engine::Label> m_vTitle;
    Ref<engine::Label> m_vPlayerCount;
    Ref<engine::Grid> m_vListGrid;
    Ref<engine::ScrollView> m_vListView;
    std::vector<glm::vec4> m_vBoardColor;
    std::vector<glm::vec4> m_vSymbolColor;
    std::vector<glm::vec4> m_vTeamNameColor;
    std::vector<std::string> m_vSymbolSpriteName;
    std::vector<std::string> m_vTitleNameKey;
};
