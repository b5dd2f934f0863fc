// Game owns the state of every subsystem and receives every event of the main window.
#pragma once
#include "app/game_actions.h"
#include "app/game_mode.h"
#include "app/pims_practice.h"
#include "app/platform.h"
#include "app/random.h"
#include "app/settings_record.h"
#include "app/typing_options.h"
#include "keyboard/keyboard_layout_map.h"
#include "platform/canvas.h"
#include "platform/window_events.h"
#include "typing/lesson_state.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class KeySets;
class LessonEngine;
class SpeedOptions;
class PlayFieldRenderer;
class TextPractice;
class Challenge;
class Popups;
class RacingGame;
class KeyMaps;
class Background;
class PictureFonts;
class CustomTags;
class CustomBackgrounds;
class Users;
class History;
class Analysis;
class HighScores;
class Sound;
class KeyMapEditor;
class DisplayOptions;
class RecordFiles;
struct KeyOutcome;
struct LearnerOptions;
struct FamilyPage;
struct FieldFacts;
enum class EditorButton;
enum class ChallengeKeyOutcome : uint8_t;
enum class PracticeKeyOutcome : uint8_t;
enum class CountdownOutcome : uint8_t;
enum class RaceTick : uint8_t;

class Game : public WindowEvents, public GameActions {
public:
    explicit Game(Platform& platform);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Start-up: the steps before the main window shows (settings, title, maps,
    // pictures, user), then the window-creation steps (fonts, sprites, menus).
    // False when the program cannot go on and must end.
    bool startUp();
    void createWindow();

    // Events of the main window, in client coordinates and 8-bit character codes.
    void onChar(uint8_t ch) override;
    void onTimer(TimerId id) override;
    void onCommand(int id) override;
    void onMouseDown(int x, int y) override;
    void onMouseMove(int x, int y) override;
    void onMouseUp(int x, int y) override;
    void onDoubleClick(int x, int y) override;
    void onPaint(Rect updateRect) override;
    void onExpose(Rect updateRect) override;
    void onActivate() override;
    void onClose() override;
    // The field in words after it was shown, and the presented key said when speech is on.
    FieldText onShown() override;
    void onMoveKey(MoveKey key, bool shift) override;
    // A typed key in the typing class: the lesson judges it, then the game reacts.
    void onLessonKey(uint8_t ch);
    void shutDown();  // the window's destruction
    // What the field shows now, for its description in words (game_field_text.cpp).
    FieldFacts fieldFacts();
    // "Speak the Keys": the presented key said aloud, for learners without a screen reader.
    void toggleSpeakKeys();

    // Mode-independent game operations.
    void newGame();
    void abortGame() override;
    void togglePause();
    void toggleRacingGame();
    void repaint() override;  // copies the PlayField to the window at once
    void wait(int ms) override;
    void leaveSpecialModes() override;
    void stopTypingTimers();  // the lesson's and both countdowns

    // Settings record.
    void loadSettings();
    bool saveSettings() override;
    void defaultSettings();

    // Menu check-mark groups.
    void clearKeySetChecks() override;
    void clearSpeedChecks() override;
    void setPauseItemText(const std::string& text);

    // Help menu: the About box in its staying-open form, and the help document.
    void showAboutBox();
    void showHelp();
    // The "&User" menu, and the game's record in the current user's history.
    void userCommand(int id);
    // Empty history files for the learners the users subsystem just added.
    void makeNewLearnersHistoryFiles();
    void viewClassHistory();
    // "Pim's practice": a game of the current learner's weakest keys.
    void startPimsPractice();
    // The family page: every learner's progress, printable and savable.
    void showFamilyPage();
    FamilyPage familyPage();  // the page's figures, from USERS.REC and each learner's history
    void recordGameInHistory() override;
    static bool hasRoute(int commandId);  // whether a command reaches a handler

    // The analysis report (then perhaps its chart and the chart's printing) of the last practice.
    void showAnalysisReport() override;
    // High scores: a game's entry after GAME OVER, and the menu's list and reset;
    // the settings are saved as each says.
    void addHighScore(int32_t score, int32_t level, uint32_t wpm, int accuracy, int keySetSource,
                      int difficulty) override;
    void onHighScoreCommand(int id);
    // The screen of the current mode drawn again on the window.
    void fullRedraw();

    Platform& platform() { return m_platform; }
    Canvas& window();  // the window's canvas

    // Shared state.
    ShellState shell;
    SettingsRecord settings;
    TypingOptions options;  // speed, difficulty, hand hints, selected key set
    KeyboardLayoutMap keyMap;
    LessonState lessonState;  // the lesson's, read by the renderer, challenge, text practice and race
    Random random;
    Canvas playField{640, 450};

    // Subsystems.
    KeySets& keySets() { return *m_keySets; }
    LessonEngine& lesson() { return *m_lesson; }
    SpeedOptions& speed() { return *m_speed; }
    PlayFieldRenderer& renderer() { return *m_renderer; }
    TextPractice& textPractice() { return *m_textPractice; }
    Challenge& challenge() { return *m_challenge; }
    Popups& popups() { return *m_popups; }
    RacingGame& racing() { return *m_racing; }
    KeyMaps& keyMaps() { return *m_keyMaps; }
    Background& background() { return *m_background; }
    PictureFonts& pictureFonts() { return *m_pictureFonts; }
    CustomTags& customTags() { return *m_customTags; }
    CustomBackgrounds& customBackgrounds() { return *m_customBackgrounds; }
    Users& users() { return *m_users; }
    History& history() { return *m_history; }
    Analysis& analysis() { return *m_analysis; }
    HighScores& highScores() { return *m_highScores; }
    Sound& sound() { return *m_sound; }
    KeyMapEditor& keyMapEditor() { return *m_keyMapEditor; }
    DisplayOptions& displayOptions() { return *m_displayOptions; }
    RecordFiles& recordFiles() { return *m_recordFiles; }

private:
    void reactToLessonKey(const KeyOutcome& outcome);
    // The ends of the bonus challenge and of a text practice: the timers, the
    // mode, then the next level or the report.
    void reactToChallengeKey(ChallengeKeyOutcome outcome);
    void reactToPracticeKey(PracticeKeyOutcome outcome);
    void reactToCountdown(CountdownOutcome outcome);
    void reactToRaceTick(RaceTick outcome);
    // The typing screen's repaint: lives, buttons, a running practice's page, the board.
    void redrawTypingScreen(Canvas& dc);
    void endGameFlags();
    void applyMenuState();

    // Command handlers: each routes one menu choice across several subsystems.
    // The route table in game_commands.cpp is a nested class, to reach them.
    struct CommandRoutes;
    // The map commands of KeyMaps, and the tags and save they leave to do.
    void keyMapCommand(int id);
    // Custom backgrounds and the numeric keypad (game_background_commands.cpp).
    void loadBackgroundPicture();
    void restoreDefaultBackground();
    void restoreCustomBackground();
    void numericKeyPad();
    // The PlayField composed afresh without what was drawn over it (tags), shown
    // with the current mode's faces.
    void showComposedField();
    // Both Restores' default map again; without one (or with one that does not
    // read, after the message) the layout the game started with.
    void reloadDefaultMap();
    void drawMapLabel();  // on the window and the PlayField
    // Custom tags: on and off, colour, font (game_custom_tag_commands.cpp).
    void useCustomTag();
    void chooseTagColour();
    void chooseTagFont();
    // The display options' fonts (game_display_font_commands.cpp).
    void chooseTypingFont();
    void chooseRacingFont();
    // Around the key-map editor's decisions: the button animation, the save at
    // Done and the "Edit Key Map" dialog (game_key_map_editor_commands.cpp).
    void createKeyMap();
    void keyMapEditorMouseDown(int x, int y);
    void keyMapEditorDoubleClick(int x, int y);
    void finishKeyMap();
    // A button of the editor pressed, by the mouse or by a key: its face down a moment, then its step.
    void pressEditorButton(EditorButton button);
    // The current key's "Edit Key Map" dialog (a double-click on the marker, or Enter).
    void editCurrentKey();
    // Tab and Enter while the editor is on; false for any other key or time.
    bool keyMapEditorKey(uint8_t ch);
    // Picture fonts: load, use, use as default (game_picture_font_commands.cpp).
    void pictureFontCommand(int id);
    void loadPictureFont();
    void usePictureFont();
    // "Use as Default" of backgrounds and picture fonts: the flag and its check mark flip, then a save.
    void toggleDefaultFlag(uint16_t flag, int menuItem);

    // Each learner's own options (game_learner_options.cpp): taken when the
    // current learner changes, saved with every save of the settings.
    struct LearnerBefore {
        std::string fileName;             // the current learner's history file
        std::vector<std::string> listed;  // the names in the user list
    };
    LearnerBefore learnerBefore();
    bool takeLearnerOptions(const LearnerBefore& before, bool atStartUp);  // true: applied and shown
    LearnerOptions readLearnerOptions(const std::string& file, bool newLearner);
    void applyLearnerOptions(const LearnerOptions& learner);
    void applyLearnerKeySet();  // the source and set taken, checked in the Key Set menu
    void keepOlderFolderOptions();
    // The PlayField's picture, with who is practising where it has room.
    void composePlayField();
    void defineUserKeySet();
    bool saveLearnerOptions(const SettingsRecord& record);
    SettingsRecord liveSettings();  // the record with the live values stored into it
    // Pim's practice (game_pims_practice.cpp): the learner's own key set back
    // at the next New, and the report's lines of the keys before and after.
    void endPimsPractice();
    std::vector<std::string> practiceBeforeAfter();

    Platform& m_platform;
    std::unique_ptr<RecordFiles> m_recordFiles;  // first: the users and history hold it
    std::unique_ptr<Sound> m_sound;              // before the popups, which play through it
    std::unique_ptr<SpeedOptions> m_speed;
    std::unique_ptr<PictureFonts> m_pictureFonts;  // before the renderer and the key sets, which draw through it
    std::unique_ptr<KeySets> m_keySets;
    std::unique_ptr<PlayFieldRenderer> m_renderer;
    std::unique_ptr<Popups> m_popups;
    std::unique_ptr<Users> m_users;
    std::unique_ptr<History> m_history;
    std::unique_ptr<Analysis> m_analysis;  // before the text practice, which logs in it
    std::unique_ptr<HighScores> m_highScores;
    std::unique_ptr<LessonEngine> m_lesson;  // after all it draws, plays, counts and scores through
    std::unique_ptr<TextPractice> m_textPractice;
    std::unique_ptr<Challenge> m_challenge;
    std::unique_ptr<RacingGame> m_racing;
    std::unique_ptr<CustomTags> m_customTags;
    std::unique_ptr<CustomBackgrounds> m_customBackgrounds;
    std::unique_ptr<KeyMapEditor> m_keyMapEditor;
    std::unique_ptr<KeyMaps> m_keyMaps;        // after the tags, which it draws again
    std::unique_ptr<Background> m_background;  // after the maps, the tags and the editor it paints with
    std::unique_ptr<DisplayOptions> m_displayOptions;
    std::string m_learnerKeySet;      // the current learner's user-defined key set
    bool m_settingsWereRead = false;  // PIMWICK.REC was there and whole at start-up
    std::optional<PimsPractice> m_pimsPractice;  // the last one, until the next New
    bool m_startingPractice = false;
    std::string m_analysisOf;  // the history file of the learner whose practice the analysis holds
    int32_t m_spokenPresentation = -1;  // the presentation the speech option last said
    FieldText m_fieldText;              // what the field last told in words
};
