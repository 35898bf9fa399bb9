#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_Guild;
class JQ_GuildBaseView;
class JQ_GuildPersonalInfomation;

// The base of every inner frame of a guild view: it remembers the view that showed it
// and reads the player's guild from the account on each use, so a frame never holds
// a guild that a reload has replaced.
class JQ_GuildViewInnerFrameBase : public JQ_Component {
    ENGINE_CLASS(JQ_GuildViewInnerFrameBase, JQ_Component)
public:
    // Attaches the frame to its view again; each frame rebuilds itself.
    virtual void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView);
    // The member view leaves this frame for another one.
    virtual void EndInnerFrame();

    // The account's guild, none without one.
    static Shared<JQ_Guild> a_vGUILD();
    // The account's own guild information (position, waiting time).
    static Shared<JQ_GuildPersonalInfomation> a_vGuildPersonalInfo();
    const Ref<JQ_GuildBaseView>& a_vParentView() const { return m_vParentView; }

protected:
    Ref<JQ_GuildBaseView> m_vParentView;
};
