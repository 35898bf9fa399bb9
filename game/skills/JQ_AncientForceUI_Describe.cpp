// What the scene's template and named calls reach of the ancient force screen: its
// layout fields and every method called by name.
#include "engine/render/Material.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/skills/JQ_AncientForceSkillCtrl.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_MaterialCtrl.h"

// clang-format off
ENGINE_DESCRIBE(JQ_AncientForceUI,
    // Set-up, selection, back
    FIELD(m_iCurrentSelectSet), FIELD(m_vChemiLine), FIELD(m_vChemistryName), FIELD(m_vElementColor),
    FIELD(m_vCharacterSelectButton), FIELD(m_vElementNameIcon), FIELD(m_vElementValueIcon), FIELD(m_vItemCtrl),
    FIELD(m_vGradeColorSprite), FIELD(m_vGrid), FIELD(m_vObject), FIELD(m_vLabel), FIELD(m_vLocalize),
    FIELD(m_vScrollView), FIELD(m_vHideSetting), FIELD(m_vAncientPoint), FIELD(m_vAncientNewPoint),
    FIELD(m_vAncientNewPointColor), FIELD(m_vAncientCategoryGroupICONs), FIELD(m_vAncientSkillBtn),
    FIELD(m_vElementMat), FIELD(m_vAncientPassiveICONs), FIELD(m_vAncientSkillInfoICONs),
    FIELD(m_vSkillExplainLocalize), FIELD(m_vSkillExplainLabel), FIELD(m_vAncientForceSkillCtrl),
    FIELD(m_vRegistItemEffect), FIELD(m_vRegistItemFades), FIELD(m_vActiveGlows), FIELD(m_vCategoryGlows),
    FIELD(m_vFinalGlows), FIELD(m_vCharSLOTs), FIELD(m_vWaeponMaterialCtrls), FIELD(m_vWaeponSpawns),
    METHOD(CategoryLeftButtonUpdate), METHOD(CategoryRightButtonUpdate), METHOD(OnClickCategoryGroupSet),
    METHOD(ResetSelectEquip), METHOD(OnPointClick), METHOD(OnPassiveClick), METHOD(OnSkillInfoButton),
    METHOD(CloseInfo), METHOD(OnOpenMaterialStorage), METHOD(CheckAncientResponse), METHOD(ResetAllScrollView),
    METHOD(ResetCategoryLocalize), METHOD(ResetArrow), METHOD(HideMenu), METHOD(ActiveDefaultMenu),
    // Registration
    METHOD(ResetItemInfo), METHOD(AncientItemSave), METHOD(OnRegistItem), METHOD(ItemRegistCheck),
    METHOD(OnSaveItemEnd), METHOD(OnRegistComplete),
    // Force change, passives, liberation
    METHOD(OnAPI_SKILL_STATUP_COMPLETE), METHOD(OnAncientForceChange), METHOD(AncientForceChangeCheck),
    METHOD(ResetAncientForce), METHOD(OnClickSpiritSkill), METHOD(OnAncientCategoryPassiveOpen),
    METHOD(OnAncientFinalPassiveOpen), METHOD(CheckCategoryPassiveOpen), METHOD(CheckFinalPassiveOpen),
    METHOD(OnCategoryPassiveOpenEnd), METHOD(OnFinalPassiveOpenEnd), METHOD(SkillOpen), METHOD(LiberateNext),
    METHOD(OnLiberateEffectEnd),
    // New-point marks, preview, info texts
    METHOD(ResetNewPoint), METHOD(NewPonitCheck), METHOD(InItChar), METHOD(ResetLocalize),
    METHOD(WaeponAutoRot), METHOD(OnDrag), METHOD(OnPress)
    )
// clang-format on
