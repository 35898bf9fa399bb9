#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_Components.h"
#include "game/social/JQ_FriendItemCtrl.h"
#include "game/social/JQ_FriendItemEventAction.h"

namespace engine {
class Grid;
class Label;
class Localize;
class Panel;
class ScrollView;
class Sprite;
class TextInput;
} // namespace engine

enum class JQ_FriendScreenTabType : std::int32_t {
    jq_invite_sns_friend = 0,
    jq_sns_friend = 1,
    jq_invite_game_friend = 2,
    jq_game_friend = 3,
    count = 4,
};

// Which requests the make-friend tab lists: received or sent.
enum class JQ_MakeFriendTabType : std::int32_t { jq_accept = 0, jq_req = 1 };

enum class JQ_FriendListSortType : std::int32_t { date = 0, name = 1, level = 2, count = 3 };

// The hub's friends window: the friend list, requests with recommendations and a
// nickname search, and two pages for network friends.
class JQ_FriendScreenCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_FriendScreenCtrl, JQ_SimpleComp)
public:
    // ---- tabs and lists (JQ_FriendScreenCtrl.cpp) ----
    void OnClickGameFriendList();
    void OnClickInviteGameFriend();
    void OnClickInviteSnsFriend();
    void OnClickSnsFrieendList();
    void OnClickAcceptWaitButton();
    void OnClickReqWaitButton();
    void FindSearchFriend();
    void ResetFindInput();

    // Rows the reply handlers add.
    void UpdateFriendList(std::int64_t lFriendID, const std::string& strFriendName, int iGameDB,
                          int iLoginDate, int iHeartDate);
    void UpdateSentFriendList(std::int64_t lFriendID, const std::string& strFriendName, int iGameDB,
                              int iLoginDate, JQ_FriendMenuType eType);
    void UpdateRecommendationFriendList(std::int64_t lFriendID, const std::string& strFriendName,
                                        std::int64_t lExp, JQ_ClassType btClassID, int iLoginDate);
    // The found player as the only recommended row.
    void UpdateFindFriendResult(std::int64_t lAccountNo, std::int64_t lExp, JQ_ClassType btClassID,
                                int iLoginDate, int btGameDB);
    // Level and class of the row with that number, in whichever list holds it.
    void UpdateCharacterInfo(std::int64_t lFriendNo, std::int64_t lExp, JQ_ClassType btClassID);
    void UpdateMenuInfo();
    void UpdateReceiveFriendInfo();
    // The request tab's load has ended: a load that failed, and was let go, says so
    // over its lists instead of leaving them blank.
    void OnInviteLoadEnded();
    void UpdateFriendListDefaultCount(JQ_MakeFriendTabType eType);
    void RecommendationFriendScrollActive();
    Ref<JQ_FriendItemCtrl> FindFriend(std::int64_t lFriendNo) const;
    void ResetSentFriendList();

    const std::vector<Ref<engine::Sprite>>& a_vMakeGameFriendTabTypeSprite() const
    {
        return m_vMakeGameFriendTabTypeSprite;
    }
    bool a_bWaitTabCheck() const { return m_bWaitTabCheck; }
    void a_bWaitTabCheck(bool bValue) { m_bWaitTabCheck = bValue; }
    int a_iCurrentTab() const { return m_iCurrentTab; }
    JQ_FriendListSortType a_eCompareType() const { return m_eCompareType; }
    const std::vector<Ref<JQ_FriendItemCtrl>>& a_vFriendItemList() const { return m_vFriendItemList; }
    const std::vector<Ref<JQ_FriendItemCtrl>>& a_vSentFriendItemList() const { return m_vSentFriendItemList; }
    const std::vector<Ref<JQ_FriendItemCtrl>>& a_vRecommendationFriendList() const
    {
        return m_vRecommendationFriendList;
    }
    // ---- end of tabs and lists ----

    // ---- sorting, points and row outcomes (JQ_FriendScreenCtrl_Friends.cpp) ----
    void OnClickSortTimeButton();
    void OnClickSortNameButton();
    void OnClickSortLevelButton();
    void SortFriend(JQ_FriendListSortType eType);
    // The grid's order: true when a comes before b.
    static bool CompareFriend(JQ_FriendListSortType eType, const Ref<engine::Object>& a,
                              const Ref<engine::Object>& b);
    // Nicknames in reading order: case-folded first, then as written.
    static int CompareName(const std::string& strA, const std::string& strB);

    void OnClickSendAllButton();
    void SelectSendFriendShip();
    // Points the server accepted since the last count, for one mission update.
    int TakeAcceptedFriendShipPoints();

    // The call of a row's button has been answered.
    void UpdateFriendItem(JQ_FriendViewType eViewType, JQ_FriendItemEventAction eAction,
                          Ref<JQ_FriendItemCtrl> vCTRL, bool bDeleteOnly);
    // ---- end of sorting, points and row outcomes ----

