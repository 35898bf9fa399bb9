#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Callback;
class Label;
class Localize;
} // namespace engine

class JQ_GuildNotice;

// One row of the guild notice board.
class JQ_GuildNoticeItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildNoticeItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_ItemLabel : std::uint8_t { type = 0, title = 1, writer = 2, time = 3, body = 4 };
    // By notice type: announcement, normal.
    static constexpr std::array<const char*, 2> m_strTypeKEYs = {"text_key_ui_guildnotice_type001",
                                                                 "text_key_ui_guildnotice_type002"};

    // Without a notice or a delete callback the row destroys itself.
    void ResetNotice(Shared<JQ_GuildNotice> vNoticeData, Shared<engine::Callback> vNoticeDeleteNotify);
    void ResetTitle();
    void ResetBody();
    Ref<engine::Label> GetLabel(JQ_ItemLabel eKind) const;
    // Bound to the delete button: asks first.
    void OnDeleteNotice();
    void DoDeleteNotice();

    // The age text of a notice written that many seconds ago: its key and number.
    struct AgeText {
        const char* strKEY = nullptr;
        int iValue = 0;
        bool bHasValue = false;
    };
    static AgeText NoticeAge(std::int64_t lSeconds);

    const Shared<JQ_GuildNotice>& a_vNoticeDATA() const { return m_vNoticeData; }

private:
    Shared<engine::Callback> m_vNoticeDeleteNotify;
    Shared<JQ_GuildNotice> m_vNoticeData;
    Ref<engine::Object> m_vCloseBtn;
    std::vector<Ref<engine::Label>> m_vLABELs;
};
