#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class TextureWidget;
class WebView;
} // namespace engine

// The web page popup: lays the device's web view over the popup's web area, loads an
// address, keeps the back and forward buttons in step with the page history and runs
// the caller's callbacks when the player closes it.
class JQ_InAppWebViewCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_InAppWebViewCtrl, JQ_SimpleComp)
public:
    void ResetWebView(std::string strURL, std::vector<Shared<Callback>> vOnClose);
    void DoBack();
    void DoForward();
    void DoCLOSE();

    // Answers of the web view.
    void OnFromJS(std::string strMSG);
    void OnError(std::string strMSG);
    void OnLoaded(std::string strURL);
    void ResetButtons();

private:
    // The failure box's text.
    static constexpr const char* m_strUnavailableKEY = "text_key_ui_webpage_unavailable";

    Ref<engine::WebView> m_vWebViewObject;
    Ref<engine::TextureWidget> m_vWebArea;
    // [0] back, [1] forward.
    std::vector<Ref<engine::Object>> m_vMovePageButtons;
    // The title bar's caption: the loaded page's title; may be absent.
    Ref<engine::Label> m_vTitleLabel;
    std::vector<Shared<Callback>> m_vOnClose;
};
