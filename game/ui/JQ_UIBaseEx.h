#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/ClassInfo.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_RelationType.h"

class JQ_UnitBase;
class JQ_AnimatableUnit;
class JQ_UnitBaseDB;
class JQ_SpawnData;
class JQ_CameraCtrl;

// Units met by a query, by registered id: left out of it.
using JQ_UnitExcept = engine::OrderedMap<int, Ref<JQ_UnitBase>>;
// Grab blends of a skill: blend id to blend index.
using JQ_GrabBlends = engine::OrderedMap<int, int>;

// The screen base of a scene with 3D units. Units have no per-frame hooks of their
// own: this screen keeps every live unit in a registry by instance id, drives them all
// in full passes each frame, creates them from their records and answers unit queries.
class JQ_UIBaseEx : public JQ_UIBase {
    ENGINE_CLASS(JQ_UIBaseEx, JQ_UIBase)
public:
    // Registers the units authored into the scene, in the Scene block of ids.
    virtual void InitSceneUnit();
    virtual void ShowGameUIs(bool bShow);
    // A unit made from its record's model under the 3D root and registered under
    // iInstID (a new id below 1); absent without record, model or unit component.
    virtual Ref<JQ_UnitBase> CreateUnit(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn,
                                        JQ_UnitType eUnitTYPE, glm::vec3 vBasePOS, glm::vec3 vPOS,
                                        glm::vec3 vROT, bool bDoSpawnANI, int iInstID);
    // A copy of vOBJ hung under vParent keeping its local placement.
    virtual Ref<engine::Object> CreateOBJ(Ref<engine::Object> vOBJ, Ref<engine::Object> vParent);
    // The first id of the type's block that the registry does not hold.
    virtual int GenUnitID(JQ_UnitType eUnitType);

    // The query tests in their fixed order; vType is the unit class asked for. The rate
    // draw of the shared generator comes before the distance test: peers rely on it.
    virtual bool FilterUnit(const engine::ClassInfo& vType, Ref<JQ_UnitBase> vHost, Ref<JQ_UnitBase> vUnit,
                            JQ_RelationType eType, Shared<JQ_UnitExcept> dicEXCEPT,
                            Shared<JQ_GrabBlends> dicGrabBlends, int iLastHitSKILL, int iLastHitUNIT,
                            int iGroupID, bool bCheckAttackable, bool bCheckAlive, bool bCheckSpawnGroup,
                            bool bExceptRelationNone, bool bCheckAdvRate, bool bCanControl, float fDistance);
    // Registered units that pass FilterUnit, in registry order, at most iCountMAX when
    // it is 1 or more; none rather than an empty list.
    virtual std::optional<std::vector<Ref<JQ_UnitBase>>>
    GetUnitList(const engine::ClassInfo& vType, Ref<JQ_UnitBase> vHost, JQ_RelationType eType,
                Shared<JQ_UnitExcept> dicEXCEPT, Shared<JQ_GrabBlends> dicGrabBlends, int iGroupID,
                int iCountMAX, bool bCheckAttackable, bool bCheckAlive, bool bCheckSpawnGroup,
                bool bExceptRelationNone, bool bCheckAdvRate, bool bCanControl, bool bNeedLastHIT,
                float fDistance);
    virtual Ref<JQ_UnitBase> FindUnit(const engine::ClassInfo& vType, int iInstID);
    virtual Ref<engine::Object> CreateFX(const std::string& strPath);
    virtual Ref<engine::Object> CreateFX(Ref<engine::Object> vOBJ);
    virtual bool ExistsAliveUnit(int iGroupID);
    virtual std::optional<std::vector<Ref<JQ_UnitBase>>> GetAliveUnit(const engine::ClassInfo& vType,
                                                                      int iGroupID);
    // The id the unit is now registered under: iInstID, or a new one below 1. A unit
    // already under a given id is replaced. 0 for an absent unit.
    virtual int RegUNIT(Ref<JQ_UnitBase> vUnit, int iInstID);
    virtual void UnRegUNIT(int iInstID);
    // A unit leaving: removes the entry only while it still names that unit, so a unit
    // that lost its id to another does not take the newcomer out.
    void UnRegUNIT(int iInstID, const Ref<JQ_UnitBase>& vUnit);
    virtual void MoveUNIT(Ref<JQ_AnimatableUnit> vUNIT, Ref<JQ_AnimatableUnit> vGOAL);

