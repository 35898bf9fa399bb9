/*
 * Runs the page on which a player without a guild sets up a new one: name, symbol and recruit
 * conditions. Opening it lists the choices of the current symbol part and fills the labels; later
 * taps change m_btSymbolCustom and m_iGuildRecruit, which hold positions in the lists of
 * JQ_GuildChartDataMgr. Those lists must therefore be loaded first and keep their order.
 * OnTryGuildCreate checks the name and the required stage, packs the four symbol bytes into one
 * integer and starts the creation call with the stored choices.
 */
#include "game/guild/JQ_GuildCreateInnerFrame.h"

#include <algorithm>

#include <glm/vec4.hpp>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/guild/JQ_GuildRecruitTypeData.h"
#include "game/guild/JQ_GuildSymbolItemCtrl.h"
#include "game/guild/JQ_GuildType.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildCreateInnerFrame,
    FIELD(m_vInputGuildName), FIELD(m_vSymbol), FIELD(m_vCreateInnerLabels), FIELD(m_vCustomTabs), FIELD(m_vPanel),
    FIELD(m_vScrollView), FIELD(m_vGrid), FIELD(m_vCreateButton),
    METHOD(OnChangeCustomTab), METHOD(OnRecruitRegionNext), METHOD(OnRecruitRegionPrev), METHOD(OnRecruitTypeNext),
    METHOD(OnRecruitTypePrev), METHOD(OnRecruitLevelNext), METHOD(OnRecruitLevelPrev),
    METHOD(UpdateGuildNameLength), METHOD(OnGuildNameDuplicationCheck), METHOD(OnTryGuildCreate),
    METHOD(OnSymbolMarkSelect), METHOD(OnSymbolFrameSelect), METHOD(OnSymbolMarkColorSelect),
    METHOD(OnSymbolFrameColorSelect))
// clang-format on

namespace {

using Label = JQ_GuildCreateInnerFrame::JQ_CreateInnerLabel;

// How many character slots are searched for a record of the required stage.
constexpr std::uint8_t kCharacterSlots = 3;
constexpr std::size_t kMaxChoices = 256;

void NoticeBox(const std::string& strMSG)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {}, true);
    }
}

// Gives nothing when the chart manager or the stage row is absent. Callers take that as no stage
// requirement: the condition label is hidden and the creation check is skipped.
Shared<JQ_StageData> CreateStage()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    const int iStageID = GuildBasicValue(JQ_GuildBasicType::TryCreateRequireStage);
    return vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iStageID) : nullptr;
}

// A condition that was never loaded counts as an empty list, which StepIndex turns into position
// 0.
int RecruitListSize(JQ_GuildRecruitCondition eCondition)
{
    const auto it = JQ_GuildChartDataMgr::m_dicRecruitConditionDATA.find(eCondition);
    return it == JQ_GuildChartDataMgr::m_dicRecruitConditionDATA.end() ? 0
                                                                       : static_cast<int>(it->second.size());
}

// Scales bytes to the 0 to 1 range of a color: 255 becomes 1.0 and 51 becomes 0.2.
glm::vec4 ToColor(std::uint8_t btR, std::uint8_t btG, std::uint8_t btB, std::uint8_t btA)
{
    return glm::vec4(btR, btG, btB, btA) / 255.0f;
}

} // namespace

// ---- Opening and labels ----

void JQ_GuildCreateInnerFrame::ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView)
{
    // The base runs first, as m_vParentView is tested right after it. A player who already has a
    // guild has nothing to create, so the page is left unfilled.
    JQ_GuildViewInnerFrameBase::ResetInnerFrame(std::move(vParentView));
    if (!m_vParentView || a_vGUILD()) {
        return;
    }
    // Lists the choices of the current part. When that tab is already the current one, the call
    // returns early and the choices listed before stay.
    OnChangeCustomTab(At(m_vCustomTabs, m_eCurrShowTab));
    ResetLabels();
    ResetCreateButton();
}

