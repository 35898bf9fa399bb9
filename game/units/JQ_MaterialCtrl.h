#pragma once

#include "game/foundation/JQ_Components.h"

// Switches the materials of the renderer on its object between presets.
class JQ_MaterialCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MaterialCtrl, JQ_SimpleComp)
public:
    void ResetMaterials(int iSetID);
    void Backup();
    void Restore();
};
