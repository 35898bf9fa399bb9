#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"

bool JQ_PlayUI::OnSessionLogin(Shared<JQ_Session> vHOST)
{
    NotBuilt();
    return true;
}
bool JQ_PlayUI::OnSessionLoginError(int nError)
{
    NotBuilt();
    return true;
}
void JQ_PlayUI::OnCS_OBJACT_LIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_OBJACT_LIST_ACK> vMSG)
{
    NotBuilt();
}
void JQ_PlayUI::OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG)
{
    JQ_UIBaseMMO::OnCS_LEAVE_ACK(vHOST, vMSG);
}
void JQ_PlayUI::OnOBJACTION_MSG(Shared<CS_OBJACTION> vMSG, CC_PROTOCOL eMSG, JQ_NetOBJType eNetObjTYPE,
                                std::int64_t lNetObjID)
{
    NotBuilt();
}
void JQ_PlayUI::OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG)
{
    JQ_UIBaseMMO::OnSESSION_MSG(vMSG, eMSG);
}
void JQ_PlayUI::OnCC_ENTER(Shared<CC_ENTER> vMSG)
{
    JQ_UIBaseMMO::OnCC_ENTER(vMSG);
}
void JQ_PlayUI::OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG, std::int64_t lNetObjID)
{
    NotBuilt();
}
void JQ_PlayUI::OnCC_ACTION(Shared<CC_ACTION> vMSG, std::int64_t lNetObjID)
{
    NotBuilt();
}
void JQ_PlayUI::OnCC_CHAR_TRIGGER(Shared<CC_CHAR_TRIGGER> vMSG)
{
    NotBuilt();
}
void JQ_PlayUI::OnCC_CHAR_ACTION(Shared<CC_CHAR_ACTION> vMSG)
{
    NotBuilt();
}
void JQ_PlayUI::OnCC_CHAR_UNIT(Shared<CC_CHAR_UNIT> vMSG)
{
    NotBuilt();
}
void JQ_PlayUI::ResetTeamProperty(std::uint8_t btTEAM)
{
    NotBuilt();
}
engine::Routine JQ_PlayUI::OffBattleFieldStartScreen()
{
    NotBuilt();
    co_return;
}
