#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Record.h"

namespace engine {
class Json;
}

enum class JQ_BuffType : std::uint8_t;
enum class JQ_ShopEventFlag : std::uint8_t;
enum class JQ_ShopGoodsType : std::uint8_t;
enum class JQ_ShopPriceType : std::uint16_t;
enum class JQ_ShopTabType : std::int16_t;

using engine::Ref;
using engine::Shared;

// One row of the server's shop catalogue: what it sells, for what, and when.
class JQ_ShopData : public engine::Record {
    ENGINE_CLASS(JQ_ShopData, engine::Record)
public:
    static constexpr const char* m_strIDKEY = "ID";
    static constexpr const char* m_strTabIndexKEY = "TabIndex";
    static constexpr const char* m_strGroupIDKEY = "PackageGroupID";
    static constexpr const char* m_strSKUKEY = "IAP SKU";
    static constexpr const char* m_strGoodsTypeKEY = "GoodsType";
    static constexpr const char* m_strUseClientGroupKEY = "iUseClientGroup";
    static constexpr const char* m_strNameKEY = "Name";
    static constexpr const char* m_strContentsKEY = "Contents";
    static constexpr const char* m_strIconKEY = "Icon";
    static constexpr const char* m_strSubIconKEY = "SubIcon";
    static constexpr const char* m_strCostumeIDKEY = "CostumeID";
    static constexpr const char* m_strGambleGroupIDKEY = "GambleGroupID";
    static constexpr const char* m_strCountKEY = "Count";
    static constexpr const char* m_strBonusCountKEY = "iBonusCount";
    static constexpr const char* m_strPriceTypeKEY = "PriceType";
    static constexpr const char* m_strPriceValueKEY = "PriceValue";
    static constexpr const char* m_strSaleRateKEY = "SaleRate";
    static constexpr const char* m_strDailyLimitKEY = "DailyLimit";
    static constexpr const char* m_strPriceIconKEY = "PriceIcon";
    static constexpr const char* m_strResetTimeKEY = "ResetTime";
    static constexpr const char* m_strDifficultKEY = "Difficult";
    static constexpr const char* m_strRateMaxKEY = "RateMax";
    static constexpr const char* m_strRankKEY = "Rank";
    static constexpr const char* m_strDiffDayPriceKEY = "DiffDayPrice";
    static constexpr const char* m_strCountMINKEY = "CountMIN";
    static constexpr const char* m_strCountMAXKEY = "CountMAX";
    static constexpr const char* m_strOnlyOneceKEY = "OnlyOnece";
    static constexpr const char* m_strEnableKEY = "Enable";
    static constexpr const char* m_strBuffValueKEY = "BuffValue";
    static constexpr const char* m_strBuffTypeKEY = "BuffType";
    static constexpr const char* m_strEventCodeKEY = "btEventCode";
    static constexpr const char* m_strEventParseKEY = "strEventKey";

    JQ_ShopData();

    // Reads a shop row; an empty node changes nothing. The tab arrives as tab + 1.
    virtual void FromJSON(const engine::Json& vNode);
    // Takes the draw amounts of a gamble row.
    virtual void SetGambleData(const engine::Json& vNode);

    int a_iID() const { return m_iID; }
    JQ_ShopTabType a_eTabType() const { return m_eTabType; }
    int a_iGroupID() const { return m_iGroupID; }
    // Store product id; not empty on a real-money row.
    const std::string& a_strSKU() const { return m_strSKU; }
    JQ_ShopGoodsType a_eGoodsType() const { return m_eGoodsType; }
    int a_iUseClientGroup() const { return m_iUseClientGroup; }
    const std::string& a_strName() const { return m_strName; }
    const std::string& a_strContents() const { return m_strContents; }
    const std::string& a_strIcon() const { return m_strIcon; }
    const std::string& a_strSubIcon() const { return m_strSubIcon; }
    int a_iCostumeID() const { return m_iCostumeID; }
    int a_iGambleGroupID() const { return m_iGambleGroupID; }
    int a_iCount() const { return m_iCount; }
    int a_iBonusCount() const { return m_iBonusCount; }
    JQ_ShopPriceType a_ePriceType() const { return m_ePriceType; }
    int a_iPriceValue() const { return m_iPriceValue; }
    float a_fSaleRate() const { return m_fSaleRate; }
    int a_iDailyLimit() const { return m_iDailyLimit; }
    const std::string& a_strPriceIcon() const { return m_strPriceIcon; }
    // Minutes; above 0 the row can be bought again from its enable time.
    int a_iResetTime() const { return m_iResetTime; }
    std::uint8_t a_btDifficult() const { return m_btDifficult; }
    int a_iRateMax() const { return m_iRateMax; }
    int a_iRank() const { return m_iRank; }
    int a_iDiffDayPrice() const { return m_iDiffDayPrice; }
    int a_iCountMIN() const { return m_iCountMIN; }
    int a_iCountMAX() const { return m_iCountMAX; }
    bool a_bOnlyOnece() const { return m_bOnlyOnece; }
    bool a_bEnable() const { return m_bEnable; }
    void a_bEnable(bool bEnable) { m_bEnable = bEnable; }
    float a_fBuffValue() const { return m_fBuffValue; }
    JQ_BuffType a_eBuffType() const { return m_eBuffType; }
    JQ_ShopEventFlag a_eEventCode() const { return m_eEventCode; }
    const std::string& a_strEventContentKey() const { return m_strEventContentKey; }

private:
    int m_iID = 0;
    JQ_ShopTabType m_eTabType;
    int m_iGroupID = 0;
    std::string m_strSKU;
    JQ_ShopGoodsType m_eGoodsType;
    int m_iUseClientGroup = 0;
    std::string m_strName;
    std::string m_strContents;
    std::string m_strIcon;
    std::string m_strSubIcon;
    int m_iCostumeID = 0;
    int m_iGambleGroupID = 0;
    int m_iCount = 0;
    int m_iBonusCount = 0;
    JQ_ShopPriceType m_ePriceType;
    int m_iPriceValue = 0;
    float m_fSaleRate = 0.0f;
    int m_iDailyLimit = 0;
    std::string m_strPriceIcon;
    int m_iResetTime = 0;
    std::uint8_t m_btDifficult = 0;
    int m_iRateMax = 0;
    int m_iRank = 0;
    int m_iDiffDayPrice = 0;
    int m_iCountMIN = 0;
    int m_iCountMAX = 0;
    bool m_bOnlyOnece = false;
    bool m_bEnable = false;
    float m_fBuffValue = 0.0f;
    JQ_BuffType m_eBuffType;
    JQ_ShopEventFlag m_eEventCode;
    std::string m_strEventContentKey;
};
