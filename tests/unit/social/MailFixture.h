/*
 * Brings up a screen on which mail and gold-gift popups can run without a server. StartScreen does
 * the wiring: it puts the account and the chart manager on one object, writes small chart files,
 * loads them through the real loader, loads the texts and then spawns the screen. The account and
 * the screen record what the popups ask of them, so a test acts, then reads those lists or presses
 * a noted button. ExpireIn and LoadMails use references that StartScreen sets, so it has to run
 * first.
 */
#pragma once

// A screen for the mailbox and the gold-gift popups: small templates of each popup, an
// account whose gift calls are noted rather than sent, message boxes that are noted
// and stay open until closed, and chart rows for the send-gold formula and resources.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/social/JQ_Mail.h"
#include "game/social/JQ_MailMGR.h"
#include "game/social/JQ_MailType.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"

// One send-gold call as the account was asked for it.
struct JQ_SentGold {
    JQ_MailType eType;
    std::int64_t lTarget;
    int iCount;
    std::int64_t lMailNo;
};

// Each override notes its call and ends at once without invoking onFinish. Code that waits for
// that callback therefore sees a request that is still unanswered, and a test that needs the
// answer has to supply it itself.
class JQ_MailTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_MailTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_SEND_GOLD(JQ_MailType eMailType, std::string strMailType, std::int64_t lTargetNo,
                                    std::string strTitle, std::string strMSG, int iResourceID, int iShopID,
                                    int iCount, std::int64_t lMailNo, Shared<Callback> onFinish) override
    {
        // Target, count, type and mail number are kept; title, message, resource and shop number
        // are dropped, so a test cannot check those from this list.
        m_vSent.push_back({eMailType, lTargetNo, iCount, lMailNo});
        co_return;
    }
    engine::Routine DoAPI_LOAD_SENDGOLD_TARGETS(Shared<Callback> onFinish) override
    {
        ++m_iTargetLoads;
        co_return;
    }
    engine::Routine DoAPI_LOAD_SENDGOLD_TARGET_SEARCH(std::string strGameDB, std::string strName,
                                                      Shared<Callback> onFinish) override
    {
        m_vSearched.push_back(strName);
        co_return;
    }

    std::vector<JQ_SentGold> m_vSent;
    int m_iTargetLoads = 0;
    std::vector<std::string> m_vSearched;
};

// Boxes are noted; each is an object of its own, open until destroyed.
class JQ_MailTestUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_MailTestUI, JQ_UIBase)
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        // Text and buttons are pushed together, once per box, so the same index in m_vTexts and
        // m_vButtons belongs to the same box. The key names, the box type and the timer flag are
        // not kept.
        m_vTexts.push_back(strMSG);
        m_vButtons.push_back(std::move(vDelegates));
        return engine::Object::Create("Box");
    }
    // Presses button i of the last box.
    void Press(std::size_t i)
    {
        // A fatal assertion returns from Press, so back() is not reached on an empty list, nor the
        // index when the last box has too few buttons. Closed boxes stay in the list: "last" means
        // last opened, not last still open.
        ASSERT_FALSE(m_vButtons.empty());
        ASSERT_LT(i, m_vButtons.back().size());
        Callback::InvokeAll(m_vButtons.back()[i]);
    }
    std::vector<std::string> m_vTexts;
    // One entry per box; within it, one callback list per button, in the order the caller gave
    // them.
    std::vector<std::vector<CallbackList>> m_vButtons;
};

namespace solvane::testing {

using MailRow = std::vector<std::pair<std::string, std::string>>;

// A "#Name" value binds a field to the child of that name, and "#Name:Class" to that class's
// component on it. The children must keep these names or the fields lose their targets.
constexpr const char* kMailScreen =
    R"({"name": "Screen", "components": [{"class": "JQ_MailTestUI", "fields": {
    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
  "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

class MailScreenTest : public UiTest {
protected:
    // Resource rows: gold (wealth), odin (wealth), a fire halcon (mineral), a daily key
    // (key) and a gold boost (boost); type 204 has none. The formula row is left out when vSendGold is empty.
    void StartScreen(const Templates& vTemplates, const std::vector<std::string>& vSendGold,
                     const std::string& strTexts)
    {
        // Templates are registered before anything is spawned from them; the screen below comes
        // from this set, so vTemplates has to hold "Prefabs/Test/screen", for example with
        // kMailScreen as its text.
        UseTemplates(vTemplates);
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_MailTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        std::vector<MailRow> vFormula;
        if (!vSendGold.empty()) {
            // The send-gold row is formula 134, stored one above its type.
            MailRow vRow = {{"iID", "135"}, {"iParamCount", std::to_string(vSendGold.size())}};
            // Parameters are numbered from zero in the order given: {"5", "100"} becomes
            // iParamCount "2", fParam0 "5" and fParam1 "100".
            for (std::size_t i = 0; i < vSendGold.size(); ++i) {
                vRow.emplace_back("fParam" + std::to_string(i), vSendGold[i]);
            }
            vFormula.push_back(vRow);
        }
        // With no formula row the sheet is still written, as an empty array, so the file holds
        // what this test asked for and not rows left by an earlier one.
        WriteChart("jq_class_chart", "JQ_FORMULA_CHART", vFormula);
        WriteChart("jq_item_chart", "JQ_RESOURCE_ITEM_CHART",
                   {Resource(1, 1, 0, "gold"), Resource(2, 2, 0, "odin"), Resource(3, 101, 1, "fire"),
                    Resource(4, 303, 3, "key"), Resource(5, 201, 2, "boost")});
        auto vCharts = JQ_GlobalChartMGR::a_inst();
        // Load is a routine, so frames have to pass before it finishes. The charts must be on disk
        // by now, and waiting for IsDone keeps the screen from being spawned against half-loaded
        // charts.
        auto vLoad = vCharts->StartRoutine(vCharts->Load(Shared<Callback>()));
        ASSERT_TRUE(FramesUntil([&] { return vLoad.IsDone(); }));
        ASSERT_TRUE(engine::Localization::Load(strTexts).Ok());
        m_vScreen = Spawn("Prefabs/Test/screen")->GetComponent<JQ_MailTestUI>();
        ASSERT_TRUE(m_vScreen);
        m_vMailMGR = JQ_MailMGR::a_inst();
        ASSERT_TRUE(m_vMailMGR);
    }
    void TearDown() override
    {
        // The text table is shared by the whole process, so it is emptied here; otherwise the next
        // test would start with this one's texts.
        engine::Localization::Clear();
        UiTest::TearDown();
    }

