#pragma once

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

// The owner's target window: the two areas the guild aims at, picked by hand or by
// the server.
class JQ_GuildTerritoryTargetSettingCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildTerritoryTargetSettingCtrl, JQ_SimpleComp)
public:
    // Keeps the callback run after an automatic choice.
    void ResetCTRL(Shared<Callback> vAutoResponse) { m_vAutoResponse = std::move(vAutoResponse); }
    // By hand: the owner then taps the areas' target buttons.
    void OnTargetSelect_SELF() {}
    // The server picks both targets.
    void OnTargetSElect_AUTO();

private:
    // The prompt asks only while a target is free: once the server has set both, it closes.
    engine::Routine ChooseAutomatically();

    Shared<Callback> m_vAutoResponse;
};
