#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One item category.
class JQ_ItemCategoryData : public JQ_ChartData {};
