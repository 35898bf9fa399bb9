/*
 * Keeps a static table of live objects by instance ID, filled in OnCreate and emptied in
 * OnDestroy, so that OnFinishScene can switch them all in one pass.
 */
#include "game/units/JQ_BGObjectCtrl.h"

ENGINE_DESCRIBE(JQ_BGObjectCtrl, FIELD(m_bHideOnFinish))

engine::OrderedMap<int, Ref<JQ_BGObjectCtrl>>& JQ_BGObjectCtrl::Table()
{
    static engine::OrderedMap<int, Ref<JQ_BGObjectCtrl>> m_dicCTRLs;
    return m_dicCTRLs;
}

void JQ_BGObjectCtrl::OnCreate()
{
    Table().insert_or_assign(InstanceId(), SelfAs<JQ_BGObjectCtrl>());
    JQ_SimpleComp::OnCreate();
}

void JQ_BGObjectCtrl::OnDestroy()
{
    Table().erase(InstanceId());
    JQ_SimpleComp::OnDestroy();
}

void JQ_BGObjectCtrl::OnFinishScene()
{
    // A snapshot: activating an object may create and list new ones.
    std::vector<Ref<JQ_BGObjectCtrl>> vCTRLs;
    for (const auto& [iKey, vCtrl] : Table()) {
        vCTRLs.push_back(vCtrl);
    }
    for (const auto& vCtrl : vCTRLs) {
        // Switching an earlier object may have destroyed this one since the snapshot was taken.
        if (!vCtrl || vCtrl->IsDestroyed()) {
            continue;
        }
        vCtrl->GetObject()->SetActive(!vCtrl->m_bHideOnFinish);
    }
}
