#pragma once

#include <cstdint>

#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Json;
struct Ray;
} // namespace engine

class JQ_CameraCtrl;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_TopMenuCtrl;

// The hub's statue of the current arena champion.
class JQ_ChampionSculptureCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChampionSculptureCtrl, JQ_Component)
public:
    // The champion call's first row: who the champion is and when to look again.
    void ParseHeader(const engine::Json& vDATA);
    // The champion information reply: experience, class, guild and worn gear; false
    // when it lacks the character row or the gear rows.
    bool ParseRemain(const engine::Json& vDATA);
    // Places the statue for the hub's camera and top menu.
    void ResetSculpture(Ref<JQ_CameraCtrl> vCamera, Ref<JQ_TopMenuCtrl> vTopMenu, bool bUse);
    bool UseChampionCtrl();
    void a_bSculptureColliderEnable(bool bEnable);
    // New champion details may be read.
    bool canParseRemain();
    std::uint8_t a_btGameDB() const;
    std::int64_t a_lCharNo() const;
    // The champion's class.
    JQ_ClassType a_eClassType() const;
    // Dresses the statue's character unit from the record, at that scale and height offset.
    void ResetChampionSculture(Ref<JQ_CharacterCtrl> vUnit, Shared<JQ_CharacterDB> vCharDB, float fScale,
                               float fOffset);
    // A tap's ray hit the statue, which then opens its explanation.
    bool HitTest(const engine::Ray& vRay);
};
