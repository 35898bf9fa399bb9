/*
 * Each showcase looks for the real screen component on its own object and does nothing when it is
 * absent. PatchShowcase sets the bars and labels directly. LoginShowcase builds the text of a
 * server-list reply, parses it and passes the result to the screen's own reply handler, so the
 * list is filled by the game's code.
 */
#include "tests/scenes/StartUpParts.h"

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_LoginUI.h"
#include "game/api/core/JQ_PatchUI.h"

ENGINE_DESCRIBE(solvane::journeys::PatchShowcase)
ENGINE_DESCRIBE(solvane::journeys::LoginShowcase)

namespace solvane::journeys {

namespace {

// The path is looked up below vRoot; a missing object or one without a label leaves the scene
// unchanged.
void SetLabel(const engine::Ref<engine::Object>& vRoot, const std::string& strPath,
              const std::string& strText)
{
    auto vObject = vRoot->Find(strPath);
    if (auto vLabel = vObject ? vObject->GetComponent<engine::Label>() : nullptr) {
        vLabel->SetText(strText);
    }
}

// Builds one server entry as a JSON object. Numbers and flags are Base64 text like the rest, so an
// iID of 1 is written as "MQ==" and a false flag as "MA==".
std::string Row(int iID, const std::string& strName, const std::string& strCondition,
                const std::string& strColor, int iStatus, bool bNew, bool bHasNick)
{
    // Adds the quotes as well; the Base64 alphabet has no character that JSON would need escaped.
    const auto fB64 = [](const std::string& strText) { return "\"" + engine::Base64Encode(strText) + "\""; };
    return R"({"ID": )" + fB64(std::to_string(iID)) + R"(, "Name": )" + fB64(strName) + R"(, "URL": )" +
           fB64("http://127.0.0.1:1/world" + std::to_string(iID) + "/") + R"(, "Condition": )" +
           fB64(strCondition) + R"(, "ConditionColor": )" + fB64(strColor) + R"(, "StatusCode": )" +
           fB64(std::to_string(iStatus)) + R"(, "Rate": )" + fB64("10") + R"(, "Magnification": )" +
           fB64("1") + R"(, "New": )" + fB64(bNew ? "1" : "0") + R"(, "HasNick": )" +
           fB64(bHasNick ? "1" : "0") + "}";
}

} // namespace

void PatchShowcase::OnStart()
{
    auto vScreen = GetObject()->GetComponent<JQ_PatchUI>();
    if (!vScreen) {
        return;
    }
    // Both bars are enabled before their values are set: 0.45 for the overall progress and 0.7 for
    // the current download.
    vScreen->EnableProgressBar(true);
    vScreen->EnableDownloadBar(true);
    vScreen->ResetProgressValue(0.45f, true);
    vScreen->ResetDownloadValue(0.7f);
    SetLabel(GetObject(), "Root/ProgressBar/Caption",
             engine::Localization::Get(JQ_PatchUI::m_strDownloadPatch));
    SetLabel(GetObject(), "Root/DownloadBar/FileName", "jq_item_chart.vorp");
}

void LoginShowcase::OnStart()
{
    auto vScreen = GetObject()->GetComponent<JQ_LoginUI>();
    if (!vScreen) {
        return;
    }
    // This scene stands in for the sign-in: the box the sign-in opened gives way to the
    // server list.
    if (const auto& vPopups = vScreen->a_vPopupUIs()) {
        for (const auto& vPopup : vPopups->Children()) {
            vScreen->DestroyUI(vPopup);
        }
    }
    // The rows differ on purpose: status codes 2, 1 and 0 each come with their own condition text
    // and color, and just the second server is new and has a nickname. The separators are added
    // here because Row returns a bare object.
    const std::string strRows =
        Row(1, "text_key_server_name_1", "text_key_server_condition_busy", "F0B040", 2, false, false) + ", " +
        Row(2, "text_key_server_name_2", "text_key_server_condition_smooth", "60D060", 1, true, true) + ", " +
        Row(3, "text_key_server_name_3", "text_key_server_condition_closed", "A0A0A0", 0, false, false);
    const std::string strOK = "\"" + engine::Base64Encode("0") + "\"";
    // The encoded "0" is used twice, as the outer result and as the Result of table0's single row;
    // the servers go into table1.
    auto vParsed = engine::Json::Parse(R"({"result": )" + strOK + R"(, "table0": [{"Result": )" + strOK +
                                       R"(}], "table1": [)" + strRows + "]}");
    // If the text does not parse, the handler is not called and no list is filled in.
    if (vParsed.Ok()) {
        vScreen->OnFinishServerList(engine::Shared<engine::Json>::Make(vParsed.tree), false, {});
    }
}

} // namespace solvane::journeys
