#pragma once

#include "game/data/model/JQ_FormulaDB.h"

class JQ_CostumeItemData;
class JQ_ItemData;
class JQ_ItemOptionData;

// One extra stat bonus of an item or a costume: its option row, a strength rating
// drawn when it came to be, and the holder's row. Its value is the formula value of
// its stat at the holder's core level, which the holder sets before each update.
class JQ_ItemOptionBase : public JQ_FormulaDB {
public:
    // A new option with a freshly drawn rating (one draw of the shared sequence).
    template <class T>
    static Shared<T> CreateOptionBase(const Shared<JQ_ItemOptionData>& vItemOptionData,
                                      const Shared<JQ_ItemData>& vItemData)
    {
        auto vOption = Shared<T>::Make();
        vOption->Initialize(vItemOptionData, vItemData);
        return vOption;
    }
    // An option whose rating is known; nothing is drawn.
    template <class T>
    static Shared<T> CopyOption(const Shared<JQ_ItemOptionData>& vItemOptionData,
                                const Shared<JQ_ItemData>& vItemData, float fOptionRating)
    {
        auto vOption = Shared<T>::Make();
        vOption->a_fOptionRating(fOptionRating);
        vOption->a_vItemOptionData(vItemOptionData);
        vOption->a_vItemData(vItemData);
        return vOption;
    }
    template <class T>
    static Shared<T> CopyOption(const Shared<JQ_ItemOptionData>& vItemOptionData,
                                const Shared<JQ_CostumeItemData>& vCostumeItemData, float fOptionRating)
    {
        auto vOption = Shared<T>::Make();
        vOption->a_fOptionRating(fOptionRating);
        vOption->a_vItemOptionData(vItemOptionData);
        vOption->a_vCostumeItemData(vCostumeItemData);
        return vOption;
    }

    float GetStatRate(const Shared<JQ_FormulaData>& vFormula) override;
    float GetBASIC(JQ_StatType eType) override;
    using JQ_FormulaDB::CalcSTAT;
    int CalcSTAT(JQ_StatType eType) override;
    // Sets both rows and draws a new rating.
    virtual void Initialize(const Shared<JQ_ItemOptionData>& vItemOptionData,
                            const Shared<JQ_ItemData>& vItemdata);

    float a_fOptionRating() const { return m_fOptionRating; }
    void a_fOptionRating(float fOptionRating) { m_fOptionRating = fOptionRating; }
    const Shared<JQ_ItemOptionData>& a_vItemOptionData() const { return m_vItemOptionData; }
    void a_vItemOptionData(Shared<JQ_ItemOptionData> vData) { m_vItemOptionData = std::move(vData); }
    const Shared<JQ_ItemData>& a_vItemData() const { return m_vItemData; }
    void a_vItemData(Shared<JQ_ItemData> vData) { m_vItemData = std::move(vData); }
    const Shared<JQ_CostumeItemData>& a_vCostumeItemData() const { return m_vCostumeItemData; }
    void a_vCostumeItemData(Shared<JQ_CostumeItemData> vData) { m_vCostumeItemData = std::move(vData); }
    int a_iItemCoreLevel() const { return m_iItemCoreLevel; }
    void a_iItemCoreLevel(int iItemCoreLevel) { m_iItemCoreLevel = iItemCoreLevel; }

private:
    float m_fOptionRating = 0.5f;
    Shared<JQ_ItemOptionData> m_vItemOptionData;
    Shared<JQ_ItemData> m_vItemData;
    Shared<JQ_CostumeItemData> m_vCostumeItemData;
    int m_iItemCoreLevel = 0;
};
