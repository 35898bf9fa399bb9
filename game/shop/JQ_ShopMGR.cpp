/*
 * Fills the shop catalogue from server rows and answers lookups on it. LoadShopData has to run
 * first: instance rows and gamble rows only update entries that are already filed by tab, and a
 * later LoadShopData drops those entries together with what the rows had set. Entry costs and tabs
 * go to lists of their own. Lookups by id walk the tabs in map order, while the gold bonus and the
 * plus-club check read the package tab alone.
 */
#include "game/shop/JQ_ShopMGR.h"

#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hub/JQ_DayliShopData.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffType.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopTabData.h"

ENGINE_DESCRIBE(JQ_ShopMGR)

Ref<JQ_ShopMGR> JQ_ShopMGR::a_inst()
{
    return m_vInstance.a_inst();
}

bool JQ_ShopMGR::LoadShopData(const engine::Json& vRows)
{
    if (!vRows.IsArray()) {
        return false;
    }
    m_dicShop.clear();
    for (const auto& vRow : vRows.Items()) {
        auto vItem = JQ_ShopBase::CreateShopItem(vRow);
        // Every filed entry must have shop data, because the lookups and the other loaders read
        // a_vShopData() without a null check.
        if (!vItem || !vItem->a_vShopData()) {
            return false;
        }
        // The first entry of a tab creates its list, and entries keep the order of the rows, which
        // GetPlusConsumer relies on.
        m_dicShop[vItem->a_vShopData()->a_eTabType()].push_back(vItem);
    }
    return true;
}

void JQ_ShopMGR::LoadShopInst(const engine::Json& vRows)
{
    if (!vRows.IsArray()) {
        return;
    }
    for (const auto& vRow : vRows.Items()) {
        const int iID = JQ_JSONCtrl::GetINT(vRow, JQ_ShopData::m_strIDKEY, 0);
        for (auto& [eTab, vList] : m_dicShop) {
            for (const auto& vItem : vList) {
                if (vItem->a_vShopData()->a_iID() == iID) {
                    vItem->FromJSON(vRow);
                }
            }
        }
    }
}

void JQ_ShopMGR::LoadShopGambleData(const engine::Json& vRows)
{
    if (!vRows.IsArray()) {
        return;
    }
    for (const auto& vRow : vRows.Items()) {
        // The rows number tabs one higher than JQ_ShopTabType, so a 3 in the row selects the tab
        // with value 2. A tab without entries skips the row.
        const auto eTab = JQ_ShopTabType(JQ_JSONCtrl::GetBYTE(vRow, JQ_ShopData::m_strTabIndexKEY, 0) - 1);
        auto vFound = m_dicShop.find(eTab);
        if (vFound == m_dicShop.end()) {
            continue;
        }
        const int iGroupID = JQ_JSONCtrl::GetINT(vRow, JQ_ShopData::m_strGambleGroupIDKEY, 0);
        for (const auto& vItem : vFound->second) {
            if (vItem->a_vShopData()->a_iGambleGroupID() == iGroupID) {
                vItem->a_vShopData()->SetGambleData(vRow);
            }
        }
    }
}

void JQ_ShopMGR::LoadShopDayliInsertCost(const engine::Json& vRows)
{
    // Cleared before the array check, so a missing array leaves no costs at all, whereas the tab
    // list survives one.
    m_vDayliShopData.clear();
    if (!vRows.IsArray()) {
        return;
    }
    for (const auto& vRow : vRows.Items()) {
        auto vData = Shared<JQ_DayliShopData>::Make();
        vData->FromJSON(vRow);
        m_vDayliShopData.push_back(vData);
    }
}

bool JQ_ShopMGR::LoadShopTabData(const engine::Json& vRows)
{
    if (!vRows.IsArray()) {
        return false;
    }
    m_vShopTabData.clear();
    for (const auto& vRow : vRows.Items()) {
        auto vData = Shared<JQ_ShopTabData>::Make();
        vData->FromJSON(vRow);
        m_vShopTabData.push_back(vData);
    }
    return true;
}

Shared<JQ_ShopBase> JQ_ShopMGR::GetShopItem(int iShopID) const
{
    for (const auto& [eTab, vList] : m_dicShop) {
        for (const auto& vItem : vList) {
            if (vItem->a_vShopData()->a_iID() == iShopID) {
                return vItem;
            }
        }
    }
    return nullptr;
}

Shared<JQ_ShopData> JQ_ShopMGR::GetShopData(int iShopID) const
{
    auto vItem = GetShopItem(iShopID);
    return vItem ? vItem->a_vShopData() : nullptr;
}

float JQ_ShopMGR::GetMonthlyPackagePercent() const
{
    auto vBuffMGR = JQ_BuffMGR::a_inst();
    if (!vBuffMGR || !vBuffMGR->IsUseBuff(JQ_BuffType::SubjugateGoldUp)) {
        return 0.0f;
    }
    auto vPackages = m_dicShop.find(JQ_ShopTabType::package);
    if (vPackages == m_dicShop.end()) {
        return 0.0f;
    }
    // Adds up every package row with this buff without asking which was bought; rows of 10 and 20
    // give 30. The running buff checked above is the only condition.
    float fPercent = 0.0f;
    for (const auto& vItem : vPackages->second) {
        if (vItem->a_vShopData()->a_eBuffType() == JQ_BuffType::SubjugateGoldUp) {
            fPercent += vItem->a_vShopData()->a_fBuffValue();
        }
    }
    return fPercent;
}

float JQ_ShopMGR::ShopBoostTypeGoodsGoldValue(JQ_StageType eType) const
{
    return eType == JQ_StageType::subjugate ? GetMonthlyPackagePercent() : 0.0f;
}

Shared<JQ_ShopData> JQ_ShopMGR::GetPlusConsumer() const
{
    auto vPackages = m_dicShop.find(JQ_ShopTabType::package);
    if (vPackages == m_dicShop.end()) {
        return nullptr;
    }
    ShopList vFound;
    for (const auto& vItem : vPackages->second) {
        const int iID = vItem->a_vShopData()->a_iID();
        if (iID == m_iPlusClubPackageID || iID == m_iPlusClubBonusID) {
            vFound.push_back(vItem);
        }
    }
    // Both rows must be there exactly once, with the package ahead of the bonus: the start time is
    // read from the first and the bonus fields from the second. A start time still at MinValue
    // means the package was not bought.
    if (vFound.size() != 2 || vFound[0]->a_dtPackageStartTime() <= engine::DateTime::MinValue()) {
        return nullptr;
    }
    auto vBonus = vFound[1]->a_vShopData();
    const bool bBonus = vBonus->a_iGroupID() == m_iPlusClubPackageID &&
                        vBonus->a_eGoodsType() == JQ_ShopGoodsType::bonus_ziro &&
                        vBonus->a_eBuffType() == JQ_BuffType::BonusZiro;
    return bBonus ? vBonus : nullptr;
}
