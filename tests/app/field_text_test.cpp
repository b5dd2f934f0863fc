// The play field in words: what screen readers are told on each screen, taken
// from the game's own state, and the presented key said by the speech option.
#include "app/command_ids.h"
#include "app/field_text.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"
#include "platform/speech.h"
#include "practice/challenge.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "typing/difficulty.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {
// A recorder in place of real speech: it keeps each text in the order it was said, so a test can
// check the wording and also how many times something was spoken.
struct SaidTexts : Speech {
    std::vector<std::string> said;
    void say(const std::string& text) override { said.push_back(text); }
};

// Members are built in the order written, and game's initialiser takes fp.platform, so fp has to
// stay above game. The recorder is hooked into the platform in the constructor body, before
// createWindow.
struct FieldFixture {
    ScopedWorkDirectory dir;
    FakePlatform fp;
    Game game{fp.platform};
    SaidTexts speech;

    FieldFixture()
    {
        fp.platform.speech = &speech;
        game.createWindow();
        game.shell.firstPaint = false;
        // At adaptive speed with an interval of 0 a key is presented as soon as the lesson starts,
        // so a test can answer it at once without driving the timer. The test of the fixed speed
        // overrides both values before it starts its lesson.
        game.options.adaptiveSpeed = true;
        game.options.keyInterval = 0;
    }
    // A lesson over one key: the pool holds only it.
    void lessonOf(const char* keys)
    {
        // The pool must be filled before newGame, because the first key to type is taken from it.
        // With one character in the pool the target is known beforehand, and the expected
        // sentences can name it.
        game.options.keySetSource = KeySetSource::UserDefined;
        game.keySets().pool.setText(keys);
        game.newGame();
    }
    std::string description() { return game.onShown().description; }
};

// One row per screen. reach drives a fresh game there, and expected runs afterwards on the same
// fixture, so it can read values that exist only by then, such as the score or the race's current
// word.
struct ScreenCase {
    const char* what;
    std::function<void(FieldFixture&)> reach;
    std::function<std::string(FieldFixture&)> expected;  // the description, from what the screen shows
    const char* name;
};

// The score after a single wrong key in a lesson that began at 0: a wrongKeyPenalty of 2 would
// read "-2". Taking it from the rules keeps the expected sentence right when the amount changes.
std::string penalty() { return std::to_string(-RulesFor(1).wrongKeyPenalty); }

