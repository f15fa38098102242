#pragma once

#include <array>
#include <string_view>

// Every Korean text the table scene shows, in one place. Texts with "{0}" are format strings
// that a view fills later (usually with an amount in Korean number words). Texts the game's
// code builds itself (score details, hand names, toasts) stay with that code.
namespace MgSceneTexts {

// The title screen.
inline constexpr std::string_view TitleName = "맞고";
inline constexpr std::string_view TitleTapToStart = "화면을 누르면 시작합니다";

// Buttons shared by the dialogs.
inline constexpr std::string_view ButtonOk = "확인";
inline constexpr std::string_view ButtonYes = "예";
inline constexpr std::string_view ButtonNo = "아니요";

// Go or stop.
inline constexpr std::string_view GoStopTitle = "고? 스톱?";
inline constexpr std::string_view GoStopDesc = "지금 스톱하면 {0}냥";
inline constexpr std::string_view GoStopGo = "{0}고";
inline constexpr std::string_view GoStopStop = "스톱";
inline constexpr std::string_view GoStopBankruptcy = "스톱하면 상대 파산!";

// Shaking three cards of a month.
inline constexpr std::string_view ChooseWaveTitle = "흔들기";
inline constexpr std::string_view ChooseWaveDesc = "같은 달 세 장을 흔들면 점수가 두 배";
inline constexpr std::string_view ChooseWaveYes = "흔들기";
inline constexpr std::string_view ChooseWaveNo = "그냥 내기";
inline constexpr std::string_view WaveTitle = "흔들었습니다!";

// Four cards of a month in hand.
inline constexpr std::string_view ChongtongTitle = "총통";
inline constexpr std::string_view ChongtongDesc = "같은 달 네 장이 손에 있습니다";
inline constexpr std::string_view ChongtongGoOn = "계속하기";
inline constexpr std::string_view ChongtongFinish = "총통 (7점)";

// The month-9 animal as a double pee.
inline constexpr std::string_view Choose2peeTitle = "국진";
inline constexpr std::string_view Choose2peeDesc = "국진을 쌍피로 쓰시겠습니까?";
inline constexpr std::string_view Choose2peeYes = "쌍피로";
inline constexpr std::string_view Choose2peeNo = "열끗으로";

// Which of two floor cards to take.
inline constexpr std::string_view SelectTitle = "가져올 패를 고르세요";

// The big game.
inline constexpr std::string_view JackpotTitle = "큰 판";
inline constexpr std::string_view JackpotDesc = "광고를 보면 이번 판은 20배!";
inline constexpr std::string_view JackpotYes = "광고 보기";
inline constexpr std::string_view JackpotNo = "5배로 하기";

// Out of credits.
inline constexpr std::string_view BankruptcyTitle = "파산";
inline constexpr std::string_view BankruptcyDesc = "광고를 보면 {0}냥을 채워 드립니다";
inline constexpr std::string_view BankruptcyBasic = "{0}냥 받기";
inline constexpr std::string_view BankruptcyRecover = "광고 보고 {0}냥";

// The payment window of a first-turn bbuck, jjock or ddadak, and of a second bbuck.
inline constexpr std::string_view Info1Bbuck = "첫뻑";
inline constexpr std::string_view Info2Bbuck = "연뻑";
inline constexpr std::string_view Info1Jjock = "첫쪽";
inline constexpr std::string_view Info1Ddadak = "첫따닥";
inline constexpr std::string_view InfoDesc = "{0}냥";

// Banners of special plays.
inline constexpr std::string_view BannerDdadak = "따닥";
inline constexpr std::string_view BannerBbuck = "뻑";
inline constexpr std::string_view BannerJjock = "쪽";
inline constexpr std::string_view BannerGetMyBbuck = "자뻑";
inline constexpr std::string_view BannerSseul = "싹쓸이";
inline constexpr std::string_view BannerBomb = "폭탄";

// Banners of combinations.
inline constexpr std::string_view PaytableChungdan = "청단";
inline constexpr std::string_view PaytableHongdan = "홍단";
inline constexpr std::string_view PaytableChodan = "초단";
inline constexpr std::string_view PaytableGodori = "고도리";
inline constexpr std::string_view Paytable3Gwang = "삼광";
inline constexpr std::string_view Paytable4Gwang = "사광";
inline constexpr std::string_view Paytable5Gwang = "오광";
inline constexpr std::string_view PaytableBi3Gwang = "비삼광";

// The go and stop announcements: "{0}고" filled with the go count, and the stop.
inline constexpr std::string_view AnnounceGo = "{0}고";
inline constexpr std::string_view AnnounceStop = "스톱";

// The result of a game.
inline constexpr std::string_view ResultWin = "승리";
inline constexpr std::string_view ResultLose = "패배";
inline constexpr std::string_view Result3Bbuck = "삼뻑";
inline constexpr std::string_view ResultChongtong = "총통";
inline constexpr std::string_view ResultNagari = "나가리";
inline constexpr std::string_view ResultNagariDesc = "다음 판은 {0}배";
inline constexpr std::string_view ResultHoldForDetails = "누르고 있으면 자세히";
inline constexpr std::string_view ResultConfirm = "다음 판";
inline constexpr std::string_view ResultDoubleUp = "더블업";

// The level-up overlay.
inline constexpr std::string_view LevelUpTitle = "레벨 업!";
inline constexpr std::string_view LevelUpLevel = "레벨";

// The review request.
inline constexpr std::string_view Review0Title = "맞고, 재미있으세요?";
inline constexpr std::string_view Review0Yes = "재미있어요";
inline constexpr std::string_view Review0No = "별로예요";
inline constexpr std::string_view Review1Title = "고맙습니다!";
inline constexpr std::string_view Review1Desc = "스토어에 별점을 남겨 주시겠어요?";
inline constexpr std::string_view Review1Yes = "별점 주기";
inline constexpr std::string_view Review1No = "다음에";
inline constexpr std::string_view Review2Title = "아쉽네요";
inline constexpr std::string_view Review2Desc = "스토어에 의견을 남겨 주시면 고치겠습니다";
inline constexpr std::string_view Review2Yes = "의견 남기기";
inline constexpr std::string_view Review2No = "괜찮아요";

// The score board and the money displays (the HUD).
inline constexpr std::string_view JackpotNow = "큰 판";
inline constexpr std::string_view JackpotNext = "다음 판 큰 판";
inline constexpr std::string_view JackpotAfterNext = "다다음 큰 판";
inline constexpr std::string_view JackpotIn = "{0}판 후 큰 판";
inline constexpr std::string_view HudMoneyUnit = "냥";
inline constexpr std::string_view HudLevel = "레벨 {0}";
inline constexpr std::string_view HudAmountScore = "점당 {0}냥";
inline constexpr std::string_view HudTimesPostfix = "배";
inline constexpr std::string_view HudScoreUnit = "점";
inline constexpr std::string_view HudFirst = "선";
inline constexpr std::string_view HudMe = "나";
inline constexpr std::string_view HudComputer = "상대";
inline constexpr std::string_view BakGwang = "광박";
inline constexpr std::string_view BakMung = "멍박";
inline constexpr std::string_view BakPee = "피박";
inline constexpr std::string_view AlarmOgwang = "오광";
inline constexpr std::string_view AlarmGodori = "고도리";
inline constexpr std::string_view AlarmChungdan = "청단";
inline constexpr std::string_view AlarmHongdan = "홍단";
inline constexpr std::string_view AlarmChodan = "초단";
// The captured-card details.
inline constexpr std::string_view DetailsGwangs = "광";
inline constexpr std::string_view DetailsMungs = "열끗";
inline constexpr std::string_view DetailsTees = "띠";
inline constexpr std::string_view DetailsPees = "피";
inline constexpr std::string_view DetailsClose = "닫기";
// A save of the records that was not kept (the game plays on and saves again later).
inline constexpr std::string_view SaveFailedProgress = "진행 상황을 저장하지 못했습니다";
inline constexpr std::string_view SaveFailedOption = "설정을 저장하지 못했습니다";
// Records the store could not read at the start (the game then saves nothing over them).
inline constexpr std::string_view RecordsNotRead = "저장된 기록을 읽지 못했습니다";
// The double-up duel.
inline constexpr std::string_view SubGameInfoHand = "상대 패: {0}";
inline constexpr std::string_view SubGameInfoHint = "바닥 패 한 장을 고르세요";
inline constexpr std::string_view SubGameWin = "이겼습니다!";
inline constexpr std::string_view SubGameLose = "졌습니다";
inline constexpr std::string_view SubGameDraw = "비겼습니다 · 다시 합니다";
inline constexpr std::string_view SubGameRematchM94 = "멍텅구리 구사 · 다시 합니다";
inline constexpr std::string_view SubGameRematch94 = "구사 · 다시 합니다";
inline constexpr std::string_view SubGameOk = "확인";
inline constexpr std::string_view SubGamePostfix = "냥";
inline constexpr std::string_view SubGamePot = "판돈";
inline constexpr std::string_view SubGamePotWin = "이기면";
inline constexpr std::string_view SubGamePaytableButton = "족보";
// The board of hands, slot by slot: three columns of five, strongest first, then the specials.
inline constexpr std::array<std::string_view, 15> SubGameBoard = {
    "38광땡", "광땡", "땡", "알리", "독사",   "구삥",   "장삥",     "장사",
    "세륙",   "갑오", "끗", "구사", "멍구사", "땡잡이", "암행어사",
};
inline constexpr std::string_view SubGameBoardMe = "나";
inline constexpr std::string_view SubGameBoardCom = "상대";
// The table of hands: each kind with the cards that make it.
struct SubGameHand {
    std::string_view name;
    std::string_view cards;
};
inline constexpr std::string_view SubGamePaytableTitle = "섯다 족보";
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
    {"끗", "두 장의 달을 더한 끝자리: 갑오(9)부터 망통(0)까지"},
}};
inline constexpr std::string_view SubGameSpecials = "특수 패: 진 쪽이 들었을 때만 힘을 씁니다";
inline constexpr std::array<SubGameHand, 4> SubGameSpecialHands = {{
    {"암행어사", "4월 열끗 + 7월 열끗: 일삼광땡을 잡습니다"},
    {"땡잡이", "3월 광 + 7월 열끗: 구땡부터 삥땡까지 잡습니다"},
    {"멍텅구리구사", "4월 열끗 + 9월 열끗: 광땡이 아니면 다시"},
    {"구사", "4월 + 9월: 땡이 아니면 다시"},
}};
inline constexpr std::string_view SubGamePaytableClose = "닫기";
// The desktop's stand-in for an advertisement.
inline constexpr std::string_view AdTitle = "광고";
inline constexpr std::string_view AdNote = "데스크톱에서는 광고 대신 이 화면이 보입니다";
inline constexpr std::string_view AdClose = "닫기";

