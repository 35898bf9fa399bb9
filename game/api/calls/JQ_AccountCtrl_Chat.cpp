// Chat calls of the account controller.

#include "game/api/core/JQ_AccountCtrl.h"

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_CHAT_GROUP(engine::Shared<engine::Callback> onFinish)
{
    co_await LoadFromAPI(STEP::API_LOAD_CHAT_GROUP, nullptr, {a_strGameDB(), a_lSerialNO()});
    ExecDelegate(onFinish);
}
