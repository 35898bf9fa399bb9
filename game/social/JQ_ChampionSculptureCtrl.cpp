#include "game/social/JQ_ChampionSculptureCtrl.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ChampionSculptureCtrl)

void JQ_ChampionSculptureCtrl::ParseHeader(const engine::Json& vDATA)
{
    NotBuilt();
}

bool JQ_ChampionSculptureCtrl::ParseRemain(const engine::Json& vDATA)
{
    NotBuilt();
    return false;
}

void JQ_ChampionSculptureCtrl::ResetSculpture(Ref<JQ_CameraCtrl> vCamera, Ref<JQ_TopMenuCtrl> vTopMenu,
                                              bool bUse)
{
    NotBuilt();
}

bool JQ_ChampionSculptureCtrl::UseChampionCtrl()
{
    NotBuilt();
    return false;
}

void JQ_ChampionSculptureCtrl::a_bSculptureColliderEnable(bool bEnable)
{
    NotBuilt();
}

bool JQ_ChampionSculptureCtrl::canParseRemain()
{
    NotBuilt();
    return false;
}

std::uint8_t JQ_ChampionSculptureCtrl::a_btGameDB() const
{
    NotBuilt();
    return 0;
}

std::int64_t JQ_ChampionSculptureCtrl::a_lCharNo() const
{
    NotBuilt();
    return 0;
}

bool JQ_ChampionSculptureCtrl::HitTest(const engine::Ray& vRay)
{
    NotBuilt();
    return false;
}

JQ_ClassType JQ_ChampionSculptureCtrl::a_eClassType() const
{
    NotBuilt();
    return JQ_ClassType::none;
}

void JQ_ChampionSculptureCtrl::ResetChampionSculture(Ref<JQ_CharacterCtrl> vUnit,
                                                     Shared<JQ_CharacterDB> vCharDB, float fScale,
                                                     float fOffset)
{
    NotBuilt();
}
