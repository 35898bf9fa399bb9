#include "game/api/core/JQ_AccountCtrl.h"

#include "engine/core/Log.h"

engine::DateTime JQ_AccountCtrl::GetServerDateNow()
{
    NotBuilt();
    return engine::DateTime::MinValue();
}

engine::Routine JQ_AccountCtrl::Save(engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_MAIL(engine::Shared<engine::Callback> vDelegate)
{
    NotBuilt();
    co_return;
}

engine::Shared<JQ_CharacterDB> JQ_AccountCtrl::GetCharacterDB()
{
    NotBuilt();
    return nullptr;
}

engine::Shared<JQ_CharacterDB> JQ_AccountCtrl::GetCharacterDB(std::uint8_t btSlotIndex)
{
    NotBuilt();
    return nullptr;
}

std::int64_t JQ_AccountCtrl::GetResources(JQ_ResourceType eType)
{
    NotBuilt();
    return 0;
}

int JQ_AccountCtrl::a_iLevelupMail() const
{
    NotBuilt();
    return 0;
}
