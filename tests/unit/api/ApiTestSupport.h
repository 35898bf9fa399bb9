#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WorldTest.h"

// Notes the tags of the callbacks it receives.
class JQ_TestTagListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestTagListener, JQ_SimpleComp)
public:
    void Done(std::string strTag) { m_vDone.push_back(std::move(strTag)); }
    std::vector<std::string> m_vDone;
};

namespace solvane::testing {

// Base64 of a number's text, the form of every value of a reply.
std::string B64(long long lValue);
// A reply with "result" and a "table0" whose first row holds "Result"; more text of
// further tables may follow (",\"table1\": [...]").
std::string ReplyBody(int iResult, int iRowResult, const std::string& strMore = {});
// Base64 of a text, the form of every value of a reply.
std::string T(std::string_view strText);
// A reply row from key and value texts.
std::string Row(std::initializer_list<std::pair<std::string, std::string>> vValues);
// A reply with "result" and the given tables ("table0", "table1"...), each a list of rows.
std::string Tables(std::initializer_list<std::vector<std::string>> vTables, int iResult = 0);

// A stand-in game server on loopback. Each call word ("jq_item_lock") has a queue of
// answers; the last one stays for later requests. An answer is a reply body, or one
// of the words below.
class ScriptedServer {
public:
    // Closes the connection without replying.
    static constexpr const char* kDrop = "<drop>";
    // Holds the reply until the test releases it, then closes without replying.
    static constexpr const char* kHold = "<hold>";

    ScriptedServer();
    // The base address of the calls, ending in "/".
    std::string BaseURL() const;
    void Answer(const std::string& strCall, std::vector<std::string> vBodies);
    void Release() { m_vServer->Release(); }
    // The calls received so far, by word, in order.
    std::vector<std::string> Calls() const;
    std::vector<ReceivedRequest> Requests() const;
    // The targets of the requests of one call word, in order.
    std::vector<std::string> Targets(const std::string& strCall) const;

private:
    std::string Next(const std::string& strCall);

    mutable std::mutex m_mutex;
    std::map<std::string, std::deque<std::string>> m_answers;
    std::vector<ReceivedRequest> m_requests;
    std::unique_ptr<LoopbackServer> m_vServer;
};

// The word of a request target: "jq_login" of "/function/jq_login.html?...".
std::string CallWord(const std::string& strTarget);

// A world with the message box, wait popup, reward result popup and screen templates,
// a current screen with an input camera, and the API caller pointed at a scripted
// server.
class ApiTest : public WorldTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Further templates of the built-in bundle, by resource path, as template JSON.
    virtual std::vector<std::pair<std::string, std::string>> ExtraTemplates() const { return {}; }

    Ref<engine::Object> SpawnScreen();
    // Runs frames until the condition holds, letting the request thread work.
    bool RunUntil(const std::function<bool()>& fDone, int iMaxFrames = 600, float fSeconds = 1.0f / 60.0f);
    // Starts the routine on the holder, as a screen starts a call, and runs until it
    // ends or a box opens.
    template <class Holder> engine::RoutineHandle RunOn(const Ref<Holder>& vHolder, engine::Routine vRoutine)
    {
        auto vRun = vHolder->StartRoutine(std::move(vRoutine));
        EXPECT_TRUE(RunUntil([&] { return vRun.IsDone() || !OpenBoxes().empty(); }));
        return vRun;
    }
    // The message boxes open on the current screen.
    std::vector<Ref<engine::Object>> OpenBoxes() const;
    // The message of a box.
    static std::string BoxText(const Ref<engine::Object>& vBox);
    // The message of the first open box, or "<no box>".
    std::string BoxText() const;
    std::vector<std::string> Targets(const std::string& strCall) const { return m_vServer->Targets(strCall); }
    // Presses the button of a one-button box.
    static void PressOne(const Ref<engine::Object>& vBox);
    // Presses button k (1-based) of a two-button box.
    static void PressTwo(const Ref<engine::Object>& vBox, int iButton);
    // Presses button k of the one open box, whichever group it shows.
    void PressOpen(int iButton) const;

    std::unique_ptr<ScriptedServer> m_vServer;
    Ref<JQ_UIBase> m_vScreen;
};

} // namespace solvane::testing
