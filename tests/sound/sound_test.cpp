// Melodies, effects and volume through the MIDI double.
#include "sound/sound.h"

#include "app/command_ids.h"
#include "app/game.h"
#include "doubles/fake_platform.h"
#include "doubles/work_directory.h"

#include <gtest/gtest.h>

namespace {
using Message = FakeMidi::Message;
// Control change 123 on the first MIDI channel, all notes off. The tests expect it before each
// note-on and once more after an effect's last note.
const Message AllOff{0xB0, 0x7B, 0x00};

// The note numbers of the note-ons sent, in order.
std::vector<int> notesPlayed(const FakeMidi& midi)
{
    // Picks messages by status alone, so a note-on with velocity 0 counts as played too. The
    // message fanfare check relies on that.
    std::vector<int> notes;
    for (const Message& m : midi.messages)
        if (m.status == 0x90)
            notes.push_back(m.data1);
    return notes;
}

// Members are built in this order and destroyed in reverse: the working folder exists before the
// game can save into it and outlasts it, and the platform double outlives the game that uses it.
class SoundTest : public ::testing::Test {
protected:
    ScopedWorkDirectory dir;  // the volume commands save PIMWICK.REC
    FakePlatform fp;
    Game game{fp.platform};
    // A reference into game, so a volume command sent through the game and one sent here change
    // the same state.
    Sound& sound = game.sound();
};
}  // namespace

TEST_F(SoundTest, EachNoteEndsTheLastOneFirst)
{
    // playNoteOn takes no velocity of its own and sends this one; playNote is handed its 80 as an
    // argument.
    sound.noteVelocity = 80;
    sound.playNote(0x90, 70, 80);
    sound.playNoteOn(82);
    EXPECT_EQ(fp.midi.messages, (std::vector<Message>{AllOff, {0x90, 70, 80}, AllOff, {0x90, 82, 80}}));
}

TEST_F(SoundTest, LevelsChooseTheirMelodyOneNotePerCall)
{
    const std::vector<int> melody0{62, 62, 66, 69, 71, 71, 67, 69, 67, 67, 64, 66, 67, 66, 64, 64, 62};
    // Only the first 15 of this melody's 59 notes; the test checks the full length apart from
    // these.
    const std::vector<int> melody7Start{67, 67, 69, 71, 67, 71, 69, 62, 67, 67, 69, 71, 67, 66, 62};
    struct Case {
        int level;
        int length;
        std::vector<int> start;
    };
    // Melodies repeat every eight levels: level 8 gets index 7, while 9 and 17 come back to index
    // 0, since (9 - 1) % 8 and (17 - 1) % 8 are both 0.
    const Case cases[] = {{1, 17, melody0}, {8, 59, melody7Start}, {9, 17, melody0}, {17, 17, melody0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        fp.midi.messages.clear();
        sound.selectMelody(c.level);
        ASSERT_EQ(sound.melodyLength(), c.length);
        for (int i = 0; i < c.length; ++i)
            sound.playMelodyNote(i);
        std::vector<int> notes = notesPlayed(fp.midi);
        // Stops the test on a short recording, because the next line reads start.size() notes from
        // the front and would otherwise run past the end.
        ASSERT_EQ(int(notes.size()), c.length);
        EXPECT_EQ(std::vector<int>(notes.begin(), notes.begin() + int(c.start.size())), c.start);
    }
}

TEST_F(SoundTest, MelodyEightReachesItsLowNotesAndEveryMelodyHasItsLength)
{
    sound.selectMelody(8);
    // In ASCII '$' is 36 and '#' is 35, so these notes lie 24 above their characters' codes: 60,
    // 59, 60.
    for (int i = 40; i < 43; ++i)
        sound.playMelodyNote(i);  // "$#$"
    EXPECT_EQ(notesPlayed(fp.midi), (std::vector<int>{60, 59, 60}));
    // Indexed by (level - 1) % 8: level 8 gives 59, level 9 is back at 17, and level 18 gives
    // index 1, so 23.
    const int lengths[] = {17, 23, 25, 26, 31, 36, 42, 59};
    for (int level = 1; level <= 18; ++level) {
        sound.selectMelody(level);
        EXPECT_EQ(sound.melodyLength(), lengths[(level - 1) % 8]) << "level " << level;
    }
}

TEST_F(SoundTest, MelodyNotesUseTheChosenVelocityAndIgnoreIndexesOutsideTheMelody)
{
    sound.onCommand(32851);  // Low
    sound.selectMelody(1);
    // Melody 1 has 17 notes, indexes 0 to 16, so 17 is the first one past the end. Nothing was
    // cleared before the check below, so it also shows that the volume command, selectMelody and
    // the rejected indexes send no message, not even an all-notes-off.
    sound.playMelodyNote(17);
    sound.playMelodyNote(-1);
    EXPECT_TRUE(fp.midi.messages.empty());
    sound.playMelodyNote(4);
    EXPECT_EQ(fp.midi.messages.back(), (Message{0x90, 71, 56}));
}

TEST_F(SoundTest, EffectsPlayTheirNotesWithBlockingPausesAndEndSilent)
{
    // One row per effect: a captureless lambda, which converts to a plain function pointer, its
    // notes in order, and the pause in milliseconds after each note.
    struct Case {
        const char* name;
        void (*effect)(Sound&);
        std::vector<int> notes;
        std::vector<int> pauses;
    };
    const Case cases[] = {
        {"ErrorSound", [](Sound& s) { s.errorSound(); }, {64, 62}, {100, 100}},
        {"LogSound", [](Sound& s) { s.logSound(); }, {66, 62, 64, 62}, {50, 50, 100, 200}},
        {"TyresSound", [](Sound& s) { s.tyresSound(); }, {68, 66, 64, 62, 60, 58}, {50, 50, 50, 50, 100, 200}},
        {"Fanfare", [](Sound& s) { s.fanfare(); }, {62, 62, 66, 69, 66, 69}, {200, 100, 100, 200, 100, 200}},
        {"ChallengeFanfare", [](Sound& s) { s.challengeFanfare(); }, {74, 69, 66, 62, 74, 69}, {200, 100, 100, 200, 200, 200}},
    };
    sound.noteVelocity = 96;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fp.midi.messages.clear();
        fp.clock.sleeps.clear();
        // The flush counter is not reset between cases, so each case compares the difference from
        // this value.
        int flushes = fp.window.flushes;
        c.effect(sound);
        std::vector<Message> expected;
        // Builds the whole stream, not just the notes. ErrorSound gives five messages: off, 64,
        // off, 62, off. The last off ends the final note, which no later note would do.
        for (int note : c.notes)
            expected.insert(expected.end(), {AllOff, {0x90, uint8_t(note), 96}});
        expected.push_back(AllOff);
        EXPECT_EQ(fp.midi.messages, expected);
        EXPECT_EQ(fp.clock.sleeps, c.pauses);
        EXPECT_EQ(fp.window.flushes - flushes, int(c.pauses.size())) << "each pause shows the window first";
    }
}

