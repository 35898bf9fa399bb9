#pragma once

#include "engine/core/DateTime.h"

class JQ_AccountCtrl {
public:
    engine::DateTime GetServerDateNow();
};
