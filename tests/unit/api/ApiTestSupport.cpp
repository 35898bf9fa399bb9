/*
 * Builds the world the API tests run in and the loopback server that answers their calls. SetUp
 * writes a bundle of JSON templates, starts a ScriptedServer, points JQ_APICtrl at its address and
 * spawns a screen under which message boxes open. The server's handler logs a request, takes the
 * next scripted answer for its call word and then sends, holds or drops it; the log and the answer
 * queues are shared with the test thread under one mutex. A test scripts its answers first, runs
 * frames until a call ends or a box opens, and then presses buttons through their ClickTrigger.
 * The reply helpers encode values as Base64 of their text, so tests are written with plain numbers
 * and strings.
 */
#include "tests/unit/api/ApiTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/ui/JQ_MessageBoxCtrl.h"

ENGINE_DESCRIBE(JQ_TestTagListener, METHOD(Done))

namespace solvane::testing {

namespace {

// A box button as the shipped template has it: marks the box closed by a button,
// then destroys it.
std::string Button(const std::string& strName)
{
    // The empty path in "#:JQ_MessageBoxCtrl" names the template's root, where BoxTemplate puts
    // both controllers.
    return R"({"name": ")" + strName +
           R"(", "components": [{"class": "ClickTrigger", "fields": {"m_onClick": [
            {"target": "#:JQ_MessageBoxCtrl", "method": "ResetDestroyFlag"},
            {"target": "#:JQ_GameObjCtrl", "method": "Destroy"}]}}]})";
}

// The group starts inactive, and PressOpen relies on the active state of "One" to tell which group
// a box shows. Dismiss is added last, so each button may end in a comma without leaving a trailing
// one in the JSON.
std::string Group(const std::string& strName, int iButtons)
{
    std::string strChildren;
    for (int i = 1; i <= iButtons; ++i) {
        strChildren += Button("B" + std::to_string(i)) + ", ";
    }
    strChildren += R"({"name": "Dismiss", "components": [{"class": "ClickTrigger"}]})";
    return R"({"name": ")" + strName + R"(", "active": false, "children": [)" + strChildren + "]}";
}

// Paths of the buttons Group creates, Dismiss last: ("Two", 2) gives ["#Two/B1", "#Two/B2",
// "#Two/Dismiss"]. The names must stay the same in both functions.
std::string Triggers(const std::string& strGroup, int iButtons)
{
    std::string strList = "[";
    for (int i = 1; i <= iButtons; ++i) {
        strList += R"("#)" + strGroup + "/B" + std::to_string(i) + R"(", )";
    }
    return strList + R"("#)" + strGroup + R"(/Dismiss"])";
}

// m_vButtonGroup lists the groups by rising button count, in step with the three trigger lists.
// Tests look up "Message", "One/B1" and "Two/B2" by these names, so a rename here must be made in
// BoxText and the press helpers too.
std::string BoxTemplate()
{
    return R"({"name": "popup_msgbox", "components": [{"class": "JQ_GameObjCtrl"},
        {"class": "JQ_MessageBoxCtrl", "fields": {
          "m_vOneButtonTriggers": )" +
           Triggers("One", 1) + R"(, "m_vTwoButtonTriggers": )" + Triggers("Two", 2) +
           R"(, "m_vThreeButtonTriggers": )" + Triggers("Three", 3) +
           R"(, "m_vOneButtonKEYs": [], "m_vTwoButtonKEYs": [], "m_vThreeButtonKEYs": [],
          "m_vButtonGroup": ["#One", "#Two", "#Three"], "m_vMessageLabel": "#Message",
          "m_vNpcKinds": [], "m_vDoNotSeeAgain": [], "m_vBoardSprite": null,
          "m_vOneButtonChild": "#One/B1", "m_vRTDuelTimeLabel": null}}],
      "children": [{"name": "Message", "components": [{"class": "Label"}]}, )" +
           Group("One", 1) + ", " + Group("Two", 2) + ", " + Group("Three", 3) + "]}";
}

// OpenBoxes searches the children of the object that m_vPopupUIs refers to, here "Popups".
constexpr const char* kScreenTemplate = R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
    "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
    "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

constexpr const char* kWaitTemplate =
    R"({"name": "popup_wait", "components": [{"class": "JQ_GameObjCtrl"}]})";

constexpr const char* kShopResultTemplate =
    R"({"name": "popup_shop_result", "components": [{"class": "JQ_ShopResultItemCtrl"}]})";

} // namespace

// Encodes the decimal text, not the bytes of the number: 0 becomes "MA==" and -18 becomes "LTE4".
std::string B64(long long lValue)
{
    return engine::Base64Encode(std::to_string(lValue));
}

std::string ReplyBody(int iResult, int iRowResult, const std::string& strMore)
{
    // strMore lands between the end of table0 and the closing brace, so it has to begin with a
    // comma when it is given.
    return R"({"result": ")" + B64(iResult) + R"(", "table0": [{"Result": ")" + B64(iRowResult) + R"("}])" +
           strMore + "}";
}

std::string T(std::string_view strText)
{
    return engine::Base64Encode(strText);
}

