#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

class JQ_CharacterDB;

// One friend entry of the raid invitation list.
class JQ_RaidFriendItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidFriendItemCtrl, JQ_SimpleComp)
public:
    // The entry's nickname, rating and division for that character.
    void ResetSummaryInfo(const std::string& strNickName, Shared<JQ_CharacterDB> vChar,
                          const std::string& strRating);
};
