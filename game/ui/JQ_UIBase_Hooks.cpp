// Hooks that screens of other kinds override; the base screen ignores them.

#include "game/ui/JQ_UIBase.h"

// Does nothing on purpose, in every method here, so that code holding a JQ_UIBase can report
// rewards, costume steps, missions or events without first asking which kind of screen is up. A
// screen that cares supplies its own version and has no need to call the base one. No argument is
// read, so null units, empty lists and zero amounts pass through without effect. No state is kept
// either: a report that arrives while an indifferent screen is current is not saved for the next
// one.
void JQ_UIBase::OnSTAGE(int iStageID, bool bActive) {}

void JQ_UIBase::AddMissionValue(Shared<JQ_UnitBaseDB> vHostDB, JQ_MissionConditionType eType, int iValue) {}

void JQ_UIBase::OnRewardGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) {}

void JQ_UIBase::OnRewardEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) {}

void JQ_UIBase::OnAddGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) {}

void JQ_UIBase::OnAddEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) {}

void JQ_UIBase::OnBoostGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) {}

void JQ_UIBase::OnBoostEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) {}

void JQ_UIBase::OnEventGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) {}

void JQ_UIBase::OnEventEXP(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lValue) {}

void JQ_UIBase::OnAddPoint(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lPoint) {}

void JQ_UIBase::OnAddPlunderPoint(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lPoint) {}

void JQ_UIBase::OnAddBattlePoint(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lPoint) {}

void JQ_UIBase::OnAddDropITEM(Shared<JQ_UnitBaseDB> vHostDB, Shared<JQ_ItemBase> vITEM) {}

void JQ_UIBase::OnAddRealTimeReward(JQ_RealTimeRaidRewardType eRewardType) {}

void JQ_UIBase::CalcLevelOfContribution(int iDamage, Ref<JQ_UnitBase> vATTACKER) {}

void JQ_UIBase::UpdateEVENT() {}

void JQ_UIBase::UpdateGuildUI() {}

void JQ_UIBase::SetUserIDinSquare(std::vector<std::int64_t> vUserIDs) {}

void JQ_UIBase::CostumeProtected() {}

void JQ_UIBase::CostumeChemiPartSelect() {}

void JQ_UIBase::CostumeStatSelect() {}

void JQ_UIBase::CostumeModifyResponse(Shared<JQ_CostumeItem> vCostume, JQ_CostumeModifyType eModifyType) {}

void JQ_UIBase::CostumeModifyRollbackResponse() {}

void JQ_UIBase::CostumeModifyClose(UIObject vUI) {}

void JQ_UIBase::OpenCostumeReinforceUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI) {}

// The base neither closes vUI nor looks at bClose. A screen that opens the reinforce window
// through its own OpenCostumeReinforceUI therefore has to supply this half too, or the window
// stays.
void JQ_UIBase::CloseCostumeReinforceUI(UIObject vUI, UIObject vParentUI, bool bClose,
                                        Shared<JQ_CostumeItem> vBeforeCostume)
{
}

void JQ_UIBase::OpenCostumeAdvencementUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI) {}

void JQ_UIBase::CloseCostumeAdvancementUI(bool bUseAdvancement, UIObject vUI, UIObject vParentUI) {}

void JQ_UIBase::CloseCostumeAdvancementResultUI(UIObject vUI) {}

void JQ_UIBase::SellCostumeResponse(std::vector<std::int64_t> vSellCostumeIDs) {}

void JQ_UIBase::CostumeEquip() {}

void JQ_UIBase::RequestDetailInfo(std::int64_t lUserNo, std::uint8_t btGameDB, std::string strNickName) {}
