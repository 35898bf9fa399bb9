/*
 * Arranges a two-sided gauge by the main character's team and writes the share of both sides.
 * ResetUIPosition captures the original places once, then moves labels and symbols between them
 * and turns the bar to match. The team comes from the current screen: if that is no JQ_UIBaseMMO,
 * nothing moves and CalcHP returns its input.
 */
#include "game/hud/JQ_TwoWayGaugeCtrl.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_TwoWayGaugeCtrl, FIELD(m_vHPBar), FIELD(m_vHPPercent), FIELD(m_vSymbol))

namespace {

// The main character of the current screen when that screen is networked.
Ref<JQ_CharacterCtrl> NetworkedMainChar()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    return vUI ? vUI->a_vMainChar() : nullptr;
}

template <class T>
void PlaceAt(const Ref<T>& vWidget, const std::vector<glm::vec3>& vPositions, std::size_t iIndex)
{
    if (vWidget && iIndex < vPositions.size()) {
        vWidget->GetObject()->SetLocalPosition(vPositions[iIndex]);
    }
}

} // namespace

bool JQ_TwoWayGaugeCtrl::IsNullField()
{
    return !m_vHPBar || m_vHPPercent.empty() || m_vSymbol.empty();
}

void JQ_TwoWayGaugeCtrl::InitPositionField()
{
    m_vHPPercentPos.clear();
    for (const auto& vLabel : m_vHPPercent) {
        // An empty entry still takes a slot, so place i stays the place of widget i.
        m_vHPPercentPos.push_back(vLabel ? vLabel->GetObject()->LocalPosition() : glm::vec3(0.0f));
    }
    m_vSymbolPos.clear();
    for (const auto& vSymbol : m_vSymbol) {
        m_vSymbolPos.push_back(vSymbol ? vSymbol->GetObject()->LocalPosition() : glm::vec3(0.0f));
    }
}

void JQ_TwoWayGaugeCtrl::ResetUIPosition()
{
    if (IsNullField()) {
        return;
    }
    // Captured once only: after a swap the widgets no longer stand at their original places, and
    // capturing again would mix up the two sides.
    if (m_vHPPercentPos.empty() && m_vSymbolPos.empty()) {
        InitPositionField();
    }
    auto vMain = NetworkedMainChar();
    if (!vMain) {
        return;
    }
    // The room's byte may be any value; only the two sides turn the gauge.
    const std::size_t iTeam = vMain->a_vTeam();
    if (iTeam >= m_vHPBarRot.size()) {
        return;
    }
    // For team 1 this is 0: label 1 goes to place 0, label 0 to place 1, and the bar turns by 180
    // degrees.
    const std::size_t iOther = 1 - iTeam;
    if (iTeam < m_vHPPercent.size()) {
        PlaceAt(m_vHPPercent[iTeam], m_vHPPercentPos, 0);
    }
    if (iOther < m_vHPPercent.size()) {
        PlaceAt(m_vHPPercent[iOther], m_vHPPercentPos, 1);
    }
    if (iTeam < m_vSymbol.size()) {
        PlaceAt(m_vSymbol[iTeam], m_vSymbolPos, 0);
    }
    if (iOther < m_vSymbol.size()) {
        PlaceAt(m_vSymbol[iOther], m_vSymbolPos, 1);
    }
    m_vHPBar->GetObject()->SetLocalEulerAngles(m_vHPBarRot[iTeam]);
}

// fValue is side 0's share as a fraction: 0.25 shows 25% and 75%.
void JQ_TwoWayGaugeCtrl::ResetHPPercent(float fValue)
{
    if (IsNullField() || m_vHPPercent.size() < 2) {
        return;
    }
    if (m_vHPPercent[0]) {
        m_vHPPercent[0]->SetText(engine::Format("{0:#}%", {fValue * 100.0f}));
    }
    if (m_vHPPercent[1]) {
        m_vHPPercent[1]->SetText(engine::Format("{0:#}%", {(1.0f - fValue) * 100.0f}));
    }
}

int JQ_TwoWayGaugeCtrl::CalcHP(int iHP, int iMaxHP)
{
    auto vMain = NetworkedMainChar();
    if (vMain && vMain->a_vTeam() == 0) {
        // Subtracted in 64 bits, since a negative iHP could push the result past int. 300 of 1000
        // gives 700.
        const std::int64_t lLack = static_cast<std::int64_t>(iMaxHP) - iHP;
        return static_cast<int>(std::clamp<std::int64_t>(lLack, INT32_MIN, INT32_MAX));
    }
    return iHP;
}
