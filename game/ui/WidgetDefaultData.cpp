/*
 * Keeps a copy of an object's colour, position and scale and writes it back on request. OnCreate
 * finds the widget and takes the first copy; a later Backup replaces it. On an object without a
 * widget the colour calls do nothing, while position and scale still work.
 */
#include "game/ui/WidgetDefaultData.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(WidgetDefaultData, METHOD(Backup), METHOD(Restore), METHOD(RestoreColorAndAlpha),
                METHOD(RestoreColor), METHOD(RestoreAlpha), METHOD(RestorePosition), METHOD(RestoreScale))

void WidgetDefaultData::OnCreate()
{
    // Found before Backup, which copies the colour through it.
    m_vWidget = GetObject()->GetComponent<engine::Widget>();
    Backup();
    SetEnabled(false);
}

void WidgetDefaultData::Backup()
{
    if (m_vWidget) {
        m_vColor = m_vWidget->Color();
    }
    m_vPosition = GetObject()->LocalPosition();
    m_vScale = GetObject()->LocalScale();
}

void WidgetDefaultData::Restore()
{
    RestoreColorAndAlpha();
    RestorePosition();
    RestoreScale();
}

void WidgetDefaultData::RestoreColorAndAlpha()
{
    if (m_vWidget) {
        m_vWidget->SetColor(m_vColor);
    }
}

void WidgetDefaultData::RestoreColor()
{
    if (m_vWidget) {
        // With (1, 0, 0, 1) saved and a live alpha of 0.3 this sets (1, 0, 0, 0.3).
        m_vWidget->SetColor(glm::vec4(glm::vec3(m_vColor), m_vWidget->Alpha()));
    }
}

void WidgetDefaultData::RestoreAlpha()
{
    if (m_vWidget) {
        m_vWidget->SetAlpha(m_vColor.w);
    }
}

void WidgetDefaultData::RestorePosition()
{
    GetObject()->SetLocalPosition(m_vPosition);
}

void WidgetDefaultData::RestoreScale()
{
    GetObject()->SetLocalScale(m_vScale);
}
