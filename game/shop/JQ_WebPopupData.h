/*
 * Holds four independent numbers that start at 0; each is read and written through overloads of
 * one name, so a_iSetID() reads and a_iSetID(5) stores 5 without a range check.
 */
#pragma once

// The item-atlas place a hub popup leads to.
class JQ_WebPopupData {
public:
    int a_iCategory() const { return m_iCategory; }
    void a_iCategory(int iValue) { m_iCategory = iValue; }
    int a_iGroupID() const { return m_iGroupID; }
    void a_iGroupID(int iValue) { m_iGroupID = iValue; }
    int a_iSetID() const { return m_iSetID; }
    void a_iSetID(int iValue) { m_iSetID = iValue; }
    int a_iClassCode() const { return m_iClassCode; }
    void a_iClassCode(int iValue) { m_iClassCode = iValue; }

private:
    int m_iCategory = 0;
    int m_iGroupID = 0;
    int m_iSetID = 0;
    int m_iClassCode = 0;
};
