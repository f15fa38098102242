/*
 * Builds a full-canvas veil node under the parent, hangs three text labels on it and attaches the
 * title part to that same node. The veil sits at the canvas centre, so the labels' offsets are
 * measured from the middle, not from the bottom.
 */
#include "scene/MgTitleBuilder.h"

#include <memory>
#include <string>

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgSceneFonts.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "stage/MgUiVersion.h"
#include "ui/MgUiTitle.h"

namespace {

constexpr MgColor kVeil = MgColor::Rgb(0x0b1f14, 0.72f);
constexpr float kNameSize = 220.0f;
// Heights as fractions of the canvas height, from the bottom.
constexpr float kNameY = 0.58f;
constexpr float kTapY = 0.40f;
constexpr float kVersionMargin = 60.0f;

MgText& label(MgNode& parent, const char* name, const MgLocalText& text, float size, MgColor color,
              float x, float y) {
    MgNode& node = parent.CreateChild(name);
    node.SetLocalPosition({x, y});
    return node.AddPart<MgText>(text, size, color);
}

}  // namespace

MgUiTitle& MgTitleBuilder::Build(MgNode& parent) {
    const float w = MgScreen::CanvasWidth(), h = MgScreen::CanvasHeight();
    MgNode& container = parent.CreateChild("title");
    container.SetLocalPosition({w * 0.5f, h * 0.5f});
    container.AddPart<MgImage>(nullptr, w, h).SetColor(kVeil);
    container.SetHitRect(MgRect::Centered(w, h));

    // The bottom-based fraction becomes an offset from the centre: 0.58 gives 0.08 of the height
    // above it, and 0.40 for the tap line gives 0.10 below.
    label(container, "name", MgSceneTexts::TitleName, kNameSize, MgSceneStyle::TitleText, 0.0f,
          h * (kNameY - 0.5f))
        .SetFont(MgSceneFonts::Title());
    label(container, "tap", MgSceneTexts::TitleTapToStart, MgSceneStyle::BodySize,
          MgSceneStyle::BodyText, 0.0f, h * (kTapY - 0.5f));
    // Created empty; the version part below receives a pointer to this label, so both must stay
    // under the same container.
    MgText& version = label(container, "version", "", MgSceneStyle::SmallSize,
                            MgSceneStyle::MutedText, 0.0f, -h * 0.5f + kVersionMargin);
    container.AddPart<MgUiVersion>().target = &version;

    auto title = std::make_unique<MgUiTitle>();
    title->container = &container;
    return container.AddPart(std::move(title));
}
