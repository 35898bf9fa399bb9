// A screen with every kind of widget in the skin, drawn into a real off-screen context
// in both languages. With SOLVANE_SHOTS set, the pictures are written there.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/device/Window.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "engine/widgets/UiRoot.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

namespace {

// Builds one crowded screen of widgets under the UI root, renders it in two languages and checks
// pixels of the result. SetUp must open the window, find the skin atlas and load the text table
// before a widget is made; without a context or an atlas the test is skipped, while an unreadable
// table fails it. The Build methods lay out four windows through the small Add helpers, which
// return the new widget or object for further setup. Shot then runs frames and hands back raw
// pixels, and PixelAt turns a UI position into an index in them. Positions are local to the
// parent, with the origin in the middle and y upwards.
class ShowcaseTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The last argument 0 keeps a driver already chosen in the environment, so the test can
        // still be run on a visible display. It has to be set before the window opens, because SDL
        // reads it when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto opened = Window::Open("widgets", UiRoot::kDesignWidth, UiRoot::kDesignHeight);
        if (!opened) {
            // A skip returns from SetUp at once and the test body does not run, so nothing below
            // may be needed by TearDown.
            GTEST_SKIP() << "no GL ES 3 context here: " << opened.Error();
        }
        if (!Atlas::Default()) {
            GTEST_SKIP() << "the package has no skin atlas";
        }
        const char* source = std::getenv("SOLVANE_SOURCE_DIR");
        auto table =
            ReadFile(std::filesystem::path(source ? source : ".") / "content/text/JQ_LOCALIZATION.csv");
        ASSERT_TRUE(table) << table.Error();
        // The table must be in place before the build methods run: BuildControls asks for a text
        // directly while it builds.
        ASSERT_TRUE(Localization::Load(std::string(table.Value().begin(), table.Value().end())));
        UiCamera()->SetClearFlags(ClearFlags::Color);
        UiCamera()->SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    }

    void TearDown() override
    {
        WidgetTest::TearDown();
        // Google Test calls TearDown after a skipped or failed SetUp too, so Close is also reached
        // when no window was opened.
        Window::Close();
    }

    // The depth is passed as it stands and not added to the parent's, so a child needs a higher
    // number than its parent to draw over it. Sliced is the default because most pieces here are
    // stretched frames; icons ask for Simple.
    Ref<Sprite> AddSprite(const Ref<Object>& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 position, glm::ivec2 size, int depth,
                          SpriteType type = SpriteType::Sliced)
    {
        auto object = MakeObject(name, parent, {position, 0.0f});
        auto widget = object->AddComponent<Sprite>();
        widget->SetSpriteName(sprite);
        widget->SetType(type);
        widget->SetSize(size.x, size.y);
        widget->SetDepth(depth);
        return widget;
    }

    // The position is where the pivot lies, so a Left label starts there and a Right one ends
    // there, whatever the length of the text. With a key the text follows the language; with an
    // empty key no Localize is added and the caller must set the text, which then stays the same
    // in both pictures.
    Ref<Label> AddLabel(const Ref<Object>& parent, const std::string& name, glm::vec2 position, int fontSize,
                        int depth, const std::string& key = "", Pivot pivot = Pivot::Center)
    {
        auto object = MakeObject(name, parent, {position, 0.0f});
        auto label = object->AddComponent<Label>();
        label->SetPivot(pivot);
        label->SetFontSize(fontSize);
        label->SetOverflow(Overflow::ResizeFreely);
        label->SetDepth(depth);
        if (!key.empty()) {
            object->AddComponent<Localize>()->SetKey(key);
        }
        return label;
    }

    Ref<Object> AddButton(const Ref<Object>& parent, const std::string& name, const std::string& sprite,
                          glm::vec2 position, glm::ivec2 size, const std::string& key)
    {
        // Depth 20, with the caption at 21, keeps buttons above everything else in their window,
        // where the other widgets go up to 6.
        auto back = AddSprite(parent, name, sprite, position, size, 20);
        auto object = back->GetObject();
        object->AddComponent<TouchCollider>();
        object->AddComponent<Button>();
        object->AddComponent<ButtonScale>();
        auto caption = AddLabel(object, "caption", {0, 2}, 22, 21, key);
        caption->SetEffect(LabelEffect::Shadow);
        caption->SetEffectColor({0.0f, 0.0f, 0.0f, 0.6f});
        return object;
    }

    void BuildInventory()
    {
        // Centred at -300 and 620 wide, this window covers x from -610 to 10; the other three are
        // centred at 330 and 560 wide, so they start at 50 and leave a gap of 40.
        auto window = AddSprite(Root(), "inventory", "window", {-300, 0}, {620, 640}, 2)->GetObject();
        AddSprite(window, "title bar", "window_title", {0, 282}, {560, 52}, 3);
        auto title = AddLabel(window, "title", {0, 284}, 28, 4, "text_key_ui_inventory");
        title->SetEffect(LabelEffect::Outline);
        title->SetEffectColor({0.05f, 0.06f, 0.12f, 1.0f});
        AddSprite(window, "close", "close_button", {282, 290}, {48, 48}, 5, SpriteType::Simple);

        const char* tabs[] = {"text_key_ui_equipment", "text_key_ui_items", "text_key_ui_materials"};
        for (int i = 0; i < 3; ++i) {
            // Tab centres fall at -180, -4 and 172. At 170 wide that leaves 6 units between
            // neighbours, and the middle tab is the one shown as active.
            auto tab = AddSprite(window, "tab" + std::to_string(i), i == 1 ? "tab_active" : "tab_normal",
                                 {-180.0f + 176.0f * static_cast<float>(i), 222.0f}, {170, 50}, 4);
            AddLabel(tab->GetObject(), "caption", {0, -2}, 20, 5, tabs[i]);
        }
        AddSprite(window, "divider", "divider", {0, 196}, {560, 4}, 4);

        // A clipped, scrolling grid of item slots with grade frames and icons.
        auto view = MakeObject("item view", window, {0, -40, 0});
        auto panel = view->AddComponent<Panel>();
        // The slots inside start again at depth 1, below the window sprite's 2, so they count on
        // belonging to this panel to appear in front of the window.
        panel->SetDepth(1);
        panel->SetClipping(Clipping::SoftClip);
        // The region is centred on the view, which sits 40 below the window's middle: it runs from
        // 180 down to -260, clear of the divider at 196 and level with the scroll track.
        panel->SetBaseClipRegion({0, 0, 560, 440});
        view->AddComponent<ScrollView>();
        // This is the centre of the first cell. Five columns of 112 put the centres at -224 to 224
        // and the outer edges at -280 and 280, exactly the clip width of 560.
        auto gridObject = MakeObject("grid", view, {-224, 168, 0});
        auto grid = gridObject->AddComponent<Grid>();
        grid->SetCellSize(112, 112);
        grid->SetMaxPerLine(5);
        const char* icons[] = {"icon_sword", "icon_shield", "icon_coin",
                               "icon_crown", "icon_flask",  "icon_castle"};
        for (int i = 0; i < 20; ++i) {
            // Every cell is made at the origin; Reposition below spreads them out.
            auto cell = AddSprite(gridObject, "cell" + std::to_string(i), "slot", {0, 0}, {100, 100}, 1);
            // Grades run from 1 to 5 and repeat with each line of five, while the six icons repeat
            // one step later. Cell 5 therefore has grade 1 again but the sixth icon, so frames and
            // icons meet in many pairs.
            auto frame = AddSprite(cell->GetObject(), "frame", "frame_grade_" + std::to_string(i % 5 + 1),
                                   {0, 0}, {96, 96}, 2);
            AddSprite(frame->GetObject(), "icon", icons[i % 6], {0, 2}, {72, 72}, 3, SpriteType::Simple);
            auto count = AddLabel(frame->GetObject(), "count", {40, -38}, 18, 4, "", Pivot::BottomRight);
            // The arithmetic goes left to right before the + 1, which keeps counts within 1 to 99:
            // cell 0 shows x1, cell 14 shows x99 (98 + 1) and cell 15 shows x7 (105 % 99 + 1). The
            // tags colour the text and end the colour.
            count->SetText("[FFE9A0]x" + std::to_string(i * 7 % 99 + 1) + "[-]");
            count->SetEffect(LabelEffect::Outline8);
        }
        // This has to follow the loop, since it can only place cells that already exist.
        grid->Reposition();
        // A cooldown over the first icon: a radial fill.
        auto cooldown = AddSprite(gridObject->Find("cell0/frame"), "cooldown", "white", {0, 0}, {84, 84}, 5,
                                  SpriteType::Filled);
        cooldown->SetFillDirection(FillDirection::Radial360);
        cooldown->SetFillAmount(0.35f);
        cooldown->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
        // The scroll bar beside the list.
        AddSprite(window, "scroll track", "scroll_track", {290, -40}, {12, 440}, 4);
        // The thumb reaches from 160 down to -40, inside the track's 180 to -260.
        AddSprite(window, "scroll thumb", "scroll_thumb", {290, 60}, {12, 200}, 5);
    }

    void BuildCharacter()
    {
        auto card = AddSprite(Root(), "character", "window", {330, 214}, {560, 260}, 2)->GetObject();
        auto portrait = MakeObject("portrait", card, {-180, 10, 0});
        auto picture = portrait->AddComponent<TextureWidget>();
        picture->SetSize(140, 140);
        picture->SetDepth(4);
        picture->SetTexture(MakePortrait());
        // The frame is 160 wide around a picture of 140, so 10 units show on each side although it
        // lies one depth below the picture.
        AddSprite(card, "portrait frame", "frame_grade_5", {-180, 10}, {160, 160}, 3);
        auto crown = AddSprite(card, "crown", "icon_crown", {-230, 80}, {48, 48}, 5, SpriteType::Simple);
        auto rotate = crown->GetObject()->AddComponent<TweenRotation>();
        rotate->SetFrom({0, 0, -12});
        rotate->SetTo({0, 0, 12});
        // The crown keeps swinging between -12 and 12 degrees, so its pixels depend on the time
        // that has passed. A check for an exact colour has to look elsewhere, as the gauge check
        // does.
        rotate->SetStyle(TweenStyle::PingPong);

        auto name = AddLabel(card, "name", {-90, 86}, 30, 4, "", Pivot::Left);
        name->SetText("Arden [FFD56A]Lv.42[-]");
        name->SetEffect(LabelEffect::Outline);
        name->SetEffectColor({0.05f, 0.06f, 0.12f, 1.0f});
        AddGauge(card, "hp", {-90, 36}, "gauge_hp", 0.72f, "text_key_ui_hp", "7,240 / 10,000");
        AddGauge(card, "exp", {-90, -14}, "gauge_exp", 0.38f, "text_key_ui_exp", "38.0%");
        auto coins = AddSprite(card, "coin", "icon_coin", {-70, -72}, {40, 40}, 4, SpriteType::Simple);
        auto gold = AddLabel(coins->GetObject(), "amount", {28, 0}, 24, 5, "", Pivot::Left);
        gold->SetText("[FFE27A]1,284,500[-]");
        auto crest = AddSprite(card, "castle", "icon_castle", {120, -72}, {40, 40}, 4, SpriteType::Simple);
        AddLabel(crest->GetObject(), "guild", {28, 0}, 22, 5, "text_key_ui_castle", Pivot::Left);
    }

    // The given point is the caption's left edge, and the bar's centre is 225 to the right of it.
    // The test repeats that sum to find the hp gauge on screen, so moving the bar here means
    // changing it there too.
    void AddGauge(const Ref<Object>& parent, const std::string& name, glm::vec2 at, const std::string& fill,
                  float value, const std::string& key, const std::string& amount)
    {
        auto caption = AddLabel(parent, name + " caption", at + glm::vec2(0, 2), 20, 5, key, Pivot::Left);
        caption->SetColor({0.75f, 0.8f, 0.95f, 1.0f});
        auto back = AddSprite(parent, name, "gauge_back", at + glm::vec2(225, 0), {230, 26}, 4);
        auto front = AddSprite(back->GetObject(), "fill", fill, {-111, 0}, {222, 20}, 5);
        // With a Left pivot the position is the fill's left edge, which stays fixed while the
        // value changes the width. The edge is at -111, half of 222, so a full bar is centred in
        // the 230 wide back with 4 units spare on each side.
        front->SetPivot(Pivot::Left);
        auto bar = back->GetObject()->AddComponent<ProgressBar>();
        bar->SetForeground(front);
        bar->SetValue(value);
        auto text = AddLabel(back->GetObject(), "amount", {0, 0}, 16, 6);
        text->SetText(amount);
        text->SetEffect(LabelEffect::Outline);
    }

    void BuildList()
    {
        auto list = AddSprite(Root(), "channel list", "window", {330, -40}, {560, 230}, 2)->GetObject();
        const char* keys[] = {"text_key_ui_shop", "text_key_ui_guild", "text_key_ui_settings"};
        const char* icons[] = {"icon_coin", "icon_shield", "icon_flask"};
        for (int i = 0; i < 3; ++i) {
            // Rows sit at 62, 0 and -62; being 56 tall, they leave 6 units between them.
            float y = 62.0f - 62.0f * static_cast<float>(i);
            auto row = AddSprite(list, "row" + std::to_string(i), i == 0 ? "row_selected" : "row_normal",
                                 {0, y}, {500, 56}, 3);
            AddSprite(row->GetObject(), "icon", icons[i], {-216, 0}, {40, 40}, 4, SpriteType::Simple);
            AddLabel(row->GetObject(), "caption", {-180, 0}, 22, 4, keys[i], Pivot::Left);
            auto info = AddLabel(row->GetObject(), "info", {230, 0}, 18, 4, "", Pivot::Right);
            // The other two rows read 153 and 186, each followed by [3:2], a bracket with no
            // colour in it, standing between real colour tags.
            info->SetText(i == 0 ? "[7CFF8A]ON[-]" : "[9AA6C8]" + std::to_string(120 + i * 33) + " [3:2][-]");
        }
    }

    void BuildControls()
    {
        auto box = AddSprite(Root(), "controls", "window", {330, -258}, {560, 196}, 2)->GetObject();
        AddButton(box, "ok", "button_normal", {-186, 48}, {124, 56}, "text_key_ui_ok");
        AddButton(box, "pressed", "button_pressed", {-60, 48}, {124, 56}, "text_key_ui_sell");
        auto disabled =
            AddButton(box, "disabled", "button_disabled", {66, 48}, {124, 56}, "text_key_ui_cancel");
        // Disabling a button also switches its collider off, so this one takes no touches besides
        // using the grey picture.
        disabled->GetComponent<Button>()->SetIsEnabled(false);
        AddButton(box, "gold", "button_gold", {192, 48}, {124, 56}, "text_key_ui_shop");

        auto check = AddSprite(box, "check", "check_box", {-226, -14}, {36, 36}, 4);
        check->GetObject()->AddComponent<TouchCollider>();
        auto toggle = check->GetObject()->AddComponent<Toggle>();
        auto mark =
            AddSprite(check->GetObject(), "mark", "check_mark", {2, 2}, {40, 40}, 5, SpriteType::Simple);
        // The mark is handed over before the state is set, so that Set already has a widget to
        // show.
        toggle->SetActiveWidget(mark);
        toggle->Set(true, false);
        AddLabel(check->GetObject(), "caption", {28, 0}, 20, 5, "text_key_ui_auto_battle", Pivot::Left);

        auto track = AddSprite(box, "volume", "slider_track", {130, -14}, {200, 16}, 4);
        auto fill = AddSprite(track->GetObject(), "fill", "slider_fill", {-98, 0}, {196, 12}, 5);
        // As in AddGauge, the position becomes the left edge: -98 is half of 196, leaving 2 units
        // of track at each end. At 0.6 the fill is 117.6 wide and ends at 19.6.
        fill->SetPivot(Pivot::Left);
        auto thumb =
            AddSprite(track->GetObject(), "thumb", "slider_thumb", {0, 0}, {36, 36}, 6, SpriteType::Simple);
        track->GetObject()->AddComponent<TouchCollider>();
        auto slider = track->GetObject()->AddComponent<Slider>();
        slider->SetBackground(track);
        slider->SetForeground(fill);
        slider->SetThumb(thumb->GetObject());
        slider->SetValue(0.6f);
        AddLabel(box, "volume caption", {14, -14}, 20, 5, "text_key_ui_music", Pivot::Right);

        auto field = AddSprite(box, "nickname", "slot", {0, -62}, {476, 40}, 4);
        auto text = AddLabel(field->GetObject(), "text", {-222, 0}, 18, 5, "", Pivot::Left);
        text->SetColor({0.7f, 0.75f, 0.9f, 1.0f});
        auto input = field->GetObject()->AddComponent<TextInput>();
        input->SetLabel(text);
        // The hint is fetched once as plain text and no Localize watches it, so a later change of
        // language does not reach it by itself. That is why the field is kept in m_input.
        input->SetDefaultText(Localization::Get("text_key_ui_nickname_hint"));
        input->SetCharacterLimit(12);
        m_input = input;
    }

    Ref<TextInput> m_input;

    static Shared<Texture> MakePortrait()
    {
        // A little painted scene: sky, sun and hills.
        const int size = 64;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Row 0 is the ground: the sky goes from orange there to blue in the last row.
                float fy = static_cast<float>(y) / size;
                glm::vec3 color = glm::mix(glm::vec3(0.95f, 0.6f, 0.35f), glm::vec3(0.25f, 0.35f, 0.7f), fy);
                float dx = static_cast<float>(x) - 44.0f;
                float dy = static_cast<float>(y) - 30.0f;
                // A disc of radius 8 around (44, 30), compared as squares to avoid a root.
                if (dx * dx + dy * dy < 64.0f) {
                    color = glm::vec3(1.0f, 0.9f, 0.55f);
                }
                // The ridge waves between rows 12 and 24. It is painted after the sun, so it would
                // cover the sun where the two met.
                float hill = 18.0f + 6.0f * std::sin(static_cast<float>(x) * 0.15f);
                if (static_cast<float>(y) < hill) {
                    color = glm::vec3(0.2f, 0.45f + 0.1f * std::sin(static_cast<float>(x) * 0.3f), 0.3f);
                }
                auto offset = static_cast<std::size_t>((y * size + x) * 4);
                // The cast drops the fraction and has no clamp, so colours must stay within 0 to
                // 1; above that the product would not fit a byte.
                pixels[offset] = static_cast<std::uint8_t>(color.x * 255.0f);
                pixels[offset + 1] = static_cast<std::uint8_t>(color.y * 255.0f);
                pixels[offset + 2] = static_cast<std::uint8_t>(color.z * 255.0f);
                pixels[offset + 3] = 255;
            }
        }
        return Shared<Texture>::Make(size, size, std::move(pixels), "portrait");
    }

    // Returns the raw pixels of the last frame, or nothing when they could not be read. The PNG is
    // only for people to look at. An ASSERT cannot be used here because it returns without a
    // value, so the caller must check for an empty result.
    std::vector<std::uint8_t> Shot(const std::string& name)
    {
        // Texts or languages set just before the call need frames to be drawn before the pixels
        // are read.
        Frames(2);
        auto png = Window::ReadPixels();
        EXPECT_TRUE(png) << png.Error();
        if (!png) {
            return {};
        }
        if (const char* folder = std::getenv("SOLVANE_SHOTS")) {
            std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.Value().data()),
                       static_cast<std::streamsize>(png.Value().size()));
        }
        int width = 0;
        int height = 0;
        return Graphics::LastFrame(width, height);
    }
};

