#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_Components.h"
#include "game/social/JQ_FriendItemEventAction.h"

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_FriendRequestResponse;
class JQ_GearItem;
enum class JQ_GearSetType : std::uint8_t;

namespace engine {
class Callback;
class Label;
class Sprite;
} // namespace engine

// The action buttons a player row can show, one button object each.
enum class JQ_FriendButtonType : std::int32_t {
    FRIENDSHIP_POINT = 0,
    FRIEND_INFO = 1,
    FRIEND_DELETE = 2,
    FRIEND_ACCEPT = 3,
    FRIEND_NEGATIVE = 4,
    FRIEND_ADD = 5,
    FRIEND_CANCEL = 6,
    FRIEND_COUNT = 7,
};

// What a row stands for, and so which buttons it shows.
enum class JQ_FriendMenuType : std::int32_t {
    MENU_INVITE_FRIEND_LEFT_ACCEPT = 0,
    MENU_INVITE_FRIEND_LEFT_REQ = 1,
    MENU_INVITE_FRIEND_RIGHT = 2,
    MENU_FRIEND = 3,
    MENU_SENDGOLD = 4,
    MENU_WHISPER = 5,
    MENU_COUNT = 6,
};

// Which list of the friend screen a row's call changed.
enum class JQ_FriendViewType : std::int32_t { friendlist = 0, management = 1 };

// One row of a player list: a friend, a request, a recommended or found player, a
// gift-of-gold target or a whisper target.
class JQ_FriendItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_FriendItemCtrl, JQ_SimpleComp)
public:
    // A friendship point may go again once this many seconds passed since the last.
    static constexpr int m_iHeartCoolSeconds = 86400;

    // Shows the buttons of that row kind, packed into the slot positions.
    void ButtonSetting(JQ_FriendMenuType eType);
    // Fills the row; -1, class none and an empty name keep what the row shows.
    void UpdateInfo(std::int64_t lFriendID, std::int64_t lExp, int iLoginDate, int iHeartDate,
                    JQ_ClassType btClassID, const std::string& strFriendName, int iGameDB);
    // Keeps the callback of the target buttons, then fills the row from the record.
    void UpdateInfo(const JQ_FriendRequestResponse& vFriend, Shared<engine::Callback> vSendGoldTargetSelect);
    void OnResetDelegate(Shared<engine::Callback> onFinish);
    void ResetITEM();

    void UpdateFriendShipButton(bool bActive, int iHeartTime);
    // The greyed button's time left; -1 right after sending, below -1 no change.
    void UpdateFriendShipTime(int iHeartTime);
    bool GetStateDisableFriendShipButton() const;
    void SendAllFriendShipPoint(bool bMissionUpdate, int iCount);

    // Button handlers.
    void OnClickSendFriendShipPoint();
    void OnClickInfoFriend();
    void OnClickDeleteFriend();
    void OnClickAccept();
    void OnClickNegative();
    void OnClickCancelReq();
    void OnClickAdd();
    void OnSendGoldTargetSelect();
    void OnWhisperStart();

    // Callback targets.
    void MissionUpdate(int iCount);
    void ResetChallengeUI();
    void StartDeleteFriend();
    void StartNegativeFriend();
    // The friend's character from the detail call, shown by the hub over the friend screen.
    void DoFriendDetailInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                            std::vector<Shared<JQ_CharSkillBase>> vSkill,
                            std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                            std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                            JQ_ClassType eClass, std::string strGuildName, int iGuildSymbol,
                            JQ_GearSetType eGearSet);
    // The point reply's outcome (0 accepted) and the call's end: the mission counts only
    // the points the server accepted, and a point not accepted may be sent again.
    void OnFriendShipPointAccepted(int iResult);
    void OnFriendShipPointDone(bool bMissionUpdate);
    // Whether an accepted point waits to be counted; the mark is cleared.
    bool TakeAcceptedPoint();

    bool IsDelete() const { return m_bDeleteFlag; }
    void IsDelete(bool bValue) { m_bDeleteFlag = bValue; }
    bool IsFriendshipSend() const { return m_bFriendShipSendFlag; }
    std::int64_t a_lFriendID() const { return m_lFriendID; }
    void a_lFriendID(std::int64_t lValue) { m_lFriendID = lValue; }
    int a_iLoginDate() const { return m_iLoginDate; }
    void a_iLoginDate(int iValue) { m_iLoginDate = iValue; }
    const std::string& a_strFriendName() const { return m_strFriendName; }
    int a_iLevel() const { return m_iLevel; }
    void a_iLevel(int iValue) { m_iLevel = iValue; }
    int a_iGameDB() const { return m_iGameDB; }
    const std::vector<JQ_FriendButtonType>& a_vButtonIndexList() const { return m_vButtonIndexList; }

private:
    bool HasButton(JQ_FriendButtonType eType) const;
    void StartFriendShipPoint(bool bMissionUpdate);
    void StartInvite(std::uint8_t btAction, JQ_FriendItemEventAction eAction);
    // The friend screen's callback for this row's call; none without the hub's screen.
    Shared<engine::Callback> FriendItemCallback(JQ_FriendViewType eView, JQ_FriendItemEventAction eAction);
    void AskConfirm(const char* strKEY, const char* strMethod);

    std::vector<JQ_FriendButtonType> m_vButtonIndexList;
    std::int64_t m_lFriendID = 0;
    int m_iLoginDate = 0;
    std::string m_strFriendName;
    int m_iLevel = 0;
    int m_iGameDB = 0;
    bool m_bDeleteFlag = false;
    bool m_bFriendShipSendFlag = false;
    Shared<engine::Callback> m_vSendGoldTargetDelegate;
    bool m_bPointAccepted = false;

    std::vector<glm::vec3> m_vButtonPosition;
    Ref<engine::Sprite> m_vCharacterFaceSprite;
    Ref<engine::Label> m_vLevelLabel;
    Ref<engine::Label> m_vNickNameLabel;
    Ref<engine::Label> m_vLogOutTime;
    std::vector<Ref<engine::Object>> m_vMenuButton;
    Ref<engine::Object> m_vSendFriendShipDisableButton;
    Ref<engine::Label> m_vSendFriendShipDisableLabel;
    Ref<engine::Object> m_vSendGoldTargetButton;
    Ref<engine::Object> m_vWhisperStartButton;
};