const ScreenCase ScreenCases[] = {
    {"idle", [](FieldFixture&) {}, [](FieldFixture&) { return std::string("Press PLAY to start."); }, "Play field"},
    {"lesson key", [](FieldFixture& f) { f.lessonOf("f"); },
     [](FieldFixture&) { return std::string("Type f with the left index finger. Score 0, 6 lives, level 1."); },
     "Lesson, level 1"},
    {"shifted key", [](FieldFixture& f) { f.lessonOf("P"); },
     [](FieldFixture&) {
         return std::string("Type capital P with the right little finger, holding Shift. Score 0, 6 lives, level 1.");
     },
     "Lesson, level 1"},
    {"after a wrong key",
     [](FieldFixture& f) {
         f.lessonOf("j");
         f.game.onChar(';');
     },
     [](FieldFixture&) {
         return "Wrong key: semicolon. Type j with the right index finger. Score " + penalty() + ", 6 lives, level 1.";
     },
     "Lesson, level 1"},
    {"after a correct key",
     [](FieldFixture& f) {
         f.lessonOf("j");
         f.game.onChar(';');
         f.fp.clock.advance(300);
         f.game.onChar('j');
     },
     [](FieldFixture& f) {
         // The score is read back from the lesson because it mixes the penalty for the semicolon
         // with the points for j. The "Wrong key" words have to be gone once the right key is
         // typed.
         return "Type j with the right index finger. Score " + std::to_string(f.game.lessonState.score) +
                ", 6 lives, level 1.";
     },
     "Lesson, level 1"},
    {"paused",
     [](FieldFixture& f) {
         f.lessonOf("f");
         f.game.togglePause();
     },
     [](FieldFixture&) { return std::string("Paused. Press RESUME to go on."); }, "Play field"},
    {"challenge",
     [](FieldFixture& f) {
         f.lessonOf("asdf ");
         // Typing whatever target the lesson presents is right in any order of keys. The number of
         // rounds matters: the challenge must have begun when the loop ends, since the next two
         // characters are meant for its row.
         for (int i = 0; i < 4 * f.game.keySets().pool.poolSize; ++i)
             f.game.onChar(uint8_t(f.game.lessonState.target));
         const std::string row = f.game.keySets().pool.text().substr(0, Challenge::RowLength);
         f.game.onChar(uint8_t(row[0]));
         f.game.onChar(uint8_t(row[1]));
     },
     [](FieldFixture& f) {
         // Two characters of the row are typed, so the text starts at index 2 and is RowLength - 2
         // long: a row "asdf asdf" would be told as "df asdf".
         return "Type: " + f.game.keySets().pool.text().substr(2, Challenge::RowLength - 2) + " 300 seconds left.";
     },
     "Bonus challenge"},
    {"practice",
     [](FieldFixture& f) {
         std::ofstream("lesson.txt", std::ios::binary) << "The cat sat.\r\nOn the mat.\r\n";
         f.fp.prompts.files.push_back("lesson.txt");
         f.game.onCommand(Cmd::OpenTextFile);
         // The typed part includes the space, so what is left of the first line is "cat sat."; the
         // second line of the file must not be told yet.
         for (char c : std::string("The "))
             f.game.onChar(uint8_t(c));
         // Counting down from 300, 33 ticks leave 267 seconds, which is told as 270.
         for (int i = 0; i < 33; ++i)
             f.game.onTimer(TimerId::TextPracticeCountdown);
     },
     [](FieldFixture&) { return std::string("Type: cat sat. 270 seconds left."); }, "Text practice"},
    {"race",
     [](FieldFixture& f) {
         f.game.onCommand(Cmd::RacingSwitch);
         f.game.newGame();
         // One letter of the obstacle's word is typed, so the description must drop it: "dog"
         // would be told as "og". The word is read from the course because the test does not
         // choose it.
         f.game.onChar(uint8_t(f.game.racing().state.course.currentObstacle().word[0]));
     },
     [](FieldFixture& f) {
         return "Type the word " + f.game.racing().state.course.currentObstacle().word.substr(1) +
                ". You lead; the rival is far behind.";
     },
     "Racing game, level 1"},
    {"game over",
     [](FieldFixture& f) {
         f.lessonOf("f");
         f.game.abortGame();
     },
     [](FieldFixture&) { return std::string("Game over. Score 0, 6 lives, level 1. Press PLAY to play again."); },
     "Play field"},
};
}  // namespace

TEST(FieldText, EachScreenIsToldAsTheLearnerSeesIt)
{
    for (const ScreenCase& c : ScreenCases) {
        // A new fixture for each row keeps the score, mode and files of one screen out of the
        // next.
        FieldFixture f;
        c.reach(f);
        const FieldText text = f.game.onShown();
        EXPECT_EQ(text.description, c.expected(f)) << c.what;
        EXPECT_EQ(text.name, c.name) << c.what;
    }
}

TEST(FieldText, TheButtonsAreNamedAsTheyReadOnEachScreen)
{
    FieldFixture f;
    using B = std::array<std::string, 3>;
    EXPECT_EQ(f.game.onShown().buttons, (B{"PLAY", "STOP", "PAUSE"}));
    f.lessonOf("f");
    f.game.togglePause();
    EXPECT_EQ(f.game.onShown().buttons, (B{"PLAY", "STOP", "RESUME"}));
    f.game.abortGame();
    f.game.onCommand(Cmd::CreateKeyMap);
    const FieldText editor = f.game.onShown();
    EXPECT_EQ(editor.buttons, (B{"Next key", "Done", "Previous key"}));
    EXPECT_EQ(editor.name, "Key-map editor");
    const KeyMapEntry& first = f.game.keyMap.entries[0];
    EXPECT_NE(editor.description.find("Key 1 of 48"), std::string::npos) << editor.description;
    EXPECT_NE(editor.description.find(std::to_string(first.x) + ", " + std::to_string(first.y)), std::string::npos);
    // Since first is a reference, the x searched for below is the one the entry holds after the
    // move, so a description still showing the old place would fail.
    f.game.onMoveKey(MoveKey::Right, true);
    EXPECT_NE(f.game.onShown().description.find(std::to_string(first.x) + ", "), std::string::npos);
    EXPECT_EQ(f.game.keyMap.entries[0].x, first.x);  // the reference follows the key
}

