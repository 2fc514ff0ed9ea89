/*
 * Turns one layout entry into a display object. `buildPrimitive` picks a builder by the entry's
 * type, and the image and text builders choose again by which fields are set. Colour goes on last
 * through `colored` and `stroked`, except for unbitmapped text, which takes it when it is made.
 * Missing fields get defaults here, so the layout can leave them out.
 */
#include "plugins/Stage/primitives.h"

#include "brio/Root.h"
#include "brio/display/BitmapText.h"
#include "plugins/Stage/MovieClip.h"
#include "plugins/Stage/SceneGroup.h"

namespace plugins {

namespace {

// Lets null through, because a sheet may lack the frame that was asked for. Without a colour in
// the entry, the object keeps the fill it was made with.
Ref<DisplayObject> colored(const Ref<DisplayObject>& object, const LayoutEntry& entry) {
    if (object && entry.color)
        object->fillColor = *entry.color;
    return object;
}

// The stroke is made opaque whatever alpha the entry gives. Without a `strokeWidth` the width is
// 0, even if a stroke colour is set. Unlike `colored`, this needs a shape that isn't null.
Ref<DisplayObject> stroked(const Ref<Shape>& shape, const LayoutEntry& entry) {
    shape->strokeColor = entry.strokeColor.value_or(Color{}).withAlpha(1);
    shape->strokeWidth = entry.strokeWidth.value_or(0);
    return colored(shape, entry);
}

Ref<DisplayObject> buildBitmapText(brio::Root& root, const LayoutEntry& entry) {
    return colored(brio::newBitmapText(root, {entry.text, entry.font, entry.fontSize.value_or(12),
                                              entry.kerning.value_or(0), entry.shadowColor}),
                   entry);
}

// A font registered as a bitmap font wins over the entry's type. Otherwise the width decides:
// without one the text is a plain text object, with one it is a paragraph. The default font size
// differs too, 24 for the first and 12 for the second.
Ref<DisplayObject> buildText(brio::Root& root, const LayoutEntry& entry) {
    if (root.fonts.findBitmap(entry.font))
        return buildBitmapText(root, entry);
    if (!entry.width)
        return root.display.newText({.text = entry.text,
                                     .font = entry.font,
                                     .fontSize = entry.fontSize.value_or(24),
                                     .color = entry.color.value_or(Color{}).withAlpha(1),
                                     .anchor = entry.anchor});
    // The clamp comes before the cast, since converting a float that `int` can't hold is
    // undefined. A width of -5 becomes 0, and 320.7 becomes 320.
    const auto paragraph =
        root.display.newParagraph(entry.text, static_cast<int>(std::clamp(*entry.width, 0.f, 1e6f)),
                                  {.font = entry.font,
                                   .fontSize = entry.fontSize.value_or(12),
                                   .lineHeight = entry.lineHeight.value_or(1),
                                   .align = entry.align,
                                   .color = entry.color.value_or(entry.textColor.value_or("000"_rgb)).withAlpha(1)});
    paragraph->anchorChildren = true;
    return paragraph;
}

Ref<DisplayObject> buildAnimation(brio::Root& root, const LayoutEntry& entry) {
    std::vector<std::string> files;
    // Path "walk" with the frames "1" and "2" gives "walk-1.png" and "walk-2.png".
    for (const std::string& frame : entry.frames)
        files.push_back(entry.path + "-" + frame + ".png");
    const auto animation = root.display.make<MovieClip>(root.display.cache, files);
    animation->loop = entry.loop;
    // With a delay, a timer plays the clip again and again. It sits in the animation's own scope
    // and captures a plain reference, since a `Ref` there would make the animation hold on to
    // itself.
    if (entry.delay)
        animation->scope().every(
            *entry.delay, [&clip = *animation] { clip.play(); }, entry.repeats);
    else
        animation->play();
    return animation;
}

// The order matters: a sheet beats frames, and frames beat a single picture. A clip counts only
// together with a sheet.
Ref<DisplayObject> buildImage(brio::Root& root, const LayoutEntry& entry) {
    if (!entry.sheet.empty() && !entry.clip.empty())
        return root.atlas(entry.sheet).clip(entry.clip);
    if (!entry.sheet.empty())
        return root.atlas(entry.sheet).still(entry.still);
    if (!entry.frames.empty())
        return buildAnimation(root, entry);
    // The width alone decides whether the picture is resized; a height without a width is ignored.
    if (entry.width)
        return root.display.newImageRect(entry.path, {*entry.width, entry.height.value_or(570)}, entry.anchor);
    return root.display.newImage(entry.path, Point(), entry.anchor);
}

} // namespace

Ref<DisplayObject> buildPrimitive(brio::Root& root, const LayoutEntry& entry) {
    using enum LayoutEntry::Type;
    switch (entry.type) {
    case image:
        return colored(buildImage(root, entry), entry);
    case circle:
        return stroked(root.display.newCircle({}, entry.radius.value_or(0), entry.anchor), entry);
    case text:
        return buildText(root, entry);
    case bitmapText:
        return buildBitmapText(root, entry);
    case rect:
        return stroked(root.display.newRoundedRect({}, {entry.width.value_or(0), entry.height.value_or(0)},
                                                   entry.cornerRadius.value_or(0), entry.anchor),
                       entry);
    case group:
        return root.display.make<SortedGroup>(root.display.cache);
    // Only this case leaves a message; types that aren't listed give null silently.
    case undetected:
        root.print("No type detected for " + entry.printed);
        return nullptr;
    default:
        return nullptr;
    }
}

} // namespace plugins
