// The banner and button-image calls: web records of the pictures and links that the
// server changes without a patch, kept by the shop manager.

#include "engine/core/Json.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Constant.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// A wait popup opened on the current screen, closed on that screen again.
struct WaitPopup {
    Ref<JQ_UIBase> vScreen;
    UIObject vWaitUI;

    explicit WaitPopup(bool bShow)
    {
        vScreen = JQ_UIBase::a_vCurrentUI();
        if (bShow && vScreen) {
            vWaitUI = vScreen->BeginWaitUI(JQ_Constant::m_strWaitUI);
        }
    }
    void Close()
    {
        if (vScreen && vWaitUI) {
            vScreen->DestroyUI(vWaitUI);
        }
        vWaitUI = nullptr;
    }
};

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_BANNER(engine::Shared<engine::Callback> onFinish)
{
    WaitPopup vWait(true);
    // The shop rows and the web versions first, on the account, so that the load gets
    // its reply even when the screen that asked goes first.
    co_await StartRoutine(LoadShopDataFromAPI(vWait.vWaitUI));
    co_await LoadStepFromAPI(STEP::API_LOAD_BANNER, vWait.vWaitUI, {});
    vWait.Close();
    ExecDelegate(onFinish);
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_BUTTON_IMG(engine::Shared<engine::Callback> onFinish,
                                                      bool bUseWaitUI)
{
    WaitPopup vWait(bUseWaitUI);
    co_await LoadStepFromAPI(STEP::API_LOAD_BUTTON_IMG, vWait.vWaitUI, {});
    vWait.Close();
    ExecDelegate(onFinish);
}

void JQ_AccountCtrl::OnAPI_LOAD_BANNER(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    const bool bRead =
        JQ_APIReply::PassesTransport(vRESULT, bERROR) && JQ_APIReply::ReadRows("banner load", [&] {
            if (vShopMGR) {
                vShopMGR->LoadBannerData((*vRESULT)["table0"]);
            }
        });
    if (!bRead) {
        RetryLOAD_UI(engine::Localization::Get("text_key_error_connect"), STEP::API_LOAD_BANNER);
        return;
    }
    m_eSTEP = STEP::Completed;
}

void JQ_AccountCtrl::OnAPI_LOAD_BUTTON_IMG(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    const bool bRead =
        JQ_APIReply::PassesTransport(vRESULT, bERROR) && JQ_APIReply::ReadRows("button image load", [&] {
            if (vShopMGR) {
                vShopMGR->LoadButtonImgData((*vRESULT)["table0"]);
            }
        });
    if (!bRead) {
        RetryLOAD_UI(engine::Localization::Get("text_key_error_connect"), STEP::API_LOAD_BUTTON_IMG);
        return;
    }
    m_eSTEP = STEP::Completed;
}
