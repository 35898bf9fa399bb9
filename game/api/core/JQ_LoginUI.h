#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/ui/JQ_UIBase.h"

namespace engine {
class Grid;
class Json;
class Localize;
class Panel;
class ProgressBar;
} // namespace engine

class JQ_AccountCtrl;
class JQ_SceneLoader;
class JQ_ServerItem;
class JQ_ServerItemCtrl;
class JQ_StageCtrl;

// The root screen of "ui_scene_login": sign-in, the world server, the version check,
// the global tables and the account, and then the first scene. The server list shows
// only when there is a choice to make.
class JQ_LoginUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_LoginUI, JQ_UIBase)
public:
    static constexpr const char* m_strLoginKEY = "text_key_loading_login";
    static constexpr const char* m_strLoadServerKEY = "text_key_loading_server_list";
    static constexpr const char* m_strLoadChartKEY = "text_key_loading_chart_data";
    static constexpr const char* m_strLoadUserKEY = "text_key_loading_user_data";
    static constexpr const char* m_strServerItem = "Prefabs/UI/Common/ui_server_item";
    static constexpr int m_iIntroStageID = 10100;

    // Server list.
    void OnFinishFireBaseLogin();
    void OnFinishServerList(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void EnableServerList();
    void DisableServerList();
    void ResetSelectCtrl();
    void ResetServerGrid();
    void EnableServerGrid(bool bEnable);
    void EnableList(bool bEnable);
    void OnClickSelectCtrl();
    void OnSelectServer(int iServerID);
    // Chooses the row's server; a server with status 0 cannot be chosen.
    void OnSelectServer(Ref<JQ_ServerItemCtrl> vCtrl);
    // Goes on with the world server. From the shown list only once a server that can be
    // chosen has been selected, so that the calls go to the address of the recorded world.
    void OnEnterServer();

    // Version, tables, account and the first scene.
    void CheckAppVER();
    void OnFinishCheckAppVER(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void InitCHART();
    void OnFinishInitCHART();
    engine::Routine GoToNEXT();
    // The login sequence, then push registration and the mission sets; the last two
    // only once the account is loaded whole.
    engine::Routine LoadAccountDATA();
    // The login sequence's callback: it runs only when the whole account came in.
    void OnFinishLoadAccount();
    // The retry of the box shown when the account load ended without the account.
    void OnRetryAccountDATA();

    void ShowProgressLabel(const std::string& strKEY, bool bShow);
    void ResetProgressValue(float fValue);
    void ResetVersionLabel();
    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;

    // The listed servers by id, in list order.
    const engine::OrderedMap<int, Shared<JQ_ServerItem>>& a_dicServerItems() const
    {
        return m_dicServerItems;
    }
    bool a_bServerListShown() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnTouchBackButton() override;

private:
    void RetryOrQuitBox(const std::string& strKEY, Shared<Callback> vRetry);
    // The intro stage through a stage control: the authored one as authored, else one
    // under the screen given this scene loader and the intro stage.
    void StartIntroStage(const Ref<JQ_SceneLoader>& vSceneLoader);
    engine::Routine RetryAccountDATA();
    // The hub, the character scene or the intro stage; without the whole account the
    // connect box instead, whose retry loads the account again.
    void EnterFirstScene();

    void StartSignIn();
    void RegisterPushToken();

    // Authored in the scene.
    Ref<engine::ProgressBar> m_vProgressBar;
    Ref<engine::Localize> m_vProgressLabel;
    Ref<engine::Label> m_vProgressNUM;
    Ref<engine::Label> m_vVersionNUM;
    Ref<JQ_SceneLoader> m_vSceneLoader;
    Ref<engine::Sprite> m_vServerBackIMG;
    Ref<engine::Object> m_vServerListObj;
    Ref<engine::Panel> m_vServerPanel;
    Ref<engine::Object> m_vServerPanelBG;
    Ref<engine::Grid> m_vServerGrid;
    Ref<JQ_ServerItemCtrl> m_vSelectCtrl;
    Ref<JQ_StageCtrl> m_vStageCTRL;

    engine::OrderedMap<int, Shared<JQ_ServerItem>> m_dicServerItems;
    bool m_bEnableBackButton = false;
    bool m_bToggle = false;
    // A server that can be chosen is selected and its address is in force.
    bool m_bServerChosen = false;
    // The last account load ran to its end.
    bool m_bAccountLoaded = false;
};