// The countdown is told in tens of seconds, then each of the last ten: the
// description changes no more often than that.
TEST(FieldText, TheTimeLeftIsRoundedUpToTensUntilTheLastTen)
{
    FieldFacts f;
    f.screen = FieldFacts::Screen::Practice;
    f.toType = "abc";
    // 291 is rounded up to 300 while 290 stays, and 11 still reads 20. From 10 down the exact
    // number is told, and 1 takes the singular "second".
    const std::pair<int, const char*> cases[] = {
        {300, "Type: abc 300 seconds left."}, {291, "Type: abc 300 seconds left."},
        {290, "Type: abc 290 seconds left."}, {11, "Type: abc 20 seconds left."},
        {10, "Type: abc 10 seconds left."},   {1, "Type: abc 1 second left."},
    };
    for (const auto& [seconds, text] : cases) {
        f.secondsLeft = seconds;
        EXPECT_EQ(DescribeField(f).description, text) << seconds;
    }
}

TEST(FieldText, KeysAreSpokenByTheirNames)
{
    const std::pair<uint8_t, const char*> cases[] = {
        {'a', "a"}, {'A', "capital A"}, {' ', "space"}, {13, "Enter"}, {'.', "full stop"}, {'/', "slash"},
        {'7', "7"}, {0xE9, "é"}, {0xC9, "capital É"},
    };
    // The cast makes a failure print the code as a number; a uint8_t would be streamed as a
    // character, and 13 as a carriage return.
    for (const auto& [code, name] : cases)
        EXPECT_EQ(SpokenKey(code), name) << int(code);
}

TEST(FieldText, TheRivalsDistanceIsToldInThreeSteps)
{
    FieldFacts f;
    f.screen = FieldFacts::Screen::Race;
    f.toType = "dog";
    // One gap stands for each wording, so the exact limits between them are not fixed here. "is
    // behind" is searched with its verb because "behind" alone would also match the far and close
    // wordings.
    const std::pair<int, const char*> cases[] = {
        {400, "far behind"}, {150, "is behind"}, {40, "close behind"}, {0, "has caught you"},
    };
    for (const auto& [gap, words] : cases) {
        f.rivalGap = gap;
        EXPECT_NE(DescribeField(f).description.find(words), std::string::npos) << gap;
    }
}

// Speech says each presented key once, and only when the learner turned it on.
TEST(FieldText, SpeakTheKeysSaysEachPresentedKeyOnceWhenTurnedOn)
{
    FieldFixture f;
    f.lessonOf("f");
    f.game.onShown();
    EXPECT_TRUE(f.speech.said.empty());  // off by default
    EXPECT_FALSE(f.fp.menus.isChecked(Cmd::SpeakKeys));
    f.game.onCommand(Cmd::SpeakKeys);
    EXPECT_TRUE(f.fp.menus.isChecked(Cmd::SpeakKeys));
    EXPECT_TRUE(f.game.settings.hasFlag(OptionFlag::SpeakKeys));  // kept with the settings
    // Turning the option on makes the key already on screen due to be said; the second call must
    // add nothing. Speech gets the instruction alone, without score, lives and level.
    f.game.onShown();
    f.game.onShown();
    EXPECT_EQ(f.speech.said, std::vector<std::string>{"Type f with the left index finger."});
    f.game.onChar('d');  // a wrong key presents nothing new
    f.game.onShown();
    f.fp.clock.advance(300);
    f.game.onChar('f');  // the same key presented again is said again
    f.game.onShown();
    EXPECT_EQ(f.speech.said.size(), 2u);
    f.game.onCommand(Cmd::SpeakKeys);
    // This right key presents f once more, which would be a third text if the option were still
    // on.
    f.game.onChar('f');
    f.game.onShown();
    EXPECT_EQ(f.speech.said.size(), 2u);
}

// At a fixed speed the next key waits for the timer: meanwhile the last key's
// words stand, so a screen reader is not cut off by a passing state.
TEST(FieldText, BetweenTwoKeysTheLastWordsStand)
{
    FieldFixture f;
    f.game.options.adaptiveSpeed = false;
    f.game.options.keyInterval = 1000;
    f.lessonOf("f");
    f.game.lesson().presentationTick();
    const FieldText shown = f.game.onShown();
    ASSERT_EQ(shown.description, "Type f with the left index finger. Score 0, 6 lives, level 1.");
    f.game.onChar('f');
    // Confirms that no key is awaited at this moment; otherwise the comparison below would not be
    // testing the gap between two keys.
    ASSERT_EQ(f.game.lessonState.awaitingKey, 0);
    EXPECT_EQ(f.game.onShown(), shown);
    f.fp.clock.advance(1000);
    f.game.lesson().presentationTick();
    // The 5 points for the right key show up only now, together with the next presentation,
    // although the key was typed before the tick.
    EXPECT_EQ(f.game.onShown().description, "Type f with the left index finger. Score 5, 6 lives, level 1.");
}
