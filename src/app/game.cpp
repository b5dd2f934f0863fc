// Game: construction of every subsystem, event dispatch by mode, and the shell operations.
#include "app/game.h"

#include "platform/dialog_set.h"
#include "history/class_history_dialog_port.h"
#include "users/user_dialogs.h"
#include "keyboard/background.h"
#include "keyboard/custom_backgrounds.h"
#include "keyboard/custom_tags.h"
#include "keyboard/display_options.h"
#include "keyboard/key_map_editor.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/clock.h"
#include "platform/show_and_wait.h"
#include "platform/window.h"
#include "practice/challenge.h"
#include "practice/popups.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "analysis/analysis.h"
#include "history/history.h"
#include "records/record_files.h"
#include "users/users.h"
#include "scores/high_scores.h"
#include "sound/sound.h"
#include "typing/key_sets.h"
#include "typing/lesson_engine.h"
#include "typing/play_field_renderer.h"
#include "typing/speed_options.h"

// Builds the game's parts once and wires them together by reference, to each other, to the
// platform and to the state held in Game. Later parts dereference earlier ones, such as the lesson
// engine's state or the text practice's countdown, so the members must be declared in an order
// that makes those first: C++ initialises by declaration, not by this list. Several parts also
// receive the Game itself while it is unfinished; their constructors may keep that reference but
// must not call back through it. The platform is borrowed and has to outlive the Game.
Game::Game(Platform& platform)
    : m_platform(platform),
      m_recordFiles(std::make_unique<RecordFiles>(platform.files, platform.prompts)),
      m_sound(std::make_unique<Sound>(platform)),
      m_speed(std::make_unique<SpeedOptions>(options, shell, platform.menus, platform.dialogSet, *this)),
      m_pictureFonts(std::make_unique<PictureFonts>(keyMap, platform.files, platform.menus)),
      m_keySets(std::make_unique<KeySets>(options, keyMap, random, platform.menus, platform.prompts,
                                          platform.dialogSet, *m_pictureFonts, *this)),
      m_renderer(std::make_unique<PlayFieldRenderer>(
          PlayFieldSources{shell, lessonState, keyMap, options, settings, playField}, *m_pictureFonts,
          platform.window, platform.clock)),
      m_popups(std::make_unique<Popups>(platform, *m_sound, settings, shell)),
      m_users(std::make_unique<Users>(platform.prompts, platform.dialogSet.get<UserDialogs>(), *m_recordFiles,
                                      platform.files, platform.clock)),
      m_history(std::make_unique<History>(m_users->currentUser, platform.prompts,
                                          platform.dialogSet.get<HistoryDialogs>(), *m_recordFiles, platform.files,
                                          platform.printer)),
      m_analysis(std::make_unique<Analysis>()),
      m_highScores(std::make_unique<HighScores>(settings.highScores, platform.clock, platform.dialogSet)),
      m_lesson(std::make_unique<LessonEngine>(
          lessonState, shell, options, keyMap, LessonPorts{platform.clock, platform.timers, platform.window},
          LessonParts{*m_keySets, *m_renderer, *m_sound, *m_popups, *m_analysis, *m_history, *m_highScores}, *this)),
      m_textPractice(std::make_unique<TextPractice>(shell, m_lesson->state, *m_analysis, platform.window.canvas(),
                                                    *m_pictureFonts, *m_renderer, *m_sound, platform.prompts,
                                                    platform.files, platform.timers, *this)),
      m_challenge(std::make_unique<Challenge>(m_lesson->state, shell, options, m_keySets->pool, random,
                                              m_textPractice->countdown, platform.timers, platform.window.canvas(),
                                              *m_renderer, *m_sound, *this)),
      m_racing(std::make_unique<RacingGame>(
          RaceScreen{platform.window, playField, *m_pictureFonts, m_renderer->fonts}, shell, m_lesson->state, options,
          random, *m_keySets, *m_sound, *m_popups, platform.timers, platform.menus, *this)),
      m_customTags(std::make_unique<CustomTags>(keyMap, *m_pictureFonts, m_renderer->fonts, platform.window.canvas(), playField)),
      m_customBackgrounds(std::make_unique<CustomBackgrounds>()),
      m_keyMapEditor(std::make_unique<KeyMapEditor>(keyMap, m_renderer->sprites, platform.window.canvas(), playField)),
      m_keyMaps(std::make_unique<KeyMaps>(keyMap, settings, shell, *m_pictureFonts, *m_customTags, m_renderer->fonts,
                                          playField, platform.files, platform.prompts, platform.menus, platform.window,
                                          *this)),
      m_background(std::make_unique<Background>(playField, keyMap, *m_keyMaps, *m_customTags, *m_keyMapEditor,
                                                *m_renderer, platform.files, platform.prompts, platform.menus)),
      m_displayOptions(std::make_unique<DisplayOptions>(platform.fullScreen, platform.menus))
{
    // Runs after all the parts exist, though many of them were handed keyMap above. They hold the
    // same map and see the layout once it is filled here, but a part's constructor cannot count on
    // finding the built-in keys in it.
    BuildBuiltInLayout(keyMap);
}

// Defined here, where the headers of the parts are included: a unique_ptr can destroy its object
// only where that type is complete. The parts go in the reverse of their declaration order, so one
// that refers to an earlier part is destroyed before it.
Game::~Game() = default;

// Gives the canvas to draw on, not the platform window that owns the call; the reference is good
// only as long as the platform's window is.
Canvas& Game::window() { return m_platform.window.canvas(); }

// Waits in milliseconds through the platform's window and clock, so the pause follows whichever
// clock the platform supplies.
void Game::wait(int ms) { ShowAndWait(m_platform.window, m_platform.clock, ms); }