protected:
    void OnCreate() override;

private:
    engine::Routine LoadGameFriendList();
    void SelectTabSetting(int iSelect);
    void UpdateInviteGameFriend();
    void UpdateMakeFriendTabType(JQ_MakeFriendTabType eType);
    void ShowReqAckList(JQ_MakeFriendTabType eType);
    void ClearFriendItemList();
    void ClearFriendList(std::vector<Ref<JQ_FriendItemCtrl>>& vList);
    void FriendScrollActive(int iCurrCount, const Ref<engine::ScrollView>& vScrollView, int iCount);
    // A row made under the grid and appended to the list; none when the template fails.
    Ref<JQ_FriendItemCtrl> AddRow(const Ref<engine::Grid>& vGrid, std::vector<Ref<JQ_FriendItemCtrl>>& vList,
                                  JQ_FriendMenuType eType);
    bool IsMarkerShown(int iIndex) const;
    int OwnGameDB() const;
    engine::Routine RemoveFriendRow(Ref<JQ_FriendItemCtrl> vCTRL);
    engine::Routine UpdateManagementRow(JQ_FriendItemEventAction eAction, Ref<JQ_FriendItemCtrl> vCTRL,
                                        bool bDeleteOnly);

    std::vector<Ref<JQ_FriendItemCtrl>> m_vFriendItemList;
    std::vector<Ref<JQ_FriendItemCtrl>> m_vSentFriendItemList;
    std::vector<Ref<JQ_FriendItemCtrl>> m_vRecommendationFriendList;
    static constexpr int m_iGameFriendListScrollCount = 8;
    static constexpr int m_iMakeGameFriendListScrollCount = 5;
    std::string m_strFindName;
    JQ_FriendListSortType m_eCompareType = JQ_FriendListSortType::date;
    int m_iCurrentTab = 0;
    bool m_bWaitTabCheck = false;

    std::vector<Ref<engine::Sprite>> m_vTabMenuButton;
    std::vector<Ref<engine::Sprite>> m_vSelectTabMenuButton;
    std::vector<Ref<engine::Object>> m_vSelectMenu;
    Ref<engine::Panel> m_vMakeGameFriendLeftScrollViewPanel;
    Ref<engine::ScrollView> m_vMakeGameFriendLeftScrollView;
    Ref<engine::Panel> m_vMakeGameFriendRightScrollViewPanel;
    Ref<engine::ScrollView> m_vMakeGameFriendRightScrollView;
    Ref<engine::Grid> m_vMakeGameFriendLeftGrid;
    Ref<engine::Grid> m_vMakeGameFriendRightGrid;
    Ref<engine::Label> m_vMakeGameFriendCountLabel;
    Ref<engine::TextInput> m_vMakeGameFriendInput;
    Ref<engine::Label> m_vMakeGameFriendInputLabel;
    Ref<engine::Localize> m_vMakeGameFriendActionLabel;
    std::vector<Ref<engine::Sprite>> m_vMakeGameFriendTabTypeSprite;
    Ref<engine::Panel> m_vGameFriendListScrollViewPanel;
    Ref<engine::ScrollView> m_vGameFriendListScrollView;
    Ref<engine::Grid> m_vGameFriendListGrid;
    Ref<engine::Label> m_vGameFriendListFriendCountLabel;
    Ref<engine::Object> m_vGameFriendListSortNameButton;
    Ref<engine::Object> m_vGameFriendListSortTimeButton;
    // The line an empty friend list shows once its load has answered.
    Ref<engine::Object> m_vEmptyFriendNote;
    // The lines an empty request list (received or sent) and an empty players' list show.
    Ref<engine::Localize> m_vEmptyRequestNote;
    Ref<engine::Object> m_vEmptyPlayerNote;
};
