// Game: the start-up sequence, the window-creation steps and the initial menu
// state taken from the settings record.
#include "app/game.h"

#include "app/command_ids.h"
#include "app/fixed_names.h"
#include "app/picture_font_commands.h"
#include "app/settings_ranges.h"
#include "keyboard/background.h"
#include "keyboard/custom_backgrounds.h"
#include "keyboard/custom_tags.h"
#include "keyboard/key_maps.h"
#include "keyboard/picture_fonts.h"
#include "platform/menus.h"
#include "platform/window.h"
#include "practice/popups.h"
#include "practice/text_practice.h"
#include "racing/racing_game.h"
#include "records/analysis.h"
#include "records/users.h"
#include "records/files.h"
#include "sound/sound.h"
#include "typing/play_field_renderer.h"
#include "typing/speed_options.h"

#include <array>
#include <utility>

bool Game::startUp()
{
    // The dialogs' grey and the program directory are the platform's, set before this.
    keyMap.charIndexBase = 32;
    textPractice().buildBuiltInPassages();
    BuildBuiltInLayout(keyMap);
    keyMap.mapFileLoaded = 0;
    shell.gameRunning = false;
    shell.gamePaused = false;
    pictureFonts().pictureFontActive = 0;
    background().customBackgroundActive = 0;
    customTags().customTagActive = 0;
    analysis().popUpAfterPractice = 1;
    shell.gameMode = GameMode::TypingClass;
    shell.screenMode = GameMode::TypingClass;
    options = TypingOptions{};  // KeyInterval 1000, Adaptive, LEVEL 1, Beginner, hand shown
    sound().soundOn = true;
    shell.title = MainWindowTitle;
    loadSettings();
    shell.firstPresentation = true;
    popups().showAbout(AboutClosing::ByItself);
    if (settings.hasFlag(OptionFlag::KeyMapDefault))
        keyMaps().loadMapAtStartup(SlotString(settings.defaultMapPath));
    background().loadDefaultPicture();
    pictureFonts().loadGlyphBitmap();
    return users().selectUserAtStartup() == UsersOutcome::Continue;
}

void Game::createWindow()
{
    m_platform.window.setTitle(shell.title);
    shell.firstPaint = true;
    textPractice().resetPassageCounters();
    renderer().createResources();
    racing().loadPictures();
    m_platform.menus.setBar(MenuBar::TypingClass);
    applyMenuState();
    customTags().loadTagColours(settings);
}

void Game::applyMenuState()
{
    Menus& menus = m_platform.menus;
    MapSettingsIntoRange(settings);  // so that each group checks the rule in force
    speed().applySettings(settings);

    clearKeySetChecks();
    bool levelValid = settings.selectedLevel >= 1 && settings.selectedLevel <= 18;
    options.selectedLevel = levelValid ? settings.selectedLevel : 1;
    menus.setChecked(Cmd::Level1 + options.selectedLevel - 1, true);

    sound().applySettings(settings);

    bool tags = settings.hasFlag(OptionFlag::CustomTags);
    menus.setChecked(Cmd::UseCustomTag, tags);
    customTags().customTagActive = tags ? 1 : 0;

    if (settings.hasFlag(OptionFlag::KeyMapDefault)) {
        menus.setChecked(Cmd::KeyMapAsDefault, true);
        keyMap.currentMapPath = SlotString(settings.defaultMapPath);
    } else {
        SetSlotString(settings.defaultMapPath, "");
    }

    RestorePictureFontAtStartup(*this);
    applyBackgroundSetting();
    // Greyed until a picture font is loaded; one restored or loaded here is on and
    // must be one the learner can turn off.
    menus.setEnabled(Cmd::UsePictureFont, pictureFonts().pictureFontActive != 0);
    menus.redrawBar();
}

void Game::applyBackgroundSetting()
{
    Background& bg = background();
    bg.customBackgroundActive = 0;
    if (!settings.hasFlag(OptionFlag::CustomBackgroundDefault))
        return;
    std::string path = SlotString(settings.defaultBackgroundPath);
    if (path.empty()) {
        settings.setFlag(OptionFlag::CustomBackgroundDefault, false);
        return;
    }
    if (!m_platform.files.opensForReading(path))
        return;
    m_platform.menus.setChecked(Cmd::BackgroundAsDefault, true);
    bg.customBackgroundActive = 1;
    customBackgrounds().readDefaultBackground(path);
}