// The frame's colour at a UI point, rows from the top.
glm::ivec4 PixelAt(const std::vector<std::uint8_t>& frame, glm::vec2 ui)
{
    int x = static_cast<int>(ui.x) + UiRoot::kDesignWidth / 2;
    // Subtracting turns y over, since UI heights grow upwards and rows count downwards. On a
    // screen of 1280 x 720, the point (365, 250) becomes column 1005, row 110.
    int y = UiRoot::kDesignHeight / 2 - static_cast<int>(ui.y);
    auto offset = static_cast<std::size_t>((y * UiRoot::kDesignWidth + x) * 4);
    // A row above the picture gives a negative index, which the cast turns into a huge number, so
    // this one test catches both ends. No real channel can be -1.
    if (offset + 3 >= frame.size()) {
        return glm::ivec4(-1);
    }
    return {frame[offset], frame[offset + 1], frame[offset + 2], frame[offset + 3]};
}

} // namespace

TEST_F(ShowcaseTest, EveryWidgetKindDrawsInBothLanguages)
{
    AddSprite(Root(), "backdrop", "backdrop", {0, 0}, {1280, 720}, 0, SpriteType::Simple);
    BuildInventory();
    BuildCharacter();
    BuildList();
    BuildControls();
    // The language changes after the screen is built, so labels that already exist have to pick up
    // their new texts.
    Localization::SetLanguage("한국어");
    auto korean = Shot("widgets_ko");
    ASSERT_FALSE(korean.empty());

    // The hp gauge is red where it is filled and dark past its value.
    const glm::vec2 gauge{330 - 90 + 225, 214 + 36};
    // The fill is 222 wide from -111, so 0.72 of it ends near 49. The point at -100 is inside it
    // and the one at 100 is well past it; both are also clear of the short amount text in the
    // middle.
    glm::ivec4 filled = PixelAt(korean, gauge + glm::vec2(-100, 0));
    glm::ivec4 empty = PixelAt(korean, gauge + glm::vec2(100, 0));
    EXPECT_GT(filled.x, 150);
    EXPECT_LT(filled.y, 110);
    EXPECT_LT(empty.x, 60);

    Localization::SetLanguage("English");
    // The keyed captions follow the language on their own, but this hint must be fetched again.
    m_input->SetDefaultText(Localization::Get("text_key_ui_nickname_hint"));
    auto english = Shot("widgets_en");
    ASSERT_EQ(english.size(), korean.size());
    // The captions changed with the language, and nothing else moved.
    EXPECT_NE(english, korean);
    EXPECT_EQ(PixelAt(english, gauge + glm::vec2(-100, 0)), filled);
}

} // namespace widgets_test
