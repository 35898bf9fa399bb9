#pragma once

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Table;
} // namespace engine

// A notice line with indented sub-lines, explaining the personal ranking rewards.
class JQ_GuildPersonalRankNoticeItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildPersonalRankNoticeItemCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strSubITEM = "Prefabs/UI/Guild/ui_guild_sub_notice_item";

    // The line from a format key and its arguments.
    void ResetCTRL(const std::string& strKEY, const std::vector<engine::FormatArg>& vPARAMs);
    // The line from a localization key; every sub-line goes.
    void ResetCTRL(const std::string& strKEY);
    void AddSubNotice(const std::string& strKEY, const std::vector<engine::FormatArg>& vPARAMs);
    void AddSubNotice(const std::string& strKEY);

    const Ref<engine::Table>& a_vSubTable() const { return m_vSubTable; }

private:
    Ref<engine::Label> m_vNoticeLabel;
    Ref<engine::Table> m_vSubTable;
};

// One sub-line of a notice.
class JQ_GuildPersonalRankNoticeSubItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildPersonalRankNoticeSubItemCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(const std::string& strKEY, const std::vector<engine::FormatArg>& vPARAMs);
    void ResetCTRL(const std::string& strKEY);

private:
    Ref<engine::Label> m_vNoticeLabel;
};
