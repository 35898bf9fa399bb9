#pragma once

#include <map>

#include "engine/core/Handle.h"
#include "game/shop/JQ_WebDownloadType.h"
#include "game/ui/JQ_WebLinkDataType.h"

class JQ_WebDownData;

namespace engine {
class Texture;
} // namespace engine

using engine::Shared;

// One banner of the hub's banner popup as the hub hands it over: its record, its
// downloaded picture, the link parts of a popup banner and the banner's kind.
class JQ_ADScreenItemDATA {
public:
    const Shared<JQ_WebDownData>& a_vDATA() const { return m_vDATA; }
    void a_vDATA(Shared<JQ_WebDownData> vData) { m_vDATA = std::move(vData); }
    const Shared<engine::Texture>& a_vTexture() const { return m_vTexture; }
    void a_vTexture(Shared<engine::Texture> vTexture) { m_vTexture = std::move(vTexture); }
    // None for the kinds that carry no link parts.
    const Shared<std::map<JQ_WebLinkDataType, int>>& a_vDic() const { return m_vDic; }
    void a_vDic(Shared<std::map<JQ_WebLinkDataType, int>> vDic) { m_vDic = std::move(vDic); }
    JQ_WebDownloadType a_eType() const { return m_Type; }
    void a_eType(JQ_WebDownloadType eType) { m_Type = eType; }

private:
    Shared<JQ_WebDownData> m_vDATA;
    Shared<engine::Texture> m_vTexture;
    Shared<std::map<JQ_WebLinkDataType, int>> m_vDic;
    JQ_WebDownloadType m_Type = JQ_WebDownloadType::count;
};
