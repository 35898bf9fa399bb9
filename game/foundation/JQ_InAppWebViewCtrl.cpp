#include "game/foundation/JQ_InAppWebViewCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_InAppWebViewCtrl)

void JQ_InAppWebViewCtrl::ResetWebView(std::string strURL, std::vector<Shared<Callback>> vOnClose)
{
    NotBuilt();
}

void JQ_InAppWebViewCtrl::DoCLOSE()
{
    NotBuilt();
}