std::string Row(std::initializer_list<std::pair<std::string, std::string>> vValues)
{
    std::string strRow = "{";
    for (const auto& [strKey, strValue] : vValues) {
        // A length above 1 means a pair already follows the opening brace. Keys go in as they are,
        // while values are Base64 and so need no JSON escaping.
        if (strRow.size() > 1) {
            strRow += ", ";
        }
        strRow += "\"" + strKey + "\": \"" + T(strValue) + "\"";
    }
    return strRow + "}";
}

// Rows are pasted in unencoded, which lets a test pass a malformed one. Tables({}) yields a reply
// with no table at all, Tables({{}}) one whose table0 is an empty list.
std::string Tables(std::initializer_list<std::vector<std::string>> vTables, int iResult)
{
    std::string strReply = R"({"result": ")" + B64(iResult) + "\"";
    int iTable = 0;
    for (const auto& vRows : vTables) {
        strReply += ", \"table" + std::to_string(iTable++) + "\": [";
        for (std::size_t i = 0; i < vRows.size(); ++i) {
            strReply += (i > 0 ? ", " : "") + vRows[i];
        }
        strReply += "]";
    }
    return strReply + "}";
}

std::string CallWord(const std::string& strTarget)
{
    // The slash is searched backwards from ".html", so slashes in the query do not matter. For
    // "/function/jq_login.html?TOKEN=3" the end is 18 and the slash 9, which leaves the 8
    // characters of "jq_login".
    const auto iEnd = strTarget.find(".html");
    const auto iStart = strTarget.rfind('/', iEnd);
    if (iEnd == std::string::npos || iStart == std::string::npos) {
        return {};
    }
    return strTarget.substr(iStart + 1, iEnd - iStart - 1);
}

ScriptedServer::ScriptedServer()
{
    // m_vServer is the last member declared and so the first destroyed, while the mutex, queues
    // and log its handler uses still exist.
    m_vServer =
        std::make_unique<LoopbackServer>([this](const ReceivedRequest& vRequest, Connection& vConnection) {
            {
                // The lock covers only this block. Next takes the same non-recursive mutex, and a
                // held answer would otherwise block the test's own reads of the log.
                const std::lock_guard vLock(m_mutex);
                // Logged before the answer is chosen, so dropped, held and unscripted requests
                // count in Calls and Targets as well.
                m_requests.push_back(vRequest);
            }
            const std::string strAnswer = Next(CallWord(vRequest.target));
            if (strAnswer == kDrop) {
                return;
            }
            if (strAnswer == kHold) {
                vConnection.WaitForRelease();
                return;
            }
            // A call word nobody scripted ends here, and so does an empty scripted body.
            if (strAnswer.empty()) {
                vConnection.Send(Reply(404, "Not Found", "unknown call"));
                return;
            }
            vConnection.Send(Reply(200, "OK", strAnswer));
        });
}

std::string ScriptedServer::BaseURL() const
{
    return m_vServer->Url("/function/");
}

void ScriptedServer::Answer(const std::string& strCall, std::vector<std::string> vBodies)
{
    const std::lock_guard vLock(m_mutex);
    // Replaces what is left of the call's earlier answers. The request log is kept, so tests that
    // script a call twice compare counts with an earlier mark.
    m_answers[strCall] = std::deque<std::string>(vBodies.begin(), vBodies.end());
}

std::string ScriptedServer::Next(const std::string& strCall)
{
    const std::lock_guard vLock(m_mutex);
    auto& vQueue = m_answers[strCall];
    if (vQueue.empty()) {
        return {};
    }
    std::string strAnswer = vQueue.front();
    // The last answer is never removed: {bad, good} serves bad once and then good to every later
    // request.
    if (vQueue.size() > 1) {
        vQueue.pop_front();
    }
    return strAnswer;
}

std::vector<std::string> ScriptedServer::Calls() const
{
    const std::lock_guard vLock(m_mutex);
    std::vector<std::string> vCalls;
    for (const auto& vRequest : m_requests) {
        vCalls.push_back(CallWord(vRequest.target));
    }
    return vCalls;
}

std::vector<ReceivedRequest> ScriptedServer::Requests() const
{
    const std::lock_guard vLock(m_mutex);
    // A copy, so the caller can walk it without the lock while further requests come in.
    return m_requests;
}

std::vector<std::string> ScriptedServer::Targets(const std::string& strCall) const
{
    const std::lock_guard vLock(m_mutex);
    std::vector<std::string> vTargets;
    for (const auto& vRequest : m_requests) {
        // Compares the whole word, so "jq_load_arena_champion" does not match
        // "jq_load_arena_champion_info".
        if (CallWord(vRequest.target) == strCall) {
            vTargets.push_back(vRequest.target);
        }
    }
    return vTargets;
}

