#include "game/foundation/JQ_GameObjCtrl.h"

void JQ_GameObjCtrl::EnableObject(bool bEnable)
{
    GetObject()->SetActive(bEnable);
}

void JQ_GameObjCtrl::Enable()
{
    EnableObject(true);
}

void JQ_GameObjCtrl::Disable()
{
    EnableObject(false);
}

void JQ_GameObjCtrl::Destroy()
{
    engine::Object::Destroy(GetObject());
}

void JQ_GameObjCtrl::ResetTransform()
{
    auto vObject = GetObject();
    vObject->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    vObject->SetLocalPosition(glm::vec3(0.0f));
    vObject->SetLocalScale(glm::vec3(1.0f));
}

ENGINE_DESCRIBE(JQ_GameObjCtrl, METHOD(EnableObject), METHOD(Enable), METHOD(Disable), METHOD(Destroy),
                METHOD(ResetTransform))
