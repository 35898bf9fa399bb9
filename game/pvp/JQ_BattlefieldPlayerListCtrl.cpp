#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_BattlefieldPlayerListCtrl)
ENGINE_DESCRIBE(JQ_BFPlayerListComponentCtrl)

Ref<JQ_BFPlayerListComponentCtrl> JQ_BattlefieldPlayerListCtrl::a_vLComponentList() const
{
    NotBuilt();
    return nullptr;
}

void JQ_BFPlayerListComponentCtrl::AddFriendItem(std::vector<std::int64_t> lstFriend)
{
    NotBuilt();
}
