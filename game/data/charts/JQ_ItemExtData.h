#pragma once

#include "game/data/charts/JQ_ChartData.h"

class JQ_ItemData;

// One member item of an item group, with its weight in the group's draw.
class JQ_ItemExtData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;
    // Links the row to the item row of its item id; false when there is none.
    virtual bool ResetItemData();

    int a_iGroupID() const { return m_iGroupID; }
    int a_iItemID() const { return m_iItemID; }
    int a_iRate() const { return m_iRate; }
    Shared<JQ_ItemData> a_vItemData() const { return m_vItemData; }

private:
    int m_iGroupID = 0;
    int m_iItemID = 0;
    int m_iRate = 0;
    Shared<JQ_ItemData> m_vItemData;
};
