#include "game/guild/JQ_GuildListLayout.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/ui/JQ_UIBase.h"

void ClearGuildGrid(const engine::Ref<engine::Grid>& vGrid)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vGrid || !vUI) {
        return;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}

void ResetGuildListPosition(const engine::Ref<engine::Panel>& vPanel,
                            const engine::Ref<engine::ScrollView>& vScrollView,
                            const engine::Ref<engine::Grid>& vGrid)
{
    if (vScrollView) {
        vScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (vPanel) {
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (vScrollView) {
        vScrollView->ResetPosition();
    }
    if (vGrid) {
        vGrid->Reposition();
    }
}

engine::Ref<engine::Object> AddGuildRow(const std::string& strTemplate,
                                        const engine::Ref<engine::Grid>& vGrid, std::size_t iIndex)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vGrid || !vUI) {
        return nullptr;
    }
    auto vRow = vUI->AddDynamicUI(strTemplate, vGrid->GetObject());
    if (vRow) {
        vRow->SetName(std::to_string(iIndex));
    }
    return vRow;
}

void DestroyGuildUI(const engine::Ref<engine::Object>& vObject)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vObject && vUI) {
        vUI->DestroyUI(vObject);
    }
}

int GuildBasicValue(JQ_GuildBasicType eType, int iDefault)
{
    const auto it = JQ_GuildChartDataMgr::m_dicBasicDATA.find(eType);
    return it == JQ_GuildChartDataMgr::m_dicBasicDATA.end() ? iDefault : it->second;
}
