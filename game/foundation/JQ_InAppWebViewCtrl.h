#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

// Shows a web page inside an area of the screen.
class JQ_InAppWebViewCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_InAppWebViewCtrl, JQ_SimpleComp)
public:
    void ResetWebView(std::string strURL, std::vector<Shared<Callback>> vOnClose);
    void DoCLOSE();
};
