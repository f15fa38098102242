/*
 * Keeps a seat's three pile badges in step with score changes. _onScoreChanged() passes each pile
 * to _setBadge(), which hides the badge of an empty pile, or picks count or points, paints them
 * through _setNumber() and moves the badge to the pile's last card. That card's index is kept in
 * _lastCards, from which OnRelay() finds the places again when the layout changes, without waiting
 * for another score.
 */
#include "ui/MgUiScores.h"

#include <algorithm>
#include <utility>

#include "platform/MgImage.h"
#include "platform/MgNode.h"
#include "platform/MgTween.h"
#include "stage/MgUiCardPosition.h"

namespace {

// A pile of animals or ribbons scores from its fifth card, the pees from a value of ten.
constexpr int kCardsScoreAbove = 4;
// Also what is taken off to get the points: a pee value of 10 shows 10 - 9 = 1.
constexpr int kPeesScoreAbove = 9;

}  // namespace

void MgUiScores::_onScoreChanged(const void*, int playerIndex, int, int, int numMungs, int numTees,
                                 int numPees, int scorePee, int, int) {
    // The event is raised for every seat, with the seat's number in it.
    if (playerIndex != index) return;
    // The last card's index is the count less one, so an empty pile gives -1, which hides the
    // badge.
    _setBadge({mung, mungBack, mungSprites}, MgUiCardPosition::Mungs, numMungs - 1, numMungs,
              kCardsScoreAbove);
    _setBadge({tee, teeBack, teeSprites}, MgUiCardPosition::Tees, numTees - 1, numTees,
              kCardsScoreAbove);
    // The pee badge counts the pee value, but sits by the last pee card.
    _setBadge({pee, peeBack, peeSprites}, MgUiCardPosition::Pees, numPees - 1,
              numPees > 0 ? scorePee : 0, kPeesScoreAbove);
}

void MgUiScores::_onSubGameNewGame(const void*, MgGameEvent::Cards, MgGameEvent::Cards,
                                   MgGameEvent::Cards) {
    for (MgNode* badge : {mung, tee, pee})
        if (badge != nullptr) badge->SetActive(false);
}

void MgUiScores::_setBadge(const Badge& badge, int kind, int lastCard, int value, int scoresAbove) {
    if (badge.node == nullptr) return;
    // Kept before the test for an empty pile, so that -1 is stored too and OnRelay() passes over
    // that badge.
    if (kind >= 0 && kind < static_cast<int>(_lastCards.size()))
        _lastCards[static_cast<std::size_t>(kind)] = lastCard;
    if (lastCard < 0) {
        badge.node->SetActive(false);
        return;
    }
    const bool scored = value > scoresAbove;
    if (badge.back != nullptr) badge.back->SetColor(scored ? scoredBackColor : normalBackColor);
    // The fifth card turns the count into points: 4 cards show 4 in the normal colours, 5 show 5 -
    // 4 = 1 in the scored ones, 6 show 2.
    _setNumber(badge.sprites, scored ? value - scoresAbove : value,
               scored ? scoredLabelColor : normalLabelColor);

    const MgUiCardPosition* slots = MgUiCardPosition::Instance;
    if (slots == nullptr) return;
    // Seat 0 takes its places from MyGet(), any other seat from Com0Get().
    const MgVec3 target =
        (index == 0 ? slots->MyGet(kind, lastCard) : slots->Com0Get(kind, lastCard)).Position +
        relativePosition;
    // A badge already in view slides to the new last card; a hidden one appears there at once,
    // with no slide from its old place.
    if (badge.node->ActiveSelf()) {
        MgTween::Move(*badge.node, target, MoveSeconds);
    } else {
        // A slide left over from before the badge was hidden must not carry it off again.
        MgTween::Kill(*badge.node);
        badge.node->SetLocalPosition(target);
        badge.node->SetActive(true);
    }
}

void MgUiScores::_setNumber(std::array<MgImage*, 2>& images, int number, const MgColor& color) {
    // Two images can show no more than 99, and a negative number would give no valid digit.
    number = std::clamp(number, 0, 99);
    MgImage* first = images[0];
    MgImage* second = images[1];
    if (first == nullptr) return;
    auto digit = [this](MgImage& image, int d, const MgColor& c) {
        // A digit without a texture leaves the image's picture as it was; only the colour changes.
        if (static_cast<std::size_t>(d) < numberSprites.size())
            image.SetTexture(numberSprites[static_cast<std::size_t>(d)]);
        image.SetColor(c);
    };
    first->Node().SetActive(true);
    // A single digit uses the first image in the badge's centre. It must be put back there, as a
    // number from 10 up leaves it shifted to the left.
    if (number < 10) {
        if (second != nullptr) second->Node().SetActive(false);
        first->Node().SetLocalPosition({0.0f, 0.0f, 0.0f});
        digit(*first, number, color);
        return;
    }
    // For 12, the 1 stands at -8 and the 2 at +8.
    first->Node().SetLocalPosition({-DigitOffset, 0.0f, 0.0f});
    digit(*first, number / 10, color);
    if (second == nullptr) return;
    second->Node().SetActive(true);
    second->Node().SetLocalPosition({DigitOffset, 0.0f, 0.0f});
    digit(*second, number % 10, color);
}

void MgUiScores::OnRelay(const MgView* built) {
    // Only a view of this same type brings a new offset and digits; otherwise the badges are just
    // placed again.
    if (const auto* twin = dynamic_cast<const MgUiScores*>(built)) {
        relativePosition = twin->relativePosition;
        // The digits painted for the new density, each image showing the digit it showed.
        if (twin->numberSprites.size() == numberSprites.size()) {
            for (auto* sprites : {&mungSprites, &teeSprites, &peeSprites})
                for (MgImage* image : *sprites) {
                    if (image == nullptr) continue;
                    // The position of the current texture in the old list is the digit shown, and
                    // the same position in the twin's list is its new picture. This needs lists of
                    // equal length.
                    const auto it =
                        std::find(numberSprites.begin(), numberSprites.end(), image->Texture());
                    // An image that shows none of the digits keeps its texture.
                    if (it != numberSprites.end())
                        image->SetTexture(twin->numberSprites[static_cast<std::size_t>(
                            it - numberSprites.begin())]);
                }
            // Replaced only after the images are done, since the search above needs the old
            // textures.
            numberSprites = twin->numberSprites;
        }
    }
    const MgUiCardPosition* slots = MgUiCardPosition::Instance;
    if (slots == nullptr) return;
    const std::array<std::pair<MgNode*, int>, 3> badges = {{{mung, MgUiCardPosition::Mungs},
                                                            {tee, MgUiCardPosition::Tees},
                                                            {pee, MgUiCardPosition::Pees}}};
    for (const auto& [node, kind] : badges) {
        const int last = _lastCards[static_cast<std::size_t>(kind)];
        if (node == nullptr || last < 0) continue;
        // A slide still under way heads for a place in the old layout and would pull the badge
        // away from the new one.
        MgTween::Kill(*node);
        node->SetLocalPosition(
            (index == 0 ? slots->MyGet(kind, last) : slots->Com0Get(kind, last)).Position +
            relativePosition);
    }
}
