#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

class JQ_BFPlayerListComponentCtrl;

// The battlefield player list of the in-stage panel: the own team's column on the
// left, the other team's on the right.
class JQ_BattlefieldPlayerListCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BattlefieldPlayerListCtrl, JQ_SimpleComp)
public:
    Ref<JQ_BFPlayerListComponentCtrl> a_vLComponentList() const;
};

// One column of the battlefield player list.
class JQ_BFPlayerListComponentCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BFPlayerListComponentCtrl, JQ_SimpleComp)
public:
    // Rebuilds the invitable friends, leaving out the friends already present.
    void AddFriendItem(std::vector<std::int64_t> lstFriend);
};