void JQ_GuildCreateInnerFrame::ResetLabels()
{
    const int iMaxLen = GuildBasicValue(JQ_GuildBasicType::GuildNameMaxlen);
    if (m_vInputGuildName) {
        // The field's own limit is only a first barrier; OnTryGuildCreate measures the name again
        // in other units.
        m_vInputGuildName->SetCharacterLimit(iMaxLen);
    }
    ResetNameLength(m_vInputGuildName ? m_vInputGuildName->Value() : std::string());
    const int iPrice = GuildBasicValue(JQ_GuildBasicType::CreatePrice);
    const auto vCondition = GetLabel(Label::Create_Condition);
    if (auto vStage = CreateStage()) {
        SetActive(vCondition, true);
        ResetFormatKEY(vCondition, "text_key_ui_create_guild_price_notice",
                       {iPrice, engine::Localization::Get(vStage->a_strNameKey())});
    } else {
        SetActive(vCondition, false);
    }
    ResetRecruit(JQ_GuildRecruitCondition::Recruit_Region);
    ResetRecruit(JQ_GuildRecruitCondition::Recruit_Type);
    ResetRecruit(JQ_GuildRecruitCondition::Recruit_Level);
    ResetFormatKEY(GetLabel(Label::Create_Price), "text_key_ui_format_wealth", {iPrice});
}

// Shows exactly one of the two button objects: index 0 when the gold covers the price, index 1
// when it does not. Without an account the gold counts as 0. Gold equal to the price is enough.
void JQ_GuildCreateInnerFrame::ResetCreateButton()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::int64_t lGold = vAccount ? vAccount->GetResources(JQ_ResourceType::gold) : 0;
    const bool bEnough = lGold >= GuildBasicValue(JQ_GuildBasicType::CreatePrice);
    SetActive(At(m_vCreateButton, 0), bEnough);
    SetActive(At(m_vCreateButton, 1), !bEnough);
}

// Counts UTF-16 units, the same measure OnTryGuildCreate uses, so the number shown agrees with the
// check. A character outside the basic plane counts as 2.
void JQ_GuildCreateInnerFrame::ResetNameLength(const std::string& strName)
{
    ResetFormatKEY(GetLabel(Label::GuildName_Len), "text_key_ui_format_val_per_val",
                   {static_cast<std::int64_t>(engine::Utf16Length(strName)),
                    GuildBasicValue(JQ_GuildBasicType::GuildNameMaxlen)});
}

// A position without a row leaves its label as it was.
void JQ_GuildCreateInnerFrame::ResetRecruit(JQ_GuildRecruitCondition eCondition)
{
    // The enum value is the index into m_iGuildRecruit, so the conditions and the array must keep
    // the same order.
    const int iIndex = m_iGuildRecruit[static_cast<std::size_t>(eCondition)];
    switch (eCondition) {
    case JQ_GuildRecruitCondition::Recruit_Region:
        // Each condition has its own row class. Asking for the wrong one gives no row, and the
        // label would then never change.
        if (auto vRow = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitRegionData>(eCondition,
                                                                                                  iIndex)) {
            ResetFormatKEY(GetLabel(Label::Recruit_Region), vRow->a_strRegionNameKEY(), {std::string()});
        }
        break;
    case JQ_GuildRecruitCondition::Recruit_Type:
        if (auto vRow =
                JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitTypeData>(eCondition, iIndex)) {
            ResetFormatKEY(GetLabel(Label::Recruit_Type), vRow->a_strTypeNameKEY(), {std::string()});
        }
        break;
    case JQ_GuildRecruitCondition::Recruit_Level:
        if (auto vRow = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(eCondition,
                                                                                                 iIndex)) {
            ResetFormatKEY(GetLabel(Label::Recruit_Level), "text_key_ui_format_val", {vRow->a_iLevel()});
        }
        break;
    default:
        break;
    }
}

