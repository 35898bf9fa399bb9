#include "game/guild/JQ_GuildUI.h"

#include "engine/core/Log.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"

ENGINE_DESCRIBE(JQ_GuildUI, METHOD(InitView))

void JQ_GuildUI::OnNewChattingMsgNotify()
{
    NotBuilt();
}

void JQ_GuildUI::OnChangeGroupAck() {}

void JQ_GuildUI::HideMenu(bool bActive)
{
    NotBuilt();
}

Ref<JQ_GuildBaseView> JQ_GuildUI::a_vCurrView() const
{
    NotBuilt();
    return nullptr;
}

void JQ_GuildUI::InitView(JQ_GuildInnerFrameKind eInnerFrame)
{
    NotBuilt();
}

void JQ_GuildUI::DoUserInfomationBEGIN(std::int64_t lTargetNo, std::int64_t lExp, JQ_GearSetType eGearSet,
                                       JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
                                       std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                       std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                       std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                       std::string strNickName, std::string strGuildName, int iGuildSymbolID)
{
    NotBuilt();
}
