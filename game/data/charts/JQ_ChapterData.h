#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// One chapter of the story map. The class also keeps the smallest and largest chapter
// ids read, never past 1, which screens clamp chapter numbers with.
class JQ_ChapterData : public JQ_ChartData {
public:
    // Also widens the chapter bounds, even for a row the table then drops.
    void Load(const engine::Json& vNode) override;

    static int a_iChapterMIN() { return m_iChapterMIN; }
    static int a_iChapterMAX() { return m_iChapterMAX; }

    const std::string& a_strSubTitleKey() const { return m_strSubTitleKey; }
    const std::string& a_strTitleKey() const { return m_strTitleKey; }
    // The chapter's stage-set map object.
    const std::string& a_strStagesetPath() const { return m_strStagesetPath; }
    const std::string& a_strStageFxName() const { return m_strStageFxName; }
    const std::string& a_strStageMaskName() const { return m_strStageMaskName; }

private:
    static inline int m_iChapterMIN = 1;
    static inline int m_iChapterMAX = 1;

    std::string m_strSubTitleKey;
    std::string m_strTitleKey;
    std::string m_strStagesetPath;
    std::string m_strStageFxName;
    std::string m_strStageMaskName;
};
