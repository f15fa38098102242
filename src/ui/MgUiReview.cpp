/*
 * Weighs a game's decisions, or takes them already weighed, and writes them into a fixed set of
 * rows with one sentence on the costliest mistake. Open() and OpenWith() differ only in where
 * _shown comes from; both then run _fill(), which draws on _rowText() and _explain(), before the
 * dialog opens. The recorder lives from OnCreate() to OnDestroy(), and Open() reads its decisions
 * afresh each time.
 */
#include "ui/MgUiReview.h"

#include <cmath>
#include <cstdio>

#include "core/MgUtils.h"
#include "engine/MgGameContext.h"
#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "ui/MgUiSound.h"

namespace {

using R = MgGameReview::Reviewed;

// The index is a position in r.choices, as made and best are, not a card number.
const MgGameReview::Choice& choice(const R& r, int index) {
    return r.choices[static_cast<std::size_t>(index)];
}

}  // namespace

// The sign is always written: 2.46 gives "+2.5", and -0.04 rounds to -0.0 and gives "+0.0".
// Callers that want a bare figure rely on this and cut the first character.
std::string MgUiReview::Points(double value) {
    // A tenth of a point is as fine as the estimates go; -0.0 reads as 0.0.
    const double rounded = std::round(value * 10) / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", rounded == 0 ? 0.0 : rounded);
    return text;
}

void MgUiReview::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
    // From the scene's start, so that the first game's decisions are kept too.
    _recorder = std::make_unique<MgGameReview>();
}

void MgUiReview::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    _recorder.reset();
    MgUiDialogInputState::OnDestroy();
}

void MgUiReview::Open() {
    if (_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    // Without a recorder the result is empty, and _explain() answers with the wording for no
    // decisions.
    _shown = _recorder ? MgGameReview::Review(_recorder->Decisions()) : MgGameReview::Result{};
    _fill();
    _open();
}

void MgUiReview::OpenWith(MgGameReview::Result result) {
    if (_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _shown = std::move(result);
    _fill();
    _open();
}

void MgUiReview::OnClickClose() {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
}

std::string MgUiReview::_rowText(const R& r) const {
    const double made = choice(r, r.made).mean;
    const double best = choice(r, r.best).mean;
    // A hand card has three wordings: the best card itself, another card that does not count as a
    // mistake, and a mistake, which adds its cost.
    if (r.type == MgGameReview::Types::HandCard) {
        if (r.made == r.best) return MgUtils::Format(texts.cardGood, r.turn, Points(made));
        if (!r.Mistake())
            return MgUtils::Format(texts.cardOther, r.turn, Points(made), Points(best));
        return MgUtils::Format(texts.cardMistake, r.turn, Points(made), Points(best),
                               Points(r.Cost()).substr(1));
    }
    const bool went = choice(r, r.made).go;
    // A go or stop decision holds exactly two choices, stop at 0 and go at 1, so 1 - made is the
    // one not taken.
    const double other = choice(r, 1 - r.made).mean;
    if (!r.Mistake())
        return MgUtils::Format(went ? texts.goGood : texts.stopGood, r.turn, Points(made),
                               Points(other));
    return MgUtils::Format(went ? texts.goMistake : texts.stopMistake, r.turn, Points(made),
                           Points(best), Points(r.Cost()).substr(1));
}

std::string MgUiReview::_explain() const {
    if (_shown.decisions.empty()) return texts.empty.String();
    // A negative index means that no decision was a mistake.
    if (_shown.biggest < 0) return texts.noMistake.String();
    // biggest counts in decisions, not in the rows, which leave out the decisions with a single
    // choice.
    const R& r = _shown.decisions[static_cast<std::size_t>(_shown.biggest)];
    // The cost goes into a sentence without its sign: "+1.5" becomes "1.5".
    const std::string cost = Points(r.Cost()).substr(1);
    if (r.type == MgGameReview::Types::HandCard) {
        auto name = [this](int card) { return texts.cardName ? texts.cardName(card) : ""; };
        return MgUtils::Format(texts.biggestCard, r.turn, name(choice(r, r.made).card),
                               name(choice(r, r.best).card), cost);
    }
    // The worth of the choice not taken comes first in both sentences: stop before go when the
    // user went, go before stop when the user stopped. The scene's formats depend on this order.
    const double go = choice(r, 1).mean, stop = choice(r, 0).mean;
    if (choice(r, r.made).go)
        return MgUtils::Format(texts.biggestGo, r.turn, Points(stop), Points(go), cost);
    return MgUtils::Format(texts.biggestStop, r.turn, Points(go), Points(stop), cost);
}

void MgUiReview::_fill() {
    // A last card alone in the hand was no choice.
    std::vector<const R*> choices;
    // The pointers lead into _shown.decisions, so _shown must not change until the rows are
    // filled.
    for (const R& r : _shown.decisions)
        if (r.choices.size() >= 2) choices.push_back(&r);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        // Rows left over from a longer game are hidden: with 3 choices, the rows from index 3 on
        // go dark.
        const bool shown = i < choices.size();
        if (row.node != nullptr) row.node->SetActive(shown);
        if (!shown) continue;
        const R& r = *choices[i];
        if (row.text != nullptr) {
            row.text->SetText(_rowText(r));
            row.text->SetColor(r.Mistake() ? colorMistake : colorGood);
        }
        const bool cards = r.type == MgGameReview::Types::HandCard;
        // A picture shows only for a hand card with a number from 0 up; go and stop rows hide
        // both.
        auto face = [this, cards](MgImage* image, int card) {
            if (image == nullptr) return;
            image->Node().SetActive(cards && card >= 0);
            if (cards && card >= 0 && sprites) image->SetTexture(sprites(card));
        };
        face(row.made, choice(r, r.made).card);
        // When the best card was played, -1 hides the second picture instead of showing the same
        // card twice.
        face(row.best, r.made == r.best ? -1 : choice(r, r.best).card);
    }
    if (explanation != nullptr) explanation->SetText(_explain());
}

void MgUiReview::OnLanguageChanged() {
    if (note != nullptr) note->SetText(MgUtils::Format(texts.note, texts.noteFigure));
}
