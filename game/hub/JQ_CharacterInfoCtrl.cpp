#include "game/hub/JQ_CharacterInfoCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "game/data/model/JQ_CharacterDB.h"

ENGINE_DESCRIBE(JQ_CharacterChemiUpDownData)
ENGINE_DESCRIBE(JQ_CharacterInfoCtrl, FIELD(m_vName), FIELD(m_vLevel), FIELD(m_vEXP), FIELD(m_vEXPText),
                FIELD(m_vAttack), FIELD(m_vDefense), FIELD(m_vHP), FIELD(m_vPanel), FIELD(m_vItemRating),
                FIELD(m_vStatusNames), FIELD(m_vStatusValues), FIELD(m_vChemiNames), FIELD(m_vChemiIcon),
                FIELD(m_vChemiValues), FIELD(m_vChemiCenterLine), FIELD(m_vStatCenterLine), FIELD(m_vStatBG),
                FIELD(m_vStatBGDeco), FIELD(m_vAverageRating), FIELD(m_vChemiAPObject),
                FIELD(m_vChemiDPObject), FIELD(m_vChemiSetObject), FIELD(m_vChemiLabelTransform),
                FIELD(m_vChemiLineSprite), FIELD(m_vCostumeStatNames), FIELD(m_vCostumeStatValues),
                FIELD(m_vCostumeStatMaxGaugeBasics), FIELD(m_vCostumeStatMaxGauges),
                FIELD(m_vCostumeStatMaximum), FIELD(m_vCostumeStatBG), FIELD(m_vCostumeStatBGDeco),
                FIELD(m_vCostumeStatObject), FIELD(m_vChemiStatObject), FIELD(m_vBaseStatObject),
                FIELD(m_vScrollView), FIELD(m_vTable), FIELD(m_vUpArrowColor), FIELD(m_vUserItemInfo),
                FIELD(m_vAncientBuffEffect), METHOD(CloseInfoCtrl))

void JQ_CharacterInfoCtrl::ResetCharacterInfo()
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::ResetCharacterInfo(Shared<JQ_CharacterDB>)
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::ResetCompareInfoArrow(Shared<JQ_CharacterDB>)
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::CloseInfoCtrl()
{
    NotBuilt();
}
Shared<JQ_CharacterDB> JQ_CharacterInfoCtrl::a_vDB() const
{
    NotBuilt();
    return nullptr;
}
Shared<JQ_CharacterDB> JQ_CharacterInfoCtrl::a_vBasicDB() const
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Localize> JQ_CharacterInfoCtrl::GetStatusNames(int)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Label> JQ_CharacterInfoCtrl::GetStatusValues(int)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Label> JQ_CharacterInfoCtrl::GetChemiNames(int)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Label> JQ_CharacterInfoCtrl::GetChemiValues(int)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Object> JQ_CharacterInfoCtrl::GetChemiIcon(int)
{
    NotBuilt();
    return nullptr;
}
glm::vec4 JQ_CharacterInfoCtrl::GetColor(JQ_UserUpDownColorType)
{
    NotBuilt();
    return glm::vec4(1.0f);
}
void JQ_CharacterInfoCtrl::ResetAccountInfo()
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::ResetCharacterDetailInfo()
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::ResetStatInfo()
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::ResetChemiInfo()
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::ResetCostumeInfo()
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::ResetChemiInfoArrow(const Shared<JQ_CharacterDB>&, const Shared<JQ_CharacterDB>&)
{
    NotBuilt();
}
void JQ_CharacterInfoCtrl::SetArrow(const Ref<engine::Label>&, bool, bool)
{
    NotBuilt();
}
engine::Routine JQ_CharacterInfoCtrl::ResetScrollView()
{
    NotBuilt();
    co_return;
}
