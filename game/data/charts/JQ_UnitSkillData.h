#pragma once

#include "game/data/charts/JQ_SkillBaseData.h"

// One monster skill of a stage.
class JQ_UnitSkillData : public JQ_SkillBaseData {};
