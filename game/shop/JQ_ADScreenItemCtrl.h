#pragma once

#include <map>
#include <string>

#include "game/foundation/JQ_Components.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "game/ui/JQ_WebLinkDataType.h"

namespace engine {
class Texture;
class TextureWidget;
} // namespace engine

class JQ_SceneLoader;
class JQ_WebDownData;

// One banner of the banner popup: a tap asks, then opens a web page, the shop on a
// package or the item collection on a package target.
class JQ_ADScreenItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ADScreenItemCtrl, JQ_SimpleComp)
public:
    // Nothing without a record or a picture.
    void ResetITEM(Shared<JQ_WebDownData> vDATA, Shared<engine::Texture> vTexture,
                   Shared<std::map<JQ_WebLinkDataType, int>> vDic, JQ_WebDownloadType eType);
    // vAtlas leads to the item collection, vShop to the shop.
    void OnClickITEM(Ref<JQ_SceneLoader> vAtlas, Ref<JQ_SceneLoader> vShop);
    void OnSendContents(Ref<JQ_SceneLoader> vSceneLoader);
    void OnOpenBannerURL(std::string strURL);
    // Pauses (true) or resumes the current screen's strip.
    void OnActiveDrag(bool bDrag);
    void OnDragStart();
    void OnDragFinish();

    const Shared<JQ_WebDownData>& a_vDATA() const { return m_vDATA; }
    JQ_WebDownloadType a_eType() const { return m_eType; }

protected:
    // The downloaded picture lives exactly as long as its banner.
    void OnDestroy() override;

private:
    Shared<JQ_WebDownData> m_vDATA;
    std::map<JQ_WebLinkDataType, int> m_vDic;
    JQ_WebDownloadType m_eType = JQ_WebDownloadType::count;
    Ref<engine::TextureWidget> m_vTexture;
};
