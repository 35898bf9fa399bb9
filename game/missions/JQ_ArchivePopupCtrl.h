#pragma once

#include "game/foundation/JQ_Components.h"

// The achievement popup.
class JQ_ArchivePopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ArchivePopupCtrl, JQ_SimpleComp)
};
