#pragma once

class MgCardTextures;
class MgNode;
class MgUiDialogBankruptcy;
class MgUiDialogChoose2pee;
class MgUiDialogChooseChongtong;
class MgUiDialogChooseWave;
class MgUiDialogGoStop;
class MgUiDialogInfo;
class MgUiDialogJackpot;
class MgUiDialogSelect;
class MgUiDialogRequestReview0;
class MgUiDialogRequestReview1;
class MgUiDialogRequestReview2;
class MgUiDialogResult;
class MgUiDialogToast;
class MgUiDialogWave;

// The table's dialogs: the decisions of a game (go or stop, shake, chongtong, the double pee,
// one of two floor cards, the big game, the refill), the shake shown, the payment window and the
// toast, the result of a game and the review request. Each is centred on the canvas over everything
// of the table, in the look of MgSceneStyle with the wording of MgSceneTexts.
class MgDialogsBuilder {
public:
    struct Views {
        MgUiDialogGoStop* goStop = nullptr;
        MgUiDialogChooseWave* chooseWave = nullptr;
        MgUiDialogChooseChongtong* chooseChongtong = nullptr;
        MgUiDialogChoose2pee* choose2pee = nullptr;
        MgUiDialogSelect* select = nullptr;
        MgUiDialogWave* wave = nullptr;
        MgUiDialogJackpot* jackpot = nullptr;
        MgUiDialogBankruptcy* bankruptcy = nullptr;
        MgUiDialogInfo* info = nullptr;
        MgUiDialogToast* toast = nullptr;
        MgUiDialogResult* result = nullptr;
        MgUiDialogRequestReview0* review0 = nullptr;
        MgUiDialogRequestReview1* review1 = nullptr;
        MgUiDialogRequestReview2* review2 = nullptr;
    };

    // `parent` spans the canvas (origin at its lower-left corner); `scale` is pixels per unit.
    static Views Build(MgNode& parent, MgCardTextures& cards, float scale);
};