TEST_F(SoundTest, SwitchedOffEverythingIsSilentButTheMessageFanfare)
{
    struct Case {
        const char* name;
        void (*play)(Sound&);
    };
    const Case silent[] = {
        {"MelodyNote", [](Sound& s) { s.playMelodyNote(0); }},
        {"NoteOn", [](Sound& s) { s.playNoteOn(60); }},
        {"AllNotesOff", [](Sound& s) { s.allNotesOff(); }},
        {"ErrorSound", [](Sound& s) { s.errorSound(); }},
        {"LogSound", [](Sound& s) { s.logSound(); }},
        {"TyresSound", [](Sound& s) { s.tyresSound(); }},
        {"Fanfare", [](Sound& s) { s.fanfare(); }},
        {"ChallengeFanfare", [](Sound& s) { s.challengeFanfare(); }},
    };
    // Set once for the whole table: none of the calls below may switch the sound back on.
    sound.onCommand(Cmd::VolumeMinimum);
    for (const Case& c : silent) {
        SCOPED_TRACE(c.name);
        fp.midi.messages.clear();
        fp.clock.sleeps.clear();
        c.play(sound);
        EXPECT_TRUE(fp.midi.messages.empty());
        EXPECT_TRUE(fp.clock.sleeps.empty()) << "no pauses either";
    }
    // This fanfare ignores the switch and sends its notes with the velocity, now 0. MIDI treats a
    // note-on of velocity 0 as a note-off, so nothing is heard. Message 0 is the all-notes-off,
    // hence index 1 for the first note.
    fp.midi.messages.clear();
    sound.messageFanfare();
    EXPECT_EQ(notesPlayed(fp.midi), (std::vector<int>{62, 62, 66, 69, 66, 69}));
    EXPECT_EQ(fp.midi.messages[1], (Message{0x90, 62, 0})) << "silent by its velocity";
    EXPECT_EQ(fp.midi.messages.back(), AllOff);
}

