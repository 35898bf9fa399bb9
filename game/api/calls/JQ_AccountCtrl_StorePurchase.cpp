#include "engine/core/Log.h"
#include "game/api/core/JQ_AccountCtrl.h"

engine::Routine JQ_AccountCtrl::DoAPI_SHOP_PURCHASE_PLATFORM(std::string strGameDB, std::int64_t lSerialNo,
                                                             std::int64_t lCharNo, int iClassCode,
                                                             int iShopID, int iGroupID, std::string strSKU,
                                                             std::string strAppID, std::string strTXID,
                                                             std::string strReceipt,
                                                             engine::Shared<engine::Callback> vFinishResponse)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_SETITEM(std::string strGameDB, std::int64_t lCharNo, int iShopID,
                                              int iSetGroup, std::uint8_t btSetID, std::string strSKU,
                                              std::string strTXID, std::string strReceipt)
{
    NotBuilt();
    co_return;
}
