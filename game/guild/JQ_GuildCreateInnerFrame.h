#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/guild/JQ_GuildSymbolPartType.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class TextInput;
} // namespace engine

enum class JQ_GuildRecruitCondition : std::uint8_t;

// The creation frame of the no-guild view: a name, the recruit conditions, a symbol of
// four parts with a live preview, and the price in gold. The server decides whether
// the name is free and the gold enough.
class JQ_GuildCreateInnerFrame : public JQ_GuildViewInnerFrameBase {
    ENGINE_CLASS(JQ_GuildCreateInnerFrame, JQ_GuildViewInnerFrameBase)
public:
    enum class JQ_CreateInnerLabel : std::uint8_t {
        GuildName_Len = 0,
        Recruit_Region = 1,
        Recruit_Type = 2,
        Recruit_Level = 3,
        Create_Condition = 4,
        Create_Price = 5,
        Count = 6,
    };
    static constexpr const char* m_strCustomItem = "Prefabs/UI/Guild/ui_guild_symbol_item";

    void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView) override;

    // Bound to the four symbol part tabs.
    void OnChangeCustomTab(Ref<engine::Object> vTab);
    // The six picker arrows.
    void OnRecruitRegionNext();
    void OnRecruitRegionPrev();
    void OnRecruitTypeNext();
    void OnRecruitTypePrev();
    void OnRecruitLevelNext();
    void OnRecruitLevelPrev();
    // The name field's changes, the name check and create buttons.
    void UpdateGuildNameLength(Ref<engine::TextInput> vInput);
    void OnGuildNameDuplicationCheck(Ref<engine::TextInput> vInput);
    void OnTryGuildCreate(Ref<engine::TextInput> vInput);

    // Run by the symbol swatches with the swatch's position first.
    void OnSymbolMarkSelect(std::uint8_t btIndex, std::string strSpriteName);
    void OnSymbolFrameSelect(std::uint8_t btIndex, std::string strSpriteName);
    void OnSymbolMarkColorSelect(std::uint8_t btIndex, std::uint8_t btR, std::uint8_t btG, std::uint8_t btB,
                                 std::uint8_t btA);
    void OnSymbolFrameColorSelect(std::uint8_t btIndex, std::uint8_t btR, std::uint8_t btG, std::uint8_t btB,
                                  std::uint8_t btA);

    // The four choices as one symbol: mark in the lowest byte, then mark colour, frame
    // and frame colour.
    static int PackSymbol(const std::array<std::uint8_t, 4>& btSymbolCustom);
    // The next position of a list of iCount entries, wrapping at both ends.
    static int StepIndex(int iIndex, int iStep, int iCount);

    const std::array<int, 3>& a_iGuildRecruit() const { return m_iGuildRecruit; }
    const std::array<std::uint8_t, 4>& a_btSymbolCustom() const { return m_btSymbolCustom; }
    JQ_GuildSymbolPartType a_eCurrShowTab() const { return m_eCurrShowTab; }

private:
    void ResetLabels();
    void ResetCreateButton();
    void ResetNameLength(const std::string& strName);
    void ResetRecruit(JQ_GuildRecruitCondition eCondition);
    void DoCalcIndex(JQ_GuildRecruitCondition eCondition, int iStep);
    void ListSymbolPart(JQ_GuildSymbolPartType ePart);
    void ClearChoices();
    Ref<engine::Label> GetLabel(JQ_CreateInnerLabel eLabel) const;
    Ref<engine::Sprite> PreviewSprite(std::size_t iIndex) const;

    std::array<int, 3> m_iGuildRecruit{};
    std::array<std::uint8_t, 4> m_btSymbolCustom{};
    Ref<engine::Object> m_vCurrCustomTab;
    JQ_GuildSymbolPartType m_eCurrShowTab = JQ_GuildSymbolPartType::Mark;
    Ref<engine::TextInput> m_vInputGuildName;
    // [0] the mark, [1] the frame.
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    // Indexed by JQ_CreateInnerLabel.
    std::vector<Ref<engine::Label>> m_vCreateInnerLabels;
    // In JQ_GuildSymbolPartType order.
    std::vector<Ref<engine::Object>> m_vCustomTabs;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    // [0] the usable create button, [1] its look when gold is short.
    std::vector<Ref<engine::Object>> m_vCreateButton;
};
