#pragma once
// Picture numbers. Cards use their own code (suit x 100 + rank); the rest is numbered here.

namespace quintaro::picture {

constexpr int kCardBackBase = 500; // a face-down card shows 500 + CardBack
constexpr int kHoldLit = 601;
constexpr int kHoldDark = 602;
constexpr int kCombination = 603; // the glow around a card of the paying combination
constexpr int kPaidRow = 604;     // the band behind the paytable's paid row
constexpr int kPlayLit = 702;
constexpr int kPlayUnlit = 703;
constexpr int kRed = 704;
constexpr int kBlack = 705;
constexpr int kUp = 706;
constexpr int kDown = 707;
constexpr int kDoubleLit = 708;
constexpr int kGreyDisc = 709;
constexpr int kCollectLit = 710;
constexpr int kNew = 712;
constexpr int kLoad = 713;
constexpr int kSave = 714;
constexpr int kOk = 716;
constexpr int kPass = 717;
constexpr int kHeartbeat = 718;
constexpr int kDigitBase = 800; // digit d is 800 + d
constexpr int kDigitBlank = 810;

// Pictures that the table carries from the start and that no rule swaps.
constexpr int kExitButton = 901;
constexpr int kSetButton = 902;
constexpr int kHelpButton = 903;
constexpr int kLogo = 904;
constexpr int kSoundOn = 905;
constexpr int kSoundOff = 906;
constexpr int kSpeechBubble = 907;
constexpr int kTableBackground = 908;
constexpr int kAboutBackground = 909;
constexpr int kChipBase = 910; // chip row j (1, 10, 100, ... 1 000 000) is 910 + j

} // namespace quintaro::picture