// The menu, its options and account buttons, and the top bar's button that opens it.
inline constexpr std::string_view MenuButton = "메뉴";
inline constexpr std::string_view MenuTitle = "메뉴";
inline constexpr std::string_view MenuSfx = "효과음";
inline constexpr std::string_view MenuVoice = "음성";
inline constexpr std::string_view MenuSpeed = "속도";
inline constexpr std::string_view MenuOn = "켜기";
inline constexpr std::string_view MenuOff = "끄기";
inline constexpr std::string_view MenuSpeedSlow = "느리게";
inline constexpr std::string_view MenuSpeedNormal = "보통";
inline constexpr std::string_view MenuSpeedFast = "빠르게";
// The computer's levels, weakest first.
inline constexpr std::string_view MenuLevel = "상대";
inline constexpr std::string_view MenuLevelNormal = "보통";
inline constexpr std::string_view MenuLevelStrong = "강함";
inline constexpr std::string_view MenuLevelMaster = "고수";
inline constexpr std::string_view MenuAccount = "계정 연동";
inline constexpr std::string_view MenuSignOut = "연동 해제";
inline constexpr std::string_view MenuSave = "클라우드 저장";
inline constexpr std::string_view MenuLoad = "클라우드 불러오기";
inline constexpr std::string_view MenuRating = "이용 등급";
inline constexpr std::string_view MenuClose = "닫기";

