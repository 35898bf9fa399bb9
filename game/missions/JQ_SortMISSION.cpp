/*
 * Orders missions for a sort by trying one test after another: the first test that tells the two
 * apart decides, and the row id breaks the last tie.
 */
#include "game/missions/JQ_SortMISSION.h"

#include "game/data/charts/JQ_MissionData.h"
#include "game/missions/JQ_MissionBase.h"

int JQ_SortMISSION::Compare(const engine::Shared<JQ_MissionBase>& a,
                            const engine::Shared<JQ_MissionBase>& b) const
{
    if (!a || !b || !a->a_vMissionData() || !b->a_vMissionData()) {
        return 0;
    }
    const int iA = a->a_vMissionData()->a_iID();
    const int iB = b->a_vMissionData()->a_iID();
    if (iA == iB) {
        return 0;
    }
    if (a->a_bRewarded() != b->a_bRewarded()) {
        return a->a_bRewarded() ? 1 : -1;
    }
    if (a->a_bComplete() != b->a_bComplete()) {
        return a->a_bComplete() ? -1 : 1;
    }
    // An a at 80 against a b at 30 gives -1, so a comes first.
    if (a->a_iProgressValue() != b->a_iProgressValue()) {
        return a->a_iProgressValue() > b->a_iProgressValue() ? -1 : 1;
    }
    return iA < iB ? -1 : 1;
}
