#pragma once

#include "game/costume/JQ_CostumeModifyType.h"
#include "game/foundation/JQ_Components.h"

class JQ_CharacterCtrl;
class JQ_CostumeItem;

// The costume re-roll popup: a new set of applied parts or stats, kept or rolled back.
class JQ_CostumeModifyCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeModifyCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM, JQ_CostumeModifyType eTYPE,
                   Shared<Callback> vCloseDelegate);
    JQ_CostumeModifyType eModifyType() const { return m_eModifyType; }

private:
    JQ_CostumeModifyType m_eModifyType = JQ_CostumeModifyType::None;
};
