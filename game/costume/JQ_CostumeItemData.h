#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One costume row.
class JQ_CostumeItemData : public JQ_ChartData {};
