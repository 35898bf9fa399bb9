/*
 * Draws one banner guide row for the current stage type, writes its text into the tip and fits the
 * background and shop button to the height of that text. ResetITEM has to run first: it keeps the
 * result controller, the stage data and the index of the drawn row, all of which the shop button
 * needs later. A click goes through OnClickShopBtn to a confirm box whose first button runs
 * MoveShop. That method hands the kept index to the shop manager and leaves the scene in the way
 * the stage type calls for.
 */
#include "game/hud/JQ_ResultGuideCtrl.h"

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_BannerGuideData.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ResultGuideCtrl, FIELD(m_vLabel), FIELD(m_vMoveShopBtn), FIELD(m_vBack),
                METHOD(OnClickShopBtn), METHOD(MoveShop))

namespace {

// A tip drawn at these positions or later advertises a package and carries the shop button.
constexpr int kShopTipPosition = 3;
// Added to the label's height to get the height of the back sprite.
constexpr int kBackMargin = 60;

// True for two of the update states. With no current UI the answer is false, so MoveShop loads the
// scene as usual.
bool IsForcedUpdatePending()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return false;
    }
    const auto eUpdate = vUI->a_eAutoUpdate();
    return eUpdate == JQ_AutoUpdateMsgType::After_Completion_Progress ||
           eUpdate == JQ_AutoUpdateMsgType::After_5Sec_ForcedProgress;
}

// Collects the enabled rows of the stage type in the order GetDIC yields them. That order matters,
// because ResetITEM draws a position in this list and treats position 3 and up as shop tips. A
// missing manager or chart gives an empty list, which makes ResetITEM hide the guide.
std::vector<Shared<JQ_BannerGuideData>> GetCandidateRows(JQ_StageType eType)
{
    std::vector<Shared<JQ_BannerGuideData>> vRows;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vDB = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::BannerGuide) : nullptr;
    if (!vDB) {
        return vRows;
    }
    for (const auto& [iID, vData] : vDB->GetDIC()) {
        auto vRow = vData.As<JQ_BannerGuideData>();
        if (vRow && vRow->a_btEnable() == 1 && vRow->a_btStageType() == static_cast<std::uint8_t>(eType)) {
            vRows.push_back(vRow);
        }
    }
    return vRows;
}

} // namespace

void JQ_ResultGuideCtrl::ResetITEM(Ref<JQ_ResultCtrl> vResultCtrl, Shared<JQ_StageData> vStageData,
                                   bool bPause)
{
    // Without both arguments the guide keeps whatever an earlier call had set.
    if (!vResultCtrl || !vStageData) {
        return;
    }
    m_vResultCtrl = std::move(vResultCtrl);
    m_vStageData = std::move(vStageData);
    const auto eType = m_vStageData->a_eType();
    const auto vRows = GetCandidateRows(eType);
    if (vRows.empty()) {
        GetObject()->SetActive(false);
        return;
    }

    std::vector<int> vWeights{1, 2, 3, 4, 5};
    for (const int iPackage : GetFilterPackage()) {
        for (std::size_t p = 0; p < vRows.size(); ++p) {
            if (vRows[p]->a_iIndex() != iPackage) {
                continue;
            }
            // A match past the shrinking list has no weight left to take away.
            if (p < vWeights.size()) {
                vWeights.erase(vWeights.begin() + static_cast<std::ptrdiff_t>(p));
            }
            break;
        }
    }

    // The pause draw covers positions 0 to 2, so it cannot reach a shop tip. Subjugate and
    // battlefield stages use the longer list even when bPause is set.
    const bool bPauseDraw = bPause && eType != JQ_StageType::subjugate && eType != JQ_StageType::battlefield;
    int iPick = PickRandom(bPauseDraw, vWeights);
    // A pick that lands on a shop tip is drawn once more, and the second result stands. With all
    // five weights in place, positions 3 and 4 hold 9 of 15, so a shop tip survives in about 0.6 *
    // 0.6 = 36 percent of the calls.
    if (!bPauseDraw && iPick >= kShopTipPosition) {
        iPick = PickRandom(bPauseDraw, vWeights);
    }
    if (m_vMoveShopBtn) {
        m_vMoveShopBtn->SetActive(iPick >= kShopTipPosition);
    }
    // There can be more weights than rows, so a pick may lie past the last row. The label,
    // m_iIndex and the layout then stay as they were.
    if (iPick >= static_cast<int>(vRows.size())) {
        return;
    }
    const auto& vRow = vRows[static_cast<std::size_t>(iPick)];
    if (m_vLabel) {
        m_vLabel->SetText(engine::Localization::Get(vRow->a_strMessageKey()));
    }
    // Kept for MoveShop, which passes it on as the package index. For a row that advertises a
    // package it is the shop data id, the same number GetFilterPackage returns.
    m_iIndex = vRow->a_iIndex();

    auto vBack = GetBackSprite(JQ_GuideBackSpriteType::back);
    auto vTop = GetBackSprite(JQ_GuideBackSpriteType::top);
    auto vBtn = GetBackSprite(JQ_GuideBackSpriteType::btn);
    if (!vBack || !vTop || !vBtn || !m_vLabel) {
        return;
    }
    // Read after SetText, so that the height can follow the new text. A label 72 high gives a back
    // sprite of 132, and the top sprite sits at y = 132.
    const int iBackHeight = m_vLabel->Height() + kBackMargin;
    vBack->SetHeight(iBackHeight);
    vTop->GetObject()->SetLocalPosition(glm::vec3(0.0f, static_cast<float>(iBackHeight), 0.0f));
    const int iLineHeight = m_vLabel->FontSize() + m_vLabel->SpacingY();
    // The guard avoids a division by zero when font size and spacing add up to nothing. With font
    // size 20, spacing 4 and height 72 there are 3 lines of 24, and the button moves up by 3 * 12
    // = 36.
    const int iLines = iLineHeight > 0 ? m_vLabel->Height() / iLineHeight : 0;
    const glm::vec3 vBtnPOS = vBtn->GetObject()->LocalPosition();
    vBtn->GetObject()->SetLocalPosition(
        glm::vec3(vBtnPOS.x, vBtnPOS.y + static_cast<float>(iLines * (iLineHeight / 2)), 0.0f));
}

