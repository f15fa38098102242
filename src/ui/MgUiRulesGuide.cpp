/*
 * Lays out one page of the guide at a time in a fixed pool of labels, card pictures and one body
 * text. Buttons, keys and digits all end in ShowPage(), which keeps the index in range, fills what
 * the page needs and hides the rest of the pool. It is also run again when the language or the
 * layout changes, since the texts or the places are then new. _page holds the page between these
 * calls.
 */
#include "ui/MgUiRulesGuide.h"

#include <algorithm>
#include <string>

#include "core/MgUtils.h"
#include "platform/MgImage.h"
#include "platform/MgKeys.h"
#include "platform/MgNode.h"
#include "platform/MgText.h"
#include "ui/MgUiButtonScale.h"
#include "ui/MgUiSound.h"

namespace {

// The position in this table is the page index: Digit1 is at 0 and shows page 0.
constexpr MgKeyTypes kDigits[] = {
    MgKeyTypes::Digit1, MgKeyTypes::Digit2, MgKeyTypes::Digit3,
    MgKeyTypes::Digit4, MgKeyTypes::Digit5, MgKeyTypes::Digit6,
    MgKeyTypes::Digit7, MgKeyTypes::Digit8, MgKeyTypes::Digit9,
};

void setActive(MgUiButtonScale* button, bool active) {
    if (button != nullptr) button->Node().SetActive(active);
}

}  // namespace

void MgUiRulesGuide::OnCreate() {
    MgUiDialogInputState::OnCreate();
    Instance = this;
}

void MgUiRulesGuide::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    MgUiDialogInputState::OnDestroy();
}

void MgUiRulesGuide::OnLanguageChanged() {
    if (!writePages) return;
    pages = writePages();
    // The rewritten pages may differ in number; ShowPage() brings _page back into range.
    if (IsOpened()) ShowPage(_page);
}

void MgUiRulesGuide::Open() {
    if (_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    // Each opening starts from the first page, set before the dialog appears.
    ShowPage(0);
    _open();
}

void MgUiRulesGuide::OnClickClose() {
    if (!_opened) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    _close();
}

void MgUiRulesGuide::_turn(int step) {
    if (!_opened) return;
    const int to = std::clamp(_page + step, 0, static_cast<int>(pages.size()) - 1);
    // At either end the clamp gives the page already shown, so the click makes no sound and
    // redraws nothing.
    if (to == _page) return;
    MgUiSound::Fx(MgAudio::Types::Click);
    ShowPage(to);
}

void MgUiRulesGuide::ShowPage(int index) {
    // Without pages the upper bound of the clamp below would be -1, under its lower bound.
    if (pages.empty()) return;
    _page = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
    const Page& page = pages[static_cast<std::size_t>(_page)];
    if (title != nullptr) title->SetText(page.title);
    if (pageNumber != nullptr)
        pageNumber->SetText(MgUtils::Format(pageNumberFormat, _page + 1, pages.size()));

    // y is the centre of the current row and goes down by rowPitch for each row the page has.
    float y = rowsTop;
    // The loop covers the whole pool, not just the page's rows, so that what the previous page
    // showed is hidden.
    for (std::size_t r = 0; r < rowCards.size(); ++r) {
        const Row* row = r < page.rows.size() ? &page.rows[r] : nullptr;
        MgText* label = r < rowLabels.size() ? rowLabels[r] : nullptr;
        const bool labelled = row != nullptr && !row->label.empty();
        if (label != nullptr) {
            label->Node().SetActive(labelled);
            if (labelled) {
                label->SetText(row->label);
                label->Node().SetLocalPosition({contentLeft, y, 0});
            }
        }
        // Cards beyond the pictures in the pool's row are not shown.
        const std::size_t n = row == nullptr ? 0 : std::min(row->cards.size(), rowCards[r].size());
        // A labelled row starts after its label; a row without one is centred.
        const float start = labelled ? contentLeft + labelWidth + cardPitch / 2
                                     : -(static_cast<float>(n) - 1) * cardPitch / 2;
        for (std::size_t k = 0; k < rowCards[r].size(); ++k) {
            MgImage* card = rowCards[r][k];
            if (card == nullptr) continue;
            card->Node().SetActive(k < n);
            if (k >= n) continue;
            if (sprites) card->SetTexture(sprites(row->cards[k]));
            card->Node().SetLocalPosition({start + static_cast<float>(k) * cardPitch, y, 0});
        }
        if (row != nullptr) y -= rowPitch;
    }

    if (body != nullptr) {
        std::string text;
        for (const std::string& line : page.lines) {
            if (!text.empty()) text += '\n';
            text += line;
        }
        // Set before the placing below, which needs the height of this very text.
        body->SetText(text);
        // The sentences hang from just below the last row.
        const float top = page.rows.empty() ? rowsTop + rowPitch / 2 : y + rowPitch / 2 - bodyGap;
        // y is now one pitch below the last row's centre. With rowsTop 100, rowPitch 40, bodyGap
        // 10 and two rows it is 20, so the text's top is at 20 + 20 - 10 = 30, ten under the row's
        // lower edge. Half the height then turns that top into a centre.
        body->Node().SetLocalPosition({contentLeft, top - body->PreferredHeight() / 2, 0});
    }
    const int last = static_cast<int>(pages.size()) - 1;
    setActive(previous, _page > 0);
    setActive(next, _page < last);
}

void MgUiRulesGuide::OnRelay(const MgView* built) {
    MgUiDialogInputState::OnRelay(built);
    if (IsShown()) ShowPage(_page);
}

void MgUiRulesGuide::OnUpdate() {
    // F1 opens the guide over whatever is shown: it only reads.
    if (!_opened && MgKeys::WentDown(MgKeyTypes::Help)) {
        Open();
        // Ends the frame here, so no other key pressed in it turns a page of the guide just
        // opened.
        return;
    }
    // Not the Return that opened it from the menu in this frame: that one was the menu's.
    if (!_takeKeys()) return;
    using K = MgKeyTypes;
    if (MgKeys::WentDown(K::Left) || MgKeys::WentDown(K::Up)) OnClickPrevious();
    if (MgKeys::WentDown(K::Right) || MgKeys::WentDown(K::Down)) OnClickNext();
    if (MgKeys::WentDown(K::Enter)) {
        if (_page + 1 < static_cast<int>(pages.size()))
            OnClickNext();
        else
            OnClickClose();
    }
    // A digit past the last page, or of the page already shown, does nothing.
    for (int d = 0; d < static_cast<int>(std::size(kDigits)); ++d)
        if (MgKeys::WentDown(kDigits[d]) && d < static_cast<int>(pages.size()) && d != _page) {
            MgUiSound::Fx(MgAudio::Types::Click);
            ShowPage(d);
        }
}
