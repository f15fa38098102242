#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MgColor.h"
#include "platform/MgLocalText.h"
#include "search/MgGameReview.h"
#include "ui/MgUiDialogInputState.h"
#include "ui/MgUiSprites.h"

class MgImage;
class MgText;

// The post-game review ("복기"), opened from the result: one row per decision of the user in the
// game just played (each hand card, each go or stop) with the worth of the choice made and of
// the master's, the mistakes in the warning colour with what they cost, and the biggest one
// explained in a sentence. It weighs the decisions when it opens (MgGameReview), on the
// master's own stream for each, so the game's stream is left as it was.
class MgUiReview : public MgUiDialogInputState {
public:
    static inline MgUiReview* Instance = nullptr;
    static constexpr std::string_view InputStateName = "review";

    // The scene's wording: the rows by kind, the explanations, the note (filled with its
    // figure), and a card's name.
    struct Texts {
        MgLocalText empty, cardGood, cardOther, cardMistake, goGood, stopGood, goMistake,
            stopMistake, noMistake, biggestCard, biggestStop, biggestGo, note;
        int noteFigure = 0;
        std::function<std::string(int card)> cardName;
    };
    struct Row {
        MgNode* node = nullptr;
        MgText* text = nullptr;
        MgImage* made = nullptr;
        MgImage* best = nullptr;
    };

    MgUiReview() : MgUiDialogInputState(InputStateName) {}

    Texts texts;
    MgUiSprites sprites;
    std::vector<Row> rows;
    MgText* explanation = nullptr;
    MgText* note = nullptr;
    MgColor colorGood;
    MgColor colorMistake;

    void Open();
    // The review of another game, weighed already (a kept game's, from the history).
    void OpenWith(MgGameReview::Result result);
    void OnClickClose();
    void OnClickNo() override { OnClickClose(); }
    // What the last opening showed.
    const MgGameReview::Result& Shown() const { return _shown; }
    const MgGameReview* Recorder() const { return _recorder.get(); }

    // A worth in the search's points as the rows show it: "+2.5", "-1.0".
    static std::string Points(double value);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLanguageChanged() override;

private:
    void _fill();
    std::string _rowText(const MgGameReview::Reviewed& r) const;
    std::string _explain() const;
    std::unique_ptr<MgGameReview> _recorder;
    MgGameReview::Result _shown;
};
