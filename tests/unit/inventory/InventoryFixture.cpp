/*
 * Builds a character list of one row, loads it into the account and then selects slot 0, the row's
 * own index; a null account or a failed load gives false before the next step runs.
 */
#include "tests/unit/inventory/InventoryFixture.h"

#include "engine/core/Json.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace solvane::testing {

bool LoadOneCharacter(const engine::Ref<JQ_AccountCtrl>& vAccount)
{
    auto vCharacters = engine::Json::Array();
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
    JQ_JSONCtrl::SetData(vRow, "Class ID", "1");
    JQ_JSONCtrl::SetData(vRow, "Serial No", "11");
    vCharacters.Add(std::move(vRow));
    return vAccount && vAccount->LoadCHARs(vCharacters) && vAccount->ResetSlotIndex(0);
}

} // namespace solvane::testing
