#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/scene/Record.h"

class JQ_ShopData;

using engine::Shared;

// One shop entry: the static row and the account's state for it.
class JQ_ShopBase : public engine::Record {
    ENGINE_CLASS(JQ_ShopBase, engine::Record)
public:
    static constexpr const char* m_strDailyBuyCountKEY = "DailyBuyCount";
    static constexpr const char* m_strEnableBuyTimeKEY = "EnableTime";
    static constexpr const char* m_strPackageStartTimeKEY = "PackageStart";
    static constexpr const char* m_strPackageLevelKEY = "PackageLevel";

    // An entry read from a shop row; none for an empty row. A timed row can be bought
    // from the server's current time on, with its daily limit as the count.
    template <class T = JQ_ShopBase> static Shared<T> CreateShopItem(const engine::Json& vNode)
    {
        if (vNode.IsEmpty()) {
            return nullptr;
        }
        auto vItem = Shared<T>::Make();
        vItem->Initialize(vNode);
        vItem->StartTimedRow();
        return vItem;
    }

    // Reads the account's state from an instance row; an empty node changes nothing.
    virtual void FromJSON(const engine::Json& vNode);
    // Makes the static row and has it read the shop row.
    virtual void Initialize(const engine::Json& vNode);

    const Shared<JQ_ShopData>& a_vShopData() const { return m_vShopData; }
    int a_iDailyBuyCount() const { return m_iDailyBuyCount; }
    void a_iDailyBuyCount(int iValue) { m_iDailyBuyCount = iValue; }
    engine::DateTime a_dtEnableBuyTime() const { return m_dtEnableBuyTime; }
    void a_dtEnableBuyTime(engine::DateTime dtValue) { m_dtEnableBuyTime = dtValue; }
    engine::DateTime a_dtPackageStartTime() const { return m_dtPackageStartTime; }
    void a_dtPackageStartTime(engine::DateTime dtValue) { m_dtPackageStartTime = dtValue; }
    int a_iPackageLevel() const { return m_iPackageLevel; }
    void a_iPackageLevel(int iValue) { m_iPackageLevel = iValue; }

private:
    void StartTimedRow();

    int m_iDailyBuyCount = 0;
    engine::DateTime m_dtEnableBuyTime = engine::DateTime::MinValue();
    engine::DateTime m_dtPackageStartTime = engine::DateTime::MinValue();
    int m_iPackageLevel = 0;
    Shared<JQ_ShopData> m_vShopData;
};