Ref<engine::Label> JQ_GuildCreateInnerFrame::GetLabel(JQ_CreateInnerLabel eLabel) const
{
    return At(m_vCreateInnerLabels, eLabel);
}

// Index 0 is the mark and index 1 the frame; the select handlers below rely on this order in
// m_vSymbol.
Ref<engine::Sprite> JQ_GuildCreateInnerFrame::PreviewSprite(std::size_t iIndex) const
{
    return At(m_vSymbol, iIndex);
}

// ---- Recruit pickers ----

int JQ_GuildCreateInnerFrame::StepIndex(int iIndex, int iStep, int iCount)
{
    // Steps past either end wrap round. With 5 rows, 4 + 1 gives 0 and 0 - 1 gives 4. An empty
    // list gives 0 both ways, and a position beyond a shorter list returns to 0 on the next step
    // forward. An overshoot is not carried over, which suits the steps of 1 and -1 used here.
    const int iNext = iIndex + iStep;
    if (iNext < 0) {
        return iCount > 0 ? iCount - 1 : 0;
    }
    return iNext >= iCount ? 0 : iNext;
}

void JQ_GuildCreateInnerFrame::DoCalcIndex(JQ_GuildRecruitCondition eCondition, int iStep)
{
    // Taken by reference, so the new position is stored before ResetRecruit reads it back for the
    // label.
    auto& iIndex = m_iGuildRecruit[static_cast<std::size_t>(eCondition)];
    iIndex = StepIndex(iIndex, iStep, RecruitListSize(eCondition));
    ResetRecruit(eCondition);
}

void JQ_GuildCreateInnerFrame::OnRecruitRegionNext()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Region, 1);
}

void JQ_GuildCreateInnerFrame::OnRecruitRegionPrev()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Region, -1);
}

void JQ_GuildCreateInnerFrame::OnRecruitTypeNext()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Type, 1);
}

void JQ_GuildCreateInnerFrame::OnRecruitTypePrev()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Type, -1);
}

void JQ_GuildCreateInnerFrame::OnRecruitLevelNext()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Level, 1);
}

void JQ_GuildCreateInnerFrame::OnRecruitLevelPrev()
{
    DoCalcIndex(JQ_GuildRecruitCondition::Recruit_Level, -1);
}

// ---- Symbol parts ----

void JQ_GuildCreateInnerFrame::OnChangeCustomTab(Ref<engine::Object> vTab)
{
    // A part tab also reports being switched off; only the one switched on counts.
    if (auto vToggle = engine::Toggle::Current(); vToggle && !vToggle->Value()) {
        return;
    }
    // A tap on the tab already shown must not rebuild its list.
    if (!vTab || vTab == m_vCurrCustomTab) {
        return;
    }
    // The place of a tab in m_vCustomTabs becomes its symbol part, so the tabs must be arranged in
    // the order of JQ_GuildSymbolPartType. A tab that is not in the list changes nothing.
    for (std::size_t i = 0;
         i < m_vCustomTabs.size() && i < static_cast<std::size_t>(JQ_GuildSymbolPartType::Count); ++i) {
        if (m_vCustomTabs[i] != vTab) {
            continue;
        }
        m_vCurrCustomTab = vTab;
        m_eCurrShowTab = static_cast<JQ_GuildSymbolPartType>(i);
        // The old choices go first, since ListSymbolPart only adds rows to the grid.
        ClearChoices();
        ListSymbolPart(m_eCurrShowTab);
        return;
    }
}

void JQ_GuildCreateInnerFrame::ClearChoices()
{
    ClearGuildGrid(m_vGrid);
}

