#pragma once

#include <cstdint>
#include <vector>

#include "game/hud/JQ_BillboardCtrl.h"

class JQ_NumberCtrl;

enum class JQ_DamageType : std::uint8_t;
enum class JQ_ElementType : std::uint8_t;

// The floating numbers of one hit over a unit: one number per kind of damage and per
// element that added damage. The numbers play one after another as their tweens end;
// the finish callbacks run once all have played.
class JQ_DamageCtrl : public JQ_BillboardCtrl {
    ENGINE_CLASS(JQ_DamageCtrl, JQ_BillboardCtrl)
public:
    // Fills the number of that kind; 0 leaves it out of this hit.
    void ResetDamage(JQ_DamageType eType, int iDamage);
    void ResetElementDamage(JQ_ElementType eType, int iDamage);
    // Starts the first basic number and turns every number in play to the camera.
    virtual void Exec();
    virtual void InvokeNext();
    // A number has finished playing.
    virtual void OnFinishTween(Ref<JQ_NumberCtrl> vCtrl);
    virtual void InvokeCtrl(Ref<JQ_NumberCtrl> vCtrl);
    // The next number to play: damage numbers first, then elements; none when all played.
    virtual Ref<JQ_NumberCtrl> GetNext();
    virtual Ref<JQ_NumberCtrl> GetNext(const std::vector<Ref<JQ_NumberCtrl>>& vList);
    virtual void OnFinishAll();
    virtual void ResetNumberCtrl(Ref<JQ_NumberCtrl> vCtrl, int iNumber);
    virtual void AddNumberCtrl(const std::vector<Ref<JQ_NumberCtrl>>& vList);
    virtual void UpdateNumbers();
    virtual void UpdateNumbers(const std::vector<Ref<JQ_NumberCtrl>>& vList);

protected:
    void OnLateFrame() override;

private:
    std::vector<Shared<Callback>> m_vFinishDelegates;
    std::vector<Ref<JQ_NumberCtrl>> m_vElements;
    std::vector<Ref<JQ_NumberCtrl>> m_vDAMAGEs;
};
