/*
 * Fills the storage popup for one ancient group, prices the chosen amounts in gold and sends them
 * to the account after a confirm box. ResetCTRL loads the group's data and starts ResetTable,
 * which builds the material rows. Each row calls ResetPriceGold when its amount changes, and the
 * store button checks the price that call left behind. Rows and materials are matched by position,
 * so the table's child order has to follow the chart row's material order. A successful store
 * notifies the screen and removes the popup.
 */
#include "game/skills/JQ_AncientMaterialStorageCtrl.h"

#include <algorithm>
#include <memory>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Table.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/skills/JQ_AncientMaterialStorageItemCtrl.h"
#include "game/skills/JQ_AncientSkillLiberateData.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// CreateEventDelegate below finds OnSaveAncientResources and MaterialStorageResponse by name, so a
// renamed method has to change here and in those strings too.
ENGINE_DESCRIBE(JQ_AncientMaterialStorageCtrl, FIELD(m_vTable), FIELD(lPriceGold), FIELD(m_vGoldColor),
                METHOD(ResetCTRL), METHOD(TryMaterialStorage), METHOD(OnSaveAncientResources),
                METHOD(MaterialStorageResponse), METHOD(ResetPriceGold))

namespace {

// The number of rows ResetTable builds; GetMessage also has places for exactly three names.
constexpr int kMaterialCount = 3;

void ClosePopup(const Ref<engine::Object>& vPopup)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DestroyUI(vPopup);
    }
}

} // namespace

// Both entries exist from the start because ResetPriceGold picks by index: 0 when the gold is
// enough, 1 when it is short.
JQ_AncientMaterialStorageCtrl::JQ_AncientMaterialStorageCtrl()
    : m_vGoldColor{glm::vec4(1.0f), glm::vec4(1.0f)}
{
}

void JQ_AncientMaterialStorageCtrl::ResetCTRL(int iAncientGroupID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    m_vAncientLiberateDATA = vChartMGR ? vChartMGR->GetData<JQ_AncientSkillLiberateData>(
                                             JQ_ChartType::Ancient_Skill_Liberate, iAncientGroupID)
                                       : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharacter = vAccount ? vAccount->GetCharacterDB() : nullptr;
    m_vAncientForce = vCharacter ? vCharacter->GetAncientByGroupID(iAncientGroupID) : nullptr;
    // A group without a record gets a fresh one, so the stored amounts can be read below without a
    // null test.
    if (!m_vAncientForce) {
        m_vAncientForce = Shared<JQ_AncientForce>::Make(iAncientGroupID);
    }
    // The gold is read once here. The price colour and the shortage check compare against this
    // figure, not against the account's current one.
    m_lHaveGold = vAccount ? vAccount->a_lGold() : 0;

    const auto& vRow = m_vAncientLiberateDATA;
    const int iStored = static_cast<int>(m_vAncientForce->a_lResources().size());
    // The stored amounts must match the row's material count, and the id and need lists must reach
    // three entries because ResetTable indexes them without a check. Otherwise the popup closes.
    if (vRow && vRow->a_iMaterialCount() == iStored &&
        static_cast<int>(vRow->a_eMaterialIDs().size()) >= kMaterialCount &&
        static_cast<int>(vRow->a_lNeeds().size()) >= kMaterialCount) {
        StartRoutine(ResetTable());
        return;
    }
    ClosePopup(GetObject());
}

engine::Routine JQ_AncientMaterialStorageCtrl::ResetTable()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (vUI && m_vTable && m_vAncientLiberateDATA) {
        const auto& vRow = *m_vAncientLiberateDATA;
        for (int i = 0; i < kMaterialCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            auto vItemObj = vUI->AddDynamicUI(m_strItem, m_vTable->GetObject());
            if (!vItemObj) {
                // A row that cannot be made is skipped, which leaves the table short.
                // CollectAmounts then returns an empty list, so no price is computed and the store
                // button does nothing.
                continue;
            }
            // Named by position, so that each row can be told apart.
            vItemObj->SetName("Material" + std::to_string(i + 1));
            auto vItem = vItemObj->GetComponent<JQ_AncientMaterialStorageItemCtrl>();
            if (!vItem) {
                vUI->DestroyUI(vItemObj);
                continue;
            }
            const auto eType = vRow.a_eMaterialIDs()[k];
            const std::int64_t lHolding = vAccount ? vAccount->GetResources(eType) : 0;
            // The row receives this popup as its parent so that it can ask for a new price when
            // its amount changes.
            vItem->ResetCTRL(eType, vRow.a_lNeeds()[k], lHolding, m_vAncientForce->a_lResources()[k],
                             SelfAs<JQ_AncientMaterialStorageCtrl>());
        }
        m_vTable->Reposition();
    }
    // The co_await makes this function a coroutine; the rows are already built and laid out before
    // it waits.
    co_await engine::NextFrame{};
}

