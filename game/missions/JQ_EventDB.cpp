/*
 * Decides whether a server event applies to a stage type. The event's kind and the stage type are
 * turned into one bit, which is then tested against the event's target bits. The overload without
 * arguments finds the stage being played through the account, character and resource manager, and
 * passes its type on to the first.
 */
#include "game/missions/JQ_EventDB.h"

#include "engine/core/NumberText.h"
#include "engine/scene/World.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/missions/JQ_EventType.h"

ENGINE_DESCRIBE(JQ_EventDB)

namespace {

// The target bit that selects a stage type for the event kind; 0 when none can.
std::uint8_t TargetMask(JQ_EventType eType, JQ_StageType eStageType)
{
    using ST = JQ_StageType;
    const auto eWar = JQ_AccountCtrl::a_eWarState();
    switch (eType) {
    case JQ_EventType::hottime_goldboost:
    case JQ_EventType::hottime_expboost:
    case JQ_EventType::hottime_itemboost:
    case JQ_EventType::hottime_itemgraderate:
        switch (eStageType) {
        case ST::mission:
            return 1;
        case ST::subjugate:
            return 2;
        case ST::battlefield:
            return 4;
        default:
            return 0;
        }
    case JQ_EventType::hottime_advancestone:
        switch (eStageType) {
        case ST::daily:
            return 1;
        case ST::territory:
            // The guild war state takes part here: during Plunder a territory stage yields 0, so
            // the event doesn't apply whatever its target bits are. Plunder stages mirror this
            // during Territory.
            return eWar == JQ_GuildWarState::Plunder ? 0 : 2;
        case ST::plunder:
            return eWar == JQ_GuildWarState::Territory ? 0 : 4;
        default:
            return 0;
        }
    // Kinds not named above, unknown packet values included, use this wider table, where two stage
    // types share each bit.
    default:
        switch (eStageType) {
        case ST::mission:
        case ST::daily:
            return 1;
        case ST::subjugate:
        case ST::territory:
            return 2;
        case ST::battlefield:
        case ST::plunder:
            return 4;
        default:
            return 0;
        }
    }
}

} // namespace

JQ_EventDB::JQ_EventDB(int iID, JQ_EventType eType, std::uint8_t btTarget, int iValue, double dDuration)
    : m_iID(iID), m_eType(eType), m_btTarget(btTarget), m_iValue(iValue),
      m_lRemainSecEnd(engine::TruncToLong(dDuration))
{
}

bool JQ_EventDB::IsEvent(JQ_StageType eStageType) const
{
    // A gold boost with target 5 (1 + 4) covers mission and battlefield, but not subjugate, whose
    // bit is 2. A mask of 0 never matches.
    return (m_btTarget & TargetMask(m_eType, eStageType)) != 0;
}

bool JQ_EventDB::IsEvent() const
{
    auto vAccount = engine::World::FindFirst<JQ_AccountCtrl>();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vStage = vCharacter && vResMGR ? vCharacter->GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
    if (!vStage || !vStage->a_vStageData()) {
        return false;
    }
    return IsEvent(vStage->a_vStageData()->a_eType());
}
