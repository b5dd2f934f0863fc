// Command identifiers of both menu bars and the accelerators.
#pragma once

namespace Cmd {
// Game
constexpr int New = 32771;
constexpr int Abort = 32772;
constexpr int Pause = 32773;
constexpr int RacingSwitch = 32774;
constexpr int Exit = 57665;
// Speed
constexpr int VerySlow = 32775;
constexpr int Slow = 32776;
constexpr int Moderate = 32777;
constexpr int Fast = 32778;
constexpr int VeryFast = 32779;
constexpr int Adaptive = 32780;
constexpr int UserSpeed = 32781;
// Key Set
constexpr int Level1 = 32782;  // LEVEL n is Level1 + n - 1
constexpr int Level18 = 32799;
constexpr int UserKeySet = 32800;
constexpr int NumericKeyPad = 32833;
constexpr int Exam = 32801;
constexpr int OpenTextFile = 32802;
// Difficulty
constexpr int Beginner = 32803;
constexpr int GeneralPlayer = 32804;
constexpr int SkilledPlayer = 32805;
constexpr int ShowHand = 32806;
// High Scores
constexpr int ListHighScores = 32824;
constexpr int ResetHighScores = 32825;
// Options
constexpr int VolumeMaximum = 32848;
constexpr int VolumeHigh = 32849;
constexpr int VolumeMedium = 32850;
constexpr int VolumeLow = 32851;
constexpr int VolumeMinimum = 32852;
constexpr int LoadKeyMap = 32830;
constexpr int KeyMapAsDefault = 32831;
constexpr int UsePictureFont = 32837;
constexpr int LoadPictureFont = 32818;
constexpr int PictureFontAsDefault = 32819;
constexpr int LoadBackground = 32822;
constexpr int BackgroundAsDefault = 32823;
constexpr int CreateKeyMap = 32828;
constexpr int TypingFont = 101;
constexpr int RacingFont = 32834;
constexpr int UseCustomTag = 32829;
constexpr int TagColour = 32832;
constexpr int TagFont = 65535;
constexpr int RestoreDefaultBackground = 32835;
constexpr int RestoreCustomBackground = 32847;
constexpr int PreferredScreenSize = 32853;
constexpr int SpeakKeys = 32855;
constexpr int RivalKeepsPace = 32854;  // racing bar: Start Level, the fair rival
// User
constexpr int SelectUser = 32813;
constexpr int AddUser = 32811;
constexpr int DeleteUser = 32812;
constexpr int ViewClassHistory = 32815;
constexpr int ViewAnalysisReport = 32827;
constexpr int PimsPractice = 32870;
constexpr int ShowFamilyPage = 32871;
// Help
constexpr int About = 57664;
constexpr int Help = 32826;
// Racing bar: Start Level
constexpr int RaceLevel1 = 32839;  // "Level n" is RaceLevel1 + n - 1
constexpr int RaceLevel8 = 32846;
}  // namespace Cmd
