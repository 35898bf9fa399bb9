// Message boxes.

#include "engine/core/Log.h"
#include "game/ui/JQ_UIBase.h"

UIObject JQ_UIBase::IsYetReady()
{
    NotBuilt();
    return {};
}

void JQ_UIBase::CloseIsYetReady()
{
    NotBuilt();
}

UIObject JQ_UIBase::MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                               std::vector<CallbackList> vDelegates, bool bTimer)
{
    NotBuilt();
    return {};
}

void JQ_UIBase::SimpleMessageBox(const std::string& strMSG)
{
    NotBuilt();
}

UIObject JQ_UIBase::MessageBox_IsyetReady(JQ_MBType eType, const std::string& strMSG,
                                          std::vector<std::string> vKEYs,
                                          std::vector<CallbackList> vDelegates)
{
    NotBuilt();
    return {};
}

UIObject JQ_UIBase::EditBox(const std::string& strMSG, const std::string& strKEY, Shared<Callback> vEventOK)
{
    NotBuilt();
    return {};
}
