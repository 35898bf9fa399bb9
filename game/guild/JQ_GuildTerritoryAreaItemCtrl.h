#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_GuildTerritoryMapData;
class JQ_StageCtrl;

// One territory area of the war tab's list.
class JQ_GuildTerritoryAreaItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildTerritoryAreaItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_TerritoryItemType : std::uint8_t { enable = 0, disable = 1 };
    // The holder's symbol sprites, an active and an inactive look.
    enum class JQ_SymbolByState : std::uint8_t {
        Mark_Active = 0,
        Frame_Active = 1,
        Mark_InActive = 2,
        Frame_InActive = 3
    };

    // Fills the item from its map row; vReaction runs with the item when it is touched.
    void ResetITEM(Shared<JQ_GuildTerritoryMapData> vDATA, Shared<Callback> vReaction);
    // The target widgets for the player's position.
    void ResetTarget();
    // The owner's target button: this area in or out of the guild's two targets.
    void OnClickTarget();
    void OnClickITEM();
    // [0] shows while selected, [1] while not.
    void OnSelectNotify(bool bSelect);
    void OnPlunderWarningNotify(bool bEnable);
    // The plunder stage while the target indicator shows, else 0.
    int GetTargetState() const;
    void RestOccupyGuildInfo() {}
    // Success of the target save (the reply has replaced the guild's targets).
    void OnTargetSaved();

    const Ref<JQ_StageCtrl>& a_vStageCTRL() const { return m_vStageCTRL; }
    const Shared<JQ_GuildTerritoryMapData>& a_vDATA() const { return m_vDATA; }

private:
    engine::Routine SaveTargets(int iTerri1, int iTerri2, int iOldTerri1, int iOldTerri2);

    Shared<Callback> m_vItemReactionDelegate;
    Shared<JQ_GuildTerritoryMapData> m_vDATA;
    std::vector<Ref<engine::Localize>> m_vTitleKEYs;
    Ref<JQ_StageCtrl> m_vStageCTRL;
    std::vector<Ref<engine::Object>> m_vSelect;
    std::vector<Ref<engine::Label>> m_vOccupyGuildName;
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    std::vector<Ref<engine::Label>> m_vTerriPoint;
    Ref<engine::Object> m_vPlunderWarning;
    std::vector<Ref<engine::Object>> m_vTargets;
    Ref<engine::Object> m_vTargetMark;
    // Set by the save's success callback while a save runs.
    bool m_bTargetSaved = false;
};
