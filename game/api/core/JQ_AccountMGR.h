#pragma once

#include <cstdint>
#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

namespace engine {
struct IdentitySignIn;
}

class JQ_CharacterDB;
class JQ_ContinuityReward;
class JQ_RaidConfig;
class JQ_TerritoryConfig;

// Signs the player in before the server list (an account through the sign-in plug-in
// and the identity service, or a guest keyed by the device id), signs out, and keeps
// the set-ups that screens hand to later scenes. Lives for the whole process.
class JQ_AccountMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_AccountMGR, JQ_SimpleMGR)
public:
    // The plug-in's commands.
    enum class JQ_SignInType : std::int32_t {
        signin = 0,
        signout = 1,
        revoke = 2,
        count = 3,
    };

    static constexpr const char* m_strGoogleLogoutFN = "GoogleLogout";
    static constexpr const char* m_strGoogleRevokeFN = "GoogleRevoke";
    static constexpr const char* m_strGoogleLoginFN = "GoogleLogin";
    static constexpr const char* m_strGoToLoginFN = "GoToLogin";
    static constexpr const char* m_strGuestLoginFN = "GuestLogin";
    static constexpr const char* m_strPluginClass = "com.vorp.solvanelib.GoogleAuth";
    static constexpr const char* m_strPluginMethod = "ExecCMD";
    // The deployment key that holds the account provider's client id.
    static constexpr const char* m_strAppIDSetting = "signInClientId";

    static Ref<JQ_AccountMGR> a_inst();

    // Starts the sign-in; onFinish runs once the account's type and id are set and
    // the Config file is saved.
    void InitMGR(Shared<Callback> onFinish);
    // Signs out of the identity service and the plug-in and drops the raid and
    // territory set-ups; the plug-in's answer leads back to the login scene.
    void SignoutFirebase();
    // One frame later: saves the Config file, then runs the sign-in's callback.
    engine::Routine OnChangeAccIDCompleted();
    // Sets the character's chapter from its cleared story stages, in stage-map order.
    void CalcClearStage(const Shared<JQ_CharacterDB>& vCharDB);

    // Reached by name: box buttons and the plug-in.
    void GoogleLogin();
    void GoogleLogout();
    void GoogleRevoke();
    void GuestLogin();
    void GusetLoginSuccess();
    void GoToLogin();
    // The retry of a failed dependency repair: the sign-in again, same callback.
    void RetryInitMGR();
    void onSigninSuccess(std::string strIDToken);
    void onSigninFailed(std::string strResult);
    void onSignout(std::string strResult);
    void onSignoutFailed(std::string strResult);
    void onRevoke(std::string strResult);
    void onRevokeFailed(std::string strResult);

    const Shared<JQ_RaidConfig>& a_vRaidConfig() const { return m_vRaidConfig; }
    void a_vRaidConfig(Shared<JQ_RaidConfig> vConfig) { m_vRaidConfig = std::move(vConfig); }
    const Shared<JQ_ContinuityReward>& a_vContinuityReward() const { return m_vContinuityReward; }
    void a_vContinuityReward(Shared<JQ_ContinuityReward> vReward)
    {
        m_vContinuityReward = std::move(vReward);
    }
    const Shared<JQ_TerritoryConfig>& a_vTerritoryConfig() const { return m_vTerritoryConfig; }
    void a_vTerritoryConfig(Shared<JQ_TerritoryConfig> vConfig) { m_vTerritoryConfig = std::move(vConfig); }
    bool a_bSignout() const { return m_bSignout; }

    // Each unit's start-position index of a real-time raid.
    engine::OrderedMap<std::int64_t, std::uint8_t> m_dicRealTimeRaidConfig;

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    void InitializeFirebase();
    void HandleSigninResult(const engine::IdentitySignIn& vResult);
    void FirebaseLoginSuccess(std::string strFirebaseID);
    void ExecCMD(JQ_SignInType eCommand);
    // A two-button box on the current screen: the first button runs strRetryFN on
    // this manager, the second quits (or only closes, with bCancel).
    void RetryBox(const std::string& strMSG, const char* strRetryFN, bool bCancel,
                  const char* strRetryKEY = "text_key_ui_popup_retry");

    static inline JQ_SingletonOBJ<JQ_AccountMGR> m_vInstance;
    // Whether the sign-in plug-in hears this manager; shared by all instances.
    static inline bool m_bPlugin = false;

    bool m_bFirebase = false;
    Shared<Callback> m_onFinish;
    bool m_bSignout = false;
    std::string m_strAppID;
    Shared<JQ_RaidConfig> m_vRaidConfig;
    Shared<JQ_ContinuityReward> m_vContinuityReward;
    Shared<JQ_TerritoryConfig> m_vTerritoryConfig;
};
