#pragma once

#include <cstdint>

#include "game/foundation/JQ_Managers.h"

class JQ_ShopData;
enum class JQ_ShopTabType : std::uint8_t;
enum class JQ_WebDownloadType : std::uint8_t;

// Shop entries, the tab the shop opens with and the web-asset versions.
class JQ_ShopMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ShopMGR, JQ_SimpleMGR)
public:
    static Ref<JQ_ShopMGR> a_inst();
    void a_eShopCallTabType(JQ_ShopTabType eType);
    void a_iShopPakegeIndex(int iIndex);
    Shared<JQ_ShopData> GetShopData(int iShopID);
    int GetWebDownVER(JQ_WebDownloadType eType);
    void SetWebDownVER(JQ_WebDownloadType eType, int iValue);
};