    // The queries for a unit class T.
    template <class T>
    bool FilterUnit(Ref<JQ_UnitBase> vHost, Ref<JQ_UnitBase> vUnit, JQ_RelationType eType,
                    Shared<JQ_UnitExcept> dicEXCEPT, Shared<JQ_GrabBlends> dicGrabBlends, int iLastHitSKILL,
                    int iLastHitUNIT, int iGroupID, bool bCheckAttackable, bool bCheckAlive,
                    bool bCheckSpawnGroup, bool bExceptRelationNone, bool bCheckAdvRate, bool bCanControl,
                    float fDistance)
    {
        return FilterUnit(T::StaticClass(), vHost, vUnit, eType, dicEXCEPT, dicGrabBlends, iLastHitSKILL,
                          iLastHitUNIT, iGroupID, bCheckAttackable, bCheckAlive, bCheckSpawnGroup,
                          bExceptRelationNone, bCheckAdvRate, bCanControl, fDistance);
    }
    template <class T>
    std::optional<std::vector<Ref<T>>>
    GetUnitList(Ref<JQ_UnitBase> vHost, JQ_RelationType eType, Shared<JQ_UnitExcept> dicEXCEPT,
                Shared<JQ_GrabBlends> dicGrabBlends, int iGroupID, int iCountMAX, bool bCheckAttackable,
                bool bCheckAlive, bool bCheckSpawnGroup, bool bExceptRelationNone, bool bCheckAdvRate,
                bool bCanControl, bool bNeedLastHIT, float fDistance)
    {
        return CastUnits<T>(GetUnitList(T::StaticClass(), vHost, eType, dicEXCEPT, dicGrabBlends, iGroupID,
                                        iCountMAX, bCheckAttackable, bCheckAlive, bCheckSpawnGroup,
                                        bExceptRelationNone, bCheckAdvRate, bCanControl, bNeedLastHIT,
                                        fDistance));
    }
    template <class T> Ref<T> FindUnit(int iInstID)
    {
        return FindUnit(T::StaticClass(), iInstID).template As<T>();
    }
    template <class T> std::optional<std::vector<Ref<T>>> GetAliveUnit(int iGroupID)
    {
        return CastUnits<T>(GetAliveUnit(T::StaticClass(), iGroupID));
    }

    const std::vector<Ref<JQ_UnitBase>>& a_vSceneUNITs() const { return m_vSceneUNITs; }
    const Ref<JQ_CameraCtrl>& a_vCamera3D() const { return m_vCamera3D; }
    const Ref<engine::Object>& a_v3DCameraHandle() const { return m_v3DCameraHandle; }
    const Ref<engine::Object>& a_vGameUIs() const { return m_vGameUIs; }
    const Ref<engine::Object>& a_vRoot3D() const { return m_vRoot3D; }
    bool a_bHasNavMesh() const { return m_bHasNavMesh; }
    const engine::OrderedMap<int, Ref<JQ_UnitBase>>& a_dicUNIT() const { return m_dicUNIT; }

protected:
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    std::vector<Ref<JQ_UnitBase>> m_vSceneUNITs;
    Ref<JQ_CameraCtrl> m_vCamera3D;
    Ref<engine::Object> m_v3DCameraHandle;
    Ref<engine::Object> m_vGameUIs;
    Ref<engine::Object> m_vRoot3D;
    Ref<engine::Object> m_vFXs;
    bool m_bHasNavMesh = true;
    int m_iSpawnAnimID = 500;
    int m_iSpawnBlend = 1;
    engine::OrderedMap<int, Ref<JQ_UnitBase>> m_dicUNIT;

private:
    // The registered units as they are now; the passes walk this, since a unit's hook
    // may create or destroy units.
    std::vector<Ref<JQ_UnitBase>> UnitSnapshot() const;

    template <class T>
    static std::optional<std::vector<Ref<T>>> CastUnits(std::optional<std::vector<Ref<JQ_UnitBase>>> vUnits)
    {
        if (!vUnits) {
            return std::nullopt;
        }
        std::vector<Ref<T>> vResult;
        vResult.reserve(vUnits->size());
        for (const auto& vUnit : *vUnits) {
            vResult.push_back(vUnit.template As<T>());
        }
        return vResult;
    }
};
