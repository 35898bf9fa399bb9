#include "tests/scenes/ItemResultParts.h"

#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_ItemResultCtrl.h"
#include "game/inventory/JQ_ItemSkillInfoCtrl.h"

ENGINE_DESCRIBE(solvane::journeys::ItemResultShowcase, FIELD(m_status), FIELD(m_vResult), FIELD(m_vTranscend),
                FIELD(m_vSkill), METHOD(OnChartsLoaded), METHOD(Open))

namespace solvane::journeys {
namespace {

struct SampleGear {
    int iItemID;
    int iGrade;
    int iUpgrade;
    int iTranscend;
    std::vector<std::pair<int, float>> vOptions;
};

Shared<JQ_GearItem> MakeGear(const SampleGear& vSample, std::int64_t lGUID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vData = vChartMGR ? vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, vSample.iItemID) : nullptr;
    auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(vData);
    if (!vGear) {
        return nullptr;
    }
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strGUIDKEY, std::to_string(lGUID));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strGradeKEY, std::to_string(vSample.iGrade));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strUpgradeKEY, std::to_string(vSample.iUpgrade));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strTranscendenceKEY, std::to_string(vSample.iTranscend));
    for (std::size_t i = 0; i < vSample.vOptions.size(); ++i) {
        JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strOptionIDKEY + std::to_string(i),
                             std::to_string(vSample.vOptions[i].first));
        JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strOptionRateIDKEY + std::to_string(i),
                             std::to_string(vSample.vOptions[i].second));
    }
    vGear->Parse(vNode);
    return vGear;
}

} // namespace

void ItemResultShowcase::OnStart()
{
    Show("Loading charts");
    // The resource manager tells the chart manager where the packaged charts lie.
    JQ_ResMGR::a_inst();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    vChartMGR->StartRoutine(
        vChartMGR->Load(engine::Callback::Make(SelfAs<ItemResultShowcase>(), "OnChartsLoaded")));
}

void ItemResultShowcase::OnChartsLoaded()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharacters = engine::Json::Array();
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
    JQ_JSONCtrl::SetData(vRow, "Class ID", "1");
    JQ_JSONCtrl::SetData(vRow, "Serial No", "11");
    vCharacters.Add(std::move(vRow));
    if (!vAccount || !vAccount->LoadCHARs(vCharacters) || !vAccount->ResetSlotIndex(0)) {
        Show("No account");
        return;
    }
    Show("Samples ready");
}

void ItemResultShowcase::Open(int iPopup)
{
    for (const auto& vPopup : {m_vResult.As<engine::Component>(), m_vTranscend.As<engine::Component>(),
                               m_vSkill.As<engine::Component>()}) {
        if (vPopup) {
            vPopup->GetObject()->SetActive(false);
        }
    }
    // A rare hammer grown from +9 to +10 with the same two options, and an imperishable
    // one transcended once (3 to 4) from +26.
    if (iPopup == 0 && m_vResult) {
        const std::vector<std::pair<int, float>> vOptions = {{11, 0.8f}, {31, 0.55f}};
        auto vBefore = MakeGear({1100, 2, 9, 0, vOptions}, 9001);
        auto vAfter = MakeGear({1100, 3, 10, 0, vOptions}, 9001);
        if (!vBefore || !vAfter) {
            Show("No sample gear");
            return;
        }
        m_vResult->GetObject()->SetActive(true);
        m_vResult->a_vItem(vBefore);
        m_vResult->a_vAfterItem(vAfter);
        m_vResult->ResetINFO(true);
        Show("Grow result");
    } else if (iPopup == 1 && m_vTranscend) {
        m_vTranscend->GetObject()->SetActive(true);
        m_vTranscend->a_vItem(MakeGear({1100, 7, 26, 3, {{11, 0.9f}}}, 9002));
        m_vTranscend->a_vAfterItem(MakeGear({1100, 7, 26, 4, {{11, 0.9f}}}, 9002));
        m_vTranscend->ResetINFO(true);
        Show("Transcend result");
    } else if (iPopup == 2 && m_vSkill) {
        auto vWeapon = MakeGear({13100, 5, 20, 0, {}}, 9003);
        if (vWeapon) {
            vWeapon->CreateItemSkill();
            vWeapon->UpdateSTATs();
        }
        if (!vWeapon || !vWeapon->a_vItemSkill()) {
            Show("No item skill");
            return;
        }
        m_vSkill->GetObject()->SetActive(true);
        m_vSkill->ResetINFO(vWeapon->a_vItemSkill());
        Show("Item skill");
    }
}

void ItemResultShowcase::Show(const std::string& strText)
{
    if (m_status) {
        m_status->SetText(strText);
    }
}

} // namespace solvane::journeys