std::vector<std::int64_t> JQ_AncientMaterialStorageCtrl::CollectAmounts(std::vector<std::string>* pNameKeys)
{
    if (!m_vAncientLiberateDATA || !m_vTable) {
        return {};
    }
    const auto& vRow = *m_vAncientLiberateDATA;
    const auto vChildren = m_vTable->GetObject()->Children();
    // Child i is read as material i, so the counts must agree. An empty result means the table
    // cannot be used, which differs from a list of zeros, where nothing has been chosen.
    if (static_cast<int>(vChildren.size()) != vRow.a_iMaterialCount() ||
        static_cast<int>(vRow.a_eMaterialIDs().size()) < vRow.a_iMaterialCount()) {
        return {};
    }
    std::vector<std::int64_t> lAmounts(vChildren.size(), 0);
    if (pNameKeys) {
        // Sized like the amounts, so both lists share an index; a row that is skipped keeps an
        // empty key.
        pNameKeys->assign(vChildren.size(), std::string());
    }
    for (std::size_t i = 0; i < vChildren.size(); ++i) {
        auto vItem = vChildren[i] ? vChildren[i]->GetComponent<JQ_AncientMaterialStorageItemCtrl>() : nullptr;
        if (!vItem || vItem->a_eResType() != vRow.a_eMaterialIDs()[i]) {
            continue;
        }
        lAmounts[i] = vItem->a_lAmount();
        if (pNameKeys) {
            (*pNameKeys)[i] = JQ_ResourceData::GetNameKeyData(vItem->a_eResType());
        }
    }
    return lAmounts;
}

void JQ_AncientMaterialStorageCtrl::ResetPriceGold()
{
    const auto lAmounts = CollectAmounts(nullptr);
    // With no usable table the former price and its label stay as they are.
    if (lAmounts.empty()) {
        return;
    }
    std::int64_t lTotal = 0;
    for (auto lAmount : lAmounts) {
        lTotal += lAmount;
    }
    const auto lUnit = static_cast<std::int64_t>(JQ_FormulaData::GetAncientResourceGold());
    // One unit price covers all materials: amounts of 10, 0 and 5 at a unit of 100 give 1500.
    m_lPriceGold = lTotal * lUnit;
    if (lPriceGold) {
        // Gold equal to the price is enough, so 1500 held against 1500 keeps colour 0.
        const std::size_t iColor = m_lHaveGold < m_lPriceGold ? 1 : 0;
        if (iColor < m_vGoldColor.size()) {
            lPriceGold->SetColor(m_vGoldColor[iColor]);
        }
    }
    ResetFormatKEY(lPriceGold, "text_key_format_result_gold", {m_lPriceGold});
}

void JQ_AncientMaterialStorageCtrl::TryMaterialStorage()
{
    std::vector<std::string> strNames;
    const auto lAmounts = CollectAmounts(&strNames);
    if (lAmounts.empty()) {
        return;
    }
    std::int64_t lTotal = 0;
    for (auto lAmount : lAmounts) {
        lTotal += lAmount;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // With nothing chosen the store button acts as a close button. This comes before the test of
    // vUI because ClosePopup makes that test itself.
    if (lTotal == 0) {
        ClosePopup(GetObject());
        return;
    }
    if (!vUI) {
        return;
    }
    // The price is not worked out again here; it is the one from the last ResetPriceGold.
    if (m_lHaveGold < m_lPriceGold) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_gold_shortage"),
                        {"text_key_ui_ok"}, {{}}, false);
        return;
    }
    auto vList = std::make_shared<engine::Value::List>();
    for (auto lAmount : lAmounts) {
        vList->push_back(engine::Value(lAmount));
    }
    // The arguments are bound in the order OnSaveAncientResources takes them, id first. The
    // amounts are those read when the button was pressed, so the confirmed figures are the ones in
    // the message.
    auto vOK = CreateEventDelegate(Self(), "OnSaveAncientResources",
                                   {engine::Value(m_vAncientLiberateDATA->a_iID()), engine::Value(vList)});
    vUI->MessageBox(JQ_MBType::TwoButton, GetMessage(strNames, lTotal),
                    {"text_key_ui_ok", "text_key_ui_cancel"}, {{vOK}, {}}, true);
}

std::string JQ_AncientMaterialStorageCtrl::GetMessage(const std::vector<std::string>& strNames,
                                                      std::int64_t lTotal)
{
    auto Name = [&strNames](std::size_t i) {
        return i < strNames.size() ? engine::Localization::Get(strNames[i]) : std::string();
    };
    return engine::Format(engine::Localization::Get("text_key_ancient_resourec_check_msg"),
                          {Name(0), Name(1), Name(2), lTotal, InsertComma(engine::ToText(m_lPriceGold))});
}

void JQ_AncientMaterialStorageCtrl::OnSaveAncientResources(int iID, std::vector<std::int64_t> lAmount)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vAncientLiberateDATA || !m_vAncientForce) {
        return;
    }
    const auto& vNeeds = m_vAncientLiberateDATA->a_lNeeds();
    const auto& vStored = m_vAncientForce->a_lResources();
    // The shortest of the three lists bounds the loop, so no index runs past its end.
    for (std::size_t i = 0; i < lAmount.size() && i < vNeeds.size() && i < vStored.size(); ++i) {
        // A group stored above its need takes nothing more, never a negative amount.
        if (vStored[i] + lAmount[i] > vNeeds[i]) {
            // With a need of 100 and 80 stored, an amount of 30 is cut to 20. With 120 stored the
            // difference is -20, and the outer max makes it 0.
            lAmount[i] = std::max<std::int64_t>(vNeeds[i] - vStored[i], 0);
        }
    }
    StartRoutine(vAccount->DoAPI_SAVE_RESOURCES_ANCIENT(
        iID, std::move(lAmount), CreateEventDelegate(Self(), "MaterialStorageResponse")));
}

void JQ_AncientMaterialStorageCtrl::MaterialStorageResponse()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // The screen is told before the popup goes, because destroying this object has to be the last
    // step. If the current UI has no such screen, only the popup is removed.
    if (auto vScreen = vUI->GetObject()->GetComponent<JQ_AncientForceUI>()) {
        vScreen->CheckAncientResponse();
    }
    vUI->DestroyUI(GetObject());
}
