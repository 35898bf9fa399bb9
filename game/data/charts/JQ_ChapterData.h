#pragma once

#include "game/data/charts/JQ_ChartData.h"

// One story chapter.
class JQ_ChapterData : public JQ_ChartData {};
