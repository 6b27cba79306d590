/*
 * Builds one tall screen that shows the UI widgets together, each in a typical state. Small
 * helpers create a node, stretch it over its parent and give it a sprite or a label; the widget
 * helpers combine these into buttons, toggles, a slider, fields, a dropdown and a scrolling list.
 * BuildWidgetScreen prepares the sprite source, creates canvas and backdrop, and then stacks the
 * widgets in a column that places them by their preferred heights. Within a widget the visual
 * parts come first and the controlling component is added last, when there is something to link it
 * to.
 */
#include "tests/engine/ui/WidgetScreen.h"

#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"

#include <string>

namespace {

using namespace Engine;
using namespace Engine::UI;

// Gives null for an object with a plain transform. The callers use the result unchecked, so they
// must pass objects made with a rect transform, as Node does.
std::shared_ptr<RectTransform> RectOf(const std::shared_ptr<GameObject>& object) {
    return std::dynamic_pointer_cast<RectTransform>(object->transform());
}

std::shared_ptr<GameObject> Node(const std::string& name, const std::shared_ptr<GameObject>& parent) {
    auto object = GameObject::CreateWithRectTransform(name);
    // The local values are kept, so anchors and offsets set later count from the new parent and
    // not from a former place in the world.
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

/// Stretches a rectangle over its parent with margins (left, bottom, right, top).
void Stretch(const std::shared_ptr<GameObject>& object, Vector4 margins = {}) {
    // Offsets are measured from the anchors, so the anchors come first. The right and top margins
    // are negated because an inset from those edges runs in the negative direction: {40, 60, 40,
    // 190} gives a minimum of (40, 60) and a maximum of (-40, -190), which leaves 1000 of a width
    // of 1080.
    const auto rect = RectOf(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({margins.x, margins.y});
    rect->SetOffsetMax({-margins.z, -margins.w});
}

// Looks the sprite up by name, so the texture folder must be set before the first call. Returns
// the image for callers that want to tint it or change its fill.
std::shared_ptr<Image> SpriteImage(const std::shared_ptr<GameObject>& object, const std::string& sprite,
                                   Image::Type type = Image::Type::Simple) {
    const auto image = object->AddComponent<Image>();
    image->SetSprite(SpriteSheet::FindSprite(sprite));
    image->SetType(type);
    return image;
}

// Puts the label on a child of its own, stretched over the parent, so that callers can inset the
// text without touching the parent's graphic.
std::shared_ptr<Label> Text(const std::shared_ptr<GameObject>& parent, const std::string& text, int size,
                            TextAnchor anchor = TextAnchor::MiddleCenter, Color color = Color::white()) {
    const auto object = Node("Text", parent);
    Stretch(object);
    const auto label = object->AddComponent<Label>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(anchor);
    label->SetColor(color);
    // Keeps the text from catching pointer hits that are meant for the widget behind it.
    label->SetRaycastTarget(false);
    return label;
}

// The column reads this preferred height when it places its children. Objects added directly to
// the column need it, since their rectangles have no height of their own to offer.
void Height(const std::shared_ptr<GameObject>& object, float height) {
    object->AddComponent<LayoutElement>()->SetPreferredHeight(height);
}

// A strip of the given height whose children are placed side by side by its layout group, so
// callers add children without setting positions.
std::shared_ptr<GameObject> Row(const std::shared_ptr<GameObject>& parent, float height, float spacing,
                                const std::string& name = "Row") {
    const auto row = Node(name, parent);
    Height(row, height);
    const auto layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    return row;
}

// The caption also serves as the node's name. A Selectable gives the sprite its interactive
// states.
void Button(const std::shared_ptr<GameObject>& row, const std::string& sprite, const std::string& caption) {
    const auto button = Node(caption, row);
    SpriteImage(button, sprite, Image::Type::Sliced);
    button->AddComponent<Selectable>();
    const auto label = Text(button, caption, 40);
    label->SetFontStyle(FontStyle::Bold);
    label->gameObject()->AddComponent<Shadow>()->SetEffectDistance({0, -3});
    // Raising the lower edge by 6 moves the centred text up by 3, the same distance the shadow
    // drops below it.
    RectOf(label->gameObject())->SetOffsetMin({0, 6});
}

void Titled(const std::shared_ptr<GameObject>& column, const std::string& title) {
    const auto row = Node(title, column);
    Height(row, 44);
    // The text sits at the bottom of its strip, close to the widgets it introduces.
    Text(row, title, 30, TextAnchor::LowerLeft, {0.75f, 0.72f, 1, 1});
}

void Toggles(const std::shared_ptr<GameObject>& column) {
    const auto row = Row(column, 80, 30, "Toggles");
    const auto group = row->AddComponent<ToggleGroup>();
    group->SetAllowSwitchOff(true);
    for (const auto& [caption, on] : {std::pair{"Music", true}, std::pair{"Sound", false}, std::pair{"Hints", true}}) {
        const auto toggle = Node(caption, row);
        const auto box = Node("Box", toggle);
        const auto boxRect = RectOf(box);
        // Both anchors and the pivot share the middle of the left edge, so the box covers x from 0
        // to 64 whatever the width of the toggle. The caption starts at 78, which leaves a gap of
        // 14.
        boxRect->SetAnchorMin({0, 0.5f});
        boxRect->SetAnchorMax({0, 0.5f});
        boxRect->SetPivot({0, 0.5f});
        boxRect->SetSizeDelta({64, 64});
        SpriteImage(box, "ui/toggle_box", Image::Type::Sliced);
        const auto mark = Node("Check", box);
        Stretch(mark, {4, 4, 4, 4});
        const auto check = SpriteImage(mark, "ui/check");
        const auto widget = toggle->AddComponent<Toggle>();
        // The box is the part that reacts to the pointer, and the check mark is the part that
        // shows the state.
        widget->SetTargetGraphic(box->GetComponent<Graphic>());
        widget->SetGraphic(check);
        // Set after the check mark is linked, and without raising a change event.
        widget->SetIsOnWithoutNotify(on);
        const auto label = Text(toggle, caption, 32, TextAnchor::MiddleLeft);
        RectOf(label->gameObject())->SetOffsetMin({78, 0});
    }
}

// Track and fill area share the same insets, so the fill lies exactly over the track. Of the
// height of 64 they take 64 - 16 - 16 = 32, while the handle uses the full 64 and stands out above
// and below.
void VolumeSlider(const std::shared_ptr<GameObject>& column) {
    const auto slider = Node("Volume", column);
    Height(slider, 64);
    const auto track = Node("Track", slider);
    Stretch(track, {0, 16, 0, 16});
    SpriteImage(track, "ui/track", Image::Type::Sliced);
    const auto fillArea = Node("Fill Area", slider);
    Stretch(fillArea, {0, 16, 0, 16});
    const auto fill = Node("Fill", fillArea);
    Stretch(fill);
    SpriteImage(fill, "ui/fill", Image::Type::Sliced);
    const auto handleArea = Node("Handle Area", slider);
    Stretch(handleArea, {0, 0, 0, 0});
    const auto handle = Node("Handle", handleArea);
    // With both anchors on one point the size delta is the whole size, so the knob stays 64 by 64
    // at any slider width.
    RectOf(handle)->SetSizeDelta({64, 64});
    RectOf(handle)->SetAnchorMin({0, 0.5f});
    RectOf(handle)->SetAnchorMax({0, 0.5f});
    SpriteImage(handle, "ui/knob");
    const auto widget = slider->AddComponent<Slider>();
    widget->SetFillRect(RectOf(fill));
    widget->SetHandleRect(RectOf(handle));
    widget->SetTargetGraphic(handle->GetComponent<Graphic>());
    // The value comes last, when fill and handle are both linked, and raises no change event.
    widget->SetValueWithoutNotify(0.65f);
}

// Two labels lie on the same spot, a faint italic hint and the text proper. Both start 24 from the
// left edge, so the text appears exactly where the hint was.
void Field(const std::shared_ptr<GameObject>& row, const std::string& placeholderText, const std::string& value,
           InputField::ContentType type) {
    const auto field = Node("Field", row);
    SpriteImage(field, "ui/field", Image::Type::Sliced);
    const auto hint = Text(field, placeholderText, 30, TextAnchor::MiddleLeft, {1, 1, 1, 0.4f});
    hint->SetFontStyle(FontStyle::Italic);
    RectOf(hint->gameObject())->SetOffsetMin({24, 0});
    const auto shown = Text(field, "", 30, TextAnchor::MiddleLeft);
    RectOf(shown->gameObject())->SetOffsetMin({24, 0});
    const auto widget = field->AddComponent<InputField>();
    widget->SetTextComponent(shown);
    widget->SetPlaceholder(hint);
    // The content type is set before the text, so the starting value is already entered as that
    // type.
    widget->SetContentType(type);
    widget->SetText(value);
}

void Difficulty(const std::shared_ptr<GameObject>& column) {
    const auto dropdown = Node("Difficulty", column);
    Height(dropdown, 80);
    SpriteImage(dropdown, "ui/button_blue", Image::Type::Sliced);
    // Starts empty because the dropdown writes the chosen option into it.
    const auto caption = Text(dropdown, "", 34, TextAnchor::MiddleLeft);
    RectOf(caption->gameObject())->SetOffsetMin({30, 6});
    const auto arrow = Node("Arrow", dropdown);
    const auto arrowRect = RectOf(arrow);
    arrowRect->SetAnchorMin({1, 0.5f});
    arrowRect->SetAnchorMax({1, 0.5f});
    // The centre lies 44 from the right edge and the arrow is 40 wide, so it covers the stretch
    // from 64 to 24 before that edge.
    arrowRect->SetAnchoredPosition({-44, 4});
    arrowRect->SetSizeDelta({40, 40});
    SpriteImage(arrow, "ui/arrow_down");
    const auto widget = dropdown->AddComponent<Dropdown>();
    widget->SetCaptionText(caption);
    widget->SetOptions({"Relaxed", "Normal", "Expert"});
    // Index 1 picks "Normal", so the options have to be in place before this call.
    widget->SetValueWithoutNotify(1);
    widget->SetListSprite(SpriteSheet::FindSprite("ui/panel"));
}

// A scrolling grid of piece sprites. The outer object clips and scrolls, and the content inside it
// grows to fit its cells.
void ChipList(const std::shared_ptr<GameObject>& column) {
    const auto scroll = Node("Scroll", column);
    Height(scroll, 250);
    SpriteImage(scroll, "ui/field", Image::Type::Sliced);
    // The mask cuts 8 inside the frame on each side, so cells scrolled past the edge do not cover
    // the border.
    scroll->AddComponent<RectMask>()->SetPadding({8, 8, 8, 8});
    const auto content = Node("Content", scroll);
    const auto contentRect = RectOf(content);
    // The content hangs from the top edge with its pivot there, so it grows downward when its
    // height is fitted and the first row stays in place. Its width follows the scroll area.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    const auto grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({110, 110});
    grid->SetSpacing({12, 12});
    grid->SetPadding({16, 16, 16, 16});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Seven cells need 7 * 110 + 6 * 12 + 2 * 16 = 874 in width. The 17 sprites fill three rows, 3
    // * 110 + 2 * 12 + 2 * 16 = 386 high, which is more than the 250 of the scroll area, so there
    // is something to scroll.
    grid->SetConstraintCount(7);
    content->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    const char* sprites[] = {"chip_red",  "chip_orange", "chip_yellow", "chip_green", "chip_blue", "chip_purple",
                             "colorbomb", "bomb",        "crate",       "stone",      "ice",       "jelly",
                             "chain",     "slime",       "chip_blue",   "chip_red",   "chip_green"};
    for (const char* sprite : sprites) {
        const auto cell = Node(sprite, content);
        SpriteImage(cell, "pieces/slot", Image::Type::Sliced);
        const auto piece = Node("Piece", cell);
        // The margin of 6 leaves 98 of the cell's 110, so the slot stays visible as a rim around
        // the piece.
        Stretch(piece, {6, 6, 6, 6});
        SpriteImage(piece, std::string("pieces/") + sprite)->SetPreserveAspect(true);
    }
    const auto widget = scroll->AddComponent<ScrollRect>();
    widget->SetContent(contentRect);
    widget->SetHorizontal(false);
}

void Icons(const std::shared_ptr<GameObject>& column) {
    const auto row = Row(column, 110, 16);
    for (const auto& [sprite, caption] :
         {std::pair{"ui/coin", "1250"}, std::pair{"ui/heart", "5"}, std::pair{"ui/lock", ""}}) {
        const auto item = Node(sprite, row);
        SpriteImage(item, "ui/panel", Image::Type::Sliced)->SetColor({1, 1, 1, 0.7f});
        const auto icon = Node("Icon", item);
        RectOf(icon)->SetAnchorMin({0, 0.5f});
        RectOf(icon)->SetAnchorMax({0, 0.5f});
        // The icon's centre is 56 from the left edge and its width 84, so it covers x from 14 to
        // 98.
        RectOf(icon)->SetAnchoredPosition({56, 0});
        RectOf(icon)->SetSizeDelta({84, 84});
        SpriteImage(icon, sprite);
        // Tests the first character, so the empty caption of the lock gets no text object at all.
        if (*caption) RectOf(Text(item, caption, 36, TextAnchor::MiddleRight)->gameObject())->SetOffsetMax({-20, 0});
    }
    const auto stars = Node("Stars", row);
    for (int index = 0; index < 3; ++index) {
        const auto star = Node("Star", stars);
        // Each star takes one third of the width; the middle one runs from 1/3 to 2/3. The cast
        // keeps this from being an integer division, which would give 0.
        RectOf(star)->SetAnchorMin({static_cast<float>(index) / 3, 0});
        RectOf(star)->SetAnchorMax({static_cast<float>(index + 1) / 3, 1});
        RectOf(star)->SetSizeDelta({0, 0});
        SpriteImage(star, "ui/star_empty")->SetPreserveAspect(true);
        // The filled star lies over the empty one with the same shape, so the part left unfilled
        // shows the empty star beneath.
        const auto fill = Node("Fill", star);
        Stretch(fill);
        const auto filled = SpriteImage(fill, "ui/star", Image::Type::Filled);
        filled->SetPreserveAspect(true);
        filled->SetFillMethod(index == 1 ? Image::FillMethod::Radial360 : Image::FillMethod::Horizontal);
        filled->SetFillOrigin(index == 1 ? 2 : 0);
        // The three stars show a full fill, a radial fill of 0.6 and an empty one.
        filled->SetFillAmount(index == 0 ? 1.0f : index == 1 ? 0.6f : 0.0f);
    }
}

} // namespace

// Returns the root of the widget tree. The event system is created as a separate root object, so
// it is not part of what the caller gets back.
std::shared_ptr<GameObject> BuildWidgetScreen() {
    Texture::SetFolder(std::string(KMT_BINARY_DIR) + "/content/Textures");
    // The folder is set and the cache emptied before the first sprite is looked up, so sprites
    // found earlier under another folder are not reused.
    SpriteSheet::ClearCache();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    const auto root = GameObject::CreateWithRectTransform("Widget Screen");
    const auto canvas = root->AddComponent<Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    // Weighs width and height equally when the screen has other proportions than the reference. At
    // 540 by 960 both are half the reference, so the scale is 0.5.
    canvas->SetMatchWidthOrHeight(0.5f);

    // A deep background with a soft tiled pattern of slots.
    const auto background = Node("Background", root);
    // Siblings are created from back to front: background, pattern, title, panel.
    Stretch(background);
    background->AddComponent<Graphic>()->SetColor({0.11f, 0.09f, 0.25f, 1});
    const auto pattern = Node("Pattern", root);
    Stretch(pattern);
    const auto tiles = SpriteImage(pattern, "pieces/slot", Image::Type::Tiled);
    tiles->SetColor({1, 1, 1, 0.12f});
    tiles->SetPixelsPerUnitMultiplier(1.4f);
    // The pattern covers the whole screen and is decoration, so it must not take pointer hits.
    tiles->SetRaycastTarget(false);

    const auto title = Node("Title", root);
    const auto titleRect = RectOf(title);
    titleRect->SetAnchorMin({0, 1});
    titleRect->SetAnchorMax({1, 1});
    titleRect->SetPivot({0.5f, 1});
    // The title hangs from the top edge, 190 high. The panel's top margin is also 190, so the two
    // meet without overlapping; change them together.
    titleRect->SetSizeDelta({0, 190});
    const auto heading = Text(title, "KMatchThree", 96, TextAnchor::MiddleCenter, {1, 0.86f, 0.35f, 1});
    heading->SetFontStyle(FontStyle::Bold);
    const auto outline = heading->gameObject()->AddComponent<Outline>();
    outline->SetEffectColor({0.35f, 0.12f, 0.05f, 1});
    outline->SetEffectDistance({3, 3});
    heading->gameObject()->AddComponent<Shadow>()->SetEffectDistance({0, -8});

    const auto panel = Node("Panel", root);
    Stretch(panel, {40, 60, 40, 190});
    SpriteImage(panel, "ui/panel", Image::Type::Sliced);
    const auto column = Node("Column", panel);
    Stretch(column);
    const auto layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetPadding({44, 44, 30, 30});
    layout->SetSpacing(14);
    // Children keep their preferred heights and do not share out the spare room. The eleven of
    // them take 1060 and the ten gaps 140, so 1200 before padding, in a panel 1920 - 60 - 190 =
    // 1670 high at the reference size.
    layout->SetChildForceExpandHeight(false);

    const auto rich = Node("Rich", column);
    Height(rich, 110);
    // The tags cover bold, italic and colour, and the line break gives the line spacing set below
    // something to act on.
    const auto richText =
        Text(rich, "Match <b>three</b> or more, mix <i>power-ups</i>\nand win <color=#FFD21F>gold stars</color>!", 34,
             TextAnchor::MiddleCenter);
    richText->SetLineSpacing(1.1f);
    Icons(column);
    const auto buttons = Row(column, 110, 18);
    Button(buttons, "ui/button_green", "Play");
    Button(buttons, "ui/button_blue", "Shop");
    Button(buttons, "ui/button_orange", "Gifts");
    Titled(column, "Settings");
    Toggles(column);
    VolumeSlider(column);
    const auto fields = Row(column, 84, 18);
    Field(fields, "Your name", "", InputField::ContentType::Name);
    Field(fields, "Pin", "2468", InputField::ContentType::Pin);
    Difficulty(column);
    Titled(column, "Collection");
    ChipList(column);

    const auto locked = Node("Locked", column);
    Height(locked, 84);
    // The group's alpha applies to everything beneath it, so button, caption and shadow fade
    // together without being tinted one by one.
    locked->AddComponent<CanvasGroup>()->SetAlpha(0.45f);
    const auto lockedButton = Row(locked, 84, 0);
    // The locked object has no layout group that would size this row, so it is stretched by hand.
    Stretch(lockedButton);
    Button(lockedButton, "ui/button_red", "Locked for now");
    return root;
}
