// The auto-sell code: the grade in the low byte, the option condition in the next one,
// and no sale at all whenever the low byte is 255.

#include <gtest/gtest.h>

#include "game/inventory/JQ_AutoSellPopupCtrl.h"

namespace {

using Grade = JQ_ItemGradeType;
using Condition = JQ_SellCondition;

TEST(AutoSellCodeTest, TheLowByteIsTheGradeAndAnUnsetGradeSellsNothingWhateverTheConditionByte)
{
    struct Case {
        int iCode;
        Grade eGrade;
        Condition eCondition;
    };
    const Case vCases[] = {
        {255, Grade::none, Condition::none},
        // 511 is 255 with condition 1 above it: still no sale, so no condition either.
        {511, Grade::none, Condition::none},
        {767, Grade::none, Condition::none},
        {515, Grade::hero, Condition::under2},
        {258, Grade::rare, Condition::under3},
        {0, Grade::normal, Condition::none},
    };
    for (const auto& vCase : vCases) {
        EXPECT_EQ(JQ_AutoSellPopupCtrl::GradeOfCode(vCase.iCode), vCase.eGrade) << vCase.iCode;
        EXPECT_EQ(JQ_AutoSellPopupCtrl::ConditionOfCode(vCase.iCode), vCase.eCondition) << vCase.iCode;
    }
}

TEST(AutoSellCodeTest, AChoiceIsWrittenAsGradePlus256TimesConditionAndReadsBackTheSame)
{
    EXPECT_EQ(JQ_AutoSellPopupCtrl::MakeCode(Grade::none, Condition::none), 255);
    EXPECT_EQ(JQ_AutoSellPopupCtrl::MakeCode(Grade::rare, Condition::under3), 258);
    for (const auto eGrade : {Grade::normal, Grade::advanced, Grade::rare, Grade::hero, Grade::legend}) {
        for (const auto eCondition : {Condition::none, Condition::under3, Condition::under2}) {
            const int iCode = JQ_AutoSellPopupCtrl::MakeCode(eGrade, eCondition);
            EXPECT_EQ(JQ_AutoSellPopupCtrl::GradeOfCode(iCode), eGrade);
            EXPECT_EQ(JQ_AutoSellPopupCtrl::ConditionOfCode(iCode), eCondition);
        }
    }
}

} // namespace
