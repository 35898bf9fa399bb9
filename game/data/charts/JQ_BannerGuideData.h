#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One banner guide.
class JQ_BannerGuideData : public JQ_ChartData {};
