#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"

// Small steps that many screens share, so that none keeps a copy of its own. A list set
// on a template may be shorter than the index a row, an enum or a reply gives, and a
// reference set on a template may be missing: both skip the step rather than fail.

// The entry at an index (an integer or an enum), or an empty value outside the list.
template <class T, class I> T At(const std::vector<T>& vList, I iIndex)
{
    if constexpr (std::is_enum_v<I>) {
        return At(vList, static_cast<std::underlying_type_t<I>>(iIndex));
    } else {
        static_assert(std::is_integral_v<I>, "an index is an integer or an enum");
        if (std::cmp_less(iIndex, 0) || std::cmp_greater_equal(iIndex, vList.size())) {
            return T();
        }
        return vList[static_cast<std::size_t>(iIndex)];
    }
}

// The component of type T on an object that may be missing, or else on the first object
// below it that has one. Hidden objects count: a line or slot is often filled before
// it is shown.
template <class T> engine::Ref<T> ComponentIn(const engine::Ref<engine::Object>& vObject)
{
    return vObject ? vObject->GetComponentInChildren<T>(true) : nullptr;
}

// Shows or hides an object that may be missing.
inline void SetActive(const engine::Ref<engine::Object>& vObject, bool bActive)
{
    if (vObject) {
        vObject->SetActive(bActive);
    }
}

// Shows or hides the object of a widget or component that may be missing.
template <class T> void SetActive(const engine::Ref<T>& vWidget, bool bActive)
{
    if (vWidget) {
        vWidget->GetObject()->SetActive(bActive);
    }
}

// The stage being played or prepared, 0 while no resource manager runs.
int CurrentStageID();
