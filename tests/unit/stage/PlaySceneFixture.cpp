/*
 * Describes the fixture's test classes to the engine and gives the character and the unit the same
 * simple hit: the reported damage comes off the HP, with no base call and no further effects.
 */
#include "tests/unit/stage/PlaySceneFixture.h"

#include "game/net/packets/CS_DEFEND_ACK.h"

ENGINE_DESCRIBE(JQ_PlayTestChar)
ENGINE_DESCRIBE(JQ_PlayTestUnit)
ENGINE_DESCRIBE(JQ_PlaySceneProbe, METHOD(NoteStart))

void JQ_PlayTestChar::OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG, Ref<JQ_CharacterCtrl> vAttack,
                                      Ref<JQ_PlayUI> vUI, Shared<JQ_StageData> vStage)
{
    a_iHP(a_iHP() - vMSG->m_iDamage);
}

void JQ_PlayTestUnit::OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG, Ref<JQ_CharacterCtrl> vAttack,
                                      Ref<JQ_PlayUI> vUI, Shared<JQ_StageData> vStage)
{
    a_iHP(a_iHP() - vMSG->m_iDamage);
}