    // Builds one resource row with every value as text. Resource(3, 101, 1, "fire") gives iID "3",
    // iType "101", btKind "1", strNameKey "text_key_res_fire" and strIconKey "icon_fire".
    static MailRow Resource(int iID, int iType, int iKind, const std::string& strName)
    {
        return {{"iID", std::to_string(iID)},
                {"iType", std::to_string(iType)},
                {"btKind", std::to_string(iKind)},
                {"strNameKey", "text_key_res_" + strName},
                {"strIconKey", "icon_" + strName}};
    }

    // Writes a file with a single sheet, {strSheet: [rows]}, at the chart path. Values and file
    // both go through JQ_JSONCtrl. A second call with the same strFile targets the same path, so
    // two sheets cannot be put in one file by calling twice.
    static void WriteChart(const std::string& strFile, const std::string& strSheet,
                           const std::vector<MailRow>& vRows)
    {
        auto vArray = engine::Json::Array();
        for (const auto& vRow : vRows) {
            auto vNode = engine::Json::Object();
            for (const auto& [strKey, strValue] : vRow) {
                JQ_JSONCtrl::SetData(vNode, strKey, strValue);
            }
            vArray.Add(std::move(vNode));
        }
        auto vRoot = engine::Json::Object();
        vRoot.Set(strSheet, std::move(vArray));
        const std::filesystem::path vPath =
            JQ_ChartMGR::a_strChartPath() + strFile + JQ_ChartMGR::m_strChartExt;
        ASSERT_TRUE(engine::CreateDirectories(vPath.parent_path()));
        ASSERT_TRUE(JQ_JSONCtrl::SaveToDataFile(vPath.string(), vRoot));
    }

    // The expiry text of a mail that far ahead of the server clock.
    std::string ExpireIn(double dMinutes) const
    {
        // Counted from the account's server clock, not the local one. The text has whole seconds,
        // so up to a second is lost; 1.5 gives a time 90 seconds ahead, and a negative value one
        // already past.
        const auto dtExpire = m_vAccount->GetServerDateNow() + engine::TimeSpan::FromMinutes(dMinutes);
        return engine::FormatDateTime(dtExpire, "yyyy-MM-dd HH:mm:ss");
    }
    // Parses a single mail without touching the manager, for tests that hand a mail straight to a
    // popup.
    static Shared<JQ_Mail> MakeMail(const MailRow& vFields)
    {
        auto vNode = engine::Json::Object();
        for (const auto& [strKey, strValue] : vFields) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        auto vMail = Shared<JQ_Mail>::Make();
        vMail->FromJSON(vNode);
        return vMail;
    }
    // Replaces the mailbox with these rows.
    void LoadMails(const std::vector<MailRow>& vRows)
    {
        auto vArray = engine::Json::Array();
        for (const auto& vRow : vRows) {
            auto vNode = engine::Json::Object();
            for (const auto& [strKey, strValue] : vRow) {
                JQ_JSONCtrl::SetData(vNode, strKey, strValue);
            }
            vArray.Add(std::move(vNode));
        }
        m_vMailMGR->LoadMailData(vArray);
    }
    static std::string TextOf(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        auto vObject = vRoot ? vRoot->Find(strPath) : nullptr;
        auto vLabel = vObject ? vObject->GetComponent<engine::Label>() : nullptr;
        return vLabel ? vLabel->Text() : "<none>";
    }

    Ref<JQ_MailTestAccount> m_vAccount;
    Ref<JQ_MailTestUI> m_vScreen;
    Ref<JQ_MailMGR> m_vMailMGR;
};

} // namespace solvane::testing
