#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class TextInput;
} // namespace engine

class JQ_GuildListDATA;

// The search frame of the no-guild view: recommended guilds and the invitations the
// player received, a search by name, and the popup of the player's own requests.
class JQ_GuildSearchInnerFrame : public JQ_GuildViewInnerFrameBase {
    ENGINE_CLASS(JQ_GuildSearchInnerFrame, JQ_GuildViewInnerFrameBase)
public:
    void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView) override;

    // Bound to the frame's buttons.
    void OnGuildSearch(Ref<engine::TextInput> vInput);
    void OnListRefresh();
    void OnSignupRequest();
    // Puts the list back to its origin and lays the rows out again.
    void RefreshList();

    // Replies: the recommendation (invitations first), and the first guild a search found.
    void OnRecommendResponse(std::vector<Shared<JQ_GuildListDATA>> vDATAs);
    void OnSearchResponse(Shared<JQ_GuildListDATA> vDATA);

private:
    // The recommendation, then the line that says the list is empty when no row came.
    engine::Routine LoadRecommendation();
    void ResetEmptyLine();
    void ClearList();
    void FillList(const std::vector<Shared<JQ_GuildListDATA>>& vDATAs);

    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::Label> m_vJoinConditionLabel;
    // Stands in the list while it holds no row.
    Ref<engine::Object> m_vEmptyLine;
};
