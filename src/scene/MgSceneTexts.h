#pragma once

#include <array>
#include <string_view>

#include "platform/MgCatalogue.h"

// Every Korean text the table scene shows, in one place. Texts with "{0}" are format strings
// that a view fills later (usually with an amount in Korean number words). Texts the game's
// code builds itself (score details, hand names, toasts) stay with that code.
//
// Korean is the source: each text is shown through the message catalogue (po/), which gives it
// in the player's language, so every entry here needs one in each po/<code>.po.
namespace MgSceneTexts {

// A text of the scene, written in Korean; read as a string it is the chosen language's.
using Text = MgCatalogue::Entry;

// The title screen.
inline constexpr Text TitleName = "맞고";
inline constexpr Text TitleTapToStart = "화면을 누르면 시작합니다";

// Buttons shared by the dialogs.
inline constexpr Text ButtonOk = "확인";
inline constexpr Text ButtonYes = "예";
inline constexpr Text ButtonNo = "아니요";

// Go or stop.
inline constexpr Text GoStopTitle = "고? 스톱?";
inline constexpr Text GoStopDesc = "지금 스톱하면 {0}냥";
inline constexpr Text GoStopGo = "{0}고";
inline constexpr Text GoStopStop = "스톱";
inline constexpr Text GoStopBankruptcy = "스톱하면 상대 파산!";

// Shaking three cards of a month.
inline constexpr Text ChooseWaveTitle = "흔들기";
inline constexpr Text ChooseWaveDesc = "같은 달 세 장을 흔들면 점수가 두 배";
inline constexpr Text ChooseWaveYes = "흔들기";
inline constexpr Text ChooseWaveNo = "그냥 내기";
inline constexpr Text WaveTitle = "흔들었습니다!";

// Four cards of a month in hand.
inline constexpr Text ChongtongTitle = "총통";
inline constexpr Text ChongtongDesc = "같은 달 네 장이 손에 있습니다";
inline constexpr Text ChongtongGoOn = "계속하기";
inline constexpr Text ChongtongFinish = "총통 (7점)";

// The month-9 animal as a double pee.
inline constexpr Text Choose2peeTitle = "국진";
inline constexpr Text Choose2peeDesc = "국진을 쌍피로 쓰시겠습니까?";
inline constexpr Text Choose2peeYes = "쌍피로";
inline constexpr Text Choose2peeNo = "열끗으로";

// Which of two floor cards to take.
inline constexpr Text SelectTitle = "가져올 패를 고르세요";

// The big game.
inline constexpr Text JackpotTitle = "큰 판";
inline constexpr Text JackpotDesc = "광고를 보면 이번 판은 20배!";
inline constexpr Text JackpotYes = "광고 보기";
inline constexpr Text JackpotNo = "5배로 하기";

// Out of credits.
inline constexpr Text BankruptcyTitle = "파산";
inline constexpr Text BankruptcyDesc = "광고를 보면 {0}냥을 채워 드립니다";
// The advertisement would pay no more than the plain refill: only the refill is offered.
inline constexpr Text BankruptcyDescBasic = "{0}냥을 채워 드립니다";
inline constexpr Text BankruptcyBasic = "{0}냥 받기";
inline constexpr Text BankruptcyRecover = "광고 보고 {0}냥";

// The payment window of a first-turn bbuck, jjock or ddadak, and of a second bbuck.
inline constexpr Text Info1Bbuck = "첫뻑";
inline constexpr Text Info2Bbuck = "연뻑";
inline constexpr Text Info1Jjock = "첫쪽";
inline constexpr Text Info1Ddadak = "첫따닥";
inline constexpr Text InfoDesc = "{0}냥";

// Banners of special plays.
inline constexpr Text BannerDdadak = "따닥";
inline constexpr Text BannerBbuck = "뻑";
inline constexpr Text BannerJjock = "쪽";
inline constexpr Text BannerGetMyBbuck = "자뻑";
inline constexpr Text BannerSseul = "싹쓸이";
inline constexpr Text BannerBomb = "폭탄";

// Banners of combinations.
inline constexpr Text PaytableChungdan = "청단";
inline constexpr Text PaytableHongdan = "홍단";
inline constexpr Text PaytableChodan = "초단";
inline constexpr Text PaytableGodori = "고도리";
inline constexpr Text Paytable3Gwang = "삼광";
inline constexpr Text Paytable4Gwang = "사광";
inline constexpr Text Paytable5Gwang = "오광";
inline constexpr Text PaytableBi3Gwang = "비삼광";

// The go and stop announcements: "{0}고" filled with the go count, and the stop.
inline constexpr Text AnnounceGo = "{0}고";
inline constexpr Text AnnounceStop = "스톱";

// The result of a game.
inline constexpr Text ResultWin = "승리";
inline constexpr Text ResultLose = "패배";
inline constexpr Text Result3Bbuck = "삼뻑";
inline constexpr Text ResultChongtong = "총통";
inline constexpr Text ResultNagari = "나가리";
inline constexpr Text ResultNagariDesc = "다음 판은 {0}배";
inline constexpr Text ResultHoldForDetails = "누르고 있으면 자세히";
inline constexpr Text ResultConfirm = "다음 판";
inline constexpr Text ResultDoubleUp = "더블업";

// The level-up overlay.
inline constexpr Text LevelUpTitle = "레벨 업!";
inline constexpr Text LevelUpLevel = "레벨";

// The review request.
inline constexpr Text Review0Title = "맞고, 재미있으세요?";
inline constexpr Text Review0Yes = "재미있어요";
inline constexpr Text Review0No = "별로예요";
inline constexpr Text Review1Title = "고맙습니다!";
inline constexpr Text Review1Desc = "스토어에 별점을 남겨 주시겠어요?";
inline constexpr Text Review1Yes = "별점 주기";
inline constexpr Text Review1No = "다음에";
inline constexpr Text Review2Title = "아쉽네요";
inline constexpr Text Review2Desc = "스토어에 의견을 남겨 주시면 고치겠습니다";
inline constexpr Text Review2Yes = "의견 남기기";
inline constexpr Text Review2No = "괜찮아요";

// The score board and the money displays (the HUD).
inline constexpr Text JackpotNow = "큰 판";
inline constexpr Text JackpotNext = "다음 판 큰 판";
inline constexpr Text JackpotAfterNext = "다다음 큰 판";
inline constexpr Text JackpotIn = "{0}판 후 큰 판";
inline constexpr Text HudMoneyUnit = "냥";
inline constexpr Text HudLevel = "레벨 {0}";
inline constexpr Text HudAmountScore = "점당 {0}냥";
inline constexpr Text HudTimesPostfix = "배";
inline constexpr Text HudScoreUnit = "점";
inline constexpr Text HudFirst = "선";
// At the seat to move.
inline constexpr Text TurnMine = "내 차례";
inline constexpr Text TurnComputer = "상대 차례";
inline constexpr Text HudMe = "나";
inline constexpr Text HudComputer = "상대";
inline constexpr Text BakGwang = "광박";
inline constexpr Text BakMung = "멍박";
inline constexpr Text BakPee = "피박";
inline constexpr Text AlarmOgwang = {"alarm", "오광"};
inline constexpr Text AlarmGodori = {"alarm", "고도리"};
inline constexpr Text AlarmChungdan = {"alarm", "청단"};
inline constexpr Text AlarmHongdan = {"alarm", "홍단"};
inline constexpr Text AlarmChodan = {"alarm", "초단"};
// The captured-card details.
inline constexpr Text DetailsGwangs = "광";
inline constexpr Text DetailsMungs = "열끗";
inline constexpr Text DetailsTees = "띠";
inline constexpr Text DetailsPees = "피";
inline constexpr Text DetailsClose = "닫기";
// A save of the records that was not kept (the game plays on and saves again later).
inline constexpr Text SaveFailedProgress = "진행 상황을 저장하지 못했습니다";
inline constexpr Text SaveFailedOption = "설정을 저장하지 못했습니다";
// Records the store could not read at the start (the game then saves nothing over them).
inline constexpr Text RecordsNotRead = "저장된 기록을 읽지 못했습니다";
// A stored record the game could not use: kept aside, and the defaults took its place.
inline constexpr Text RecordResetProgress = "기록을 읽지 못해 따로 보관했습니다";
inline constexpr Text RecordResetOption = "설정을 읽지 못해 따로 보관했습니다";
// The double-up duel.
inline constexpr Text SubGameInfoHand = "상대 패: {0}";
inline constexpr Text SubGameInfoHint = "바닥 패 한 장을 고르세요";
inline constexpr Text SubGameWin = "이겼습니다!";
inline constexpr Text SubGameLose = "졌습니다";
inline constexpr Text SubGameDraw = "비겼습니다 · 다시 합니다";
inline constexpr Text SubGameRematchM94 = "멍텅구리 구사 · 다시 합니다";
inline constexpr Text SubGameRematch94 = "구사 · 다시 합니다";
inline constexpr Text SubGameOk = "확인";
inline constexpr Text SubGamePostfix = "냥";
inline constexpr Text SubGamePot = "판돈";
inline constexpr Text SubGamePotWin = "이기면";
// The duel dealt again (a draw, a 4-9 hand): the panel's line and the stake's label.
inline constexpr Text SubGameAgain = "같은 판돈으로 다시 겨룹니다";
inline constexpr Text SubGameAgainStake = "판돈 ";
inline constexpr Text SubGamePaytableButton = "족보";
// The board of hands, slot by slot: three columns of five, strongest first, then the specials.
// The board's cells are narrow: the long names have short words of their own (msgctxt "board").
inline constexpr std::array<Text, 15> SubGameBoard = {{
    {"board", "38광땡"},
    {"board", "광땡"},
    {"board", "땡"},
    "알리",
    "독사",
    "구삥",
    "장삥",
    "장사",
    "세륙",
    "갑오",
    "끗",
    "구사",
    {"board", "멍구사"},
    {"board", "땡잡이"},
    {"board", "암행어사"},
}};
inline constexpr Text SubGameBoardMe = "나";
inline constexpr Text SubGameBoardCom = {"board", "상대"};
// The table of hands: each kind with the cards that make it.
struct SubGameHand {
    Text name;
    Text cards;
};
inline constexpr Text SubGamePaytableTitle = "섯다 족보";
inline constexpr std::array<SubGameHand, 10> SubGameHands = {{
    {"삼팔광땡", "3월 광 + 8월 광"},
    {"광땡", "1월 광과 8월 광, 1월 광과 3월 광"},
    {"땡", "같은 달 두 장: 장땡(10월)부터 삥땡(1월)까지"},
    {"알리", "1월 + 2월"},
    {"독사", "1월 + 4월"},
    {"구삥", "1월 + 9월"},
    {"장삥", "1월 + 10월"},
    {"장사", "4월 + 10월"},
    {"세륙", "4월 + 6월"},
    {"끗", "두 장의 달 합의 끝자리: 갑오(9)~망통(0)"},
}};
inline constexpr Text SubGameSpecials = "특수 패: 진 쪽이 들었을 때만 힘을 씁니다";
inline constexpr std::array<SubGameHand, 4> SubGameSpecialHands = {{
    {"암행어사", "4월 열끗 + 7월 열끗: 일삼광땡을 잡습니다"},
    {"땡잡이", "3월 광 + 7월 열끗: 구땡~삥땡을 잡습니다"},
    {"멍텅구리구사", "4월 열끗 + 9월 열끗: 광땡이 아니면 다시"},
    {"구사", "4월 + 9월: 땡이 아니면 다시"},
}};
inline constexpr Text SubGamePaytableClose = "닫기";
// The desktop's stand-in for an advertisement.
inline constexpr Text AdTitle = "광고";
inline constexpr Text AdNote = "데스크톱에서는 광고 대신 이 화면이 보입니다";
inline constexpr Text AdClose = "닫기";
// What each advertisement gives the player, shown on its panel.
inline constexpr Text AdGetsGameover = "광고가 끝나면 다음 판을 시작합니다";
inline constexpr Text AdGetsJackpot = "끝까지 보면 이번 큰 판은 20배!";
inline constexpr Text AdGetsBankruptcy = "끝까지 보면 지난 판을 시작할 때의 돈을 채워 드립니다";

// The menu, its options and account buttons, and the top bar's button that opens it.
inline constexpr Text MenuButton = "메뉴";
inline constexpr Text MenuTitle = "메뉴";
inline constexpr Text MenuSfx = "효과음";
inline constexpr Text MenuVoice = "음성";
// Whose voice says the lines, a chip of the voice row shown only while the game reads in
// English: the Korean caller's or the English one's.
inline constexpr Text MenuVoiceKorean = "한국말";
inline constexpr Text MenuVoiceEnglish = "영어";
inline constexpr Text MenuSpeed = "속도";
inline constexpr Text MenuOn = "켜기";
inline constexpr Text MenuOff = "끄기";
inline constexpr Text MenuSpeedSlow = "느리게";
inline constexpr Text MenuSpeedNormal = "보통";
inline constexpr Text MenuSpeedFast = "빠르게";
// The language, each named in its own; a change shows from the next start.
inline constexpr Text MenuLanguage = "언어";
inline constexpr Text MenuLanguageKorean = "한국어";
inline constexpr Text MenuLanguageEnglish = "English";
// The computer's levels, weakest first.
inline constexpr Text MenuLevel = "상대";
inline constexpr Text MenuLevelNormal = "보통";
inline constexpr Text MenuLevelStrong = "강함";
inline constexpr Text MenuLevelMaster = "고수";
inline constexpr Text MenuAccount = "계정 연동";
inline constexpr Text MenuSignOut = "연동 해제";
inline constexpr Text MenuSave = "클라우드 저장";
inline constexpr Text MenuLoad = "클라우드 불러오기";
inline constexpr Text MenuRating = "이용 등급";
inline constexpr Text MenuClose = "닫기";

// The rating page: what the game is and is not.
inline constexpr Text RatingTitle = "이용 등급";
inline constexpr Text RatingLine0 = "이 게임은 실제 돈을 걸지 않습니다.";
inline constexpr Text RatingLine1 = "게임 속 냥은 사고팔 수 없고";
inline constexpr Text RatingLine2 = "현금으로 바꿀 수 없습니다.";
inline constexpr Text RatingLine3 = "지나친 게임은 삼가 주세요.";

// The exit question of the back key.
inline constexpr Text ExitTitle = "게임 종료";
inline constexpr Text ExitDesc = "게임을 종료하시겠습니까?";

// Loading the cloud copy.
inline constexpr Text DataLoadConfirmTitle = "클라우드 불러오기";
// {0} the copy's level, {1} its credits, {2} its games played.
inline constexpr Text DataLoadConfirmLine0 = "클라우드: 레벨 {0}, {1}냥, {2}판";
inline constexpr Text DataLoadConfirmLine1 = "지금의 기록을 이것으로 바꾸시겠습니까?";
inline constexpr Text DataLoadCompleteTitle = "불러오기 완료";
inline constexpr Text DataLoadCompleteLine0 = "클라우드의 기록을 불러왔습니다.";
inline constexpr Text DataLoadCompleteLine1 = "불러온 기록으로 계속합니다.";

// The hint: the top bar's button, and the tag over what the master would play or answer.
inline constexpr Text HintButton = "힌트";
inline constexpr Text HintTag = "고수의 수";

// The post-game review of the user's decisions, opened from the result.
inline constexpr Text ResultReview = "복기";
inline constexpr Text ReviewTitle = "복기";
inline constexpr Text ReviewClose = "닫기";
inline constexpr Text ReviewEmpty = "이번 판에는 돌아볼 선택이 없습니다.";
inline constexpr Text ReviewCardGood = "{0}번째 차례: 고른 패 {1}점, 고수의 수와 같습니다.";
inline constexpr Text ReviewCardOther = "{0}번째 차례: 고른 패 {1}점, 고수의 수 {2}점입니다.";
inline constexpr Text ReviewCardMistake =
    "{0}번째 차례: 고른 패 {1}점, 고수의 수 {2}점, {3}점 손해입니다.";
inline constexpr Text ReviewGoGood = "{0}번째 차례: 고 {1}점, 스톱 {2}점으로 잘 골랐습니다.";
inline constexpr Text ReviewStopGood = "{0}번째 차례: 스톱 {1}점, 고 {2}점으로 잘 골랐습니다.";
inline constexpr Text ReviewGoMistake =
    "{0}번째 차례: 고 {1}점, 스톱했다면 {2}점, {3}점 손해입니다.";
inline constexpr Text ReviewStopMistake =
    "{0}번째 차례: 스톱 {1}점, 고했다면 {2}점, {3}점 손해입니다.";
inline constexpr Text ReviewNoMistake = "이번 판에는 눈에 띄는 실수가 없습니다.";
inline constexpr Text ReviewBiggestCard =
    "가장 큰 실수는 {0}번째 차례입니다. 낸 패는 {1}, 고수의 수는 {2}였고, 평균 {3}점 차이가 "
    "납니다.";
inline constexpr Text ReviewBiggestStop =
    "가장 큰 실수는 {0}번째 차례의 스톱입니다. 고했다면 평균 {1}점, 스톱은 {2}점이어서 약 {3}점을 "
    "놓쳤습니다.";
inline constexpr Text ReviewBiggestGo =
    "가장 큰 실수는 {0}번째 차례의 고입니다. 스톱했다면 {1}점이 확실했는데, 고한 판은 평균 "
    "{2}점이어서 약 {3}점을 잃었습니다.";
inline constexpr Text ReviewNote =
    "점수는 그 순간부터 남은 판을 고수가 여러 번 두어 본 평균이며, 이긴 판에는 {0}점을 더해 "
    "셉니다.";
inline constexpr Text ReviewPoints = "{0}";
// A card by its month and kind, for the review's sentences.
inline constexpr Text CardName = "{0}월 {1}";
inline constexpr Text CardKindGwang = "광";
inline constexpr Text CardKindMung = "열끗";
inline constexpr Text CardKindTee = "띠";
inline constexpr Text CardKindDoublePee = "쌍피";
inline constexpr Text CardKindPee = "피";
inline constexpr Text CardBonus = "보너스 패";
inline constexpr Text CardSkip = "빈 패";

// The rules guide: pages of the cards and the rules. Every figure is a "{0}" filled from the
// rules themselves, so each text is a whole sentence whatever the number.
inline constexpr Text MenuRules = "규칙";
inline constexpr Text MenuRulesOpen = "보기";
// The desktop's row: each volume steps down on a click, and full screen comes and goes.
inline constexpr Text MenuFxVolume = "효과 {0}%";
inline constexpr Text MenuVoiceVolume = "음성 {0}%";
inline constexpr Text MenuFullScreen = "전체 화면";
inline constexpr Text GuidePrevious = "이전";
inline constexpr Text GuideNext = "다음";
inline constexpr Text GuideClose = "닫기";
inline constexpr Text GuidePageNumber = "{0} / {1}";
inline constexpr Text GuideKeys = "← → 넘기기 · Esc 닫기";

inline constexpr Text GuideCardsTitle = "화투 {0}장";
inline constexpr Text GuideCards0 = "화투는 열두 달, 달마다 네 장씩 모두 {0}장입니다.";
inline constexpr Text GuideCards1 =
    "세로 한 줄이 한 달로, 왼쪽이 1월 소나무, 오른쪽이 12월 비입니다.";
inline constexpr Text GuideCards2 = "이 게임은 보너스 패 {0}장을 더해 {1}장으로 합니다.";

inline constexpr Text GuideKindsTitle = "패의 종류";
inline constexpr Text GuideKindGwang = "광";
inline constexpr Text GuideKindMung = "열끗";
inline constexpr Text GuideKindTee = "띠";
inline constexpr Text GuideKindDoublePee = {"guide", "쌍피"};
inline constexpr Text GuideKindBonus = "보너스";
inline constexpr Text GuideKinds0 = "나머지 {0}장은 피입니다.";
inline constexpr Text GuideKinds1 =
    "쌍피는 피 {0}장으로, 보너스 패는 피 {1}장이나 {2}장으로 셉니다.";
inline constexpr Text GuideKinds2 = "9월 열끗(국진)은 먹을 때 열끗으로 둘지 쌍피로 쓸지 고릅니다.";

inline constexpr Text GuideTurnTitle = "한 차례";
inline constexpr Text GuideTurn0 = "손의 패 {0}장, 바닥에 {1}장을 깔고 시작합니다.";
inline constexpr Text GuideTurn1 =
    "자기 차례에는 손에서 한 장을 내고, 더미의 맨 위 한 장을 뒤집습니다.";
inline constexpr Text GuideTurn2 =
    "낸 패나 뒤집은 패가 바닥의 같은 달 패와 만나면 둘 다 가져옵니다.";
inline constexpr Text GuideTurn3 = "바닥에 같은 달이 두 장 있으면 그중 가져올 한 장을 고릅니다.";
inline constexpr Text GuideTurn4 = "짝이 없는 패는 바닥에 남습니다.";
inline constexpr Text GuideTurn5 = "손에서 보너스 패를 내면 그 패를 가져오고 한 장을 더 냅니다.";
inline constexpr Text GuideTurn6 = "가져온 패는 광, 열끗, 띠, 피로 모여 점수가 됩니다.";

inline constexpr Text GuideScoreTitle = "점수";
inline constexpr Text GuideSetGodori = "고도리";
inline constexpr Text GuideSetHongdan = {"guide", "홍단"};
inline constexpr Text GuideSetChungdan = {"guide", "청단"};
inline constexpr Text GuideSetChodan = "초단";
inline constexpr Text GuideScore0 = "피는 {0}장부터 1점이고, 한 장마다 1점씩 더합니다.";
inline constexpr Text GuideScore1 =
    "띠는 {0}장부터, 열끗은 {1}장부터 1점이고, 한 장마다 1점씩 더합니다.";
inline constexpr Text GuideScore2 =
    "광은 3장에 {0}점, 4장에 {1}점, 5장에 {2}점이고, 비광이 든 3장은 {3}점입니다.";
inline constexpr Text GuideScore3 = "고도리는 {0}점, 홍단과 청단과 초단은 저마다 {1}점입니다.";
inline constexpr Text GuideScore4 = "열끗이 {0}장 이상이면 점수가 두 배입니다.";

inline constexpr Text GuideGoTitle = "고와 스톱";
inline constexpr Text GuideGo0 = "점수가 {0}점 이상 나면 고와 스톱 가운데 하나를 고릅니다.";
inline constexpr Text GuideGo1 = "스톱하면 판이 끝나고 진 쪽이 점수만큼 냅니다.";
inline constexpr Text GuideGo2 = "고하면 판이 이어지고, 고마다 {0}점이 더해집니다.";
inline constexpr Text GuideGo3 = "{0}고부터는 고할 때마다 점수가 두 배가 됩니다.";
inline constexpr Text GuideGo4 = "고한 뒤에는 점수가 더 올라야 다시 고와 스톱을 고릅니다.";
inline constexpr Text GuideGo5 = "고한 쪽이 지면 고박으로 두 배를 냅니다.";
inline constexpr Text GuideGo6 = "마지막 차례에 점수가 나면 묻지 않고 스톱합니다.";

inline constexpr Text GuideBakTitle = "배수와 박";
inline constexpr Text GuideBak0 =
    "흔들기: 같은 달 세 장을 든 채 그중 한 장을 내며 흔들면 점수가 {0}배입니다.";
inline constexpr Text GuideBak1 =
    "폭탄: 같은 달 세 장을 한꺼번에 내어 바닥의 한 장을 먹으면 점수가 {0}배입니다.";
inline constexpr Text GuideBak2 = "박은 진 쪽이 내는 돈을 하나마다 {0}배로 늘립니다.";
inline constexpr Text GuideBak3 = "광박: 이긴 쪽이 광 {0}장 이상인데 진 쪽에 광이 없을 때입니다.";
inline constexpr Text GuideBak4 =
    "피박: 이긴 쪽이 피 {0}장 이상인데 진 쪽의 피가 1장에서 {1}장일 때입니다.";
inline constexpr Text GuideBak5 =
    "멍박: 이긴 쪽이 열끗 {0}장 이상인데 진 쪽에 열끗이 없을 때입니다.";
inline constexpr Text GuideBak6 = "고박: 진 쪽이 고를 부른 적이 있을 때입니다.";

inline constexpr Text GuideSpecialTitle = "뻑, 쪽, 따닥, 싹쓸이";
inline constexpr Text GuideSpecial0 =
    "뻑: 낸 패를 먹었는데 뒤집은 패도 같은 달이면 세 장이 바닥에 묶입니다.";
inline constexpr Text GuideSpecial1 =
    "묶인 뻑을 먹으면 상대의 피 {0}장을, 자기가 싼 뻑이면 {1}장을 받습니다.";
inline constexpr Text GuideSpecial2 =
    "쪽: 짝 없이 낸 패에 뒤집은 패가 붙으면 상대의 피 {0}장을 받습니다.";
inline constexpr Text GuideSpecial3 =
    "따닥: 바닥의 같은 달 두 장을 낸 패와 뒤집은 패로 다 먹으면 피 {0}장을 받습니다.";
inline constexpr Text GuideSpecial4 = "싹쓸이: 바닥을 모두 쓸어 오면 피 {0}장을 받습니다.";
inline constexpr Text GuideSpecial5 =
    "첫 차례의 뻑, 쪽, 따닥은 곧바로 점당 냥의 {0}배를, 첫 두 차례 연이은 뻑은 {1}배를 받습니다.";

inline constexpr Text GuideEndsTitle = "총통, 삼뻑, 나가리";
inline constexpr Text GuideEnds0 =
    "총통: 같은 달 네 장을 손에 받으면 {0}점으로 끝내거나 그대로 칠 수 있습니다.";
inline constexpr Text GuideEnds1 = "삼뻑: 한 판에 뻑을 세 번 싸면 {0}점으로 이깁니다.";
inline constexpr Text GuideEnds2 =
    "나가리: 아무도 나지 못하면 비기고, 다음 판은 판돈이 {0}배입니다.";
inline constexpr Text GuideEnds3 = "바닥에 같은 달 네 장이 깔리면 그 판은 다시 돌립니다.";

inline constexpr Text GuideMoneyTitle = "판돈과 레벨";
inline constexpr Text GuideMoney0 = "진 쪽은 점수에 점당 냥과 배수를 곱한 만큼 냅니다.";
inline constexpr Text GuideMoneyStake = "레벨 {0}: 점당 {1}냥";
inline constexpr Text GuideMoney1 =
    "상대의 냥이 바닥나면 레벨이 오르고, 더 부자인 상대를 만납니다.";
inline constexpr Text GuideMoney2 =
    "내 냥이 바닥나면 점당 냥의 {0}배를 채워 주고, 광고를 보면 그 판을 시작할 때의 냥으로 채워 "
    "줍니다.";
inline constexpr Text GuideMoney3 = "{0}판마다 큰 판이 와서 판돈이 {1}배, 광고를 보면 {2}배입니다.";

inline constexpr Text GuideDuelTitle = "더블업";
inline constexpr Text GuideDuel0 = "이긴 판의 돈을 걸고, 두 장의 섯다 족보로 상대와 겨룹니다.";
inline constexpr Text GuideDuelHand = "{0}: {1}";

inline constexpr Text GuideKeysTitle = "조작";
inline constexpr Text GuideKeys0 =
    "손의 패를 누르거나, 숫자 키 1부터 0까지로 첫 장부터 열 번째 장을 냅니다.";
inline constexpr Text GuideKeys1 =
    "물음에는 단추를 누르거나, Y와 N(고는 G, 스톱은 S)으로 답합니다.";
inline constexpr Text GuideKeys2 =
    "화살표로 단추를 옮기고 Enter로 누릅니다. Esc는 앞의 창을 닫습니다.";
inline constexpr Text GuideKeys3 = "이 안내는 ←와 →로 넘기고, Esc나 닫기로 닫습니다.";

// The statistics screen of the menu, counted from the journal of finished games.
inline constexpr Text MenuStats = {"menu", "통계"};
inline constexpr Text MenuStatsOpen = "보기";
inline constexpr Text StatsTitle = "통계";
inline constexpr Text StatsClose = "닫기";
inline constexpr Text StatsEmpty0 = "아직 끝난 판이 없습니다.";
inline constexpr Text StatsEmpty1 = "한 판을 끝내면 여기에 기록이 쌓입니다.";
inline constexpr Text StatsDamaged = "읽을 수 없는 기록 {0}개는 빼고 셉니다.";
inline constexpr Text StatsGames = "판 수";
inline constexpr Text StatsGamesValue = "{0}판";
inline constexpr Text StatsResults = "승 · 패 · 무";
inline constexpr Text StatsResultsValue = "{0} · {1} · {2}";
inline constexpr Text StatsWinRate = "승률";
inline constexpr Text StatsPercent = "{0}%";
inline constexpr Text StatsBiggestWin = "최대 승리";
inline constexpr Text StatsBiggestLoss = "최대 패배";
inline constexpr Text StatsMoney = "{0}냥";
inline constexpr Text StatsNoMoney = "-";
inline constexpr Text StatsWinStreak = "최장 연승";
inline constexpr Text StatsLossStreak = "최장 연패";
inline constexpr Text StatsStreakValue = "{0}판";
inline constexpr Text StatsGo = "고 성공";
inline constexpr Text StatsGoValue = "{1} / {0}판";
inline constexpr Text StatsSpecial = "특수 패";
inline constexpr Text StatsBak = "박";
inline constexpr Text StatsBbuck = "뻑";
inline constexpr Text StatsDuel = "대결";
inline constexpr Text StatsDuelValue = "{0}승 {1}패";
inline constexpr Text StatsLevelsTitle = "상대별";
inline constexpr Text StatsLevelValue = "{0}판 · {1}승 {2}패 {3}무 · 승률 {4}";
inline constexpr Text StatsLevelNone = "-";
inline constexpr Text StatsCreditsTitle = "판마다 가진 냥";
inline constexpr Text StatsBlocksTitle = "{0}판씩 묶은 결과 (최근)";
inline constexpr Text StatsBlockWins = "승";
inline constexpr Text StatsBlockLosses = "패";
inline constexpr Text StatsBlockDraws = "무";
inline constexpr Text StatsKeys = "Esc나 Enter로 닫습니다.";
inline constexpr Text StatsKeysPages = "↑↓로 수치와 차트를 넘기고 Esc로 닫습니다.";
inline constexpr Text StatsPageFigures = "수치";
inline constexpr Text StatsPageCharts = "차트";
inline constexpr Text StatsRateTitle = "승률의 흐름";
inline constexpr Text StatsRateRecent = "최근 {0}판";
inline constexpr Text StatsRateOverall = "전체";
inline constexpr Text StatsLevelHistoryTitle = "판마다 레벨";
inline constexpr Text StatsHintsValue = "{0}번 · 판당 {1}";
inline constexpr Text StatsPlaysTitle = "특수 패와 박 (나 · 상대)";
inline constexpr Text StatsSteals = "피 뺏기";
inline constexpr Text StatsHints = {"stats", "힌트"};
inline constexpr Text StatsPlaysValue = "{0} · {1}";

inline constexpr Text StatsHistory = "지난 판";

// The list of past games, newest first.
inline constexpr Text HistoryTitle = "지난 판";
inline constexpr Text HistoryWon = "승";
inline constexpr Text HistoryLost = "패";
inline constexpr Text HistoryDraw = "무";
inline constexpr Text HistoryVoid = "나가리";
inline constexpr Text HistoryGain = "+{0}냥";
inline constexpr Text HistoryLoss = "-{0}냥";
inline constexpr Text HistoryEven = "0냥";
inline constexpr Text HistoryPosition = "{0}-{1} / {2}판";
inline constexpr Text HistoryKeys =
    "↑↓와 휠로 한 줄씩, ←→로 한 쪽씩 넘기고 Esc나 Enter로 닫습니다.";
inline constexpr Text HistoryActionKeys = "고른 판은 P로 다시 보고, R로 복기합니다.";
// The chosen game's number in the journal (as `matgo --replay N` takes it) and its date.
inline constexpr Text HistoryWhen = "#{0}  {1}";
inline constexpr Text HistoryReplay = "다시 보기";
inline constexpr Text HistoryReview = "복기";
inline constexpr Text HistoryCannotReplay = "이 판은 이 버전에서 다시 둘 수 없습니다";
inline constexpr Text HistoryDuelRunning = "대결을 마친 뒤에 다시 볼 수 있습니다";

// A kept game played again on the table: its controls where the top bar's buttons stand.
inline constexpr Text ReplayPause = "멈춤";
inline constexpr Text ReplayPlay = "재생";
inline constexpr Text ReplayStep = "한 수";
inline constexpr Text ReplaySpeed = "{0}x";
inline constexpr Text ReplayClose = "닫기";

}  // namespace MgSceneTexts
