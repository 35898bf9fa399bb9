/*
 * Signs the player in and out through two outside services: the sign-in plug-in, which answers
 * with an id token, and the identity service, which answers that token with a user id. InitMGR
 * stores the caller's callback and checks the identity service; the flow then moves from answer to
 * answer until OnChangeAccIDCompleted saves the config and runs the callback. A failed step shows
 * RetryBox, whose first button re-enters the flow by method name. Sign-out ends in the login
 * scene, and m_bSignout, which the manager keeps across scenes, makes the next sign-in wait for a
 * button press.
 */
#include "game/api/core/JQ_AccountMGR.h"

#include <glm/vec3.hpp>

#include "engine/device/DeviceId.h"
#include "engine/device/IdentityService.h"
#include "engine/device/Settings.h"
#include "engine/device/SignInPlugin.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/pvp/JQ_RaidConfig.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// RetryBox and the plug-in reach these methods by their names as text, so a renamed method has to
// change here and in the matching m_str...FN constant or string literal too.
ENGINE_DESCRIBE(JQ_AccountMGR, METHOD(GoogleLogin), METHOD(GoogleLogout), METHOD(GoogleRevoke),
                METHOD(GuestLogin), METHOD(GusetLoginSuccess), METHOD(GoToLogin), METHOD(RetryInitMGR),
                METHOD(onSigninSuccess), METHOD(onSigninFailed), METHOD(onSignout), METHOD(onSignoutFailed),
                METHOD(onRevoke), METHOD(onRevokeFailed))

namespace {

// The localized error key alone, or the "faulted" key followed by the description.
std::string ErrorText(const char* strErrorKEY, const char* strFaultedKEY, const std::string& strDescription)
{
    if (strDescription.empty()) {
        return engine::Localization::Get(strErrorKEY);
    }
    return engine::Localization::Get(strFaultedKEY) + strDescription;
}

// Decides which results count as a passed stage for CalcClearStage; any value outside these three
// leaves the stage out of the chapter calculation.
bool IsCleared(JQ_StageResult eResult)
{
    return eResult == JQ_StageResult::Perfect || eResult == JQ_StageResult::Good ||
           eResult == JQ_StageResult::NotBad;
}

} // namespace

Ref<JQ_AccountMGR> JQ_AccountMGR::a_inst()
{
    return m_vInstance.a_inst();
}

void JQ_AccountMGR::OnCreate()
{
    JQ_SimpleMGR::OnCreate();
    // A setting that is not text leaves the id empty, and ExecCMD then hands that empty id to the
    // plug-in.
    const auto& vAppID = engine::Settings::Document()[m_strAppIDSetting];
    m_strAppID = vAppID.IsText() ? vAppID.Text() : std::string();
    // The plug-in answers the manager's object by name; a new manager (after a restart
    // of the client) takes the answers over.
    engine::SignInPlugin::Instance().SetListener(GetObject());
    m_bPlugin = true;
}

void JQ_AccountMGR::OnQuit()
{
    JQ_SimpleMGR::OnQuit();
    if (m_bPlugin) {
        engine::SignInPlugin::Instance().SetListener(nullptr);
        m_bPlugin = false;
    }
}

// Sign-in.

void JQ_AccountMGR::InitMGR(Shared<Callback> onFinish)
{
    // Kept in a member because the sign-in spans several later answers, and RetryInitMGR needs the
    // same callback again after a failed repair.
    m_onFinish = std::move(onFinish);
    auto& vIdentity = engine::IdentityService::Instance();
    if (vIdentity.CheckDependencies() == engine::DependencyStatus::Available) {
        InitializeFirebase();
        return;
    }
    // The repair may finish after the manager is gone, so the lambda holds a Ref and locks it
    // before touching any member.
    const Ref<JQ_AccountMGR> vSelf = SelfAs<JQ_AccountMGR>();
    vIdentity.FixDependencies([vSelf] {
        auto vMGR = vSelf.TryLock();
        if (!vMGR || vMGR->IsDestroyed()) {
            return;
        }
        // The repair's callback carries no result, so the status is read again to learn whether it
        // worked.
        if (engine::IdentityService::Instance().CheckDependencies() == engine::DependencyStatus::Available) {
            vMGR->InitializeFirebase();
        } else {
            vMGR->RetryBox(engine::Localization::Get("text_key_ui_login_error"), "RetryInitMGR", false);
        }
    });
}

void JQ_AccountMGR::RetryInitMGR()
{
    // The parameter is taken by value, so the stored callback is copied first and then moved back
    // into the same member without being lost.
    InitMGR(m_onFinish);
}

