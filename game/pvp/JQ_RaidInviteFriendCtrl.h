#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
class TextInput;
} // namespace engine

class JQ_FriendInfo;
class JQ_RaidPrepareCtrl;

// The raid companion list: the player's other characters, a helper of every other
// class and the friends the server lists, highest experience first; the companions
// already chosen are left out.
class JQ_RaidInviteFriendCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidInviteFriendCtrl, JQ_SimpleComp)
public:
    // Empties the search and the list and asks the server for the friends.
    void ResetFriendList();
    // The friend list answer; none when there are no friends.
    void DoEntryFriend(std::vector<Shared<JQ_FriendInfo>> vFriends);
    // The search button: shows only the entries of that exact name.
    void DoSearchFriend();
    // The message box button: the search input gets the text.
    void ResetInput(std::string strText);

private:
    void ClearList();
    void RequestFriendList();
    // A new entry under the grid; false when the template gives none.
    bool AddItem(Shared<JQ_FriendInfo> vFriend, int iType);

    Ref<JQ_RaidPrepareCtrl> m_vParent;
    Ref<engine::TextInput> m_vInput;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::Grid> m_vGrid;
};
