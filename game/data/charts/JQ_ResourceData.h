#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ResourceKind.h"

enum class JQ_ShopGoodsType : std::uint8_t;

// One resource of the account: its name and icon keys, cap, recharge and cost. The
// static lookups answer every screen that shows a currency, key, boost or material.
class JQ_ResourceData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // The first row of the type in table order; none when there is none.
    static Shared<JQ_ResourceData> GetData(JQ_ResourceType eType);
    // The row's texts, empty without a row; its cap, 0 without a row.
    static std::string GetNameKeyData(JQ_ResourceType eType);
    static std::string GetIconKeyData(JQ_ResourceType eType);
    static int GetResourcesCountMax(JQ_ResourceType eType);
    static std::string GetMineralName(JQ_MineralType eType);
    static std::string GetMineralIcon(JQ_MineralType eType);
    static std::string GetBoostName(JQ_BoostType eType);
    static std::string GetBoostIcon(JQ_BoostType eType);
    static std::string GetAncientResourcesName(JQ_AncientResourcesType eType);
    static std::string GetAncientResourcesIcon(JQ_AncientResourcesType eType);
    static int GetAncientResourcesCountMax(JQ_AncientResourcesType eType);
    static std::string GetContentsKeyName(JQ_KeyType eType);
    static std::string GetContentsKeyIcon(JQ_KeyType eType);
    // Every row of the kind, in table order.
    static std::vector<Shared<JQ_ResourceData>> GetKindData(JQ_ResourceKind eKind);
    // The resource a shop good stands for; count when it stands for none.
    static JQ_ResourceType GetResourceType(JQ_ShopGoodsType eType);

    JQ_ResourceKind a_eKind() const { return m_eKind; }
    JQ_ResourceType a_eType() const { return m_eType; }
    const std::string& a_strNameKey() const { return m_strNameKey; }
    const std::string& a_strIconKey() const { return m_strIconKey; }
    int a_iCountMAX() const { return m_iCountMAX; }
    // The recharge interval of a recharging resource.
    int a_iChargeTime() const { return m_iChargeTime; }
    // How many are spent at a time.
    int a_iCostCount() const { return m_iCostCount; }
    const std::string& a_strSubExplain() const { return m_strSubExplain; }

private:
    JQ_ResourceKind m_eKind = JQ_ResourceKind::count;
    JQ_ResourceType m_eType = JQ_ResourceType::count;
    std::string m_strNameKey;
    std::string m_strIconKey;
    int m_iCountMAX = 0;
    int m_iChargeTime = 0;
    int m_iCostCount = 0;
    std::string m_strSubExplain;
};