void JQ_AccountMGR::InitializeFirebase()
{
    // Remembered for SignoutFirebase, which leaves the identity service alone until this point has
    // been reached.
    m_bFirebase = true;
    auto vAccountCtrl = JQ_GlobalChartMGR::CurrentAccount();
    // True for any type other than device, so apple and kakao accounts take the GoogleLogin path
    // as well.
    const bool bGoogle = vAccountCtrl && vAccountCtrl->a_eAccountType() != JQ_AccountType::device;
    // After a sign-out or revoke the account must not be signed in again at once, so the box below
    // waits for the player instead.
    if (bGoogle && !m_bSignout) {
        GoogleLogin();
        return;
    }
    // Nothing has failed here: the retry box is reused with a "continue" label, and its button
    // starts the sign-in.
    RetryBox(engine::Localization::Get("text_key_ui_login_init"), m_strGoogleLoginFN, false,
             "text_key_ui_continue");
}

void JQ_AccountMGR::GoogleLogin()
{
    ExecCMD(JQ_SignInType::signin);
}

void JQ_AccountMGR::GoogleLogout()
{
    ExecCMD(JQ_SignInType::signout);
}

void JQ_AccountMGR::GoogleRevoke()
{
    ExecCMD(JQ_SignInType::revoke);
}

void JQ_AccountMGR::ExecCMD(JQ_SignInType eCommand)
{
    // The command travels as its enum number, for example 1 for signout, so the enum values are
    // part of the agreement with the plug-in. The outcome arrives later through the on... methods,
    // not from this call.
    if (m_bPlugin) {
        engine::SignInPlugin::Instance().Execute(m_strAppID, static_cast<int>(eCommand));
    }
}

void JQ_AccountMGR::onSigninSuccess(std::string strIDToken)
{
    // A success without a token gives the identity service nothing to check, so it is handled like
    // a failed sign-in.
    if (strIDToken.empty()) {
        RetryBox(engine::Localization::Get("text_key_ui_login_error"), m_strGoogleLoginFN, false);
        return;
    }
    const Ref<JQ_AccountMGR> vSelf = SelfAs<JQ_AccountMGR>();
    engine::IdentityService::Instance().SignInWithIdToken(
        strIDToken, [vSelf](const engine::IdentitySignIn& vResult) {
            // The service answers on the main thread; the manager may be gone by then.
            if (auto vMGR = vSelf.TryLock(); vMGR && !vMGR->IsDestroyed()) {
                vMGR->HandleSigninResult(vResult);
            }
        });
}

void JQ_AccountMGR::onSigninFailed(std::string strResult)
{
    RetryBox(ErrorText("text_key_ui_login_error", "text_key_ui_login_faulted", strResult), m_strGoogleLoginFN,
             false);
}

void JQ_AccountMGR::HandleSigninResult(const engine::IdentitySignIn& vResult)
{
    // Cancelled and Failed differ in their text alone; both offer GoogleLogin again, which fetches
    // a new token from the plug-in.
    switch (vResult.state) {
    case engine::IdentitySignIn::State::Cancelled:
        RetryBox(engine::Localization::Get("text_key_ui_login_canceled"), m_strGoogleLoginFN, false);
        return;
    case engine::IdentitySignIn::State::Failed:
        RetryBox(ErrorText("text_key_ui_login_error", "text_key_ui_login_faulted", vResult.error),
                 m_strGoogleLoginFN, false);
        return;
    case engine::IdentitySignIn::State::Completed:
        FirebaseLoginSuccess(vResult.userId);
        return;
    }
}

void JQ_AccountMGR::FirebaseLoginSuccess(std::string strFirebaseID)
{
    auto vAccountCtrl = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccountCtrl) {
        return;
    }
    // A guest needs a server call to move to the new id, while any other type just takes the id
    // and type locally.
    if (vAccountCtrl->a_eAccountType() == JQ_AccountType::device) {
        // The guest becomes an account on the server; the change starts the completion.
        StartRoutine(vAccountCtrl->DoAPI_CHANGE_ACCID(std::move(strFirebaseID), JQ_AccountType::google));
        return;
    }
    // Type and id have to be set before the completion starts, because the login screen's callback
    // reads both for its server list request.
    vAccountCtrl->a_eAccountType(JQ_AccountType::google);
    vAccountCtrl->a_strAccountID(std::move(strFirebaseID));
    StartRoutine(OnChangeAccIDCompleted());
}

void JQ_AccountMGR::GuestLogin()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    auto vSelf = SelfAs<JQ_AccountMGR>();
    // Labels and callbacks pair up by position: the first button signs in with an account, the
    // second goes on as a guest.
    vScreen->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_login_guest"),
                        {"text_key_ui_google", "text_key_ui_guest"},
                        {{ENGINE_CALLBACK(vSelf, JQ_AccountMGR, GoogleLogin)},
                         {ENGINE_CALLBACK(vSelf, JQ_AccountMGR, GusetLoginSuccess)}},
                        false);
}