void JQ_GuildCreateInnerFrame::ListSymbolPart(JQ_GuildSymbolPartType ePart)
{
    // The handler is bound by name, so these strings must match methods named in the
    // ENGINE_DESCRIBE block above; renaming a handler means changing both places.
    const char* strMethod = nullptr;
    switch (ePart) {
    case JQ_GuildSymbolPartType::Mark:
        strMethod = "OnSymbolMarkSelect";
        break;
    case JQ_GuildSymbolPartType::Mark_color:
        strMethod = "OnSymbolMarkColorSelect";
        break;
    case JQ_GuildSymbolPartType::Frame:
        strMethod = "OnSymbolFrameSelect";
        break;
    case JQ_GuildSymbolPartType::Frame_color:
        strMethod = "OnSymbolFrameColorSelect";
        break;
    default:
        return;
    }
    const auto it = JQ_GuildChartDataMgr::m_dicSymbolDATA.find(ePart);
    if (it != JQ_GuildChartDataMgr::m_dicSymbolDATA.end()) {
        const auto& vRows = it->second;
        // The stored choice of this part, so returning to a tab marks what was picked there
        // before.
        const std::uint8_t btSelected = m_btSymbolCustom[static_cast<std::size_t>(ePart)];
        // Positions travel as bytes, so a longer list shows its first 256 choices.
        for (std::size_t i = 0; i < vRows.size() && i < kMaxChoices; ++i) {
            auto vItem = AddGuildRowCtrl<JQ_GuildSymbolItemCtrl>(m_strCustomItem, m_vGrid, i);
            // A failed item is skipped but its position is not reused, so the items after it still
            // report their true place in the list.
            if (!vItem) {
                continue;
            }
            const auto btIndex = static_cast<std::uint8_t>(i);
            // The position is bound here as the handler's first argument. The remaining arguments,
            // a sprite name for a shape or four color bytes for a color, are left to the item that
            // raises the event.
            auto vSelect =
                CreateEventDelegate(SelfAs<JQ_GuildCreateInnerFrame>(), strMethod, {engine::Value(btIndex)});
            vItem->ResetITEM(ePart, vRows[i], btSelected == btIndex, vSelect);
        }
    }
    // Also runs for a part without rows, so the view is set for the emptied grid too.
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
}

// The choice is stored even when there is no preview sprite, because creation reads the stored
// byte and not the preview.
void JQ_GuildCreateInnerFrame::OnSymbolMarkSelect(std::uint8_t btIndex, std::string strSpriteName)
{
    m_btSymbolCustom[static_cast<std::size_t>(JQ_GuildSymbolPartType::Mark)] = btIndex;
    if (auto vSprite = PreviewSprite(0)) {
        vSprite->SetSpriteName(std::move(strSpriteName));
    }
}

void JQ_GuildCreateInnerFrame::OnSymbolFrameSelect(std::uint8_t btIndex, std::string strSpriteName)
{
    m_btSymbolCustom[static_cast<std::size_t>(JQ_GuildSymbolPartType::Frame)] = btIndex;
    if (auto vSprite = PreviewSprite(1)) {
        vSprite->SetSpriteName(std::move(strSpriteName));
    }
}

// Tints the same sprite that OnSymbolMarkSelect gives its shape, so shape and color can be picked
// in either order.
void JQ_GuildCreateInnerFrame::OnSymbolMarkColorSelect(std::uint8_t btIndex, std::uint8_t btR,
                                                       std::uint8_t btG, std::uint8_t btB, std::uint8_t btA)
{
    m_btSymbolCustom[static_cast<std::size_t>(JQ_GuildSymbolPartType::Mark_color)] = btIndex;
    if (auto vSprite = PreviewSprite(0)) {
        vSprite->SetColor(ToColor(btR, btG, btB, btA));
    }
}

// Works on preview sprite 1, the frame, and leaves the mark's color alone.
void JQ_GuildCreateInnerFrame::OnSymbolFrameColorSelect(std::uint8_t btIndex, std::uint8_t btR,
                                                        std::uint8_t btG, std::uint8_t btB, std::uint8_t btA)
{
    m_btSymbolCustom[static_cast<std::size_t>(JQ_GuildSymbolPartType::Frame_color)] = btIndex;
    if (auto vSprite = PreviewSprite(1)) {
        vSprite->SetColor(ToColor(btR, btG, btB, btA));
    }
}

