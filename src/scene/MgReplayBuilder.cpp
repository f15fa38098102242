/*
 * Lays out a replay's four controls in one row at the canvas's lower right and ties them to the
 * view that answers them. The view part is made first, because the buttons' handlers and the
 * labels it rewrites later both refer to it. Only the pause and speed labels are handed to the
 * view; the words of the other two buttons stay as built.
 */
#include "scene/MgReplayBuilder.h"

#include <functional>
#include <string>
#include <string_view>

#include "core/MgUtils.h"
#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgText.h"
#include "scene/MgDialogBuilder.h"
#include "scene/MgSceneStyle.h"
#include "scene/MgSceneTexts.h"
#include "ui/MgUiReplayBar.h"

namespace {

namespace S = MgSceneStyle;
namespace T = MgSceneTexts;
using B = MgDialogBuilder;

// The room of the top bar's two buttons (170 each, 16 apart, 24 from the edges) holds four of
// these; their short words may reach nearer the rounded ends than a dialog's.
constexpr float kMargin = 24.0f;
constexpr float kButtonGap = 8.0f;
// The row is 356 units wide; less three gaps of 8 that leaves 332, so each button is 83 wide and
// its words get 71.
constexpr float kButtonWidth = (170.0f + 16.0f + 170.0f - 3 * kButtonGap) / 4;
constexpr float kTextSize = 30.0f;
constexpr float kTextRoom = kButtonWidth - 12.0f;

}  // namespace

MgUiReplayBar& MgReplayBuilder::Build(MgNode& table, float scale) {
    B b(scale);
    MgNode& host = table.CreateChild("replay");
    auto& view = host.AddPart<MgUiReplayBar>();
    MgNode& bar = host.CreateChild("controls");
    view.container = &bar;
    view.pauseText = T::ReplayPause;
    view.playText = T::ReplayPlay;
    view.speedFormat = T::ReplaySpeed;
    MgUiReplayBar* v = &view;
    const float y = MgScreen::CanvasHeight() - kMargin - S::ButtonHeight / 2;
    // Places are counted from the right: button 0 has its centre 65.5 units from the canvas's
    // right edge, and each further one stands 91 units more to the left.
    auto x = [](int fromRight) {
        return MgScreen::CanvasWidth() - kMargin - kButtonWidth / 2 -
               static_cast<float>(fromRight) * (kButtonWidth + kButtonGap);
    };
    // Every Button call overwrites this one pointer with its own label, so the helper returns it
    // at once, before the next button replaces it.
    MgText* label = nullptr;
    auto button = [&](const char* name, std::string_view text, int fromRight, bool affirmative,
                      std::function<void()> onClick) {
        b.Button(bar, name, text, x(fromRight), y, affirmative, std::move(onClick), &label,
                 kButtonWidth, kTextSize);
        label->SetMaxWidth(kTextRoom);
        return label;
    };
    view.pauseLabel = button("pause", T::ReplayPause, 3, false, [v] { v->OnClickPause(); });
    button("step", T::ReplayStep, 2, false, [v] { v->OnClickStep(); });
    // The first words are formatted with speed 1, from the same text the view holds as
    // speedFormat.
    view.speedLabel =
        button("speed", MgUtils::Format(T::ReplaySpeed, 1), 1, false, [v] { v->OnClickSpeed(); });
    button("close", T::ReplayClose, 0, true, [v] { v->OnClickLeave(); });
    return view;
}