// Returns the ids of one-time packages in the package tab that carry at least one limit: an end or
// start time, a daily count or a level. DateTime::MinValue and 0 stand for "no limit". The list is
// empty when there is no shop manager or no package tab.
std::vector<int> JQ_ResultGuideCtrl::GetFilterPackage()
{
    std::vector<int> vIDs;
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        return vIDs;
    }
    const auto& dicShop = vShopMGR->a_dicShop();
    auto found = dicShop.find(JQ_ShopTabType::package);
    if (found == dicShop.end()) {
        return vIDs;
    }
    for (const auto& vShop : found->second) {
        const auto& vData = vShop ? vShop->a_vShopData() : nullptr;
        if (!vData || !vData->a_bOnlyOnece()) {
            continue;
        }
        const bool bLimited = vShop->a_dtEnableBuyTime() != engine::DateTime::MinValue() ||
                              vShop->a_dtPackageStartTime() != engine::DateTime::MinValue() ||
                              vShop->a_iDailyBuyCount() != 0 || vShop->a_iPackageLevel() != 0;
        if (bLimited) {
            vIDs.push_back(vData->a_iID());
        }
    }
    return vIDs;
}

int JQ_ResultGuideCtrl::PickRandom(bool bPause, const std::vector<int>& vBig)
{
    static const std::vector<int> vPauseWeights{1, 2, 3};
    const auto vPicked = JQ_Util::Pick(bPause ? vPauseWeights : vBig, 1);
    // Every weight taken away leaves the first position.
    return vPicked.empty() ? 0 : vPicked.front();
}

// Null when m_vBack holds fewer sprites than the enum names, so callers must check the result.
Ref<engine::Sprite> JQ_ResultGuideCtrl::GetBackSprite(JQ_GuideBackSpriteType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vBack.size() ? m_vBack[iIndex] : nullptr;
}

void JQ_ResultGuideCtrl::OnClickShopBtn(Ref<JQ_SceneLoader> vSceneLoader)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // The delegates follow the order of the button texts: the first button runs MoveShop and the
    // second does nothing. MoveShop is bound by name, so renaming the method means changing this
    // string and its METHOD entry too.
    vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_move_shop_msg"),
                    {"text_key_ui_ok", "text_key_ui_cancel"},
                    {{CreateEventDelegate(Self(), "MoveShop", {vSceneLoader})}, {}}, false);
}

void JQ_ResultGuideCtrl::MoveShop(Ref<JQ_SceneLoader> vSceneLoader)
{
    if (!m_vResultCtrl || !vSceneLoader || !m_vStageData) {
        return;
    }
    // The tab and package are stored before the scene changes below, so that they are in place
    // when the shop opens.
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        vShopMGR->a_iShopPakegeIndex(m_iIndex);
        vShopMGR->a_eShopCallTabType(JQ_ShopTabType::package);
    }
    switch (m_vStageData->a_eType()) {
    case JQ_StageType::mission:
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
    case JQ_StageType::raid:
    case JQ_StageType::territory:
    case JQ_StageType::plunder:
        m_vResultCtrl->OnFinishStage(vSceneLoader);
        return;
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield:
        m_vResultCtrl->SaveCheckResource(vSceneLoader);
        return;
    // These types go straight to the scene loader instead of through a finishing step of the
    // result controller, unless a forced update sends the player to the start UI.
    case JQ_StageType::arena:
    case JQ_StageType::duel:
    case JQ_StageType::realtimeduel:
        if (IsForcedUpdatePending()) {
            m_vResultCtrl->GotoStartUI();
        } else {
            vSceneLoader->LoadScene();
        }
        return;
    default:
        return;
    }
}
