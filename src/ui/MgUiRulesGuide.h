#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MgLocalText.h"
#include "ui/MgUiDialogInputState.h"
#include "ui/MgUiSprites.h"

class MgImage;
class MgText;
class MgUiButtonScale;

// The rules guide of the menu: pages of card pictures and sentences that the scene writes from
// the rules' own figures. The pages turn with the previous and next buttons, Left and Right,
// and the digits (1 the first page); Enter turns to the next page and closes on the last; the
// back key and the close button close it. It only reads: no engine is called while it is open.
class MgUiRulesGuide : public MgUiDialogInputState {
public:
    static inline MgUiRulesGuide* Instance = nullptr;
    static constexpr std::string_view InputStateName = "rules";
    static constexpr int MaxRows = 5;
    static constexpr int MaxCardsPerRow = 12;

    // A row of card pictures, with a label before it or none.
    struct Row {
        std::string label;
        std::vector<int> cards;
    };
    struct Page {
        std::string title;
        std::vector<Row> rows;
        // Whole sentences, one a line (a line too wide wraps).
        std::vector<std::string> lines;
    };

    MgUiRulesGuide() : MgUiDialogInputState(InputStateName) {}

    std::vector<Page> pages;
    // Writes the pages again in the language chosen now.
    std::function<std::vector<Page>()> writePages;
    MgUiSprites sprites;
    MgText* title = nullptr;
    MgText* body = nullptr;
    MgText* pageNumber = nullptr;
    // The page number's format, "{0} / {1}".
    MgLocalText pageNumberFormat;
    // MaxRows labels and rows of MaxCardsPerRow pictures, laid out as each page needs.
    std::vector<MgText*> rowLabels;
    std::vector<std::vector<MgImage*>> rowCards;
    MgUiButtonScale* previous = nullptr;
    MgUiButtonScale* next = nullptr;
    // The layout, in the panel's units: the first row's centre, the rows' and cards' pitches,
    // the room a label takes before its cards, the left edge of the content, and where the
    // sentences start below the last row (or from the rows' top when a page has none).
    float rowsTop = 0.0f;
    float rowPitch = 0.0f;
    float cardPitch = 0.0f;
    float labelWidth = 0.0f;
    float contentLeft = 0.0f;
    float contentWidth = 0.0f;
    float bodyGap = 0.0f;

    void Open();
    int PageIndex() const { return _page; }
    void ShowPage(int index);
    void OnClickPrevious() { _turn(-1); }
    void OnClickNext() { _turn(1); }
    void OnClickClose();
    // The back key.
    void OnClickNo() override { OnClickClose(); }

protected:
    // The page shown is set again in the places of the new layout.
    void OnRelay(const MgView* built) override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLanguageChanged() override;

private:
    void _turn(int step);
    int _page = 0;
};