TEST_F(SoundTest, VolumeCommandsSetCheckMarkVelocityAndSwitch)
{
    struct Case {
        int command;
        int level;
        int velocity;
        int soundOn;
    };
    // Level and command run in opposite directions: level = 32852 - command, so 32848 is level 4
    // and 32852 is level 0.
    const Case cases[] = {
        {32848, 4, 127, 1}, {32849, 3, 96, 1}, {32850, 2, 80, 1}, {32851, 1, 56, 1}, {32852, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        game.onCommand(c.command);  // the game saves what the command set
        EXPECT_EQ(sound.noteVelocity, c.velocity);
        EXPECT_EQ(sound.soundOn, c.soundOn);
        EXPECT_EQ(game.settings.volume, c.level);
        // Looks at all five items, so a mark left over from the previous case fails as well as a
        // missing one.
        for (int id = 32848; id <= 32852; ++id)
            EXPECT_EQ(fp.menus.isChecked(id), id == c.command) << id;

        // The stored level gives the same state in a fresh game.
        FakePlatform fp2;
        Game restarted(fp2.platform);
        restarted.settings = game.settings;
        // Starts from off, so levels 1 to 4 pass only if applyVolumeSetting itself switches the
        // sound on.
        restarted.sound().soundOn = 0;
        restarted.sound().applyVolumeSetting(restarted.settings.volume);
        EXPECT_EQ(restarted.sound().noteVelocity, c.velocity);
        EXPECT_EQ(restarted.sound().soundOn, c.soundOn);
        for (int id = 32848; id <= 32852; ++id)
            EXPECT_EQ(fp2.menus.isChecked(id), id == c.command) << id;
    }
}

TEST_F(SoundTest, MinimumSilencesAndLowTurnsSoundBackOn)
{
    sound.onCommand(32852);
    EXPECT_EQ(sound.soundOn, 0);
    EXPECT_EQ(sound.noteVelocity, 0);
    sound.onCommand(32851);
    EXPECT_EQ(sound.soundOn, 1);
    EXPECT_EQ(sound.noteVelocity, 56);
    EXPECT_TRUE(fp.menus.isChecked(32851));
    EXPECT_FALSE(fp.menus.isChecked(32852));
    sound.playNoteOn(70);
    EXPECT_EQ(fp.midi.messages.back(), (Message{0x90, 70, 56}));
}

TEST_F(SoundTest, AnUnknownStoredLevelChecksNothingAndKeepsFullVelocity)
{
    // The mark, the velocity and the switch are set to values the call must change; otherwise
    // leftovers could pass for results.
    fp.menus.setChecked(32850, true);
    sound.noteVelocity = 80;
    sound.soundOn = 0;
    // Levels run from 0 to 4, so 7 matches none of them. The old mark goes, no new one appears,
    // and velocity 80 becomes 127.
    sound.applyVolumeSetting(7);
    EXPECT_EQ(sound.noteVelocity, 127);
    EXPECT_EQ(sound.soundOn, 1);
    for (int id = 32848; id <= 32852; ++id)
        EXPECT_FALSE(fp.menus.isChecked(id)) << id;
    sound.onCommand(32853);  // not a volume command
    // Also shows that applying level 7 did not write it into the settings.
    EXPECT_EQ(game.settings.volume, 0);
    EXPECT_EQ(sound.noteVelocity, 127);
}

TEST(SoundWithoutDevice, EveryOperationReturnsAtOnce)
{
    ScopedWorkDirectory dir;
    FakePlatform fp;
    // Cleared before the game is built, so the game never has a device to send to.
    fp.platform.midi = nullptr;
    Game game(fp.platform);
    Sound& sound = game.sound();
    sound.selectMelody(3);
    sound.playMelodyNote(0);
    sound.playNote(0x90, 60, 100);
    sound.playNoteOn(60);
    sound.allNotesOff();
    sound.errorSound();
    sound.logSound();
    sound.tyresSound();
    sound.fanfare();
    sound.challengeFanfare();
    EXPECT_TRUE(fp.midi.messages.empty());
    // An effect without a device must skip its pauses too, or the program would block in silence.
    EXPECT_TRUE(fp.clock.sleeps.empty());
    EXPECT_EQ(fp.window.flushes, 0);
    // The volume still works: it is a setting, not a sound.
    sound.onCommand(32849);
    EXPECT_EQ(sound.noteVelocity, 96);
    EXPECT_TRUE(fp.menus.isChecked(32849));
}

TEST(SoundVolumeAcrossRestarts, TheChosenLevelComesBackFromTheSavedSettings)
{
    struct Case {
        int command;
        int velocity;
        int soundOn;
    };
    const Case cases[] = {{32848, 127, 1}, {32849, 96, 1}, {32850, 80, 1}, {32851, 56, 1}, {32852, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A new folder per case, so a level saved by the case before cannot be read here.
        ScopedWorkDirectory dir;
        {
            // The inner scope destroys the first game and its platform double before the second
            // pair is built, so the level can only come back through the saved file.
            FakePlatform fp;
            Game game(fp.platform);
            game.startUp();
            game.createWindow();
            game.onCommand(c.command);
        }
        FakePlatform fp;
        Game game(fp.platform);
        game.startUp();
        game.createWindow();
        EXPECT_EQ(game.sound().noteVelocity, c.velocity);
        EXPECT_EQ(game.sound().soundOn, c.soundOn);
        for (int id = 32848; id <= 32852; ++id)
            EXPECT_EQ(fp.menus.isChecked(id), id == c.command) << id;
    }
}
