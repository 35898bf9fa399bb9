#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
} // namespace engine

class JQ_GameObjCtrl;
class JQ_GuildListDATA;
class JQ_GuildMember;
class JQ_GuildSkill;

// The information popup about a guild: its name, recruiting conditions, grade,
// member count and description, its members and its four skill levels.
class JQ_GuildInfoPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildInfoPopupCtrl, JQ_SimpleComp)
public:
    enum class JQ_InfomationLabels : std::uint8_t {
        GuildName = 0,
        RecruitLevel = 1,
        RecruitType = 2,
        GuildGrade = 3,
        RecruitRegion = 4,
        GuildMemebers = 5,
        Description = 6,
        Weapon = 7,
        Subweapon = 8,
        Armor = 9,
        Accessory = 10,
        Count = 11,
    };
    static constexpr const char* m_strGuildListItem = "Prefabs/UI/Guild/ui_guild_member_item2";

    // Opens the popup on that guild; without a row the popup hides.
    void ResetCTRL(Shared<JQ_GuildListDATA> vDATA);
    void ResetLabels(const Shared<JQ_GuildListDATA>& vDATA);
    void OnMemberResponse(std::vector<Shared<JQ_GuildMember>> vMEMBERs);
    void OnSkillResponse(std::vector<Shared<JQ_GuildSkill>> vSKILLs);
    void DoClearList();
    void DoEntryList(const std::vector<Shared<JQ_GuildMember>>& vMEMBERs);
    // Bound to the close button.
    void DoClose(Ref<JQ_GameObjCtrl> vObjCtrl);

    Ref<engine::Label> GetLabel(JQ_InfomationLabels eLabel) const;
    const Shared<JQ_GuildListDATA>& a_vGuildDATA() const { return m_vGuildDATA; }

private:
    void ResetListPosition();

    Shared<JQ_GuildListDATA> m_vGuildDATA;
    std::vector<Ref<engine::Label>> m_vLabels;
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
};
