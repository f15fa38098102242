#include "stage/MgUiCardPosition.h"

#include <algorithm>

#include "platform/MgNode.h"
#include "platform/MgScreen.h"
#include "platform/MgUtilsNode.h"
#include "stage/MgGameManager.h"
#include "stage/SafeArea.h"

namespace {

// How far the duel's picked card rises above its slot, and the room it keeps from the floor.
constexpr float kPickLift = 90.0f;
constexpr float kPickGap = 12.0f;
// The top bar's buttons (the hint's and the menu's, 170 wide, 24 from the corner and 16 apart)
// take the top right corner; the computer's row of ten lies left of them with a small gap,
// its cards overlapping where a full-width row would reach under the buttons.
constexpr float kTopBarRoom = 24.0f + 170.0f + 16.0f + 170.0f + 20.0f;

}  // namespace

void MgUiCardPosition::OnCreate() {
    Instance = this;
    float width = MgScreen::CanvasWidth, height = MgScreen::CanvasHeight();
    if (SafeArea* safe = MgUtils::FindInParents<SafeArea>(&Node())) {
        const MgRect rect = safe->Apply();
        width = rect.width;
        height = rect.height;
    }
    Layout(width, height, MgGameManager::IsTablet());
}

void MgUiCardPosition::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MgUiCardPosition::Layout(float width, float height, bool isTablet) {
    const bool t = isTablet;
    _isTablet = t;
    const float k = t ? 0.8f : 1.1f;
    _deckPosition = {0.0f, t ? 50.0f : 100.0f, 0.0f};
    _deck = {_deckPosition, {k, k, 1.0f}};
    _canvasWidth = width;
    _canvasHeight = height;
    const float w = width, h = height, cw = cardWidth, ch = cardHeight;

    // The hands: the user's in rows of seven (nine on a tablet) from the bottom edge, the small
    // row of ten along the bottom, the computer's row of ten on the top edge.
    for (int d = 0; d < 10; ++d) {
        const int m = t ? 9 : 7;
        float cell = w / static_cast<float>(m);
        float s = cell / cw;
        _myHands[d] = {{cell * 0.5f + (cell * static_cast<float>(d % m) - w * 0.5f),
                        s * (ch * (static_cast<float>(d / m) + 0.5f)) - h * 0.5f, 0.0f},
                       {s, s, 1.0f}};
        cell = w / 10.0f;
        s = cell / cw;
        const float x = cell * 0.5f + (cell * static_cast<float>(d) - w * 0.5f);
        _myHandsSmall[d] = {{x, s * (ch * 0.5f) - h * 0.5f, 0.0f}, {s, s, 1.0f}};
        const float comStep = std::min(cell, (w - kTopBarRoom - cell) / 9.0f);
        const float comX = cell * 0.5f + comStep * static_cast<float>(d) - w * 0.5f;
        _com0Hands[d] = {{comX, h * 0.5f - (t ? 0.0f : s * ch * 0.3f), 0.0f}, {s, s, 1.0f}};
    }

    // The floor: a middle row around the deck, an upper and a lower row of four.
    const float g = t ? 0.83f : 1.1f;
    const float fw = cw * g, fv = ch * g;
    const float p = fw * 2.1f, o = fv * 1.3f;
    const std::array<MgVec3, 12> floor = {{
        {p, 0.0f},
        {-p, 0.0f},
        {2 * p - 2.9f * fw, o},
        {p - 3.2f * fw, -o},
        {p - 2.9f * fw, o},
        {2 * p - 3.2f * fw, -o},
        {3 * p - 3.2f * fw, -o},
        {-2.9f * fw, o},
        {-3.2f * fw, -o},
        {3 * p - 2.9f * fw, o},
        {-2 * p, 0.0f},
        {2 * p, 0.0f},
    }};
    for (std::size_t i = 0; i < floor.size(); ++i)
        _badaks[i] = {floor[i] + _deckPosition, {k, k, 1.0f}};

    // The double-up duel. A tablet's canvas is shorter: the user's cards sit lower and the
    // computer's higher, so that neither touches the floor nor the board of hands between.
    const float myY = -h * 0.5f + (t ? 300.0f : 400.0f);
    _suddaMyHands[0] = {{-112.0f, myY, 0.0f}, {2.0f, 2.0f, 1.0f}};
    _suddaMyHands[1] = {{112.0f, myY, 0.0f}, {2.0f, 2.0f, 1.0f}};
    const float comY = h * 0.5f - (t ? 280.0f : 340.0f);
    _suddaComHands[0] = {{-384.0f, comY, 0.0f}, {1.5f, 1.5f, 1.0f}};
    _suddaComHands[1] = {{-320.0f, comY, 0.0f}, {1.5f, 1.5f, 1.0f}};
    _suddaComHands[2] = {{-216.0f, comY, 0.0f}, {1.5f, 1.5f, 1.0f}};
    const float q = t ? 0.8f : 1.2f;
    for (int i = 0; i < 4; ++i)
        _suddaBadaks[i] = {MgVec3{(static_cast<float>(i) - 1.5f) * p, -1.5f * fv} + _deckPosition,
                           {q, q, 1.0f}};

    const float r = t ? 2.0f : 2.6f;
    _pickScale = {r, r, 1.0f};

    // The duel's picked card rises above its slot, enlarged to the lifted card's scale. A
    // tablet's floor lies close above the user's cards: there it rises no further than keeps
    // its top edge clear of the floor (whose cards tilt a few degrees, hence the gap).
    float lift = kPickLift;
    if (t) {
        const float floorBottom = _suddaBadaks[0].Position.y - q * ch * 0.5f;
        lift = std::min(lift, floorBottom - kPickGap - r * ch * 0.5f - myY);
    }
    _suddaPick = {_suddaMyHands[1].Position + MgVec3{0.0f, lift, 0.0f}, _pickScale};
}

MgUiCardPosition::PileLayout MgUiCardPosition::_pile(int index, int subIndex) const {
    const float w = _canvasWidth;
    const float c = w * 0.09f;
    const float s = c / cardWidth;
    int n = 8;
    float f = 736.0f, step = c * 0.2f;
    switch (index) {
        case Gwangs:
            n = 3, f = 14.0f, step = c * 0.3f;
            break;
        case Mungs:
            n = 5, f = 212.0f, step = c * 0.3f;
            break;
        case Tees:
            n = 5, f = 474.0f, step = c * 0.3f;
            break;
        default:
            break;
    }
    const int sub = subIndex < 0 ? 0 : subIndex;
    const float x = c * 0.5f - w * 0.5f + w * f / 1080.0f + step * static_cast<float>(sub % n);
    return {x, sub / n, s};
}

MgUiPosition MgUiCardPosition::MyGet(int index, int subIndex) const {
    const PileLayout pile = _pile(index, subIndex);
    const float sch = pile.scale * cardHeight;
    const float y = -_canvasHeight * 0.5f + sch * (_isTablet ? 1.76f : 3.5f) -
                    0.2f * sch * static_cast<float>(pile.row);
    return {{pile.x, y, 0.0f}, {pile.scale, pile.scale, 1.0f}};
}

MgUiPosition MgUiCardPosition::Com0Get(int index, int subIndex) const {
    const PileLayout pile = _pile(index, subIndex);
    const float sch = pile.scale * cardHeight;
    const float y = _canvasHeight * 0.5f - sch * (_isTablet ? 1.1f : 1.5f) -
                    0.2f * sch * static_cast<float>(pile.row) - 7.0f;
    return {{pile.x, y, 0.0f}, {pile.scale, pile.scale, 1.0f}};
}
