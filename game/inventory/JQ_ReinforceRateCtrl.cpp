/*
 * Fills the rate popup when the component is created, one line per reinforce level. ResetLabel
 * walks the parallel label lists by index and fetches the chart row for each line; LabelSetting
 * then shows either the plain or the highlighted pair and writes the rate into the right label.
 * The left label only gets its colour here, never its text.
 */
#include "game/inventory/JQ_ReinforceRateCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ReinforceData.h"

ENGINE_DESCRIBE(JQ_ReinforceRateCtrl, FIELD(m_vLeftEffectOffLabel), FIELD(m_vLeftEffectOnLabel),
                FIELD(m_vRightEffectOffLabel), FIELD(m_vRightEffectOnLabel), FIELD(m_vColor))

namespace {

// The popup's first line describes this level.
constexpr int kFirstLevel = 2;

} // namespace

void JQ_ReinforceRateCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    ResetLabel();
}

void JQ_ReinforceRateCtrl::ResetLabel()
{
    if (m_vLeftEffectOffLabel.size() != m_vRightEffectOffLabel.size()) {
        engine::Log::Trace("JQ_ReinforceRateCtrl", "Label Length Fail");
        return;
    }
    for (std::size_t i = 0; i < m_vLeftEffectOffLabel.size(); ++i) {
        const int iLine = static_cast<int>(i);
        // Only the two plain lists were compared above, so this decides line by line whether the
        // highlighted labels are there too.
        if (!LabelCheck(iLine)) {
            continue;
        }
        if (auto vRow = JQ_ReinforceData::GetData(iLine + kFirstLevel)) {
            LabelSetting(vRow, iLine);
        }
    }
}

bool JQ_ReinforceRateCtrl::LabelCheck(int i)
{
    return At(m_vLeftEffectOffLabel, i) && At(m_vLeftEffectOnLabel, i) && At(m_vRightEffectOffLabel, i) &&
           At(m_vRightEffectOnLabel, i);
}

void JQ_ReinforceRateCtrl::LabelSetting(const Shared<JQ_ReinforceData>& vRow, int i)
{
    if (!vRow || !LabelCheck(i)) {
        return;
    }
    const std::size_t iColor = vRow->a_btColorIndex();
    // A colour class past the end of the palette falls back to white instead of reading out of
    // range.
    const glm::vec4 vColor = iColor < m_vColor.size() ? m_vColor[iColor] : glm::vec4(1.0f);
    // Class 0 is the plain look; class 2, for example, shows the highlighted pair in m_vColor[2].
    const bool bOn = vRow->a_btColorIndex() != 0;
    auto vLeftOff = At(m_vLeftEffectOffLabel, i);
    auto vLeftOn = At(m_vLeftEffectOnLabel, i);
    auto vRightOff = At(m_vRightEffectOffLabel, i);
    auto vRightOn = At(m_vRightEffectOnLabel, i);
    SetActive(vLeftOff, !bOn);
    SetActive(vRightOff, !bOn);
    SetActive(vLeftOn, bOn);
    SetActive(vRightOn, bOn);
    auto vLeft = bOn ? vLeftOn : vLeftOff;
    auto vRight = bOn ? vRightOn : vRightOff;
    vLeft->SetColor(vColor);
    vRight->SetText(engine::ToText(vRow->a_btRate()));
    vRight->SetColor(vColor);
}
