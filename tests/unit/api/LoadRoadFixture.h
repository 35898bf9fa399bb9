#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Components.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/api/ApiTestSupport.h"

// An account whose handlers of other call families (guild, mail, costumes, chat,
// friend preload) are stand-ins that answer as their families describe: Completed on
// a good reply, else the box their family names. Each good reply is noted.
class JQ_TestLoadAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_TestLoadAccount, JQ_AccountCtrl)
public:
    void OnAPI_GUILD_LOAD(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                          Shared<engine::Callback> vDelegate);
    void OnAPI_BEFOREHAND_LOAD_FRIEND(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_LOAD_MAIL(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_LOAD_COSTUME(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);
    void OnAPI_LOAD_CHAT_GROUP(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR);

    // A road that reloads as the save road's last step does: it holds the gate and
    // runs the engine twice, from the account load and for the costumes.
    engine::Routine ReloadInOwnRoad();

    std::vector<std::string> m_vLoaded;

private:
    // The update road's retry box (its retry asks for the begin-update step).
    void Answer(const std::string& strName, const Shared<engine::Json>& vRESULT, bool bERROR,
                bool bUpdateBox);
};

// A screen whose text prompt is a bare object holding an input label, so that a test
// can type into it and press its OK.
class JQ_TestPromptScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_TestPromptScreen, JQ_UIBase)
public:
    struct Prompt {
        std::string strMSG;
        std::string strKEY;
        Shared<engine::Callback> vOK;
        Ref<engine::Object> vPrompt;
        Ref<engine::Label> vInput;
    };

    UIObject EditBox(const std::string& strMSG, const std::string& strKEY,
                     Shared<Callback> vEventOK) override;
    // Types the text into the newest prompt and presses its OK.
    void Answer(const std::string& strText);

    std::vector<Prompt> m_vPrompts;
};

namespace solvane::testing {

// The load road's tests: a prompt screen current, a scripted server answering a
// returning account's login, and an account with the stand-in handlers.
class LoadRoadTest : public ApiTest {
protected:
    void SetUp() override;

    // The login as the login screen starts it; "loaded" is noted when it finishes.
    void StartLoad();
    // A new prompt screen, current from now on.
    void SetUpScreenAgain();
    // A fresh account and listener, as after a restart of the client.
    void NewAccount();
    // The call answers these first, then its good answer of the fixture.
    void AnswerFirst(const std::string& strCall, std::vector<std::string> vAnswers);
    // Runs frames, answering every nickname prompt with strName, until a message box
    // is open or the condition holds.
    bool RunAnswering(const std::function<bool()>& fDone, const std::string& strName = "Aria");
    bool Loaded() const;
    // The calls received since the mark.
    std::vector<std::string> CallsSince(std::size_t iMark) const;
    std::string Target(const std::string& strCall, int iNth = 0) const;

    std::shared_ptr<engine::Object> m_vScreenTemplate;
    Ref<JQ_TestPromptScreen> m_vPromptScreen;
    Ref<JQ_TestLoadAccount> m_vAccount;
    Ref<JQ_TestTagListener> m_vDone;
    std::string m_strDevice;
    std::map<std::string, std::string> m_dicGood;
};

} // namespace solvane::testing
