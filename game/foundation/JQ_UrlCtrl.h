#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

// A link button: its address is the localized text of a key stem with "_global".
class JQ_UrlCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UrlCtrl, JQ_SimpleComp)
public:
    // Opens the address in the current screen's web page popup.
    void OpenURL();

    const std::string& a_strURL() const { return m_strURL; }

protected:
    void OnCreate() override;

private:
    std::string m_strURL;
    std::string m_vUrlKEYs;
};
