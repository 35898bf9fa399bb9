#include "game/pvp/JQ_RaidFriendItemCtrl.h"

#include "engine/core/Log.h"
#include "game/data/model/JQ_CharacterDB.h"

ENGINE_DESCRIBE(JQ_RaidFriendItemCtrl)

void JQ_RaidFriendItemCtrl::ResetSummaryInfo(const std::string& strNickName, Shared<JQ_CharacterDB> vChar,
                                             const std::string& strRating)
{
    NotBuilt();
}
