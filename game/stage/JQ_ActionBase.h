#pragma once

#include "engine/core/Handle.h"

class JQ_OBJBase;
class JQ_ActionData;

using engine::Ref;
using engine::Shared;

// A running stage action, kept by the trigger controller that started it.
class JQ_ActionBase {
public:
    virtual ~JQ_ActionBase() = default;
    virtual bool CanInvoke(Ref<JQ_OBJBase> vHost);
    Shared<JQ_ActionData> a_vActionData() const;
};
