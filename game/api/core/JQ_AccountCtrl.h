#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"

class JQ_CharacterDB;
enum class JQ_ResourceType : std::int32_t;

class JQ_AccountCtrl {
public:
    engine::DateTime GetServerDateNow();
    engine::Routine Save(engine::Shared<engine::Callback> onFinish);
    engine::Routine DoAPI_LOAD_MAIL(engine::Shared<engine::Callback> vDelegate);
    engine::Shared<JQ_CharacterDB> GetCharacterDB();
    engine::Shared<JQ_CharacterDB> GetCharacterDB(std::uint8_t btSlotIndex);
    std::int64_t GetResources(JQ_ResourceType eType);
    int a_iLevelupMail() const;
};
