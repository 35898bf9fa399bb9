#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_UnitType.h"
#include "game/hud/JQ_BillboardCtrl.h"
#include "game/units/JQ_RelationType.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_GaugeCtrl;

enum class JQ_GuildLeague : std::uint8_t;

// The overhead billboard of a unit: health gauge, name, team mark and colour, guild
// name and symbol, the master-league icon and the boss mark of subjugation stages.
class JQ_DynamicGaugeCtrl : public JQ_BillboardCtrl {
    ENGINE_CLASS(JQ_DynamicGaugeCtrl, JQ_BillboardCtrl)
public:
    // A name or a text key; an empty name changes nothing.
    void SetNameLabel(const std::string& strName);
    // Name colour and team mark of team 0 or 1; any other team changes nothing.
    void ResetTeamColor(std::uint8_t btTeam);
    // Shows or hides the guild name and symbol; the first form also the league mark.
    void ResetGuildInfo(std::string strGuildName, int iGuildSymbolID, JQ_GuildLeague eGuildLeague, bool bUse);
    void ResetGuildInfo(std::string strGuildName, int iGuildSymbolID, bool bUse);
    // Only on subjugation stages.
    void ResetTBossSymbol(bool bActive);
    // Runs the callback set for the host unit's end.
    void ExeuteDeleteDelegate();

    bool a_UseSymbol() const { return m_bUseSymbol; }
    void a_UseSymbol(bool bUse) { m_bUseSymbol = bUse; }
    bool a_UseGuildSymbol() const { return m_bUseGuildSymbol; }
    void a_UseGuildSymbol(bool bUse) { m_bUseGuildSymbol = bUse; }
    JQ_UnitType a_eUnitType() const { return m_eUnitType; }
    void a_eUnitType(JQ_UnitType eUnitType) { m_eUnitType = eUnitType; }
    // The host's relation to the player, stored only.
    JQ_RelationType a_eRelationType() const { return m_eRelationType; }
    void a_eRelationType(JQ_RelationType eRelationType) { m_eRelationType = eRelationType; }
    std::string a_strNickname() const;
    void a_strNickname(std::string strNickname);
    std::string a_strGuildName() const;
    void a_strGuildName(std::string strGuildName);
    float a_fDockingPos() const { return a_fDockingPOS(); }
    void a_fDockingPos(float fPos) { a_fDockingPOS(fPos); }

    // Visibility set by the unit each late frame; the flags and unit type decide what shows.
    void a_vActiveSymbol(bool bActive);
    void a_vActiveGuildInfo(bool bActive);
    void a_vActiveGauge(bool bActive);
    // The fill the gauge moves to, and the one it shows at once.
    void a_fResetValue(float fValue);
    void a_fInitializeValue(float fValue);

protected:
    void OnStart() override;

private:
    bool m_bUseSymbol = true;
    bool m_bUseGuildSymbol = true;
    JQ_UnitType m_eUnitType = JQ_UnitType::None;
    JQ_RelationType m_eRelationType = JQ_RelationType::none;
    Ref<engine::Object> m_vTeamSymbol;
    Ref<JQ_GaugeCtrl> m_vGaugeCtrl;
    Shared<Callback> m_vDeleteDelegate;
    Ref<engine::Object> m_vGuildMasterLeagueIcon;
    Ref<engine::Label> m_vNameLabel;
    // The dark plate behind the name, so that two names side by side read as two.
    Ref<engine::Object> m_vNamePlate;
    Ref<engine::Label> m_vGuildNameLabel;
    std::vector<Ref<engine::Sprite>> m_vGuildSymbol;
    Ref<engine::Sprite> m_vTBossSymbol;
    std::array<std::string, 2> m_vTeamSpriteNames{"battle_team_mark_02", "battle_team_mark_01"};
    std::array<glm::vec4, 2> m_vTeamColors{glm::vec4(0.0f, 255.0f, 223.0f, 255.0f) / 255.0f,
                                           glm::vec4(231.0f, 0.0f, 43.0f, 255.0f) / 255.0f};
};