void JQ_AccountMGR::GusetLoginSuccess()
{
    auto vAccountCtrl = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccountCtrl) {
        return;
    }
    vAccountCtrl->a_eAccountType(JQ_AccountType::device);
    vAccountCtrl->a_strAccountID(engine::DeviceId::Instance().Get());
    StartRoutine(OnChangeAccIDCompleted());
}

engine::Routine JQ_AccountMGR::OnChangeAccIDCompleted()
{
    co_await engine::NextFrame();
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    }
    // Runs after the save, so the callback can rely on the config step being over. A manager
    // without a callback just saves.
    if (m_onFinish) {
        ExecDelegate(m_onFinish);
    }
}

// Sign-out.

void JQ_AccountMGR::SignoutFirebase()
{
    if (m_bFirebase) {
        engine::IdentityService::Instance().SignOut();
    }
    GoogleLogout();
    // The set-ups go at once, without waiting for the plug-in's answer; a failed sign-out does not
    // bring them back.
    m_vTerritoryConfig = nullptr;
    m_vRaidConfig = nullptr;
}

void JQ_AccountMGR::onSignout(std::string strResult)
{
    // Set before the scene change, because the login scene's next InitMGR reads it to decide
    // between signing in directly and showing the box.
    m_bSignout = true;
    GoToLogin();
}

void JQ_AccountMGR::onRevoke(std::string strResult)
{
    m_bSignout = true;
    GoToLogin();
}

void JQ_AccountMGR::onSignoutFailed(std::string strResult)
{
    // The second button closes the box here instead of quitting, unlike the sign-in failures: a
    // failed sign-out need not end the game.
    RetryBox(ErrorText("text_key_ui_logout_error", "text_key_ui_logout_faulted", strResult),
             m_strGoogleLogoutFN, true);
}

void JQ_AccountMGR::onRevokeFailed(std::string strResult)
{
    RetryBox(ErrorText("text_key_ui_accountbreak_error", "text_key_ui_accountbreak_faulted", strResult),
             m_strGoogleRevokeFN, true);
}

void JQ_AccountMGR::GoToLogin()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(JQ_Constant::m_strSceneLogin, JQ_Constant::m_strSceneLoad, "", glm::vec3(0.0f),
                           glm::vec3(0.0f));
    }
}

void JQ_AccountMGR::RetryBox(const std::string& strMSG, const char* strRetryFN, bool bCancel,
                             const char* strRetryKEY)
{
    // The box needs a screen to sit on; without one nothing is shown and the flow stops until
    // something starts it again.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    auto vRetry = engine::Callback::Make(SelfAs<JQ_AccountMGR>(), strRetryFN);
    if (bCancel) {
        // The cancel button only closes the box.
        vScreen->MessageBox(JQ_MBType::TwoButton, strMSG, {strRetryKEY, "text_key_ui_cancel"}, {{vRetry}, {}},
                            false);
        return;
    }
    // Quitting belongs to the screen, so this callback is bound to vScreen while the retry stays
    // bound to the manager.
    vScreen->MessageBox(JQ_MBType::TwoButton, strMSG, {strRetryKEY, "text_key_ui_quit"},
                        {{vRetry}, {ENGINE_CALLBACK(vScreen, JQ_UIBase, QuitApplication)}}, false);
}

// Current chapter.

void JQ_AccountMGR::CalcClearStage(const Shared<JQ_CharacterDB>& vCharDB)
{
    if (!vCharDB) {
        return;
    }
    // Later stages in map order overwrite earlier ones, so the last cleared mission decides. If
    // stages of chapter 1 are cleared and the last one's successor is in chapter 2, the result is
    // 2. With no cleared mission the chapter keeps its old value.
    for (const auto& [iStageID, vStageDB] : vCharDB->a_dicSTAGEs()) {
        const auto& vStageData = vStageDB ? vStageDB->a_vStageData() : nullptr;
        if (!vStageData || vStageData->a_eType() != JQ_StageType::mission ||
            !IsCleared(vStageDB->a_eResult())) {
            continue;
        }
        auto vNext = vStageData->a_vNext();
        // A cleared stage without a successor is the end of the story line, so its own chapter
        // stands and the remaining stages are not looked at.
        if (!vNext) {
            vCharDB->a_iChapterID(vStageData->a_iChapter());
            return;
        }
        vCharDB->a_iChapterID(vNext->a_iChapter());
    }
}
