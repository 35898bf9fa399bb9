#pragma once

#include "game/data/charts/JQ_ChartData.h"

// Where one resource can be got: a stage type where it is won and a shop tab where it is
// sold. Loaded with the global tables; nothing in the client reads the rows yet.
class JQ_WantResourceData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iResourceType() const { return m_iResourceType; }
    int a_iStageType() const { return m_iStageType; }
    int a_iShopTabType() const { return m_iShopTabType; }

private:
    int m_iResourceType = 0;
    int m_iStageType = 0;
    int m_iShopTabType = 0;
};