// Puts byte i of the array into bits 8 * i and up, so the first part sits lowest. The bytes 1, 2,
// 3, 4 give 0x04030201, which is 67305985. The order is that of JQ_GuildSymbolPartType, and
// whoever unpacks the number must follow it.
int JQ_GuildCreateInnerFrame::PackSymbol(const std::array<std::uint8_t, 4>& btSymbolCustom)
{
    // Built unsigned so that a last byte of 128 or more can fill the top bit; the returned int is
    // then negative but carries the same 32 bits.
    std::uint32_t uSymbol = 0;
    for (std::size_t i = 0; i < btSymbolCustom.size(); ++i) {
        uSymbol |= static_cast<std::uint32_t>(btSymbolCustom[i]) << (8 * i);
    }
    return static_cast<int>(uSymbol);
}

// ---- Name and creation ----

void JQ_GuildCreateInnerFrame::UpdateGuildNameLength(Ref<engine::TextInput> vInput)
{
    // A missing input counts as an empty name and shows length 0.
    ResetNameLength(vInput ? vInput->Value() : std::string());
}

// The server checks a taken name only when the guild is created; the button clears
// the field so the player types the name again.
void JQ_GuildCreateInnerFrame::OnGuildNameDuplicationCheck(Ref<engine::TextInput> vInput)
{
    if (vInput && !vInput->Value().empty()) {
        vInput->SetValue(std::string());
    }
}

void JQ_GuildCreateInnerFrame::OnTryGuildCreate(Ref<engine::TextInput> vInput)
{
    // A negative limit is raised to 0 in the test below, since cast directly to size_t it would
    // become huge and let every length pass. An empty name is refused with the same notice as a
    // long one.
    const int iMaxLen = GuildBasicValue(JQ_GuildBasicType::GuildNameMaxlen);
    // The field limits code points; the name's limit is in UTF-16 units, so a character
    // outside the basic plane can pass the field and still be too long here.
    if (!vInput || vInput->Value().empty() ||
        engine::Utf16Length(vInput->Value()) > static_cast<std::size_t>(std::max(iMaxLen, 0))) {
        NoticeBox(engine::Localization::Get("text_key_guild_name_over_len"));
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // Without a stage row there is no requirement and creation goes straight on.
    if (auto vStage = CreateStage()) {
        bool bCleared = false;
        // One character with the stage cleared is enough; the search stops at the first one found.
        // Empty slots and characters without a record of the stage are passed over.
        for (std::uint8_t btSlot = 0; btSlot < kCharacterSlots && !bCleared; ++btSlot) {
            auto vChar = vAccount->GetCharDB(btSlot);
            auto vRecord = vChar ? vChar->GetStageDB(vStage->a_iID()) : nullptr;
            // A result below Count is a real outcome and counts as cleared; Count itself or
            // anything above it does not.
            bCleared = vRecord && vRecord->a_eResult() < JQ_StageResult::Count;
        }
        if (!bCleared) {
            NoticeBox(engine::Format(engine::Localization::Get("text_key_ui_guild_create_require"),
                                     {engine::Localization::Get(vStage->a_strNameKey())}));
            return;
        }
    }
    // The price comes from the same basic value that the label and the button used. Region is
    // passed as an int, while type and level are narrowed to bytes, so positions in those two
    // lists have to stay below 256.
    StartRoutine(vAccount->DoAPI_CREATE_GUILD(
        GuildBasicValue(JQ_GuildBasicType::CreatePrice), vInput->Value(), JQ_GuildType::normal,
        PackSymbol(m_btSymbolCustom),
        m_iGuildRecruit[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Region)],
        static_cast<std::uint8_t>(
            m_iGuildRecruit[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Type)]),
        static_cast<std::uint8_t>(
            m_iGuildRecruit[static_cast<std::size_t>(JQ_GuildRecruitCondition::Recruit_Level)])));
}
