#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/JQ_NetOBJType.h"
#include "game/foundation/JQ_UnitType.h"

namespace engine {
class Random;
}

// Small helpers shared by the whole game. Its centre is the one shared random
// generator: peers of a stage re-seed it alike, so every draw made between a re-seed
// and a compared choice must be the same, in number and order, on every peer.
class JQ_Util {
public:
    static constexpr int m_iNetHostTypeMAX = 100;
    static constexpr int m_iNetHostMAX = 1'000'000;
    static constexpr int m_iUnitTypeMAX = 10'000;

    // Starts the shared sequence again from this seed.
    static void RandomSeed(int iSeed);
    // iMin itself, without a draw, when iMax - iMin is below 2; upper bounds are
    // exclusive and iMax below iMin is a caller error.
    static int Random(int iMin, int iMax);
    static int Random(int iMax);
    static int Random();

    // A point in the horizontal plane of vPOS within fRadius: two draws, the angle in
    // whole degrees, then the distance in hundredths of the radius.
    static glm::vec3 Pick(glm::vec3 vPOS, float fRadius);
    // Up to iCount distinct indices, each drawn by weight among those left; all the
    // positive ones without drawing when iCount covers them. Empty when nothing is taken.
    static std::vector<int> Pick(const std::vector<int>& vRate, int iCount);

    static float GetMAX(glm::vec3 vDATA);

    // Network object id = object id x 100,000,000 + host type x 1,000,000 + host id.
    static std::int64_t ToNetObjID(JQ_NetOBJType eNetHostTYPE, std::int64_t lNetHostID, std::int64_t lObjID);
    static JQ_NetOBJType ToNetHostTYPE(std::int64_t lNetObjID);
    static int ToNetHostID(std::int64_t lNetObjID);
    static int ToObjID(std::int64_t lNetObjID);
    // The first unit id of the block of a unit type.
    static int GetUnitBaseID(JQ_UnitType eTYPE);

    // A copy of the list; empty stands for none.
    template <class T> static std::vector<T> ListToArray(const std::vector<T>& vList) { return vList; }

private:
    // Made on first use, seeded from the server clock's milliseconds.
    static engine::Random& SharedRandom();
};
