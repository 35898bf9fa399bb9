/*
 * Opens a popup that lists the guilds of one team. Activate shows the object, writes the team
 * number into the title, then empties the grid and builds one row per guild. Rows are made and
 * destroyed through the current UI, so without one neither the clearing nor the filling does
 * anything. A filled list ends with ResetScrollView, which puts the view back at its start.
 */
#include "game/guild/JQ_GuildTeamInfoPopupCtrl.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildListItemType.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildTeamInfoPopupCtrl, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                FIELD(m_vLabel), FIELD(m_vObject), FIELD(m_vSprite))

namespace {

constexpr const char* kTeamFormat = "text_key_format_team";

template <class T> Ref<T> At(const std::vector<Ref<T>>& vList, std::size_t iIndex)
{
    // An index past the end gives a null reference, so an array wired with fewer widgets than the
    // enum names is no error here.
    return iIndex < vList.size() ? vList[iIndex] : nullptr;
}

} // namespace

Ref<engine::Label> JQ_GuildTeamInfoPopupCtrl::GetLabel(JQ_Label eLabel) const
{
    return At(m_vLabel, static_cast<std::size_t>(eLabel));
}

Ref<engine::Object> JQ_GuildTeamInfoPopupCtrl::GetObject(JQ_Object eObject) const
{
    return At(m_vObject, static_cast<std::size_t>(eObject));
}

Ref<engine::Sprite> JQ_GuildTeamInfoPopupCtrl::GetSprite(JQ_Sprite eSprite) const
{
    return At(m_vSprite, static_cast<std::size_t>(eSprite));
}

void JQ_GuildTeamInfoPopupCtrl::Activate(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vList, int iTeam)
{
    if (!GetObject()->IsActiveSelf()) {
        GetObject()->SetActive(true);
    }
    ResetFormatKEY(GetLabel(JQ_Label::title), kTeamFormat, {iTeam});
    // Clearing comes first because CreateList only adds rows; without it the former team's guilds
    // would stay in the grid.
    ClearList();
    CreateList(vList);
}

void JQ_GuildTeamInfoPopupCtrl::ClearList()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vGrid.TryLock();
    if (!vUI || !vGrid) {
        return;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}

void JQ_GuildTeamInfoPopupCtrl::CreateList(const std::vector<Shared<JQ_GuildPlunderDailyRankData>>& vList)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vGrid.TryLock();
    // An empty team leaves here, before the scroll view is reset.
    if (vList.empty() || !vUI || !vGrid) {
        return;
    }
    for (std::size_t i = 0; i < vList.size(); ++i) {
        const auto& vRank = vList[i];
        // The row is named after its index, so the first guild's row is "0".
        auto vRow = vUI->AddDynamicUI(m_strListItem, vGrid->GetObject(), engine::ToText(static_cast<int>(i)));
        if (!vRow) {
            continue;
        }
        auto vItem = vRow->GetComponent<JQ_GuildListItemCtrl>();
        // A row that can not be filled is destroyed again, so no blank line stays between the
        // guilds.
        if (!vItem || !vRank) {
            vUI->DestroyUI(vRow);
            continue;
        }
        // The rank data is handed over before ResetITEM, so it is already there when the item
        // fills itself.
        vItem->a_vGuildPlunderDailyRankData(vRank);
        vItem->ResetITEM(JQ_GuildListItemType::BronzeTeamInfo, vRank->a_iGuildNo(), nullptr, nullptr);
    }
    ResetScrollView();
}

void JQ_GuildTeamInfoPopupCtrl::ResetScrollView()
{
    if (auto vScroll = m_vScrollView.TryLock()) {
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (auto vPanel = m_vPanel.TryLock()) {
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (auto vScroll = m_vScrollView.TryLock()) {
        vScroll->ResetPosition();
    }
    if (auto vGrid = m_vGrid.TryLock()) {
        vGrid->Reposition();
    }
}
