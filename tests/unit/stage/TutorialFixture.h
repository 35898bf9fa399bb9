/*
 * Prepares what a tutorial test needs and reads back what the tutorial code did. SetUp installs
 * the templates and a text table, LoadTutorials then feeds in the chart rows built by TutorialRow
 * and MessageRow, and OpenScreen spawns the screen whose popup root the overlay opens under. Flag
 * and Popups look at the outcome from outside, through the saved flags and the names under that
 * root. Callbacks bound in a template end up as strings in JQ_CallNoteCtrl.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/stage/JQ_TutorialData.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// Counts the calls a template's callback lists make on it.
class JQ_CallNoteCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CallNoteCtrl, JQ_SimpleComp)
public:
    // Templates bind this by its name and pass one string, so a call from the m_vOnFinish list is
    // recorded as "finish".
    void Note(std::string strWhat) { m_vCalls.push_back(std::move(strWhat)); }
    // Entries stay in call order and repeats are kept, so the size is the number of calls.
    std::vector<std::string> m_vCalls;
};

namespace solvane::testing {

// One tutorial step: its type, requirement and message group.
inline ChartRow TutorialRow(int iID, JQ_TutorialTYPE eType, int iRequired, int iMsgID)
{
    // Chart cells are text, so the enum is written as its number: Prepare_Daily becomes "13".
    // iRequired is the number of the tutorial that must be done first, and the tests pass 255 for
    // a step that needs none. An iMsgID of -1 gives a step without a message.
    return {{"iID", std::to_string(iID)},
            {"btTutorialType", std::to_string(static_cast<int>(eType))},
            {"btRequiredT", std::to_string(iRequired)},
            {"iMsgID", std::to_string(iMsgID)}};
}

// One page of a guide message; a config key on the first page shows the group once.
inline ChartRow MessageRow(int iID, int iGroup, const std::string& strConfigKEY, const std::string& strTitle,
                           int iNpc = 0, const std::string& strPrefab = {})
{
    // Rows with the same iGroup are the pages of one message, while iID tells the rows apart. The
    // explanation key is derived from the title key: "text_key_page_one" gives
    // "text_key_page_one_text".
    ChartRow vRow = {{"iID", std::to_string(iID)},
                     {"iMessageID", std::to_string(iGroup)},
                     {"iNpcIndex", std::to_string(iNpc)},
                     {"strTitleKEY", strTitle},
                     {"strExplanationKEY", strTitle + "_text"}};
    // An empty key leaves the column out of the row altogether instead of writing an empty cell.
    // The prefab below is handled the same way.
    if (!strConfigKEY.empty()) {
        vRow.push_back({"strConfigKEY", strConfigKEY});
    }
    if (!strPrefab.empty()) {
        vRow.push_back({"strPrefabs", strPrefab});
    }
    return vRow;
}

// The account and its tables with tutorial steps and guide messages, a settings file to
// mark them in, and the overlay and message templates; a 3D screen with a popup root
// is the current screen once OpenScreen ran.
class TutorialTest : public PlaySceneTest {
protected:
    void SetUp() override
    {
        // The order matters: the folder and the templates are in place before the base fixture
        // starts its own set-up.
        UseFreshPackageFolder();
        WriteBuiltInTemplates(Templates());
        PlaySceneTest::SetUp();
        // Both languages hold the same text, so a test can compare labels whichever one is
        // selected. text_key_page_two must stay out of this table, because a guide test expects a
        // key without text to show as itself.
        ASSERT_TRUE(engine::Localization::Load("key,한국어,English\n"
                                               "text_key_ui_format_val,{0},{0}\n"
                                               "text_key_page_one,First page,First page\n"));
    }

    void LoadTutorials(std::vector<ChartRow> vTutorials, std::vector<ChartRow> vMessages,
                       std::vector<ChartRow> vStages = {})
    {
        // Both charts are patched before the stages load. Derived fixtures call this before they
        // fetch the tutorial manager, so the manager is first used with the test's rows in place.
        WritePatched("jq_tutorial_chart", {{"JQ_TUTORIAL_CHART", std::move(vTutorials)}});
        WritePatched("jq_message_chart", {{"JQ_MESSAGE_CHART", std::move(vMessages)}});
        LoadStages(std::move(vStages));
        // Done flags are written only into an existing settings file.
        JQ_ResMGR::a_inst()->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    }

    Ref<JQ_UIBase> OpenScreen()
    {
        // Gives null when the template does not spawn or carries no JQ_UIBase, so callers assert
        // the result before they use it. The template's component is a JQ_UIBaseEx, which is found
        // here through JQ_UIBase.
        auto vObject = SpawnTemplate("Prefabs/Test/screen");
        return vObject ? vObject->GetComponent<JQ_UIBase>() : nullptr;
    }

    static int Flag(JQ_TutorialTYPE eType)
    {
        // The type's number is the position in the list, so Prepare_Daily reads element 13. The
        // tests read 0 as pending and 1 as done.
        return JQ_ResMGR::a_inst()->a_iTutorialFLAGs()[static_cast<std::size_t>(eType)];
    }

    static std::vector<std::string> Popups(const Ref<JQ_UIBase>& vScreen)
    {
        // The screen must not be null. Names are returned one per child, so a test can count how
        // many overlays are open by counting "ui_tutorial_base".
        return ChildNamesOf(vScreen->a_vPopupUIs());
    }

    // The overlay has guide objects for Prepare_Daily (13), Prepare_Arena (19) and
    // Prepare_Battlefield (22) only.
    static TemplateList Templates()
    {
        // In the fields, "#" is the object itself, "#Name" a child, "#:Class" a component and
        // "@path" another template. List positions carry meaning: m_vTutorial is indexed by
        // tutorial type, and m_vExplainObjects has eleven nulls so that E11 sits at index 11.
        // Adding or dropping a null shifts every later entry. The guide and highlight objects
        // start inactive, so a test that sees one active knows the guide switched it on. The
        // message panel has just two portraits, which makes 5 an index past the end.
        return {
            {"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UIBaseEx",
              "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
              "children": [{"name": "Root"}, {"name": "Popups"}]})"},
            {"Prefabs/UI/Common/ui_tutorial_base", R"({"name": "ui_tutorial_base",
              "components": [{"class": "JQ_GameObjCtrl"}, {"class": "JQ_TutorialCtrl", "fields": {
                "m_GameObjCTRL": "#", "m_vMainTrigger": "#Tap",
                "m_vTutorial": [null, null, null, null, null, null, null, null, null, null, null, null, null,
                                "#Daily", null, null, null, null, null, "#Arena", null, null, "#Battlefield"],
                "m_vExplainObjects": [null, null, null, null, null, null, null, null, null, null, null, "#E11", "#E12", "#E13", "#E14", "#E15", "#E16", "#E17", "#E18"]}}],
              "children": [{"name": "Tap", "components": [{"class": "ClickTrigger"}]},
                           {"name": "Daily", "active": false}, {"name": "Arena", "active": false},
                           {"name": "Battlefield", "active": false},
                           {"name": "E11", "active": false}, {"name": "E12", "active": false}, {"name": "E13", "active": false}, {"name": "E14", "active": false}, {"name": "E15", "active": false}, {"name": "E16", "active": false}, {"name": "E17", "active": false}, {"name": "E18", "active": false}]})"},
            {"Prefabs/Base/UI/Common/popup_Message_ctrl", R"({"name": "popup_Message_ctrl",
              "components": [{"class": "JQ_GameObjCtrl"}, {"class": "JQ_MessageCtrl", "fields": {
                "m_vGameObjCtrl": "#", "m_lblTitle": "#Title", "m_lblExplanation": "#Text",
                "m_vNPCs": ["#Npc0", "#Npc1"], "m_vPrefabParent": "#Pictures"}}],
              "children": [{"name": "Title", "components": [{"class": "Label"}]},
                           {"name": "Text", "components": [{"class": "Label"}]},
                           {"name": "Npc0"}, {"name": "Npc1"}, {"name": "Pictures"}]})"},
            {"Prefabs/Test/picture", R"({"name": "picture"})"},
            {"Prefabs/Test/cutscene", R"({"name": "cutscene",
              "components": [{"class": "Cutscene", "fields": {"m_length": 1.0}}]})"},
            {"Prefabs/Test/not_a_cutscene", R"({"name": "not_a_cutscene"})"},
            {"Prefabs/Test/actor_cutscene", R"({"name": "actor_cutscene",
              "components": [{"class": "Cutscene", "fields": {"m_length": 1.0}},
                             {"class": "JQ_ActorLoaderCtrl", "fields": {"m_vMultiActorGroup": "#Crowd",
                              "m_vActorGroup": "#Lone", "m_vActorDESC": null}}],
              "children": [
                {"name": "Hero", "components": [{"class": "CutsceneTrack"}, {"class": "JQ_CutsceneActorCtrl",
                  "fields": {"m_eActorType": 0, "m_vTrack": "#Hero"}}]},
                {"name": "Crowd", "components": [{"class": "CutsceneTrack",
                  "fields": {"m_actors": ["#Crowd/Extra", "#Crowd/Bare"]}}],
                 "children": [{"name": "Extra", "components": [{"class": "JQ_ActorDescCtrl",
                                "fields": {"m_vActor": "@Prefabs/Test/picture"}}]},
                              {"name": "Bare"}]},
                {"name": "Lone", "components": [{"class": "CutsceneTrack", "fields": {"m_actors": ["#Lone/Empty"]}}],
                 "children": [{"name": "Empty", "components": [{"class": "JQ_ActorDescCtrl"}]}]}]})"},
            {"Prefabs/Test/cutscene_popup", R"({"name": "cutscene_popup",
              "components": [{"class": "JQ_CutscenePopupCtrl", "fields": {"m_vSkipButton": "#Skip"}}],
              "children": [{"name": "Skip"}]})"},
            {"Prefabs/Test/cutscene_ctrl", R"({"name": "cutscene_ctrl",
              "components": [{"class": "JQ_CallNoteCtrl"}, {"class": "JQ_CutsceneCtrl", "fields": {
                "m_bPauseOnSingle": true, "m_bPauseOnNetwork": true, "m_vCutsceneOBJ": "@Prefabs/Test/cutscene", "m_vPopupOBJ": "@Prefabs/Test/cutscene_popup",
                "m_vOnExecute": [{"target": "#:JQ_CallNoteCtrl", "method": "Note", "args": ["execute"]}],
                "m_vOnFinish": [{"target": "#:JQ_CallNoteCtrl", "method": "Note", "args": ["finish"]}],
                "m_vOnAwake": [{"target": "#:JQ_CallNoteCtrl", "method": "Note", "args": ["awake"]}]}}]})"},
        };
    }
};

} // namespace solvane::testing
