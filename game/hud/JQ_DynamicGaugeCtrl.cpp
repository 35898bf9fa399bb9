/*
 * Fills and switches the display over a unit: gauge, name, guild line, team mark and boss mark.
 * The labels themselves store the texts, so names are read back from them. Guild display takes two
 * steps: ResetGuildInfo fills it and records in m_bUseGuildSymbol whether there is anything to
 * show, and a_vActiveGuildInfo later switches it within that limit. The team and guild switches
 * also require the unit type to be Char.
 */
#include "game/hud/JQ_DynamicGaugeCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_DynamicGaugeCtrl, FIELD(m_bUseSymbol), FIELD(m_bUseGuildSymbol), FIELD(m_vTeamSymbol),
                FIELD(m_vGaugeCtrl), FIELD(m_vDeleteDelegate), FIELD(m_vGuildMasterLeagueIcon),
                FIELD(m_vNameLabel), FIELD(m_vNamePlate), FIELD(m_vGuildNameLabel), FIELD(m_vGuildSymbol),
                FIELD(m_vTBossSymbol), METHOD(ExeuteDeleteDelegate))

void JQ_DynamicGaugeCtrl::OnStart()
{
    JQ_BillboardCtrl::OnStart();
    CleanupBundle();
    for (const auto& vTrans : a_vTransform1()) {
        EntryTranform(vTrans, true);
    }
    for (const auto& vTrans : a_vTransform2()) {
        EntryTranform(vTrans, false);
    }
}

void JQ_DynamicGaugeCtrl::SetNameLabel(const std::string& strName)
{
    // An empty name changes nothing here, so the old text and plate stay; the a_strNickname setter
    // hides the plate instead.
    if (strName.empty() || !m_vNameLabel) {
        return;
    }
    SetActive(m_vNamePlate, true);
    auto vLabelObject = m_vNameLabel->GetObject();
    // A name that is a known localisation key goes to the Localize component, which is added if
    // the label has none; the label text is then not set directly.
    if (engine::Localization::Exists(strName)) {
        ResetLocalizeKEY(vLabelObject->GetOrAddComponent<engine::Localize>(), strName);
        return;
    }
    // A plain name: a localisation left from an earlier key would show it unchanged too.
    if (auto vLocalize = vLabelObject->GetComponent<engine::Localize>()) {
        vLocalize->SetKey(strName);
    }
    m_vNameLabel->SetText(strName);
}

std::string JQ_DynamicGaugeCtrl::a_strNickname() const
{
    // Without a label there is no stored name: it reads as empty, and a name set earlier is lost.
    return m_vNameLabel ? m_vNameLabel->Text() : std::string();
}

void JQ_DynamicGaugeCtrl::a_strNickname(std::string strNickname)
{
    // A unit without a name shows no empty plate.
    SetActive(m_vNamePlate, !strNickname.empty());
    if (m_vNameLabel) {
        m_vNameLabel->SetText(std::move(strNickname));
    }
}

std::string JQ_DynamicGaugeCtrl::a_strGuildName() const
{
    return m_vGuildNameLabel ? m_vGuildNameLabel->Text() : std::string();
}

void JQ_DynamicGaugeCtrl::a_strGuildName(std::string strGuildName)
{
    if (m_vGuildNameLabel) {
        m_vGuildNameLabel->SetText(std::move(strGuildName));
    }
}

void JQ_DynamicGaugeCtrl::ResetTeamColor(std::uint8_t btTeam)
{
    // The room may send any byte; only the two sides have a colour.
    if (btTeam >= m_vTeamColors.size() || !m_vTeamSymbol || !m_vNameLabel) {
        return;
    }
    // Reached only when both the mark and the name label exist, so a display without a team mark
    // keeps its name colour as well.
    const glm::vec4 vColor = m_vTeamColors[btTeam];
    m_vNameLabel->SetColor(vColor);
    if (auto vMark = m_vTeamSymbol->GetComponent<engine::Sprite>()) {
        // Only the size of the colour table was checked, so the table of sprite names must have at
        // least as many entries.
        vMark->SetSpriteName(m_vTeamSpriteNames[btTeam]);
        vMark->SetColor(vColor);
    }
}

