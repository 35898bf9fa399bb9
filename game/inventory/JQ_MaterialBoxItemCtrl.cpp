#include "game/inventory/JQ_MaterialBoxItemCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MaterialBoxItemCtrl)

void JQ_MaterialBoxItemCtrl::ResetITEM(const std::string& strNameKey, const std::string& strIconKey,
                                       int iCount, JQ_ResourceKind eKind, bool bMakePixelPerfect,
                                       int iHottimeCount)
{
    NotBuilt();
}

void JQ_MaterialBoxItemCtrl::ResetArenaITEM(int iCount)
{
    NotBuilt();
}
