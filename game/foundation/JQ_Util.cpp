/*
 * Draws the game's random numbers and packs or unpacks network object ids. The Random overloads
 * and both Pick functions go through SharedRandom, so they advance one sequence, which RandomSeed
 * can restart. The id functions use no state: they are decimal arithmetic, and the three readers
 * take apart what ToNetObjID puts together.
 */
#include "game/foundation/JQ_Util.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/core/Random.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"

namespace {

std::unique_ptr<engine::Random> m_vRandom;

// The millisecond part of the server clock, or of the local one while there is no
// account to ask.
int ClockSeed()
{
    if (auto vChartMGR = JQ_GlobalChartMGR::a_inst()) {
        if (auto vAccountCtrl = vChartMGR->a_vAccountCtrl()) {
            return vAccountCtrl->GetServerDateNow().Millisecond();
        }
    }
    return engine::DateTime::Now().Millisecond();
}

} // namespace

engine::Random& JQ_Util::SharedRandom()
{
    if (!m_vRandom) {
        m_vRandom = std::make_unique<engine::Random>(ClockSeed());
    }
    return *m_vRandom;
}

void JQ_Util::RandomSeed(int iSeed)
{
    // The old generator is replaced, so a reference from SharedRandom must not be kept across this
    // call.
    m_vRandom = std::make_unique<engine::Random>(iSeed);
}

int JQ_Util::Random(int iMin, int iMax)
{
    return SharedRandom().Next(iMin, iMax);
}

int JQ_Util::Random(int iMax)
{
    return SharedRandom().Next(iMax);
}

int JQ_Util::Random()
{
    return SharedRandom().Next();
}

glm::vec3 JQ_Util::Pick(glm::vec3 vPOS, float fRadius)
{
    // Separate statements fix the order of the draws; inside one expression C++ could evaluate
    // them in either order. With fRadius 5, angle 90 and distance 40 the point lies 2 along x.
    const int iAngle = Random(360);
    const int iDistance = Random(101);
    const float fRadians = static_cast<float>(iAngle) * (std::numbers::pi_v<float> / 180.0f);
    const float fDistance = static_cast<float>(iDistance) * fRadius / 100.0f;
    return vPOS + glm::vec3(std::sin(fRadians) * fDistance, 0.0f, std::cos(fRadians) * fDistance);
}

std::vector<int> JQ_Util::Pick(const std::vector<int>& vRate, int iCount)
{
    std::vector<int> vPicked;
    if (vRate.empty() || iCount <= 0) {
        return vPicked;
    }
    const int iSize = static_cast<int>(vRate.size());
    // No draw is spent here, so the shared sequence stays where it was; the indices come out
    // ascending, not in drawn order.
    if (iCount >= iSize) {
        for (int i = 0; i < iSize; ++i) {
            if (vRate[i] > 0) {
                vPicked.push_back(i);
            }
        }
        return vPicked;
    }
    std::vector<bool> vAvailable(vRate.size(), true);
    for (int iRound = 0; iRound < iCount; ++iRound) {
        int iTotal = 0;
        for (int i = 0; i < iSize; ++i) {
            if (vAvailable[i] && vRate[i] > 0) {
                iTotal = engine::WrapAdd(iTotal, vRate[i]);
            }
        }
        // With no positive weight left, fewer than iCount indices come back.
        if (iTotal < 1) {
            break;
        }
        // Weights {5, 0, 3} total 8. A draw of 6 is not below the first sum 5, index 1 is skipped,
        // and 6 < 8 picks index 2. The next round's total is then 5.
        const int iDraw = Random(iTotal);
        int iSum = 0;
        for (int i = 0; i < iSize; ++i) {
            if (!vAvailable[i] || vRate[i] <= 0) {
                continue;
            }
            iSum = engine::WrapAdd(iSum, vRate[i]);
            if (iDraw < iSum) {
                vAvailable[i] = false;
                vPicked.push_back(i);
                break;
            }
        }
    }
    return vPicked;
}

float JQ_Util::GetMAX(glm::vec3 vDATA)
{
    return std::max({vDATA.x, vDATA.y, vDATA.z});
}

std::int64_t JQ_Util::ToNetObjID(JQ_NetOBJType eNetHostTYPE, std::int64_t lNetHostID, std::int64_t lObjID)
{
    // Unsigned, so that ids from a damaged packet wrap instead of overflowing.
    const auto uObj = static_cast<std::uint64_t>(lObjID) * 100'000'000u;
    // Type value 2, host 345 and object 7 give 700,000,000 + 2,000,000 + 345 = 702,000,345. A type
    // from 100 on, or a host id from 1,000,000 on, carries into the next field and reads back
    // differently.
    const auto uType = static_cast<std::uint64_t>(eNetHostTYPE) * static_cast<std::uint64_t>(m_iNetHostMAX);
    return static_cast<std::int64_t>(uObj + uType + static_cast<std::uint64_t>(lNetHostID));
}

JQ_NetOBJType JQ_Util::ToNetHostTYPE(std::int64_t lNetObjID)
{
    return static_cast<JQ_NetOBJType>((lNetObjID / m_iNetHostMAX) % m_iNetHostTypeMAX);
}

int JQ_Util::ToNetHostID(std::int64_t lNetObjID)
{
    return static_cast<int>(lNetObjID % m_iNetHostMAX);
}

int JQ_Util::ToObjID(std::int64_t lNetObjID)
{
    return static_cast<int>(static_cast<std::uint32_t>(lNetObjID / 100'000'000));
}

int JQ_Util::GetUnitBaseID(JQ_UnitType eTYPE)
{
    // Type value 0 starts at 10,000 and 1 at 20,000, so ids below 10,000 belong to no block.
    return m_iUnitTypeMAX * (static_cast<int>(eTYPE) + 1);
}
