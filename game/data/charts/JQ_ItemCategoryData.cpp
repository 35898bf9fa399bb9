/*
 * Reads a category's name key from its row. It also defines four fixed keys, which Load neither
 * reads nor changes.
 */
#include "game/data/charts/JQ_ItemCategoryData.h"

#include "game/foundation/JQ_JSONCtrl.h"

const std::array<std::string, 4> JQ_ItemCategoryData::m_strCategoryKEYs = {
    "text_key_item_category_01",
    "text_key_item_category_02",
    "text_key_item_category_03",
    "text_key_item_category_04",
};

void JQ_ItemCategoryData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_strNameKey = JQ_JSONCtrl::GetData(vNode, "strNameKey").value_or(std::string());
}
