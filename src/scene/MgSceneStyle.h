#pragma once

#include "platform/MgColor.h"

// The one look of the table scene, shared by every builder: dialogs are dark lacquer panels with
// a thin gold rim, a bold title and two buttons (the affirmative on the right, warm red; the
// other muted); amounts are set in the bold number font, gold on dark; banners for special plays
// are large, bold and short-lived, each in its own colour. Sizes are canvas units of the
// 1080-wide portrait canvas; font sizes are em sizes.
namespace MgSceneStyle {

// The full-screen back of a modal dialog: dims the table and takes every tap beneath.
inline constexpr MgColor Backdrop = MgColor::Rgb(0x000000, 0.55f);

// Panels.
inline constexpr MgColor PanelTop = MgColor::Rgb(0x2a1c17);
inline constexpr MgColor PanelBottom = MgColor::Rgb(0x140d0b);
inline constexpr MgColor PanelRim = MgColor::Rgb(0xd4a94a);
inline constexpr MgColor PanelRimShade = MgColor::Rgb(0x8a6a2a);
inline constexpr MgColor PanelDivider = MgColor::Rgb(0xd4a94a, 0.35f);
inline constexpr float PanelRimWidth = 4.0f;
// The rim sits this far inside the panel's edge, leaving a dark border outside it.
inline constexpr float PanelRimInset = 10.0f;
inline constexpr float PanelRadius = 28.0f;
inline constexpr float PanelPadding = 48.0f;
// Standard dialog panel widths: a question, and a dialog that shows cards.
inline constexpr float PanelWidth = 860.0f;
inline constexpr float PanelWideWidth = 940.0f;

// Buttons.
inline constexpr MgColor ButtonYes = MgColor::Rgb(0xc0392b);
inline constexpr MgColor ButtonYesRim = MgColor::Rgb(0xf0b060);
inline constexpr MgColor ButtonNo = MgColor::Rgb(0x4a403a);
inline constexpr MgColor ButtonNoRim = MgColor::Rgb(0x8a7a6a);
inline constexpr MgColor ButtonText = MgColor::Rgb(0xfff6e6);
inline constexpr float ButtonWidth = 340.0f;
inline constexpr float ButtonHeight = 120.0f;
inline constexpr float ButtonRadius = 22.0f;
inline constexpr float ButtonRimWidth = 3.0f;
inline constexpr float ButtonGap = 40.0f;
// The scale of a held button and the length of its press tween.
inline constexpr float ButtonDownedScale = 0.92f;
inline constexpr float ButtonPressSeconds = 0.06f;

// Texts.
inline constexpr MgColor TitleText = MgColor::Rgb(0xf7e3b0);
inline constexpr MgColor BodyText = MgColor::Rgb(0xeadfca);
inline constexpr MgColor MutedText = MgColor::Rgb(0xa89a88);
inline constexpr MgColor AmountText = MgColor::Rgb(0xffcc33);
inline constexpr MgColor WarningText = MgColor::Rgb(0xff5a4a);

// Font sizes.
inline constexpr float TitleSize = 68.0f;
inline constexpr float BodySize = 44.0f;
inline constexpr float SmallSize = 34.0f;
inline constexpr float ButtonTextSize = 50.0f;
inline constexpr float AmountNumberSize = 64.0f;
inline constexpr float AmountWordSize = 46.0f;
inline constexpr float BannerSize = 220.0f;
inline constexpr float BannerSmallSize = 150.0f;
inline constexpr float BadgeTextSize = 30.0f;
inline constexpr float ToastSize = 40.0f;

// Banners: a bold word with a dark outline, each special play in its own colour.
inline constexpr MgColor BannerOutline = MgColor::Rgb(0x1a0f08);
inline constexpr float BannerOutlineWidth = 12.0f;
inline constexpr MgColor BannerBbuck = MgColor::Rgb(0xc98a3a);
inline constexpr MgColor BannerJjock = MgColor::Rgb(0xff7ab8);
inline constexpr MgColor BannerDdadak = MgColor::Rgb(0x4ad0ff);
inline constexpr MgColor BannerGetBbuck = MgColor::Rgb(0xffd24a);
inline constexpr MgColor BannerSseul = MgColor::Rgb(0x7cf07c);
inline constexpr MgColor BannerBomb = MgColor::Rgb(0xff4a2a);
inline constexpr MgColor BannerGo = MgColor::Rgb(0xff3b2f);
inline constexpr MgColor BannerStop = MgColor::Rgb(0x3b8cff);
inline constexpr MgColor BannerRibbonBlue = MgColor::Rgb(0x4a8cff);
inline constexpr MgColor BannerRibbonRed = MgColor::Rgb(0xff4a4a);
inline constexpr MgColor BannerRibbonGrass = MgColor::Rgb(0x9ee06a);
inline constexpr MgColor BannerBirds = MgColor::Rgb(0xffe14a);
inline constexpr MgColor BannerBrights = MgColor::Rgb(0xffb020);
inline constexpr MgColor BannerLevelUp = MgColor::Rgb(0xffd700);

// The toast: a small dark pill near the top.
inline constexpr MgColor ToastBack = MgColor::Rgb(0x140d0b, 0.88f);
inline constexpr float ToastHeight = 96.0f;
inline constexpr float ToastRadius = 48.0f;

// Small HUD badges, legible at the phone size.
inline constexpr MgColor BadgeBack = MgColor::Rgb(0x140d0b, 0.8f);
inline constexpr float BadgeRadius = 16.0f;

// The score board: pile badges (a pile that scores turns light), the bak warnings, the alarms of
// a combination one card away, the seats' score chips and the money texts.
inline constexpr MgColor BadgeNormalBack = MgColor::Rgb(0x140d0b, 0.85f);
inline constexpr MgColor BadgeNormalLabel = MgColor::Rgb(0xfff6e6);
inline constexpr MgColor BadgeScoredBack = MgColor::Rgb(0xffcc33);
inline constexpr MgColor BadgeScoredLabel = MgColor::Rgb(0x140d0b);
inline constexpr MgColor BakBack = MgColor::Rgb(0xc0392b, 0.92f);
inline constexpr MgColor BakText = MgColor::Rgb(0xfff6e6);
inline constexpr MgColor AlarmText = MgColor::Rgb(0x140d0b);
inline constexpr MgColor ScoreChipBack = MgColor::Rgb(0x140d0b, 0.8f);
inline constexpr MgColor FirstMarkBack = MgColor::Rgb(0xc0392b);
// The marker of the seat to move: gold with dark words, as the gold ring of the keys.
inline constexpr MgColor TurnMarkerBack = MgColor::Rgb(0xf2c14e);
inline constexpr MgColor TurnMarkerText = MgColor::Rgb(0x2a1a08);
inline constexpr MgColor HudMutedText = MgColor::Rgb(0xeadfca, 0.85f);
inline constexpr MgColor LastWinsPositive = MgColor::Rgb(0xffeb04);
inline constexpr MgColor LastWinsNegative = MgColor::Rgb(0xff4a3a);
inline constexpr MgColor TimesText = MgColor::Rgb(0xffd24a);
inline constexpr float HudTagSize = 30.0f;
inline constexpr float HudScoreSize = 44.0f;
inline constexpr float HudCreditNumberSize = 44.0f;
inline constexpr float HudCreditWordSize = 32.0f;
inline constexpr float HudSmallNumberSize = 32.0f;
inline constexpr float HudSmallWordSize = 30.0f;
inline constexpr float HudTimesSize = 150.0f;

// The double-up duel: the board of hands (a dark cell per kind, each side's marker in its own
// colour with a small badge naming the side), the hand names beside the cards, the stake.
inline constexpr MgColor BoardCellBack = MgColor::Rgb(0x140d0b, 0.72f);
inline constexpr MgColor BoardCellText = MgColor::Rgb(0xeadfca, 0.8f);
inline constexpr MgColor BoardMarkerMe = MgColor::Rgb(0xffcc33, 0.92f);
inline constexpr MgColor BoardMarkerCom = MgColor::Rgb(0xc0392b, 0.92f);
inline constexpr MgColor BoardMarkerMeText = MgColor::Rgb(0x140d0b);
inline constexpr MgColor BoardMarkerComText = MgColor::Rgb(0xfff6e6);
inline constexpr MgColor HandNameBack = MgColor::Rgb(0x140d0b, 0.85f);
inline constexpr float BoardCellSize = 30.0f;
inline constexpr float BoardBadgeSize = 30.0f;
inline constexpr float HandNameSize = 44.0f;
inline constexpr float PotLabelSize = 32.0f;
inline constexpr float PotAmountSize = 44.0f;
inline constexpr float PaytableNameSize = 38.0f;
inline constexpr float PaytableCardsSize = 30.0f;

}  // namespace MgSceneStyle
