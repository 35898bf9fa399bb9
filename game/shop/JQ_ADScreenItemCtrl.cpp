/*
 * Fills one banner and turns a tap on it into a question, then into a web page or a scene change.
 * ResetITEM stores the record, the link parts and the kind; OnClickITEM picks the question and its
 * confirm callback by that kind. OnSendContents leaves the target with the shop manager or the
 * collection screen's static setters before it loads the scene. The drag methods keep no state
 * here and pass straight to the current screen's strip.
 */
#include "game/shop/JQ_ADScreenItemCtrl.h"

#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextureWidget.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/shop/JQ_ADScreenCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/shop/JQ_WebPopupData.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ADScreenItemCtrl, FIELD(m_vTexture), METHOD(OnClickITEM), METHOD(OnSendContents),
                METHOD(OnOpenBannerURL), METHOD(OnActiveDrag), METHOD(OnDragStart), METHOD(OnDragFinish))

namespace {

// The item collection screen's package view.
constexpr std::uint8_t kAtlasPackageView = 1;

// Looked up on each call, not kept, so a banner follows whichever screen is current. Null without
// a screen, which the callers test for.
Ref<JQ_ADScreenCtrl> CurrentStrip()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    return vUI ? vUI->a_vADScreenCTRL() : nullptr;
}

} // namespace

void JQ_ADScreenItemCtrl::ResetITEM(Shared<JQ_WebDownData> vDATA, Shared<engine::Texture> vTexture,
                                    Shared<std::map<JQ_WebLinkDataType, int>> vDic, JQ_WebDownloadType eType)
{
    // Tested before anything is written, so a refused call leaves the earlier banner whole.
    if (!vDATA || !vTexture) {
        return;
    }
    m_vDATA = std::move(vDATA);
    if (m_vTexture) {
        m_vTexture->SetTexture(std::move(vTexture));
    }
    // The parts are copied, so later changes to the caller's map do not reach this banner. A
    // missing map clears the parts left by the previous one.
    m_vDic = vDic ? *vDic : std::map<JQ_WebLinkDataType, int>{};
    m_eType = eType;
}

void JQ_ADScreenItemCtrl::OnClickITEM(Ref<JQ_SceneLoader> vAtlas, Ref<JQ_SceneLoader> vShop)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vAtlas || !vShop || !vUI) {
        return;
    }
    OnActiveDrag(true);
    auto vSelf = SelfAs<JQ_ADScreenItemCtrl>();
    CallbackList vOK;
    std::string strMSG;
    switch (m_eType) {
    case JQ_WebDownloadType::vip_url:
    case JQ_WebDownloadType::normal_url:
        strMSG = "text_key_open_banner_url";
        // The address comes from the record's label key and is bound now, while the question is
        // built; without a record it is an empty text.
        vOK.push_back(ENGINE_CALLBACK(vSelf, JQ_ADScreenItemCtrl, OnOpenBannerURL,
                                      m_vDATA ? m_vDATA->a_strLabelKey() : std::string()));
        break;
    case JQ_WebDownloadType::town_package:
        strMSG = "text_key_ui_move_shop_msg";
        vOK.push_back(ENGINE_CALLBACK(vSelf, JQ_ADScreenItemCtrl, OnSendContents, vShop));
        break;
    case JQ_WebDownloadType::town_popup:
        strMSG = "text_key_ui_ask_set_package";
        vOK.push_back(ENGINE_CALLBACK(vSelf, JQ_ADScreenItemCtrl, OnSendContents, vAtlas));
        break;
    default:
        return;
    }
    // The callback list of the second place is empty; the one that resumes the strip sits in a
    // third list, beyond the two button labels.
    vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(strMSG),
                    {"text_key_ui_ok", "text_key_ui_cancel"},
                    {vOK, {}, {ENGINE_CALLBACK(vSelf, JQ_ADScreenItemCtrl, OnActiveDrag, false)}}, false);
}

void JQ_ADScreenItemCtrl::OnSendContents(Ref<JQ_SceneLoader> vSceneLoader)
{
    if (!vSceneLoader) {
        return;
    }
    if (m_eType == JQ_WebDownloadType::town_package) {
        // Without the manager or a record the shop is still opened, only with no package chosen
        // beforehand.
        if (auto vShopMGR = JQ_ShopMGR::a_inst(); vShopMGR && m_vDATA) {
            vShopMGR->a_iShopPakegeIndex(m_vDATA->a_iLinkIndex());
            vShopMGR->a_eShopCallTabType(JQ_ShopTabType::package);
        }
    } else if (m_eType == JQ_WebDownloadType::town_popup) {
        // A popup banner without link parts has no target, so the scene is not loaded either.
        if (m_vDic.empty()) {
            return;
        }
        auto fPart = [this](JQ_WebLinkDataType eType) {
            const auto vFound = m_vDic.find(eType);
            // A part that was not sent counts as 0: parts of category 2 and group 5 alone give 2,
            // 5, 0 and 0.
            return vFound == m_vDic.end() ? 0 : vFound->second;
        };
        auto vTarget = Shared<JQ_WebPopupData>::Make();
        vTarget->a_iCategory(fPart(JQ_WebLinkDataType::category));
        vTarget->a_iGroupID(fPart(JQ_WebLinkDataType::group));
        vTarget->a_iSetID(fPart(JQ_WebLinkDataType::set));
        vTarget->a_iClassCode(fPart(JQ_WebLinkDataType::class_code));
        JQ_ItemAtlasUI::a_vWebPopupData(vTarget);
        JQ_ItemAtlasUI::a_eAtlasType(static_cast<JQ_AtlasType>(kAtlasPackageView));
    } else {
        return;
    }
    // Comes last, so the target is already set when the scene starts to load.
    vSceneLoader->LoadScene();
}

void JQ_ADScreenItemCtrl::OnOpenBannerURL(std::string strURL)
{
    // A failed open is only logged; the player gets no message.
    if (auto vOpened = engine::UrlOpener::Instance().Open(strURL); !vOpened) {
        engine::Log::Warning("JQ_ADScreenItemCtrl", vOpened.Error());
    }
}

void JQ_ADScreenItemCtrl::OnActiveDrag(bool bDrag)
{
    if (auto vStrip = CurrentStrip()) {
        vStrip->a_bBannerDrag(bDrag);
    }
}

void JQ_ADScreenItemCtrl::OnDragStart()
{
    if (auto vStrip = CurrentStrip()) {
        vStrip->OnDragStart();
    }
}

void JQ_ADScreenItemCtrl::OnDragFinish()
{
    if (auto vStrip = CurrentStrip()) {
        vStrip->OnDragFinish();
    }
}

void JQ_ADScreenItemCtrl::OnDestroy()
{
    // The widget lets go of the picture before the base class is torn down.
    if (m_vTexture && m_vTexture->GetTexture()) {
        m_vTexture->SetTexture(nullptr);
    }
    JQ_SimpleComp::OnDestroy();
}
