/*
 * Each new game reads its multiplier from the game context: above 1 the banner is written and
 * faded in, otherwise a sequence fades it out and then deactivates its container.
 */
#include "ui/MgUiTimes.h"

#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "platform/MgTween.h"
#include "platform/MgUtilsWait.h"

void MgUiTimes::_onNewGame(const void*, int, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards, MgGameEvent::Cards, MgGameEvent::Cards,
                           MgGameEvent::Cards) {
    if (container == nullptr || text == nullptr) return;
    const int n = MgGameContext::Instance->NTimes();
    if (n <= 1) {
        StopSequence(_hiding);
        _hiding = StartSequence(_hideSequence());
        // With no sequence left running to do it, the container is switched off at once.
        if (!_hiding) container->SetActive(false);
        return;
    }
    // A hide still waiting would take the new banner away with it.
    StopSequence(_hiding);
    container->SetActive(true);
    _times = n;
    _show();
    // The text itself stays opaque; the banner's faintness is its node's opacity.
    MgColor color = text->Color();
    color.a = 1.0f;
    text->SetColor(color);
    MgNode& node = text->Node();
    // A fade left from the game before would go on changing the opacity set here.
    MgTween::Kill(node);
    node.SetOpacity(0.0f);
    MgTween::Fade(node, ShownOpacity, FadeInSeconds);
}

void MgUiTimes::_show() {
    MgUtils::FormatTo(_label, "{0}{1}", _times, postfix);
    text->SetText(_label);
}

void MgUiTimes::OnLanguageChanged() {
    // A hidden banner needs no rewriting, as _show formats the label afresh for the next one.
    if (container != nullptr && text != nullptr && container->ActiveSelf()) _show();
}

MgSequence MgUiTimes::_hideSequence() {
    if (!container->ActiveSelf()) co_return;
    MgTween::Kill(text->Node());
    MgTween::Fade(text->Node(), 0.0f, FadeOutSeconds);
    // The wait lasts as long as the fade; deactivating sooner would cut it short.
    co_await MgUtils::WaitForSeconds(FadeOutSeconds);
    container->SetActive(false);
}
