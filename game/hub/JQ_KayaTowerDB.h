#pragma once

#include "game/data/model/JQ_StageDB.h"

// The stage record of a tower stage; nothing beyond the base record.
class JQ_KayaTowerDB : public JQ_StageDB {};
