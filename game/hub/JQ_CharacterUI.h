#pragma once

#include "game/ui/JQ_UIBase.h"

class JQ_CharacterCtrl;

// The character select and create screen.
class JQ_CharacterUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_CharacterUI, JQ_UIBase)
public:
    // While set, the back key does nothing on this screen.
    bool a_bBackBtnCheck() const { return m_bBackBtnCheck; }
    void a_bBackBtnCheck(bool bValue) { m_bBackBtnCheck = bValue; }

    // The selected character's enter animation ended.
    virtual void OnEnterCHAR();
    // A character's exit animation ended.
    virtual void OnExitCHAR(Ref<JQ_CharacterCtrl> vCharCtrl);

private:
    bool m_bBackBtnCheck = false;
};
