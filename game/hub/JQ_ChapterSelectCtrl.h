#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class ScrollView;
} // namespace engine

// The chapter list of the stage-select screen: one button per chapter.
class JQ_ChapterSelectCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChapterSelectCtrl, JQ_SimpleComp)
public:
    static constexpr int m_iChapterCount = 24;

    // Shows or hides the list.
    void OnclickActive();
    // Makes the buttons, one per possible chapter.
    void CreateChapterButton();

protected:
    void OnCreate() override;

private:
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::Object> m_vChapterPopup;
};

// One button of the chapter list.
class JQ_ChapterSelectButtonCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChapterSelectButtonCtrl, JQ_SimpleComp)
public:
    // The button selects chapter iIndex + 1 and shows its title.
    void UpdateChapterName(int iIndex, Ref<engine::Object> vPopup, const std::string& strKey);
    // Closes the list and shows the button's chapter.
    void OnClickChapterButton();

    int a_iChapterIndex() const { return m_iChapterIndex; }

private:
    Ref<engine::Object> m_vChapterPopup;
    int m_iChapterIndex = 0;
    Ref<engine::Label> m_vChapterLabel;
};