void JQ_DynamicGaugeCtrl::ResetGuildInfo(std::string strGuildName, int iGuildSymbolID,
                                         JQ_GuildLeague eGuildLeague, bool bUse)
{
    // Depends on the league alone, not on bUse or the name. The overload without a league leaves
    // this icon as it was.
    SetActive(m_vGuildMasterLeagueIcon, eGuildLeague == JQ_GuildLeague::Master);
    ResetGuildInfo(std::move(strGuildName), iGuildSymbolID, bUse);
}

void JQ_DynamicGaugeCtrl::ResetGuildInfo(std::string strGuildName, int iGuildSymbolID, bool bUse)
{
    // Symbol 0 is valid and only a negative one means none: symbol 0 with the name Wolves and bUse
    // set shows <Wolves>, while symbol -1 hides the name and all symbol layers.
    const bool bShow = iGuildSymbolID >= 0 && !strGuildName.empty() && bUse;
    // Remembered so that a_vActiveGuildInfo(true) cannot bring up a guild that was refused here.
    m_bUseGuildSymbol = bShow;
    for (const auto& vLayer : m_vGuildSymbol) {
        SetActive(vLayer, bShow);
    }
    SetActive(m_vGuildNameLabel, bShow);
    if (!bShow) {
        return;
    }
    if (m_vGuildNameLabel) {
        m_vGuildNameLabel->SetText(engine::Format("<{0}>", {strGuildName}));
    }
    // The symbol is built from the first two layers, so their order in the list matters.
    JQ_UIBase::ResetGuildSymbol(iGuildSymbolID, hud::At(m_vGuildSymbol, 0), hud::At(m_vGuildSymbol, 1));
}

void JQ_DynamicGaugeCtrl::ResetTBossSymbol(bool bActive)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vResMGR || !vChartMGR || !m_vTBossSymbol) {
        return;
    }
    auto vRow = vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, vResMGR->a_iCurrentStageID());
    // Outside subjugate stages the mark is left as it is, even when bActive is false.
    if (vRow && vRow->a_eType() == JQ_StageType::subjugate) {
        SetActive(m_vTBossSymbol, bActive);
    }
}

void JQ_DynamicGaugeCtrl::ExeuteDeleteDelegate()
{
    ExecDelegate(m_vDeleteDelegate);
}

void JQ_DynamicGaugeCtrl::a_vActiveSymbol(bool bActive)
{
    if (m_vTeamSymbol) {
        // bActive can only narrow the display: the mark also needs m_bUseSymbol and a unit of type
        // Char.
        m_vTeamSymbol->SetActive(bActive && m_bUseSymbol && m_eUnitType == JQ_UnitType::Char);
    }
}

void JQ_DynamicGaugeCtrl::a_vActiveGuildInfo(bool bActive)
{
    if (m_vGuildSymbol.empty() || !m_vGuildNameLabel) {
        return;
    }
    // The stored flag is read but not changed, so hiding with false and later passing true
    // restores the guild line.
    const bool bShow = bActive && m_bUseGuildSymbol && m_eUnitType == JQ_UnitType::Char;
    for (const auto& vLayer : m_vGuildSymbol) {
        SetActive(vLayer, bShow);
    }
    SetActive(m_vGuildNameLabel, bShow);
}

void JQ_DynamicGaugeCtrl::a_vActiveGauge(bool bActive)
{
    SetActive(m_vGaugeCtrl, bActive);
}

void JQ_DynamicGaugeCtrl::a_fResetValue(float fValue)
{
    // Without a gauge the value is dropped, not kept for later.
    if (m_vGaugeCtrl) {
        m_vGaugeCtrl->ResetValue(fValue);
    }
}

void JQ_DynamicGaugeCtrl::a_fInitializeValue(float fValue)
{
    if (m_vGaugeCtrl) {
        m_vGaugeCtrl->InitValue(fValue);
    }
}
