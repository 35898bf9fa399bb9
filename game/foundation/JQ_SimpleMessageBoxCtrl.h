#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
}

// The simple message box: one plain text.
class JQ_SimpleMessageBoxCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SimpleMessageBoxCtrl, JQ_SimpleComp)
public:
    // The text as given, not a key.
    void ResetMessageBox(const std::string& strMsg);

private:
    Ref<engine::Label> m_vMsgText;
};
