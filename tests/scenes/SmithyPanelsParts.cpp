/*
 * OnStart begins the chart load, and OnChartsLoaded then sets up the sample character and reports
 * the outcome on the status label. Open hides all the panels, builds fresh gear through MakeGear
 * and hands it to the chosen panel before refreshing it. It relies on the charts being in, since
 * the gear comes from their rows, and the confirmed mix also needs the account's character.
 */
#include "tests/scenes/SmithyPanelsParts.h"

#include <utility>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/inventory/JQ_AdvancementItemCtrl.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/inventory/JQ_MixItemResultCtrl.h"
#include "game/inventory/JQ_TranscendItemCtrl.h"
#include "tests/scenes/ShowcaseSupport.h"

ENGINE_DESCRIBE(solvane::journeys::SmithyPanelsShowcase, FIELD(m_status), FIELD(m_vAdvancement),
                FIELD(m_vTranscend), FIELD(m_vMix), FIELD(m_vMixResult), METHOD(OnChartsLoaded), METHOD(Open))

namespace solvane::journeys {
namespace {

constexpr int kSampleWeaponID = 1100;
// A gauntlet of a set, so that the transcend hint names the set.
constexpr int kSetGauntletID = 10105;

// An unassigned panel is skipped, so a scene may leave some of them out.
template <class T> void Hide(const engine::Ref<T>& vPanel)
{
    if (vPanel) {
        vPanel->GetObject()->SetActive(false);
    }
}

} // namespace

void SmithyPanelsShowcase::OnStart()
{
    Show("Loading charts");
    // The method is named by a string, which the compiler does not check against the declaration;
    // rename both together.
    LoadSampleCharts(engine::Callback::Make(SelfAs<SmithyPanelsShowcase>(), "OnChartsLoaded"));
}

void SmithyPanelsShowcase::OnChartsLoaded()
{
    if (!PlaySampleCharacter()) {
        Show("No account");
        return;
    }
    Show("Samples ready");
}

void SmithyPanelsShowcase::Open(int iPanel)
{
    // Hiding comes before any check, so an unknown index or missing gear leaves all four hidden.
    // With an unknown index the status text also stays as it was.
    Hide(m_vAdvancement);
    Hide(m_vTranscend);
    Hide(m_vMix);
    Hide(m_vMixResult);
    // A +3 hero weapon at level 20 with two options; imperishable ones for the rest.
    const std::vector<std::pair<int, float>> vOptions = {{11, 0.8f}, {31, 0.55f}};
    if (iPanel == 0 && m_vAdvancement) {
        // The values are item id, grade, level and transcendence, then the options: grade 3, level
        // 20, transcendence 0. The last argument is the serial number.
        auto vTarget = MakeGear({kSampleWeaponID, 3, 20, 0, vOptions}, 9101);
        if (!vTarget) {
            Show("No sample gear");
            return;
        }
        // MakeGear writes no reinforcement into the node, so the +3 is set on the finished gear.
        vTarget->a_iReinforce(3);
        m_vAdvancement->GetObject()->SetActive(true);
        m_vAdvancement->a_vItem(vTarget);
        m_vAdvancement->ResetINFO();
        Show("Advancement");
    } else if ((iPanel == 1 || iPanel == 2) && m_vTranscend) {
        m_vTranscend->GetObject()->SetActive(true);
        m_vTranscend->a_vItem(MakeGear({kSetGauntletID, 7, 20, 0, vOptions}, 9102));
        // The material is set for both indexes; just the flag below tells the hint (1, false) from
        // the material view (2, true).
        m_vTranscend->a_vMatItem(MakeGear({kSetGauntletID, 7, 1, 0, {}}, 9103));
        m_vTranscend->a_bOnMatItem(iPanel == 2);
        m_vTranscend->ResetINFO();
        m_vTranscend->UpdateOptionLabel();
        Show(iPanel == 2 ? "Transcend material" : "Transcend hint");
    } else if (iPanel == 3 && m_vMix) {
        m_vMix->GetObject()->SetActive(true);
        m_vMix->a_vItem(MakeGear({kSampleWeaponID, 5, 20, 0, vOptions}, 9104));
        m_vMix->a_vMatItem(MakeGear({kSampleWeaponID, 5, 20, 0, {}}, 9105));
        m_vMix->a_bOnMatItem(true);
        m_vMix->ResetINFO();
        Show("Mix");
    } else if (iPanel == 4 && m_vMix) {
        // The mix as the server confirmed it: the new item is the character's, and the
        // panel's flight ends in the result view.
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
        auto vNew = MakeGear({kSampleWeaponID, 6, 1, 0, vOptions}, 9106);
        // Checked before anything is changed, so a failure here adds no item and leaves the result
        // number alone.
        if (!vCharacter || !vNew) {
            Show("No sample gear");
            return;
        }
        vCharacter->AddITEM(vNew, true);
        // Takes the number from the gear just added, 9106, so the result refers to an item the
        // character already holds. It is set through the class, not through this panel.
        JQ_MixItemCtrl::a_lResultNewSerialNo(vNew->a_lGUID());
        m_vMix->GetObject()->SetActive(true);
        m_vMix->a_vItem(MakeGear({kSampleWeaponID, 5, 20, 0, vOptions}, 9104));
        m_vMix->a_vMatItem(MakeGear({kSampleWeaponID, 5, 20, 0, {}}, 9105));
        m_vMix->a_bOnMatItem(true);
        m_vMix->ResetINFO();
        // Comes last, as the flight starts from a panel that is active and already has its two
        // items.
        m_vMix->OnItemMixStart();
        Show("Mix result");
    }
}

void SmithyPanelsShowcase::Show(const std::string& strText)
{
    if (m_status) {
        m_status->SetText(strText);
    }
}

} // namespace solvane::journeys