void ApiTest::SetUp()
{
    const auto vPackage = engine::Settings::DataFolder() / "package";
    (void)engine::RemoveAll(vPackage);
    (void)engine::CreateDirectories(vPackage);
    // A program run by hand shares its data folder: no test inherits the desktop
    // store's pending purchases of an earlier one.
    (void)engine::RemoveAll(engine::Settings::DataFolder() / "DesktopStorePending");
    ::setenv("SOLVANE_PACKAGE", vPackage.c_str(), 1);
    engine::ResetDeviceServices();
    WorldTest::SetUp();

    engine::BundleWriter vWriter;
    auto vTemplates = ExtraTemplates();
    vTemplates.insert(vTemplates.begin(), {{"Prefabs/Test/screen", kScreenTemplate},
                                           {"Prefabs/Base/UI/Common/popup_msgbox", BoxTemplate()},
                                           {"Prefabs/Base/UI/Common/popup_wait", kWaitTemplate},
                                           {"Prefabs/UI/Common/popup_shop_result", kShopResultTemplate}});
    for (const auto& [strPath, strData] : vTemplates) {
        auto vData = engine::Json::Parse(strData);
        // A fatal assertion leaves only this function; a derived SetUp that calls it carries on
        // unless it checks.
        ASSERT_TRUE(vData.Ok()) << strPath << ": " << vData.error;
        vWriter.AddTemplate(strPath, vData.tree);
    }
    const auto vWritten = vWriter.Write(engine::Resources::BuiltInBundlePath());
    ASSERT_TRUE(vWritten.Ok()) << vWritten.Error();

    // The bundle must be written before SpawnScreen loads from it, and the server must exist
    // before its address can be handed out.
    m_vServer = std::make_unique<ScriptedServer>();
    JQ_APICtrl::SetURL(m_vServer->BaseURL());
    SpawnScreen();
}

void ApiTest::TearDown()
{
    // Handlers still waiting on a held answer let go before the server stops.
    for (int i = 0; i < 8; ++i) {
        m_vServer->Release();
    }
    m_vServer.reset();
    WorldTest::TearDown();
}

Ref<engine::Object> ApiTest::SpawnScreen()
{
    auto vTemplate = engine::Resources::LoadTemplate("Prefabs/Test/screen");
    // EXPECT, because ASSERT cannot be used in a function that returns a value. A failed load
    // leaves m_vScreen and the result null.
    EXPECT_TRUE(vTemplate);
    auto vObject = vTemplate ? engine::Object::Instantiate(vTemplate) : nullptr;
    m_vScreen = vObject ? vObject->GetComponent<JQ_UIBase>() : nullptr;
    return vObject;
}

bool ApiTest::RunUntil(const std::function<bool()>& fDone, int iMaxFrames, float fSeconds)
{
    // File reads and replies finish on other threads; when every core is busy they can
    // take longer than the frames allow, so a wait gives up only once both the frames
    // and a real-time allowance have run out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0;; ++i) {
        // Tested before the first frame, so a condition that already holds costs none.
        if (fDone()) {
            return true;
        }
        // With the 2 ms sleep, 600 frames can pass in little more than a second, so a condition
        // that is never met usually takes the full 20 seconds to fail.
        if (i >= iMaxFrames && std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        Frames(1, fSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

std::vector<Ref<engine::Object>> ApiTest::OpenBoxes() const
{
    std::vector<Ref<engine::Object>> vBoxes;
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen || !vScreen->a_vPopupUIs()) {
        return vBoxes;
    }
    for (const auto& vChild : vScreen->a_vPopupUIs()->Children()) {
        // A destroyed box may still be listed among the children. The component check leaves out
        // other popups, such as popup_wait.
        if (vChild && !vChild->IsDestroyed() && vChild->GetComponent<JQ_MessageBoxCtrl>()) {
            vBoxes.push_back(vChild);
        }
    }
    return vBoxes;
}

std::string ApiTest::BoxText(const Ref<engine::Object>& vBox)
{
    return vBox->Find("Message")->GetComponent<engine::Label>()->Text();
}

std::string ApiTest::BoxText() const
{
    const auto vBoxes = OpenBoxes();
    return vBoxes.empty() ? "<no box>" : BoxText(vBoxes[0]);
}

void ApiTest::PressOne(const Ref<engine::Object>& vBox)
{
    // Calls the trigger directly, without any pointer input or camera. The box must have the child
    // names of BoxTemplate.
    vBox->Find("One/B1")->GetComponent<engine::ClickTrigger>()->OnClick();
}

void ApiTest::PressTwo(const Ref<engine::Object>& vBox, int iButton)
{
    vBox->Find("Two/B" + std::to_string(iButton))->GetComponent<engine::ClickTrigger>()->OnClick();
}

void ApiTest::PressOpen(int iButton) const
{
    const auto vBoxes = OpenBoxes();
    // With no box, or more than one, the test fails here and nothing is pressed.
    ASSERT_EQ(vBoxes.size(), 1u);
    // A box whose "One" group is inactive is treated as a two-button box.
    const std::string strGroup = vBoxes[0]->Find("One")->IsActiveSelf() ? "One" : "Two";
    vBoxes[0]
        ->Find(strGroup + "/B" + std::to_string(iButton))
        ->GetComponent<engine::ClickTrigger>()
        ->OnClick();
}

} // namespace solvane::testing
