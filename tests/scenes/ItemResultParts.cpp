/*
 * Loads the sample charts, makes a sample character current and then, on request, fills one of
 * three popups with gear made on the spot. The gear comes from the charts, so Open is of use only
 * once the status reads "Samples ready". Growth and transcendence use two instances of the same
 * controller class, each given an item before and an item after.
 */
#include "tests/scenes/ItemResultParts.h"

#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/inventory/JQ_ItemResultCtrl.h"
#include "game/inventory/JQ_ItemSkillInfoCtrl.h"
#include "tests/scenes/ShowcaseSupport.h"

ENGINE_DESCRIBE(solvane::journeys::ItemResultShowcase, FIELD(m_status), FIELD(m_vResult), FIELD(m_vTranscend),
                FIELD(m_vSkill), METHOD(OnChartsLoaded), METHOD(Open))

namespace solvane::journeys {

void ItemResultShowcase::OnStart()
{
    Show("Loading charts");
    LoadSampleCharts(engine::Callback::Make(SelfAs<ItemResultShowcase>(), "OnChartsLoaded"));
}

void ItemResultShowcase::OnChartsLoaded()
{
    if (!PlaySampleCharacter()) {
        Show("No account");
        return;
    }
    Show("Samples ready");
}

void ItemResultShowcase::Open(int iPopup)
{
    // All three are hidden first, so at most one popup is open. The cast to their common base lets
    // one loop serve both controller types. A number without a branch below just closes them.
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
        // Both states carry GUID 9001, as they stand for one item before and after its growth.
        auto vBefore = MakeGear({1100, 2, 9, 0, vOptions}, 9001);
        auto vAfter = MakeGear({1100, 3, 10, 0, vOptions}, 9001);
        // Checked before the popup is shown, so a failure leaves all of them closed.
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
            // The skill is created on the weapon by this call and read back below; the popup takes
            // the skill alone, not the weapon.
            vWeapon->CreateItemSkill();
            vWeapon->UpdateSTATs();
        }
        // Covers both a weapon that could not be made and one that has no skill.
        if (!vWeapon || !vWeapon->a_vItemSkill()) {
            Show("No item skill");
            return;
        }
        m_vSkill->GetObject()->SetActive(true);
        // Both result popups are handed their items through setters and then refreshed, while this
        // one gets its content as the argument.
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
