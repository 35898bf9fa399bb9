#pragma once

#include "engine/scene/Object.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"

// Where the arena calls' replies go: the hub's arena screen, or the networked play
// screen whose result window offers another match.
namespace JQ_ArenaTargets {

// The arena screen of the current hub (a subclass of the hub counts too); none when the
// hub has no arena popup or the popup has no screen.
inline Ref<JQ_ArenaPrepareCtrl> ArenaScreen()
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    auto vPopup = vHub ? vHub->GetPopupMenu(JQ_NpcPrepareMenu::Arena) : nullptr;
    return vPopup ? vPopup->GetComponent<JQ_ArenaPrepareCtrl>() : nullptr;
}

template <class T> bool IsExactly(const Ref<JQ_UIBase>& vScreen)
{
    return vScreen && &vScreen->GetClass() == &T::StaticClass();
}

// The target of a matching reply: on exactly the hub its arena screen, on exactly the
// play screen that screen. At most one is set; neither on any other screen.
struct Matching {
    Ref<JQ_ArenaPrepareCtrl> vArena;
    Ref<JQ_UIBaseMMO> vPlay;
    // The current screen is one of the two kinds, whether or not it had a target.
    bool bKnownScreen = false;

    bool Has() const { return vArena || vPlay; }
};

inline Matching FindMatching()
{
    const auto vScreen = JQ_UIBase::a_vCurrentUI();
    Matching vTarget;
    if (IsExactly<JQ_SquareUI>(vScreen)) {
        vTarget.bKnownScreen = true;
        vTarget.vArena = ArenaScreen();
    } else if (IsExactly<JQ_PlayUI>(vScreen)) {
        vTarget.bKnownScreen = true;
        vTarget.vPlay = vScreen.As<JQ_UIBaseMMO>();
    }
    return vTarget;
}

} // namespace JQ_ArenaTargets
