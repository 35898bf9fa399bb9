#include "game/shop/JQ_ADScreenItemCtrl.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/widgets/TextureWidget.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/shop/JQ_WebDownData.h"

ENGINE_DESCRIBE(JQ_ADScreenItemCtrl, FIELD(m_vTexture), METHOD(OnClickITEM), METHOD(OnSendContents),
                METHOD(OnOpenBannerURL), METHOD(OnActiveDrag), METHOD(OnDragStart), METHOD(OnDragFinish))

void JQ_ADScreenItemCtrl::ResetITEM(Shared<JQ_WebDownData> vDATA, Shared<engine::Texture> vTexture,
                                    Shared<std::map<JQ_WebLinkDataType, int>> vDic, JQ_WebDownloadType eType)
{
    NotBuilt();
}

void JQ_ADScreenItemCtrl::OnClickITEM(Ref<JQ_SceneLoader> vAtlas, Ref<JQ_SceneLoader> vShop)
{
    NotBuilt();
}

void JQ_ADScreenItemCtrl::OnSendContents(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ADScreenItemCtrl::OnOpenBannerURL(std::string strURL)
{
    NotBuilt();
}

void JQ_ADScreenItemCtrl::OnActiveDrag(bool bDrag)
{
    NotBuilt();
}

void JQ_ADScreenItemCtrl::OnDragStart()
{
    NotBuilt();
}

void JQ_ADScreenItemCtrl::OnDragFinish()
{
    NotBuilt();
}

void JQ_ADScreenItemCtrl::OnDestroy()
{
    JQ_SimpleComp::OnDestroy();
}