// The rating page: what the game is and is not.
inline constexpr std::string_view RatingTitle = "이용 등급";
inline constexpr std::string_view RatingLine0 = "이 게임은 실제 돈을 걸지 않습니다.";
inline constexpr std::string_view RatingLine1 = "게임 속 냥은 사고팔 수 없고";
inline constexpr std::string_view RatingLine2 = "현금으로 바꿀 수 없습니다.";
inline constexpr std::string_view RatingLine3 = "지나친 게임은 삼가 주세요.";

// The exit question of the back key.
inline constexpr std::string_view ExitTitle = "게임 종료";
inline constexpr std::string_view ExitDesc = "게임을 종료하시겠습니까?";

// Loading the cloud copy.
inline constexpr std::string_view DataLoadConfirmTitle = "클라우드 불러오기";
inline constexpr std::string_view DataLoadConfirmLine0 = "지금의 기록을 클라우드의";
inline constexpr std::string_view DataLoadConfirmLine1 = "기록으로 바꾸시겠습니까?";
inline constexpr std::string_view DataLoadCompleteTitle = "불러오기 완료";
inline constexpr std::string_view DataLoadCompleteLine0 = "클라우드의 기록을 불러왔습니다.";
inline constexpr std::string_view DataLoadCompleteLine1 = "게임을 다시 시작해 주세요.";

}  // namespace MgSceneTexts
