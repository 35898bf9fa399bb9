#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Helpers.h"

// Small helpers the HUD's template-bound widgets share: a reference set on a template
// may be missing, and an index may lie outside its array; both skip the step.
namespace hud {

using ::At;
using ::SetActive;

inline bool IsShown(const Ref<engine::Object>& vObject)
{
    return vObject && vObject->IsActiveSelf();
}

template <class T> bool WidgetShown(const Ref<T>& vWidget)
{
    return vWidget && vWidget->GetObject()->IsActiveSelf();
}

inline Ref<JQ_AccountCtrl> Account()
{
    return JQ_GlobalChartMGR::CurrentAccount();
}

// The record of the character being played; none before the account is loaded.
inline Shared<JQ_CharacterDB> CurrentChar()
{
    return JQ_GlobalChartMGR::CurrentCharacter();
}

} // namespace hud
