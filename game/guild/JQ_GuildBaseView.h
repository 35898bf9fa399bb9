#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_GuildViewInnerFrameBase;
class JQ_GuildSkillMgrCtrl;
class JQ_GuildMemberMgrCtrl;
enum class JQ_GuildInnerFrameKind : std::uint8_t;

// A view of the guild screen: one inner frame at a time and the managers it opens.
class JQ_GuildBaseView : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildBaseView, JQ_SimpleComp)
public:
    JQ_GuildInnerFrameKind a_eInnerFrame() const;
    Ref<JQ_GuildViewInnerFrameBase> a_vCurrInnerFrame() const;
    Ref<JQ_GuildSkillMgrCtrl> a_vGuildSkillCTRL() const;
    Ref<JQ_GuildMemberMgrCtrl> a_vGuildMemberCTRL() const;
};
