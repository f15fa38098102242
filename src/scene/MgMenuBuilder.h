#pragma once

class MgNode;
class MgGpgs;
class MgUiDialogDataLoadComplete;
class MgUiDialogDataLoadConfirm;
class MgUiDialogExit;
class MgUiMenu;
class MgUiRating;
class MgUiTop;

// What surrounds the game: the top bar's menu button, the menu with its options and account
// buttons, the rating page, the exit question and the two cloud-load dialogs, to which the games
// account (built with the other services, MgServicesBuilder) answers. The dialogs sit over
// everything of the table, in the look of MgSceneStyle with the wording of MgSceneTexts.
class MgMenuBuilder {
public:
    struct Views {
        MgUiTop* top = nullptr;
        MgUiMenu* menu = nullptr;
        MgUiRating* rating = nullptr;
        MgUiDialogExit* exit = nullptr;
        MgUiDialogDataLoadConfirm* loadConfirm = nullptr;
        MgUiDialogDataLoadComplete* loadComplete = nullptr;
    };

    struct Options {
        // The games account, whose toasts and questions this menu's dialogs show; none leaves
        // it unwired.
        MgGpgs* gpgs = nullptr;
        // Pixels per canvas unit.
        float scale = 1.0f;
        // The top bar when it was built beforehand (BuildTop) where it belongs in the table's
        // order; none: it is built here, over `parent`'s earlier children.
        MgUiTop* top = nullptr;
    };

    // `parent` spans the canvas (origin at its lower-left corner) and is in the scene, after
    // the records were loaded and the services built.
    static Views Build(MgNode& parent, const Options& options);
    // The top bar alone, as the last child of `parent` (which spans the canvas): whatever is
    // added to `parent` later covers it, so a modal dialog's back dims it and takes its taps.
    static MgUiTop& BuildTop(MgNode& parent, float scale);
};
