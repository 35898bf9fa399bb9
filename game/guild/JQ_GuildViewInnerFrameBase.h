#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_GuildBaseView;
class CS_GUILDBATTLEINFO_ACK;

// The base of the inner frames of a guild view.
class JQ_GuildViewInnerFrameBase : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildViewInnerFrameBase, JQ_SimpleComp)
public:
    // Attaches the frame to its view again; each frame rebuilds itself.
    virtual void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView);
};

// The battle frame: the guild battle board.
class JQ_GuildBattleInnerFrame : public JQ_GuildViewInnerFrameBase {
    ENGINE_CLASS(JQ_GuildBattleInnerFrame, JQ_GuildViewInnerFrameBase)
public:
    void OnGuildBattleInfo(Shared<CS_GUILDBATTLEINFO_ACK> vMSG);
};
